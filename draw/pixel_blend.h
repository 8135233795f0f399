#pragma once
// Source-over blending of an unpremultiplied colour onto opaque 32-bit RGB pixels, channel by channel:
// (source * weight + target * (255 - weight)) / 255, rounded to nearest, with 0xFF in the unused top byte.
#include <cstdint>

uint32_t blendPixel(uint32_t target, uint32_t source, unsigned weight);
// Blends `count` pixels at one weight (0 to 255): with source[i * sourceStep], so a step of 0 blends one colour
// and a step of 1 a row of another picture.
void blendRun(uint32_t* target, const uint32_t* source, int sourceStep, int count, unsigned weight);
