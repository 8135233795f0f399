#pragma once
// High contrast: while the user's system asks for it (or a capture pictures it), the window paints in the
// system's colours instead of the theme colour and the palette. The shape primitives and the text engine pass
// every colour through paintedColour, so painters keep naming palette roles and this file alone knows what each
// becomes. Game pictures and the theme swatches keep their own colours.
#include <windows.h>

#include <cstdint>

#include "draw/box.h"

namespace Gdiplus {
class Graphics;
}

// Reads SPI_GETHIGHCONTRAST; a forced mode (capture's --high-contrast) stays on whatever the system says.
void readContrastMode();
void forceSystemColors();
bool systemColorsOn();

// A system colour (COLOR_WINDOW and the like) as opaque 0xAARRGGBB.
uint32_t systemColor(int index);

// What a colour is used for: a filled area, an outline or separator, or ink on top of what is already there
// (text, a glyph drawn with lines).
enum class ColorUse { Fill, Outline, Ink };
// The colour to paint: the one given, or in system colours its counterpart. Ink takes the text colour that goes
// with the system colour under the centre of `at` on the graphics' pixels.
uint32_t paintedColor(Gdiplus::Graphics& graphics, uint32_t color, ColorUse use, const Box& at);
// In system colours every filled element gets an outline in the window's text colour; the painted fill decides.
bool fillNeedsOutline(Gdiplus::Graphics& graphics, uint32_t paintedFill, const Box& box);

// Within the scope colours are painted as given: what shows a colour for its own sake (a swatch) or a colour
// already picked from the system (the focus ring).
struct OwnColorsScope {
  OwnColorsScope();
  ~OwnColorsScope();
  OwnColorsScope(const OwnColorsScope&) = delete;
  OwnColorsScope& operator=(const OwnColorsScope&) = delete;
};

// The fills byState gives in system colours: a button at rest, and one under the pointer or pressed. No palette
// colour is this transparent.
constexpr uint32_t systemButtonRole = 0x01FF00FE;
constexpr uint32_t systemHighlightRole = 0x01FF00FF;

// WM_CTLCOLOREDIT in system colours: the field's text and background colours set on dc, and its brush.
HBRUSH paintSystemField(HDC dc);
