/*
 * Makes, replaces and deletes the GDI fonts that drawState holds, driven by one table that pairs
 * each font's member with its size and weight. A family switch sets activeFace first, then deletes
 * the old fonts and creates new ones from it. Creation overwrites the handles without freeing
 * them, so deletion has to come first. The list of installed families is filled separately.
 */
#include "draw/ui_fonts.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "draw/draw_state.h"
#include "draw/font_families.h"
#include "draw/font_instances.h"
#include "draw/text_engine.h"
#include "library/library_state.h"

const std::array<UiFontSlot, 18> uiFontSlots = {{
    {&DrawingState::fontTitle, 14.5f, true},
    {&DrawingState::fontTab, 11, true},
    {&DrawingState::fontGameTitle, 15, false},
    {&DrawingState::fontPageButton, 12.5f, true},
    {&DrawingState::fontEmpty, 13, false},
    {&DrawingState::fontHeading, 15, true},
    {&DrawingState::fontCardName, 11, false},
    {&DrawingState::fontSmall, 9, false},
    {&DrawingState::fontPopupTitle, 17, true},
    {&DrawingState::fontBody, 10.5f, false},
    {&DrawingState::fontError, 10, false},
    {&DrawingState::fontButton, 11, true},
    {&DrawingState::fontCaption, 10, false},
    {&DrawingState::fontEdit, 11, false},
    {&DrawingState::fontLabel, 10, false},
    {&DrawingState::fontCreditName, 16, true},
    {&DrawingState::fontPanelTitle, 13, true},
    {&DrawingState::fontPanelText, 9.5f, false},
}};

namespace {

int CALLBACK collectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM seen) {
  if (font->lfFaceName[0] != L'@') reinterpret_cast<std::set<std::wstring>*>(seen)->insert(font->lfFaceName);
  // A nonzero return keeps the enumeration going.
  return 1;
}

}  // namespace

// 72 points make an inch: 12 points at 96 dpi and 150 percent give 24 pixels.
float uiFontEmPixels(float points) {
  return std::max(1.0f, float(drawState.dpi) * points * float(drawState.textScalePercent) / (72.0f * 100.0f));
}

HFONT createUiFont(const FontFace& face, float points, bool bold) {
  if (!face) return nullptr;
  // In single precision, as GDI+ works out a font's height, so that rounding up lands on the same pixel.
  float lineHeight = float(face.lineSpacing) * uiFontEmPixels(points) / float(face.emSquare);
  int height = std::max(1, int(std::ceil(lineHeight)));
  // The minus sign makes GDI match the character height; a positive value would mean the cell
  // height.
  return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS,
                     CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, 0, face.name.c_str());
}

void createUiFonts() {
  for (const UiFontSlot& slot : uiFontSlots)
    drawState.*slot.font = createUiFont(drawState.activeFace, slot.points, slot.bold);
}

HFONT editFontFor(const wchar_t* text) {
  if (fontHasEveryCharacter(drawState.fontEdit, text)) return drawState.fontEdit;
  HFONT fallback = fallbackFontFor(drawState.fontEdit);
  // Without a fallback the primary font stays, missing glyphs and all.
  return fallback ? fallback : drawState.fontEdit;
}

void deleteUiFonts() {
  for (const UiFontSlot& slot : uiFontSlots) {
    HFONT& font = drawState.*slot.font;
    // Must come before DeleteObject, while the handle still stands for this font.
    releaseFontInstance(font);
    if (font) DeleteObject(font);
    // Nulled so that a repeated call cannot delete the same handle twice.
    font = nullptr;
  }
  forgetTextLayouts();
}

bool switchFontFamily(bool useBuiltIn, const std::wstring& name) {
  if (useBuiltIn) {
    drawState.activeFace = drawState.font_comic;
    libraryState.fontName.clear();
    libraryState.fontIsAuto = true;
  } else {
    // Looked up into a local, so an unknown name returns before any state has changed.
    FontFace face = findFontFamily(name.c_str());
    if (!face) return false;
    drawState.activeFace = std::move(face);
    libraryState.fontName = name;
    libraryState.fontIsAuto = false;
  }
  deleteUiFonts();
  createUiFonts();
  return true;
}

void enumerateSystemFonts() {
  if (drawState.fontsLoaded) return;
  drawState.fonts.clear();
  HDC screen = GetDC(nullptr);
  // fontsLoaded stays false here, so a later call tries again.
  if (!screen) return;
  LOGFONTW every{};
  every.lfCharSet = DEFAULT_CHARSET;
  // A set drops the same face reported for several character sets, and keeps ordinal order.
  std::set<std::wstring> seen;
  EnumFontFamiliesExW(screen, &every, collectFamily, reinterpret_cast<LPARAM>(&seen), 0);
  ReleaseDC(nullptr, screen);
  drawState.fonts.assign(seen.begin(), seen.end());
  drawState.fontsLoaded = true;
}
