#pragma once
// The one popup window class, "ZanfuGameLauncherModal".
#include <windows.h>

LRESULT CALLBACK modalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
