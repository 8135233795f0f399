#include "ui/shell/window_place.h"

#include <algorithm>

#include "library/settings_file.h"
#include "ui/base/ui_state.h"
#include "ui/shell/minimum_size.h"

namespace {

// Far beyond any desktop: a damaged line's extreme numbers must not overflow the sums below.
constexpr int farthest = 1 << 24;

WindowPlace placeOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  WindowPlace place{int(rect.left), int(rect.top), int(rect.right - rect.left), int(rect.bottom - rect.top), false};
  // Maximised, the window's own rectangle is the monitor's: the restored one is the last seen before.
  if (IsZoomed(window)) {
    place = uiState.windowShownAt;
    place.maximised = true;
  }
  return place;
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

void takeStoredPlace(HWND window) {
  if (libraryState.quietMode) return;
  // A window never moved opens centred, and settings.txt names no place until the user gives it one.
  if (!libraryState.windowPlace) {
    uiState.windowShownAt = placeOf(window);
    return;
  }
  RECT fitted = fitOntoMonitor(*libraryState.windowPlace, minimumClientWidth(), minimumClientHeight());
  // Recorded first: the move below is no change of place to store.
  libraryState.windowPlace = uiState.windowShownAt =
      WindowPlace{int(fitted.left), int(fitted.top), int(fitted.right - fitted.left), int(fitted.bottom - fitted.top),
                  libraryState.windowPlace->maximised};
  SetWindowPos(window, nullptr, fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void keepWindowPlace(HWND window) {
  if (libraryState.quietMode || uiState.sizingOrMoving || !IsWindowVisible(window) || IsIconic(window)) return;
  WindowPlace place = placeOf(window);
  if (place == uiState.windowShownAt) return;
  libraryState.windowPlace = uiState.windowShownAt = place;
  saveSettings();
}
