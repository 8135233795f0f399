#pragma once
// Paints the whole client area of the main window onto any GDI+ surface.

namespace Gdiplus {
class Graphics;
}

void paintFrame(Gdiplus::Graphics& graphics, int width, int height);
