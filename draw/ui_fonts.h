#pragma once
// The eighteen interface fonts, made from the active family, and the user's choice of family.
#include <windows.h>

#include <array>
#include <string>

#include "draw/draw_state.h"

// One interface font: where it is kept, its size in points and its weight.
struct UiFontSlot {
  HFONT DrawingState::*font;
  float points;
  bool bold;
};
// In the order the fonts are made.
extern const std::array<UiFontSlot, 18> uiFontSlots;

// The em size, in pixels at the screen's density and the system's text size, of a font of this many points; at
// least 1.
float uiFontEmPixels(float points);
// A GDI font of the family whose character height is its line height at that point size (the line spacing over
// the em square, rounded up); null for no family.
HFONT createUiFont(const FontFace& face, float points, bool bold);
// The interface fonts of activeFace.
void createUiFonts();
// The font a text field shows this text in: fontEdit when it has every character, else its CJK fallback. An EDIT
// control draws with one font and, under Wine, borrows no glyphs from another: the built-in Latin face would show
// a Chinese name or path as empty boxes.
HFONT editFontFor(const wchar_t* text);
void deleteUiFonts();

// Switches the interface to the built-in family or to the named installed one and remakes the fonts, recording
// the choice in the settings (whoever switches saves them). A name that no family has changes nothing: false.
bool switchFontFamily(bool useBuiltIn, const std::wstring& name);

// Fills `fonts` with the installed families (no "@" vertical variants, no duplicates, ordinal order), once.
void enumerateSystemFonts();
