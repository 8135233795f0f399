#include "app/layer_hooks.h"

#include "app/app_state.h"
#include "library/library_state.h"
#include "process/process_state.h"
#include "ui/main/main_window.h"

void installLayerHooks() {
  libraryHooks.repaint = repaintMainWindow;
  processHooks.popupOpen = [] { return app.modal; };
  processHooks.repaintLaunchPage = [] {
    if (app.page == Launch) repaintMainWindow();
  };
}
