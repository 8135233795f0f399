#include "draw/text_coverage.h"

#include <algorithm>

namespace {

// One device context and bitmap for the program's life, grown to the largest area asked for: a label is drawn at
// every paint, and making them each time would cost more than the drawing.
struct CoverageMask {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  uint32_t* bits = nullptr;
  int width = 0, height = 0;  // of the bitmap, black wherever no text is being drawn
  RECT area{};                // of the mask now in use
};

CoverageMask& mask() {
  static CoverageMask kept;
  return kept;
}

bool fitMask(CoverageMask& m, int width, int height) {
  if (!m.dc) m.dc = CreateCompatibleDC(nullptr);
  if (!m.dc) return false;
  if (width <= m.width && height <= m.height) return true;
  width = std::max(width, m.width);
  height = std::max(height, m.height);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(m.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) return false;
  SelectObject(m.dc, bitmap);
  if (m.bitmap) DeleteObject(m.bitmap);
  m.bitmap = bitmap;
  m.bits = static_cast<uint32_t*>(bits);
  m.width = width;
  m.height = height;
  return true;
}

}  // namespace

HDC beginTextCoverage(const RECT& area) {
  CoverageMask& m = mask();
  int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0 || !fitMask(m, width, height)) return nullptr;
  m.area = area;
  SetViewportOrgEx(m.dc, -area.left, -area.top, nullptr);
  // Glyphs reaching past the area are cut there, as the target's clip would cut them, and leave no ink behind.
  SelectClipRgn(m.dc, nullptr);
  IntersectClipRect(m.dc, area.left, area.top, area.right, area.bottom);
  SetBkMode(m.dc, TRANSPARENT);
  SetTextColor(m.dc, RGB(255, 255, 255));
  // The glyphs' bounds, so that only the pixels they touched are blended and cleared again.
  SetBoundsRect(m.dc, nullptr, DCB_RESET | DCB_ENABLE);
  return m.dc;
}

void blendTextCoverage(HDC target, uint32_t color) {
  CoverageMask& m = mask();
  RECT inked{}, drawn{};
  UINT bounds = GetBoundsRect(m.dc, &inked, DCB_RESET);
  SetBoundsRect(m.dc, nullptr, DCB_DISABLE);
  SetViewportOrgEx(m.dc, 0, 0, nullptr);
  GdiFlush();
  // Without the system's bounds the whole area is taken.
  if (!(bounds & DCB_SET)) inked = m.area;
  if (!IntersectRect(&drawn, &inked, &m.area)) return;
  int left = drawn.left - m.area.left, top = drawn.top - m.area.top;
  int width = drawn.right - drawn.left, height = drawn.bottom - drawn.top;
  uint32_t red = (color >> 16) & 0xFF, green = (color >> 8) & 0xFF, blue = color & 0xFF;
  // White text on black: each channel holds the coverage. The blend takes premultiplied colour.
  for (int y = top; y < top + height; ++y) {
    uint32_t* row = m.bits + size_t(y) * m.width;
    for (int x = left; x < left + width; ++x) {
      uint32_t a = (row[x] >> 8) & 0xFF;
      row[x] = a << 24 | (red * a / 255) << 16 | (green * a / 255) << 8 | blue * a / 255;
    }
  }
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  GdiAlphaBlend(target, drawn.left, drawn.top, width, height, m.dc, left, top, width, height, blend);
  // The mask is left black for the next text.
  for (int y = top; y < top + height; ++y) std::fill_n(m.bits + size_t(y) * m.width + left, width, 0u);
}
