#include "app/layer_hooks.h"

#include "draw/draw_hooks.h"
#include "draw/pictures.h"
#include "library/library_state.h"
#include "ui/shell/frame_painter.h"

void installLayerHooks() {
  libraryHooks.pictureFreed = forgetScaledPictures;
  drawHooks.paintFrame = paintFrame;
}
