#include "draw/colors.h"

#include <algorithm>

namespace {

template <typename ChannelMap>
uint32_t mapChannels(uint32_t colour, ChannelMap map) {
  uint32_t result = 0xFF000000u;
  for (int shift : {16, 8, 0}) {
    int channel = std::clamp(map(float((colour >> shift) & 0xFF)), 0, 255);
    result |= uint32_t(channel) << shift;
  }
  return result;
}

}  // namespace

uint32_t shadeColor(uint32_t colour, float f) {
  float factor = 1.0f + f;
  return mapChannels(colour, [factor](float channel) { return int(channel * factor); });
}

uint32_t mixWithWhite(uint32_t colour, float t) {
  float keep = 1.0f - t, white = 255.0f * t;
  return mapChannels(colour, [keep, white](float channel) { return int(channel * keep + white); });
}

uint32_t withAlpha(uint32_t colour, uint8_t alpha) {
  return (colour & 0x00FFFFFFu) | (uint32_t(alpha) << 24);
}
