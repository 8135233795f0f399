#include "draw/surface.h"

#include <gdiplus.h>

#include <algorithm>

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

bool currentClip(Gdiplus::Graphics& graphics, ClipBox& box) {
  const std::vector<PaintClip>& clips = drawState.paintClips;
  for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
    if (clip->graphics == &graphics) {
      box = clip->box;
      return true;
    }
  return false;
}

static void setGdiplusClip(Gdiplus::Graphics& graphics) {
  ClipBox box;
  if (currentClip(graphics, box))
    graphics.SetClip(Gdiplus::RectF(box.left, box.top, box.right - box.left, box.bottom - box.top));
  else
    graphics.ResetClip();
}

ClipScope::ClipScope(Gdiplus::Graphics& target, float x, float y, float w, float h) : graphics(target) {
  ClipBox box{x, y, x + std::max(w, 0.0f), y + std::max(h, 0.0f)};
  ClipBox outer;
  if (currentClip(graphics, outer)) {
    box.left = std::max(box.left, outer.left);
    box.top = std::max(box.top, outer.top);
    box.right = std::max(box.left, std::min(box.right, outer.right));
    box.bottom = std::max(box.top, std::min(box.bottom, outer.bottom));
  }
  drawState.paintClips.push_back({&graphics, box});
  setGdiplusClip(graphics);
}

ClipScope::~ClipScope() {
  std::vector<PaintClip>& clips = drawState.paintClips;
  for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
    if (clip->graphics == &graphics) {
      clips.erase(std::next(clip).base());
      break;
    }
  setGdiplusClip(graphics);
}
