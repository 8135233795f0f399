#pragma once
// The toolkit's shapes and text placed on a layout's boxes. Radii and pens are device pixels, already scaled.
#include <windows.h>

#include <cstdint>

#include "ui/main/ui_state.h"

namespace Gdiplus {
class Graphics;
}

void fillBox(Gdiplus::Graphics& graphics, const Box& box, float radius, uint32_t colour);
void strokeBox(Gdiplus::Graphics& graphics, const Box& box, float radius, uint32_t colour, float pen);
// The text in the box with DrawText's flags (alignment, single line, ellipsis).
void drawIn(Gdiplus::Graphics& graphics, const wchar_t* text, HFONT font, const Box& box, uint32_t colour,
            UINT flags);
