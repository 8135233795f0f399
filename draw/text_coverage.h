#pragma once
// Text drawn by its coverage. Wine's GDI blends an antialiased glyph toward a text darker than the pixels under it
// much less than toward a lighter one: a bold label in dark text comes out about a third thinner than the same
// label in white. Drawn white on black into a mask, every label gets the coverage white text gets, and the mask
// then lays the text's own colour over the target in that measure.
#include <windows.h>

#include <cstdint>

// A black mask over area (device pixels of the target), with white text and a transparent background selected,
// drawn into at the target's own coordinates; null when it cannot be made. One mask exists at a time.
HDC beginTextCoverage(const RECT& area);
// Lays colour (red, green and blue) over target through the coverage drawn since beginTextCoverage.
void blendTextCoverage(HDC target, uint32_t color);
