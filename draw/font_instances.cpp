#include "draw/font_instances.h"

#include <map>

namespace {

struct Holder {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previousBitmap, previousFont;
};

std::map<HFONT, Holder>& holders() {
  static std::map<HFONT, Holder> held;
  return held;
}

// A 32-bit DIB like the paint surfaces', so the held instance is the one text is drawn with (a 1-bit bitmap would
// ask for unsmoothed glyphs: another instance).
HBITMAP newPixel() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = 1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

}  // namespace

void holdFontInstance(HFONT font) {
  if (!font || holders().count(font)) return;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = dc ? newPixel() : nullptr;
  if (!bitmap) {
    if (dc) DeleteDC(dc);
    return;
  }
  HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  HGDIOBJ previousFont = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, L"a", 1, &size);  // makes the instance now
  holders()[font] = {dc, bitmap, previousBitmap, previousFont};
}

void releaseFontInstance(HFONT font) {
  auto held = holders().find(font);
  if (held == holders().end()) return;
  Holder& holder = held->second;
  SelectObject(holder.dc, holder.previousFont);
  SelectObject(holder.dc, holder.previousBitmap);
  DeleteObject(holder.bitmap);
  DeleteDC(holder.dc);
  holders().erase(held);
}
