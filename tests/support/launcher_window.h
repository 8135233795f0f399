#pragma once
// The launcher's own main window, made inside the test program as start-up makes it: fonts, pictures and
// window classes, hooks between the layers, and the window off screen in quiet mode (nothing is saved).
#include <windows.h>

HWND openMainWindow(int width = 900, int height = 600);
void closeMainWindow();

// Sends the window what the pointer would: a move, then a press and a release, at client points. Each press
// comes as a new click, as after a pause longer than the double-click time.
void pressAt(HWND window, int x, int y);
void releaseAt(HWND window, int x, int y);
void clickAt(HWND window, int x, int y);
// The second click of a double-click at the point of the click before it.
void secondClickAt(HWND window, int x, int y);
