#pragma once
// A memory device context with a screen-compatible bitmap, standing in for the window a frame is copied to.
#include <windows.h>

struct PaintTarget {
  explicit PaintTarget(int width, int height)
      : bitmap(CreateCompatibleBitmap(screen, width, height)), previous(SelectObject(dc, bitmap)) {}
  ~PaintTarget() {
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
  }
  PaintTarget(const PaintTarget&) = delete;
  PaintTarget& operator=(const PaintTarget&) = delete;

  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap;
  HGDIOBJ previous;
};
