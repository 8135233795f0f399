#pragma once
// Presses and releases of the left button in the main window. A click acts on the release over the element
// on which the press went down; nothing here acts while a popup is open, nor on the second press of a double-click
// whose first click changed the scene under the pointer. Coordinates are client pixels.
#include <windows.h>

void onButtonDown(HWND window, int x, int y);
void onButtonUp(int x, int y);
// A title-bar button, a TitleButton: minimises or closes the window.
void titleButtonAction(int button);
