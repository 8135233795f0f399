#pragma once
// Presses and releases of the left button in the main window. A click acts on the release over the element
// on which the press went down; nothing here acts while a popup is open. Coordinates are client pixels.
#include <windows.h>

void onButtonDown(HWND window, int x, int y);
void onButtonUp(int x, int y);
