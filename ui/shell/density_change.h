#pragma once
// The main window moved onto a monitor of another density (WM_DPICHANGED): everything made for the old one is
// made again for the new one, so the window looks as it would had it started there.
#include <windows.h>

// Takes the new density, remakes the interface fonts and the pictures, follows with the scroll offsets, the
// text fields and the popup, and puts the window at the rectangle the system suggests (screen coordinates).
void followDensity(HWND window, int dpi, const RECT& suggested);
