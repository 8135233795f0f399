#include "draw/contrast_mode.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "draw/draw_state.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/surface.h"

namespace {

struct ContrastMode {
  bool systemOn = false;  // what SPI_GETHIGHCONTRAST said last
  bool forced = false;
  int ownColorScopes = 0;
};
ContrastMode contrast;

// The palette's fills that mark the element under the pointer without going through byState.
constexpr uint32_t hoverFills[] = {tabHoverColor, minimizeHoverColor, closeHoverColor};
// Fills laid over a picture: they keep their colour, and so does what is written on them.
constexpr uint32_t overPictureFills[] = {pictureVeilColor};
// Texts that stand for nothing yet (a field's hint, a button with nothing to act on), and those that read as links.
// The palette's other quiet greys carry facts, in the window's text colour.
constexpr uint32_t quietInks[] = {hintTextColor, inertLabelColor};
constexpr uint32_t linkInks[] = {accentColor, accentLabelColor};

template <size_t N>
bool oneOf(uint32_t color, const uint32_t (&colors)[N]) {
  return std::find(std::begin(colors), std::end(colors), color) != std::end(colors);
}

bool mapping() { return systemColorsOn() && contrast.ownColorScopes == 0; }

// The colour already painted under the point, opaque; false off the pixels or outside the clip. Read through the
// same locked pixels the shapes write: a GDI+ pixel read under Wine parts the bitmap from the device context
// that text is drawn through.
bool pixelUnder(Gdiplus::Graphics& graphics, float x, float y, uint32_t& color) {
  int px = int(std::floor(x)), py = int(std::floor(y));
  bool known = false;
  drawOnPixels(graphics, PixelBox{px, py, px + 1, py + 1}, [&](const RasterTarget& target) {
    const uint8_t* pixel = target.image.pixels + (py - target.image.top) * target.image.stride +
                           (px - target.image.left) * 4;
    color = 0xFF000000u | uint32_t(pixel[2]) << 16 | uint32_t(pixel[1]) << 8 | pixel[0];
    known = true;
    return true;
  });
  return known;
}

uint32_t mappedFill(uint32_t color, const Box& box) {
  uint8_t alpha = uint8_t(color >> 24);
  if (alpha == 0 || oneOf(color, overPictureFills)) return color;
  if (color == systemHighlightRole || oneOf(color, hoverFills)) return systemColor(COLOR_HIGHLIGHT);
  if (color == systemButtonRole) return systemColor(COLOR_BTNFACE);
  // A dark veil (the dimming under a popup) keeps its colour; a strip too thin to hold anything is a separator.
  if (alpha < 0xFF && (color & 0x00FFFFFFu) == 0) return color;
  if (std::min(box.w, box.h) <= float(dpiScale(3))) return systemColor(COLOR_WINDOWTEXT);
  return (systemColor(COLOR_WINDOW) & 0x00FFFFFFu) | (uint32_t(alpha) << 24);
}

// The system surface a point shows, where ink already lying there (the first stroke of a cross) counts as what it
// was written on: COLOR_WINDOW, COLOR_HIGHLIGHT, COLOR_BTNFACE, or -1 for anything else (a picture).
int surfaceUnder(Gdiplus::Graphics& graphics, const Box& at) {
  uint32_t under = 0;
  if (!pixelUnder(graphics, at.x + at.w / 2, at.y + at.h / 2, under)) return COLOR_WINDOW;
  const int surfaces[][2] = {{COLOR_WINDOW, COLOR_WINDOWTEXT},
                             {COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT},
                             {COLOR_BTNFACE, COLOR_BTNTEXT}};
  for (const auto& surface : surfaces)
    if (under == systemColor(surface[0]) || under == systemColor(surface[1])) return surface[0];
  return -1;
}

uint32_t mappedInk(Gdiplus::Graphics& graphics, uint32_t color, const Box& at) {
  int surface = surfaceUnder(graphics, at);
  if (surface == COLOR_HIGHLIGHT) return systemColor(COLOR_HIGHLIGHTTEXT);
  // Ink on a picture, or on what a picture's veil darkens, was chosen for it.
  if (surface < 0) return color;
  if (oneOf(color, quietInks)) return systemColor(COLOR_GRAYTEXT);
  if (oneOf(color, linkInks)) return systemColor(COLOR_HOTLIGHT);
  return systemColor(surface == COLOR_BTNFACE ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
}

}  // namespace

void readContrastMode() {
  HIGHCONTRASTW state{};
  state.cbSize = sizeof(state);
  contrast.systemOn = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(state), &state, 0) &&
                      (state.dwFlags & HCF_HIGHCONTRASTON);
}

void forceSystemColors() { contrast.forced = true; }

bool systemColorsOn() { return contrast.systemOn || contrast.forced; }

uint32_t systemColor(int index) {
  COLORREF rgb = GetSysColor(index);
  return 0xFF000000u | uint32_t(GetRValue(rgb)) << 16 | uint32_t(GetGValue(rgb)) << 8 | GetBValue(rgb);
}

uint32_t paintedColor(Gdiplus::Graphics& graphics, uint32_t color, ColorUse use, const Box& at) {
  if (!mapping()) return color;
  switch (use) {
    case ColorUse::Fill: return mappedFill(color, at);
    case ColorUse::Outline: return systemColor(COLOR_WINDOWTEXT);
    case ColorUse::Ink: return mappedInk(graphics, color, at);
  }
  return color;
}

bool fillNeedsOutline(Gdiplus::Graphics& graphics, uint32_t paintedFill, const Box& box) {
  if (!mapping() || (paintedFill >> 24) < 0x80) return false;
  uint32_t rgb = paintedFill & 0x00FFFFFFu;
  bool surface = false;
  for (int index : {COLOR_WINDOW, COLOR_BTNFACE, COLOR_HIGHLIGHT}) surface |= rgb == (systemColor(index) & 0x00FFFFFFu);
  if (!surface) return false;
  // The background of the whole surface has the window's edge around it already.
  Gdiplus::Bitmap* bitmap = drawState.paintGraphics == &graphics ? drawState.paintBitmap : nullptr;
  return !(bitmap && box.x <= 0 && box.y <= 0 && box.right() >= float(bitmap->GetWidth()) &&
           box.bottom() >= float(bitmap->GetHeight()));
}

OwnColorsScope::OwnColorsScope() { ++contrast.ownColorScopes; }
OwnColorsScope::~OwnColorsScope() { --contrast.ownColorScopes; }

HBRUSH paintSystemField(HDC dc) {
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return GetSysColorBrush(COLOR_WINDOW);
}
