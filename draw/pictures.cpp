#include "draw/pictures.h"

#include <gdiplus.h>
#include <shellapi.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "draw/com_apartment.h"
#include "draw/embedded_resource.h"
#include "draw/picture_decoder.h"
#include "draw/surface.h"
#include "resources/resource_ids.h"

namespace {

void useHighQualityScaling(Gdiplus::Graphics& graphics) {
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
}

Picture newBitmap(int width, int height, Gdiplus::PixelFormat format) {
  Picture bitmap(new Gdiplus::Bitmap(width, height, format));
  if (bitmap && bitmap->GetLastStatus() != Gdiplus::Ok) bitmap.reset();
  return bitmap;
}

}  // namespace

Picture pictureFromPixels(const uint8_t* pixels, int width, int height) {
  Picture picture = newBitmap(width, height, PixelFormat32bppARGB);
  if (!picture) return nullptr;
  Gdiplus::Rect all(0, 0, width, height);
  Gdiplus::BitmapData locked{};
  if (picture->LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &locked) != Gdiplus::Ok)
    return nullptr;
  for (int row = 0; row < height; ++row)
    std::memcpy(static_cast<uint8_t*>(locked.Scan0) + ptrdiff_t(row) * locked.Stride,
                pixels + size_t(row) * width * 4, size_t(width) * 4);
  picture->UnlockBits(&locked);
  return picture;
}

namespace {

// The icon's 32-bit colour pixels, top-down, straight into an ARGB picture; null when the colour bitmap is
// missing or not 32-bit.
Picture colorBitmapOf(HBITMAP color) {
  BITMAP info{};
  if (!color || !GetObjectW(color, sizeof info, &info) || info.bmBitsPixel != 32 || info.bmWidth <= 0 ||
      info.bmHeight <= 0)
    return nullptr;
  int width = info.bmWidth, height = info.bmHeight;
  BITMAPINFO header{};
  header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  header.bmiHeader.biWidth = width;
  header.bmiHeader.biHeight = -height;
  header.bmiHeader.biPlanes = 1;
  header.bmiHeader.biBitCount = 32;
  header.bmiHeader.biCompression = BI_RGB;
  std::vector<uint8_t> pixels(size_t(width) * height * 4, 0);
  HDC screen = GetDC(nullptr);
  GetDIBits(screen, color, 0, height, pixels.data(), &header, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);

  // Old icons leave alpha at zero everywhere and rely on their mask, which is not used here: show them opaque.
  bool anyAlpha = false;
  for (size_t i = 3; i < pixels.size() && !anyAlpha; i += 4) anyAlpha = pixels[i] != 0;
  if (!anyAlpha)
    for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;

  return pictureFromPixels(pixels.data(), width, height);
}

// The blend done on the bound bitmap's pixels; false when GDI+ must do it.
bool blendOnPixels(Gdiplus::Graphics& graphics, Gdiplus::Bitmap* picture, int sourceX, int sourceY, int w, int h,
                   int x, int y, float opacity) {
  // Another format would be converted on every lock, and its alpha would count as well.
  if (picture->GetPixelFormat() != PixelFormat32bppRGB) return false;
  // Only the part of the picture that exists lands: the source box is cut to the picture, and the target with it.
  int left = std::max(sourceX, 0), top = std::max(sourceY, 0);
  int right = std::min(sourceX + w, int(picture->GetWidth()));
  int bottom = std::min(sourceY + h, int(picture->GetHeight()));
  int dx = x - sourceX, dy = y - sourceY;
  PixelBox box{left + dx, top + dy, right + dx, bottom + dy};
  unsigned weight = unsigned(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
  return drawOnPixels(graphics, box, [&](const RasterTarget& target) {
    Gdiplus::Rect part(target.clip.left - dx, target.clip.top - dy, target.clip.right - target.clip.left,
                       target.clip.bottom - target.clip.top);
    Gdiplus::BitmapData locked{};
    // Fails when the picture is the bitmap drawn on, already locked.
    if (picture->LockBits(&part, Gdiplus::ImageLockModeRead, PixelFormat32bppRGB, &locked) != Gdiplus::Ok) return false;
    PixelImage source{static_cast<uint8_t*>(locked.Scan0), locked.Stride, target.clip.left, target.clip.top,
                      part.Width, part.Height};
    blendImage(target, source, weight);
    picture->UnlockBits(&locked);
    return true;
  });
}

// The picture drawn unscaled onto the bound bitmap's pixels, its top-left at (x, y); false when GDI+ must draw it.
bool drawPictureOnPixels(Gdiplus::Graphics& graphics, Gdiplus::Bitmap* picture, int x, int y) {
  int width = int(picture->GetWidth()), height = int(picture->GetHeight());
  return drawOnPixels(graphics, {x, y, x + width, y + height}, [&](const RasterTarget& target) {
    Gdiplus::Rect all(0, 0, width, height);
    Gdiplus::BitmapData locked{};
    // Fails when the picture is the bitmap drawn on, already locked.
    if (picture->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &locked) != Gdiplus::Ok) return false;
    blendImageByAlpha(target, {static_cast<uint8_t*>(locked.Scan0), locked.Stride, x, y, width, height});
    picture->UnlockBits(&locked);
    return true;
  });
}

// A new ARGB bitmap of the picture stretched to width x height, smoothly; null when it cannot be made.
Gdiplus::Bitmap* newStretchedBitmap(Gdiplus::Bitmap* picture, int width, int height) {
  auto* stretched = new Gdiplus::Bitmap(width, height, PixelFormat32bppARGB);
  if (stretched->GetLastStatus() != Gdiplus::Ok) {
    delete stretched;
    return nullptr;
  }
  Gdiplus::Graphics graphics(stretched);
  graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
  useHighQualityScaling(graphics);
  graphics.DrawImage(picture, 0, 0, width, height);
  return stretched;
}

}  // namespace

Picture loadResourcePicture(int resourceId) {
  ResourceBytes stored = embeddedResource(resourceId);
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  if (!stored.data || stored.size < sizeof file + sizeof info) return nullptr;
  const auto* bytes = static_cast<const uint8_t*>(stored.data);
  std::memcpy(&file, bytes, sizeof file);
  std::memcpy(&info, bytes + sizeof file, sizeof info);
  // Only the one layout the pictures are stored in: 32 bits a pixel, uncompressed, rows from the top.
  if (file.bfType != 0x4D42 || info.biBitCount != 32 || info.biCompression != BI_RGB || info.biWidth <= 0 ||
      info.biHeight >= 0 || info.biHeight == LONG_MIN || file.bfOffBits > stored.size)
    return nullptr;
  int width = info.biWidth, height = -info.biHeight;
  if ((stored.size - file.bfOffBits) / (size_t(width) * 4) < size_t(height)) return nullptr;
  return pictureFromPixels(bytes + file.bfOffBits, width, height);
}

Gdiplus::Bitmap* embeddedPicture(Picture DrawingState::*slot) {
  struct Embedded {
    Picture DrawingState::*slot;
    int resourceId;
  };
  static const Embedded embedded[] = {{&DrawingState::sticker, IDR_STICKER},
                                      {&DrawingState::emptyicon, IDR_EMPTY_LIBRARY},
                                      {&DrawingState::creditPicture0, IDR_CREDIT_0},
                                      {&DrawingState::creditPicture1, IDR_CREDIT_1}};
  for (unsigned i = 0; i < std::size(embedded); ++i) {
    if (embedded[i].slot != slot) continue;
    if (!(drawState.embeddedPicturesTried & (1u << i))) {
      drawState.embeddedPicturesTried |= 1u << i;
      drawState.*slot = loadResourcePicture(embedded[i].resourceId);
    }
    break;
  }
  return (drawState.*slot).get();
}

void releaseEmbeddedPictures() {
  drawState.sticker.reset();
  drawState.emptyicon.reset();
  drawState.creditPicture0.reset();
  drawState.creditPicture1.reset();
  drawState.embeddedPicturesTried = 0;
}

Picture loadFileIcon(const std::wstring& path, int size) {
  ensureComApartment();  // the shell asks for it
  SHFILEINFOW info{};
  if (!SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, SHGFI_ICON) || !info.hIcon) return nullptr;
  Picture picture = iconToBitmap(info.hIcon, size);
  DestroyIcon(info.hIcon);
  return picture;
}

Picture iconToBitmap(HICON icon, int size) {
  ICONINFO parts{};
  if (!icon || !GetIconInfo(icon, &parts)) return nullptr;
  Picture picture = colorBitmapOf(parts.hbmColor);
  if (parts.hbmColor) DeleteObject(parts.hbmColor);
  if (parts.hbmMask) DeleteObject(parts.hbmMask);
  return scaleSquare(std::move(picture), size);
}

Picture scaleSquare(Picture picture, int size) {
  if (!picture) return nullptr;
  if (int(picture->GetWidth()) == size && int(picture->GetHeight()) == size) return picture;
  Picture square(newStretchedBitmap(picture.get(), size, size));
  return square ? std::move(square) : std::move(picture);
}

Picture letterboxSquare(Gdiplus::Bitmap& source, int size) {
  Picture square = newBitmap(size, size, PixelFormat32bppARGB);
  float w = float(source.GetWidth()), h = float(source.GetHeight());
  if (!square || w == 0 || h == 0) return nullptr;
  // The longer side fills the square; nothing is cropped.
  float k = w > h ? size / w : size / h;
  {
    Gdiplus::Graphics graphics(square.get());
    graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
    useHighQualityScaling(graphics);
    Gdiplus::RectF target((size - w * k) / 2, (size - h * k) / 2, w * k, h * k);
    graphics.DrawImage(&source, target, 0, 0, w, h, Gdiplus::UnitPixel);
  }
  return square;
}

Picture loadPictureFile(const std::wstring& path, int size) {
  loadImagingDependencies();
  std::optional<DecodedPixels> decoded = decodePictureFile(path);
  // Declared after the pixels it may point into, so it goes first.
  Picture source;
  if (decoded)
    source.reset(new Gdiplus::Bitmap(decoded->width, decoded->height, decoded->width * 4, PixelFormat32bppARGB,
                                     decoded->bgra.data()));
  else
    source.reset(Gdiplus::Bitmap::FromFile(path.c_str()));  // GDI+ reads a few kinds WIC has no decoder for
  if (!source || source->GetLastStatus() != Gdiplus::Ok) return nullptr;
  return letterboxSquare(*source, size);
}

void ScaledPictureDeleter::operator()(Gdiplus::Bitmap* picture) const {
  delete picture;
}

Gdiplus::Bitmap* pictureAtSize(Gdiplus::Bitmap* picture, int width, int height) {
  if (!picture || width <= 0 || height <= 0) return nullptr;
  if (int(picture->GetWidth()) == width && int(picture->GetHeight()) == height) return picture;
  ScaledPicture& copy = drawState.scaledPictures[{picture, width, height}];
  if (!copy) copy.reset(newStretchedBitmap(picture, width, height));
  return copy.get();
}

void forgetScaledPictures(const Gdiplus::Bitmap* picture) {
  auto& copies = drawState.scaledPictures;
  auto first = copies.lower_bound({picture, INT_MIN, INT_MIN});
  auto last = first;
  while (last != copies.end() && last->first.picture == picture) ++last;
  copies.erase(first, last);
}

void drawPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap* picture, const Box& box) {
  if (!picture) return;
  float x = box.x, y = box.y, w = box.w, h = box.h;
  // Boxes on whole pixels (all of the launcher's) draw a copy made at their size, pixel for pixel.
  int left = int(std::lround(x)), top = int(std::lround(y)), width = int(std::lround(w)), height = int(std::lround(h));
  bool whole = left == x && top == y && width == w && height == h;
  Gdiplus::Bitmap* sized = whole ? pictureAtSize(picture, width, height) : nullptr;
  if (sized && drawPictureOnPixels(graphics, sized, left, top)) return;
  graphics.DrawImage(picture, x, y, w, h);
}

void blendPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap* picture, int sourceX, int sourceY, int w, int h,
                  int x, int y, float opacity) {
  if (!picture || blendOnPixels(graphics, picture, sourceX, sourceY, w, h, x, y, opacity)) return;
  // The opacity scales the alpha channel; red, green and blue stay as they are.
  Gdiplus::ColorMatrix matrix = {{{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, opacity, 0},
                                  {0, 0, 0, 0, 1}}};
  Gdiplus::ImageAttributes attributes;
  attributes.SetColorMatrix(&matrix);
  graphics.DrawImage(picture, Gdiplus::Rect(x, y, w, h), sourceX, sourceY, w, h, Gdiplus::UnitPixel, &attributes);
}

void riseIntoPlace(Gdiplus::Graphics& graphics, const Box& box, int offset, float opacity,
                   const std::vector<uint32_t>* underRows) {
  int top = int(std::lround(box.y));
  PixelBox pixels{int(std::lround(box.x)), top, int(std::lround(box.right())), int(std::lround(box.bottom()))};
  unsigned weight = unsigned(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255));
  drawOnPixels(graphics, pixels, [&](const RasterTarget& target) {
    const uint32_t* under = underRows ? underRows->data() + (target.clip.top - top) : nullptr;
    riseInPlace(target, offset, weight, under);
    return true;
  });
}

bool savePicturePng(Gdiplus::Bitmap& picture, const std::wstring& path) {
  loadImagingDependencies();
  UINT count = 0, bytes = 0;
  if (Gdiplus::GetImageEncodersSize(&count, &bytes) != Gdiplus::Ok || count == 0) return false;
  std::vector<uint8_t> buffer(bytes);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  if (Gdiplus::GetImageEncoders(count, bytes, encoders) != Gdiplus::Ok) return false;
  for (UINT i = 0; i < count; ++i)
    if (std::wstring(encoders[i].MimeType) == L"image/png")
      return picture.Save(path.c_str(), &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
  return false;
}
