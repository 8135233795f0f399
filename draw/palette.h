#pragma once
// Fixed colours, 0xAARRGGBB; they do not follow the theme.
#include <cstdint>

constexpr uint32_t backgroundColor = 0xFFFFFFFF;
