#pragma once
// A real GDI+ bitmap to draw into and probe pixel by pixel.
#include <windows.h>
#include <gdiplus.h>

#include <cstdint>

struct Canvas {
  Gdiplus::Bitmap bitmap;
  Gdiplus::Graphics graphics;

  // ARGB canvases start transparent, RGB ones white.
  Canvas(int width, int height, Gdiplus::PixelFormat format = PixelFormat32bppARGB)
      : bitmap(width, height, format), graphics(&bitmap) {
    graphics.Clear(Gdiplus::Color(format == PixelFormat32bppARGB ? 0x00000000 : 0xFFFFFFFF));
  }
  uint32_t pixel(int x, int y) {
    graphics.Flush(Gdiplus::FlushIntentionSync);
    Gdiplus::Color color;
    bitmap.GetPixel(x, y, &color);
    return color.GetValue();
  }
  uint8_t alpha(int x, int y) { return uint8_t(pixel(x, y) >> 24); }
  // Ink on a white RGB canvas: any pixel that is not white.
  bool inked(int x, int y) { return (pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }
};

// Rows and columns of the ink in a rectangle of a white canvas; top > bottom when there is none.
struct InkBounds {
  int left, top, right, bottom;
  bool any() const { return top <= bottom; }
};

inline InkBounds inkBounds(Canvas& canvas, int x0, int y0, int x1, int y1) {
  InkBounds ink{x1, y1, x0 - 1, y0 - 1};
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (canvas.inked(x, y)) {
        if (x < ink.left) ink.left = x;
        if (x > ink.right) ink.right = x;
        if (y < ink.top) ink.top = y;
        if (y > ink.bottom) ink.bottom = y;
      }
  return ink;
}
