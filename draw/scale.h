#pragma once
// Every length is a logical pixel at 96 dots per inch; this turns one into device pixels.
#include <windows.h>

#include "draw/draw_state.h"

inline int dpiScale(int logicalPixels) {
  return MulDiv(logicalPixels, drawState.dpi, 96);
}
