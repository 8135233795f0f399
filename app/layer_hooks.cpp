/*
 * Plugs the drawing code's forgetScaledPictures into the library's pictureFreed hook.
 */
#include "app/layer_hooks.h"

#include "draw/pictures.h"
#include "library/library_state.h"

void installLayerHooks() {
  libraryHooks.pictureFreed = forgetScaledPictures;
}
