#pragma once
// Paints the whole client area of the main window onto any GDI+ surface: the page, the title bar, the tab strip
// or selection toolbar, the toast, the dimming under a popup, and the frames of the fade-and-slide animation.

namespace Gdiplus {
class Graphics;
}

void paintFrame(Gdiplus::Graphics& graphics, int width, int height);
