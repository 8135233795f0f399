/*
 * Does per-channel arithmetic on 0xAARRGGBB colours and picks label colours by contrast. Shading
 * and mixing share one channel loop, which ignores the input's alpha and returns an opaque colour.
 * The label pickers rest on the contrast ratio, which rests on luminance; no state is kept between
 * calls.
 */
#include "draw/colors.h"

#include <algorithm>
#include <cmath>

#include "draw/palette.h"

namespace {

// map(channel, shift) gives each of red, green and blue from its value and its place in the colour.
template <typename ChannelMap>
uint32_t mapChannels(uint32_t color, ChannelMap map) {
  uint32_t result = 0xFF000000u;
  for (int shift : {16, 8, 0}) {
    // Without the clamp a lightened channel would spill into its neighbour: 200 at f = 0.5 gives
    // 300, held at 255.
    int channel = std::clamp(map(float((color >> shift) & 0xFF), shift), 0, 255);
    result |= uint32_t(channel) << shift;
  }
  return result;
}

}  // namespace

uint32_t shadeColor(uint32_t color, float f) {
  float factor = 1.0f + f;
  return mapChannels(color, [factor](float channel, int) { return int(channel * factor); });
}

uint32_t mixColors(uint32_t color, uint32_t target, float t) {
  float keep = 1.0f - t;
  return mapChannels(color, [keep, target, t](float channel, int shift) {
    return int(channel * keep + float((target >> shift) & 0xFF) * t);
  });
}

uint32_t mixWithWhite(uint32_t color, float t) { return mixColors(color, whiteColor, t); }

uint32_t withAlpha(uint32_t color, uint8_t alpha) {
  return (color & 0x00FFFFFFu) | (uint32_t(alpha) << 24);
}

float relativeLuminance(uint32_t color) {
  // Ordered red, green, blue to match the shifts 16, 8, 0 below; they sum to 1, so white gives 1.
  float weights[3] = {0.2126f, 0.7152f, 0.0722f}, luminance = 0;
  for (int i = 0; i < 3; ++i) {
    float channel = float((color >> (16 - 8 * i)) & 0xFF) / 255.0f;
    float linear = channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    luminance += weights[i] * linear;
  }
  return luminance;
}

float contrastRatio(uint32_t a, uint32_t b) {
  float first = relativeLuminance(a), second = relativeLuminance(b);
  // Taking max and min makes the argument order irrelevant, and 0.05 keeps black from dividing by
  // zero.
  return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

uint32_t labelColorOn(uint32_t fill) {
  // A tie goes to white.
  return contrastRatio(whiteColor, fill) >= contrastRatio(darkOnFillColor, fill) ? whiteColor : darkOnFillColor;
}

uint32_t quietLabelColorOn(uint32_t fill) {
  constexpr float quietest = 0.72f, step = 0.02f, leastContrast = 3.0f;
  uint32_t label = labelColorOn(fill);
  // The label itself contrasts by 4:1 or more with any fill, so the walk ends at it at the latest.
  for (float t = quietest; t < 1.0f; t += step) {
    uint32_t quiet = mixColors(fill, label, t);
    if (contrastRatio(quiet, fill) >= leastContrast) return quiet;
  }
  return label;
}
