#include "ui/shell/window_place.h"

#include <algorithm>

#include "draw/scale.h"
#include "library/settings_file.h"
#include "ui/base/ui_state.h"
#include "ui/shell/minimum_size.h"

namespace {

// Far beyond any desktop: a damaged line's extreme numbers must not overflow the sums below.
constexpr int farthest = 1 << 24;

WindowPlace placeOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  bool maximised = windowMaximised(window);
  // Maximised, the window's own rectangle is the monitor's: the restored one is the last seen before.
  if (maximised) rect = uiState.restoredRect;
  return {int(rect.left), int(rect.top), int(rect.right - rect.left), int(rect.bottom - rect.top), maximised};
}

RECT workAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

void moveWindowTo(HWND window, const RECT& rect) {
  SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

RECT fitOntoMonitor(const WindowPlace& place, int minWidth, int minHeight) {
  int x = std::clamp(place.x, -farthest, farthest), y = std::clamp(place.y, -farthest, farthest);
  int width = std::clamp(place.width, 1, farthest), height = std::clamp(place.height, 1, farthest);
  RECT wanted{x, y, x + width, y + height};
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  width = std::max(std::min(width, int(work.right - work.left)), minWidth);
  height = std::max(std::min(height, int(work.bottom - work.top)), minHeight);
  x = std::max(std::min(x, int(work.right) - width), int(work.left));
  y = std::max(std::min(y, int(work.bottom) - height), int(work.top));
  return {x, y, x + width, y + height};
}

WindowPlace scaledPlace(const WindowPlace& place, int fromDpi, int toDpi) {
  // Clamped first: MulDiv gives -1 for a result beyond 32 bits, which a damaged line's numbers would reach.
  auto scaled = [&](int value) { return MulDiv(std::clamp(value, -farthest, farthest), toDpi, fromDpi); };
  return {scaled(place.x), scaled(place.y), scaled(place.width), scaled(place.height), place.maximised};
}

void takeStoredPlace(HWND window) {
  if (libraryState.quietMode) return;
  // A window never moved opens centred, and settings.txt names no place until the user gives it one.
  if (!libraryState.windowPlace) {
    uiState.windowShownAt = placeOf(window);
    return;
  }
  WindowPlace stored = scaledPlace(*libraryState.windowPlace, 96, drawState.dpi);
  RECT fitted = fitOntoMonitor(stored, minimumClientWidth(), minimumClientHeight());
  // Recorded first: the move below is no change of place to store.
  uiState.windowShownAt = WindowPlace{int(fitted.left), int(fitted.top), int(fitted.right - fitted.left),
                                      int(fitted.bottom - fitted.top), stored.maximised};
  libraryState.windowPlace = scaledPlace(uiState.windowShownAt, drawState.dpi, 96);
  moveWindowTo(window, fitted);
}

void keepWindowPlace(HWND window) {
  if (IsIconic(window)) return;
  if (!windowMaximised(window)) GetWindowRect(window, &uiState.restoredRect);
  if (libraryState.quietMode || uiState.sizingOrMoving || !IsWindowVisible(window)) return;
  WindowPlace place = placeOf(window);
  if (place == uiState.windowShownAt) return;
  uiState.windowShownAt = place;
  libraryState.windowPlace = scaledPlace(place, drawState.dpi, 96);
  saveSettings();
}

bool windowMaximised(HWND window) { return uiState.maximised || IsZoomed(window); }

void maximiseWindow(HWND window) {
  if (windowMaximised(window)) return;
  uiState.maximised = true;
  refillWorkArea(window);
}

void restoreWindow(HWND window) {
  if (IsZoomed(window)) {
    ShowWindow(window, SW_RESTORE);
    return;
  }
  if (!uiState.maximised) return;
  uiState.maximised = false;
  moveWindowTo(window, uiState.restoredRect);
}

void toggleMaximised(HWND window) {
  if (windowMaximised(window)) restoreWindow(window);
  else maximiseWindow(window);
}

void refillWorkArea(HWND window) {
  if (uiState.maximised && !IsIconic(window)) moveWindowTo(window, workAreaOf(window));
}
