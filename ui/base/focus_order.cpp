#include "ui/base/focus_order.h"

#include "draw/colors.h"
#include "draw/contrast_mode.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "library/library_state.h"

bool inOneArrowRow(const FocusTarget& a, const FocusTarget& b) {
  if (a.group != b.group) return false;
  return a.group != FocusSettings || a.index / 100 == b.index / 100;
}

void paintFocusRing(Gdiplus::Graphics& graphics, const FocusStop& stop) {
  float pen = float(dpiScale(2));
  // In system colours the ring is the system's highlight, which no outline of an element shares.
  OwnColorsScope ring;
  uint32_t color = systemColorsOn() ? systemColor(COLOR_HIGHLIGHT) : mixWithWhite(libraryState.themeColor, 0.45f);
  strokeRoundRect(graphics, stop.box.grown(pen), stop.radius + pen, color, pen);
}
