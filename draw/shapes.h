#pragma once
// Rounded shapes shared by every painter.
#include <windows.h>

// Gives the window its rounded outline (corner radius 14) over its current client size.
void applyWindowRegion(HWND window);
