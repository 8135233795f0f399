#pragma once
// The surface painters draw on. While a frame or a popup is painted, its GDI+ graphics is bound to the 32-bit
// RGB bitmap it draws into, and the shape primitives write that bitmap's pixels themselves: GDI+ under Wine
// fills every shape in software at 0.1 to 0.7 ms a call, most of a frame's budget. Painters narrow the clip
// with ClipScope only, so that the toolkit knows it without asking GDI+ (30 us a question under Wine) and
// text, drawn through GDI, honours it too.
#include <functional>

#include "draw/draw_state.h"
#include "draw/raster.h"

// Binds the graphics to the bitmap it draws on for the life of the scope. The bitmap must be 32-bit RGB.
struct SurfaceScope {
  SurfaceScope(Gdiplus::Graphics& graphics, Gdiplus::Bitmap& bitmap);
  ~SurfaceScope();
  SurfaceScope(const SurfaceScope&) = delete;
  SurfaceScope& operator=(const SurfaceScope&) = delete;

 private:
  Gdiplus::Graphics* previousGraphics;
  Gdiplus::Bitmap* previousBitmap;
};

// Narrows the clip of the graphics to the box, within the clip it had, for the life of the scope; GDI+ gets the
// same clip, for what it draws itself (pictures).
struct ClipScope {
  ClipScope(Gdiplus::Graphics& graphics, const Box& box);
  ~ClipScope();
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  Gdiplus::Graphics& graphics;
};

// Paints through a kept off-screen buffer and copies it to the target: the buffer is a 32-bit RGB bitmap of
// width x height, made again when missing or of another size; nothing is drawn when it cannot be made.
void paintBuffered(Picture& buffer, int width, int height, HDC target,
                   const std::function<void(Gdiplus::Graphics&)>& paint);

// The bitmap bound to the graphics, or null.
Gdiplus::Bitmap* boundBitmap(Gdiplus::Graphics& graphics);
// The innermost clip of the graphics; false when it has none.
bool currentClip(Gdiplus::Graphics& graphics, Box& box);

// Locks the pixels of the graphics' bound bitmap that the box touches, within the clip, and hands them to draw
// with the graphics' sample offset and smoothing; the bound graphics draws in device pixels, without a world
// transform. False, without calling draw, when the graphics is not bound to a 32-bit RGB bitmap or GDI+ refuses
// the lock (the caller then draws through GDI+), or when draw returns false, having changed nothing; true when
// nothing of the box shows.
bool drawOnPixels(Gdiplus::Graphics& graphics, const PixelBox& box,
                  const std::function<bool(const RasterTarget&)>& draw);
