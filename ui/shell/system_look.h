#pragma once
// The user's display choices that the system keeps: high contrast, animations and the text size.
#include <windows.h>

// Reads them all; the main window does so before it makes its fonts.
void readSystemLook();
// WM_SETTINGCHANGE and WM_SYSCOLORCHANGE: the window follows a changed choice at once, without a restart.
void followSystemLook(HWND window);
