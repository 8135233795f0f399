/*
 * Fills the given width and height, from the surface's origin, with the background colour alone.
 */
#include "ui/main/frame_painter.h"

#include <windows.h>
#include <gdiplus.h>

#include "draw/palette.h"

void paintFrame(Gdiplus::Graphics& graphics, int width, int height) {
  Gdiplus::SolidBrush background{Gdiplus::Color(backgroundColor)};
  graphics.FillRectangle(&background, 0, 0, width, height);
}
