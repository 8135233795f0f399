/*
 * Frees owned bitmaps, calling the hook while the pointer is still valid.
 */
#include "library/picture.h"

#include <windows.h>
#include <gdiplus.h>

#include "library/library_state.h"

LibraryHooks libraryHooks;

void PictureDeleter::operator()(Gdiplus::Bitmap* picture) const {
  libraryHooks.pictureFreed(picture);
  delete picture;
}
