#pragma once
// Colours derived from the theme colour. All work in single precision and give alpha 0xFF, except withAlpha.
#include <cstdint>

// Each of red, green and blue times (1 + f), truncated and clamped to 0..255; f > 0 lightens, f < 0 darkens.
uint32_t shadeColor(uint32_t color, float f);
// Each of red, green and blue moved from colour toward target by t: channel * (1 - t) + target's * t, truncated.
uint32_t mixColors(uint32_t color, uint32_t target, float t);
// mixColors toward white.
uint32_t mixWithWhite(uint32_t color, float t);
uint32_t withAlpha(uint32_t color, uint8_t alpha);

// Readable text on a coloured fill, by WCAG 2's relative luminance (0 black to 1 white, from linearised sRGB) and
// contrast ratio ((lighter + 0.05) / (darker + 0.05), 1 to 21).
float relativeLuminance(uint32_t color);
float contrastRatio(uint32_t a, uint32_t b);
// White or darkOnFillColor, whichever contrasts more with fill: the label of what is current or active on it.
uint32_t labelColorOn(uint32_t fill);
// A quieter label on fill (an inactive tab's): fill mixed 72 % of the way toward labelColorOn(fill), or further
// where that would fall under 3:1 against fill.
uint32_t quietLabelColorOn(uint32_t fill);
