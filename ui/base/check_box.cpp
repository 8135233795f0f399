/*
 * Draws the box in one of two ways: bordered when clear or inert, otherwise filled in the theme
 * colour with a tick. Inert wins over ticked.
 */
#include "ui/base/check_box.h"

#include <windows.h>
#include <gdiplus.h>

#include "draw/colors.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "library/library_state.h"

void paintCheckBox(Gdiplus::Graphics& graphics, const Box& box, bool ticked, bool inert) {
  if (!ticked || inert) {
    // A grey box one pixel larger under the white one leaves a thin border.
    float grow = float(dpiScale(1));
    // The outer radius is one larger than the inner, matching the growth, so the border follows
    // the corners evenly.
    fillRoundRect(graphics, Box(box.x - grow, box.y - grow, box.w + 2 * grow, box.h + 2 * grow), float(dpiScale(8)),
                  fieldBorderColor);
    fillRoundRect(graphics, box, float(dpiScale(7)), inert ? pictureWellColor : whiteColor);
    return;
  }
  fillRoundRect(graphics, box, float(dpiScale(7)), chosenFill(libraryState.themeColor));
  float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
  // Short stroke down, then long stroke up: unscaled around (0, 0) it runs (-5, 0), (-1, 4), (6,
  // -4).
  const float tick[] = {cx - dpiScale(5), cy, cx - dpiScale(1), cy + dpiScale(4), cx + dpiScale(6), cy - dpiScale(4)};
  drawPolyline(graphics, tick, 3, labelColorOn(libraryState.themeColor), float(dpiScale(2)));
}
