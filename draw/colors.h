#pragma once
// Colours derived from the theme colour. All work in single precision and give alpha 0xFF, except withAlpha.
#include <cstdint>

// Each of red, green and blue times (1 + f), truncated and clamped to 0..255; f > 0 lightens, f < 0 darkens.
uint32_t shadeColor(uint32_t colour, float f);
// Each of red, green and blue moved toward white by t: channel * (1 - t) + 255 * t, truncated.
uint32_t mixWithWhite(uint32_t colour, float t);
uint32_t withAlpha(uint32_t colour, uint8_t alpha);
