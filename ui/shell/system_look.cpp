#include "ui/shell/system_look.h"

#include <algorithm>

#include "draw/contrast_mode.h"
#include "draw/draw_state.h"
#include "draw/text_scale.h"
#include "ui/base/reduced_motion.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"
#include "ui/popup/modal_window.h"
#include "ui/shell/density_change.h"
#include "ui/shell/minimum_size.h"

void readSystemLook() {
  readContrastMode();
  readMotionPreference();
  drawState.textScalePercent = systemTextScale();
}

void followSystemLook(HWND window) {
  int previousScale = drawState.textScalePercent;
  readSystemLook();
  if (drawState.textScalePercent != previousScale) {
    // Text of another size is refitted as text at another density is: new fonts, fields and limits, and a window
    // grown to its new smallest size where it was smaller.
    RECT place{};
    GetWindowRect(window, &place);
    place.right = place.left + std::max(int(place.right - place.left), minimumClientWidth());
    place.bottom = place.top + std::max(int(place.bottom - place.top), minimumClientHeight());
    followDensity(window, drawState.dpi, place);
  }
  // The text fields take their colours again (WM_CTLCOLOREDIT), and so does everything painted.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    InvalidateRect(child, nullptr, TRUE);
  repaintMainWindow();
  repaintPopup();
}
