/*
 * Paints the button from its box alone: the hover and press state picks the fill, and the chevron
 * is placed around the box's centre.
 */
#include "ui/base/back_button.h"

#include <windows.h>
#include <gdiplus.h>

#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/shapes.h"

void paintBackButton(Gdiplus::Graphics& graphics, const Box& button, bool hovered, bool pressed) {
  fillRoundRect(graphics, button, float(dpiScale(10)), byState(plainButtonColors, hovered, pressed));
  float cx = button.x + button.w / 2, cy = button.y + button.h / 2;
  float right = cx + dpiScale(5), left = cx - dpiScale(4);
  // Upper end, tip, lower end: unscaled around (50, 50) that is (55, 42), (46, 50), (55, 58).
  const float chevron[] = {right, cy - dpiScale(8), left, cy, right, cy + dpiScale(8)};
  drawPolyline(graphics, chevron, 3, plainLabelColor, float(dpiScale(2)));
}
