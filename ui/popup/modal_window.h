#pragma once
// The one popup window class, "ZanfuGameLauncherModal".
#include <windows.h>

// The control id of the add-game wizard's text box.
constexpr int wizardEditId = 101;

LRESULT CALLBACK modalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Ends the popup's slide-in at once, at its final place and size.
void finishPopupSlide();
