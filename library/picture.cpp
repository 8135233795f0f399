#include "library/picture.h"

#include <windows.h>
#include <gdiplus.h>

void PictureDeleter::operator()(Gdiplus::Bitmap* picture) const {
  delete picture;
}
