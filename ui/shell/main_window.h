#pragma once
// The main window, class "ZanfuGameLauncherW": it owns all interaction and paints itself.
#include <windows.h>

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the whole client area into the back buffer and copies it to the device context (the window's, or
// the one a print request gives).
void paintWindowInto(HDC target);

// Timer 4: on the Launch page, notice ended games, rescan the processes and repaint; elsewhere it stops itself.
void processWatchTick();
