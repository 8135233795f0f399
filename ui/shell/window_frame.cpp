/*
 * Answers two non-client messages so that a window with a sizing frame shows only its client area,
 * yet still resizes and moves by its edges and title. The size calculation gives the whole window
 * to the client; the hit test then hands edges and title back to the system as frame codes.
 */
#include "ui/shell/window_frame.h"

#include <windowsx.h>

#include "draw/scale.h"
#include "ui/base/frame_layout.h"
#include "ui/base/press_guard.h"
#include "ui/base/ui_state.h"
#include "ui/shell/window_place.h"

LRESULT frameHitCode(int x, int y, bool maximised) {
  FrameLayout frame = currentFrame();
  if (uiState.modal || hitTitleButtons(x, y) >= 0) return HTCLIENT;
  if (!maximised) {
    int border = dpiScale(resizeBorder), span = dpiScale(resizeCornerSpan);
    bool left = x < border, right = x >= frame.width - border;
    bool top = y < border, bottom = y >= frame.height - border;
    bool nearLeft = x < span, nearRight = x >= frame.width - span;
    bool nearTop = y < span, nearBottom = y >= frame.height - span;
    // Corners go before plain edges, which would otherwise claim their points. With unscaled
    // sizes, (10, 3) lies outside the 6-pixel left border but within the 14-pixel span, so it
    // resizes diagonally.
    if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
  }
  // The title does not move the window while the editor is open, nor under a press that is to be ignored: the
  // second click of a double-click whose first closed a popup over the title.
  bool moves = !uiState.detailOpen && !pressIgnoredAt(screenPoint(uiState.mainWindow, x, y));
  // A negative y gets here only when maximised; otherwise the top edge has taken it.
  return moves && y >= 0 && y < frame.titleHeight ? HTCAPTION : HTCLIENT;
}

LRESULT onNcHitTest(HWND window, LPARAM lParam) {
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window, &at);
  return frameHitCode(at.x, at.y, windowMaximised(window));
}

LRESULT onNcCalcSize(HWND window, WPARAM wParam, LPARAM lParam) {
  // Zero with the proposed rectangle untouched makes the client as large as the window.
  if (!wParam || !IsZoomed(window)) return 0;
  auto* sizes = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(MonitorFromRect(&sizes->rgrc[0], MONITOR_DEFAULTTONEAREST), &monitor))
    sizes->rgrc[0] = monitor.rcWork;
  return 0;
}
