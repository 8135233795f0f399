#pragma once
// Every length is a logical pixel at 96 dots per inch; dpiScale turns one into device pixels.
#include <windows.h>

#include "draw/draw_state.h"

inline int dpiScale(int logicalPixels) {
  return MulDiv(logicalPixels, drawState.dpi, 96);
}

// The screen's horizontal density (LOGPIXELSX); 96 when the system reports less than 1.
int screenDpi();
// The density of the monitor the window is on (GetDpiForWindow, Windows 10), else the screen's.
int windowDpi(HWND window);
