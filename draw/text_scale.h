#pragma once
// The system's text size (Windows' "Make text bigger"): the interface's fonts and the lengths that hold a line of
// text grow by it, on top of the screen's density.
#include <windows.h>

#include "draw/draw_state.h"

// The text scale the system asks for, in percent: 100 to 225, 100 when it asks for none; a forced one (a
// capture's --text-scale) instead, once given.
int systemTextScale();
void forceTextScale(int percent);

// A length that holds text, in device pixels: the logical length at the density and the text scale.
inline int textScale(int logicalPixels) {
  return MulDiv(logicalPixels, drawState.dpi * drawState.textScalePercent, 96 * 100);
}
