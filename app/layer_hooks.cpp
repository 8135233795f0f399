#include "app/layer_hooks.h"

#include "library/library_state.h"
#include "ui/main/main_window.h"

void installLayerHooks() {
  libraryHooks.repaint = repaintMainWindow;
}
