#pragma once
// An owned GDI+ bitmap. The library only stores and frees pictures; making them is the drawing code's job.
#include <memory>

namespace Gdiplus {
class Bitmap;
}

struct PictureDeleter {
  void operator()(Gdiplus::Bitmap* picture) const;
};

using Picture = std::unique_ptr<Gdiplus::Bitmap, PictureDeleter>;
