#pragma once
// The main window's frame. The window has the system's sizing frame, so that its edges resize it and the snap
// keys work, but none of that frame shows: the client covers the whole window, and in the system's maximised state
// the client covers its monitor's work area exactly while the frame lies beyond the monitor's edges.
#include <windows.h>

constexpr DWORD mainWindowStyle = WS_POPUP | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Logical pixels: how far inside the window's edges a press resizes it, and how far along each edge from a
// corner it resizes both ways (the corner's radius, where the rounded region leaves a thin edge).
constexpr int resizeBorder = 6;
constexpr int resizeCornerSpan = 14;

// The non-client code of a client point: the edges and corners resize (not while maximised, and never over the
// title buttons), the rest of the title bar moves the window (a double-click there maximises and restores it)
// except while the detail editor is open or a press there is to be ignored, and everything else is the client's. While a popup is open it is all the client's, which ignores the pointer.
LRESULT frameHitCode(int x, int y, bool maximised);

LRESULT onNcHitTest(HWND window, LPARAM lParam);
LRESULT onNcCalcSize(HWND window, WPARAM wParam, LPARAM lParam);
