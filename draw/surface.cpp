/*
 * Records in drawState which graphics draws into which bitmap and how it is clipped, so that
 * shapes can be written straight into pixels. paintBuffered binds its buffer while the painter
 * runs, ClipScope stacks ever narrower boxes, and drawOnPixels looks up both before locking what
 * is left of the area. Scopes must end in the reverse order of their making, since each puts back
 * the state it found.
 */
#include "draw/surface.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>

SurfaceScope::SurfaceScope(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& bitmap)
    : previousGraphics(drawState.paintGraphics), previousBitmap(drawState.paintBitmap) {
  drawState.paintGraphics = &graphics;
  drawState.paintBitmap = &bitmap;
}

SurfaceScope::~SurfaceScope() {
  drawState.paintGraphics = previousGraphics;
  drawState.paintBitmap = previousBitmap;
}

Gdiplus::Bitmap* boundBitmap(Gdiplus::Graphics& graphics) {
  return drawState.paintGraphics == &graphics ? drawState.paintBitmap : nullptr;
}

bool currentClip(Gdiplus::Graphics& graphics, Box& box) {
  const std::vector<PaintClip>& clips = drawState.paintClips;
  // Newest first: the stack can mix clips of several graphics, and each entry is already cut to
  // the one outside it, so the first match is the whole clip.
  for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
    if (clip->graphics == &graphics) {
      box = clip->box;
      return true;
    }
  return false;
}

// Replaces the GDI+ clip outright instead of intersecting, which also lets a closing scope widen
// it again to the enclosing one.
static void setGdiplusClip(Gdiplus::Graphics& graphics) {
  Box box;
  if (currentClip(graphics, box))
    graphics.SetClip(Gdiplus::RectF(box.x, box.y, box.w, box.h));
  else
    graphics.ResetClip();
}

ClipScope::ClipScope(Gdiplus::Graphics& target, const Box& area) : graphics(target) {
  float left = area.x, top = area.y, right = area.x + std::max(area.w, 0.0f), bottom = area.y + std::max(area.h, 0.0f);
  Box outer;
  if (currentClip(graphics, outer)) {
    left = std::max(left, outer.x);
    top = std::max(top, outer.y);
    // A box beyond the outer clip becomes empty, never negative: 50 to 60 within 0 to 40 keeps
    // left at 50 and lifts right from 40 to 50.
    right = std::max(left, std::min(right, outer.right()));
    bottom = std::max(top, std::min(bottom, outer.bottom()));
  }
  drawState.paintClips.push_back({&graphics, Box(left, top, right - left, bottom - top)});
  setGdiplusClip(graphics);
}

ClipScope::~ClipScope() {
  std::vector<PaintClip>& clips = drawState.paintClips;
  for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
    if (clip->graphics == &graphics) {
      // A reverse iterator's base lies one past its element, so stepping on first gives the
      // matched entry itself.
      clips.erase(std::next(clip).base());
      break;
    }
  setGdiplusClip(graphics);
}

bool drawOnPixels(Gdiplus::Graphics& graphics, const PixelBox& box,
                  const std::function<bool(const RasterTarget&)>& draw) {
  Gdiplus::Bitmap* bitmap = boundBitmap(graphics);
  // Under Wine only 32-bit RGB bitmaps keep their pixels in a DIB section that LockBits hands out as it is;
  // others it converts, and pixels written here would lose their alpha.
  if (!bitmap || bitmap->GetPixelFormat() != PixelFormat32bppRGB) return false;
  PixelBox area{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, int(bitmap->GetWidth())),
                std::min(box.bottom, int(bitmap->GetHeight()))};
  Box clip;
  if (currentClip(graphics, clip)) {
    // Clip edges go to the nearest whole pixel, right and bottom exclusive: 10.4 to 20.6 lets
    // pixels 10 to 20 through.
    area.left = std::max(area.left, int(std::lround(clip.x)));
    area.top = std::max(area.top, int(std::lround(clip.y)));
    area.right = std::min(area.right, int(std::lround(clip.right())));
    area.bottom = std::min(area.bottom, int(std::lround(clip.bottom())));
  }
  if (area.left >= area.right || area.top >= area.bottom) return true;

  // Text reaches the same pixels through GDI, which may still hold some of it back.
  GdiFlush();
  Gdiplus::Rect rect(area.left, area.top, area.right - area.left, area.bottom - area.top);
  Gdiplus::BitmapData locked{};
  if (bitmap->LockBits(&rect, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeWrite, PixelFormat32bppRGB,
                       &locked) != Gdiplus::Ok)
    return false;
  Gdiplus::PixelOffsetMode offsetMode = graphics.GetPixelOffsetMode();
  Gdiplus::SmoothingMode smoothing = graphics.GetSmoothingMode();
  RasterTarget target{};
  // Scan0 points at the locked rectangle's first pixel, not the bitmap's, so the image carries
  // area's corner as its origin.
  target.image = {static_cast<uint8_t*>(locked.Scan0), locked.Stride, area.left, area.top, rect.Width, rect.Height};
  target.clip = area;
  target.sampleOffset =
      offsetMode == Gdiplus::PixelOffsetModeHalf || offsetMode == Gdiplus::PixelOffsetModeHighQuality ? 0.5f : 0.0f;
  target.antiAlias = smoothing == Gdiplus::SmoothingModeAntiAlias || smoothing == Gdiplus::SmoothingModeHighQuality ||
                     smoothing == Gdiplus::SmoothingModeAntiAlias8x8;
  bool drawn = draw(target);
  bitmap->UnlockBits(&locked);
  return drawn;
}

void paintBuffered(Picture& buffer, int width, int height, HDC target,
                   const std::function<void(Gdiplus::Graphics&)>& paint) {
  if (width < 1 || height < 1) return;
  if (!buffer || int(buffer->GetWidth()) != width || int(buffer->GetHeight()) != height) {
    buffer.reset(new Gdiplus::Bitmap(width, height, PixelFormat32bppRGB));
    if (buffer->GetLastStatus() != Gdiplus::Ok) {
      // A failed bitmap is dropped, so the next call tries again.
      buffer.reset();
      return;
    }
  }
  Gdiplus::Graphics surface(buffer.get());
  if (surface.GetLastStatus() != Gdiplus::Ok) return;
  {
    // The inner block ends the binding before the copy, so drawState keeps no pointer to this
    // local graphics.
    SurfaceScope bound(surface, *buffer);
    paint(surface);
  }
  if (HDC source = surface.GetHDC()) {
    BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
    surface.ReleaseHDC(source);
  }
}
