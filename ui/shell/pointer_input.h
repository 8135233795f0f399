#pragma once
// The main window's pointer messages but the button's (click_dispatch.h): the cursor, hover, the wheel and the
// scroll thumbs. Nothing here acts while a popup is open. Coordinates are client pixels.
#include <windows.h>

// WM_SETCURSOR: true when the hand cursor was set.
bool onSetCursor(HWND window, LPARAM lParam);
void onMouseMove(HWND window, int x, int y, WPARAM buttons);
void onMouseLeave();
// Works the hover out again from where the pointer rests over the window, for content that moved or changed under
// a still pointer (a wheel step, a page switch, a card deleted, a row added): the answer to contentChanged.
void refreshHover(HWND window);
// WM_MOUSEWHEEL, whose coordinates are screen coordinates.
void onMouseWheel(HWND window, WPARAM wParam, LPARAM lParam);
// WM_CAPTURECHANGED: the press is over, wherever the button went up.
void onCaptureLost(HWND window);
