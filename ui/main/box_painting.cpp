/*
 * Unpacks a Box into the separate position and size that the drawing functions take, and passes
 * colour, radius, pen and flags on unchanged, so callers can paint straight from a layout.
 */
#include "ui/main/box_painting.h"

#include <gdiplus.h>

#include "draw/shapes.h"
#include "draw/text_engine.h"

void fillBox(Gdiplus::Graphics& graphics, const Box& box, float radius, uint32_t colour) {
  fillRoundRect(graphics, box.x, box.y, box.w, box.h, radius, colour);
}

void strokeBox(Gdiplus::Graphics& graphics, const Box& box, float radius, uint32_t colour, float pen) {
  strokeRoundRect(graphics, box.x, box.y, box.w, box.h, radius, colour, pen);
}

void drawIn(Gdiplus::Graphics& graphics, const wchar_t* text, HFONT font, const Box& box, uint32_t colour,
            UINT flags) {
  drawText(graphics, text, font, box.x, box.y, box.w, box.h, colour, flags);
}
