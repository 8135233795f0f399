#pragma once
// Paints the whole client area of the main window onto any GDI+ surface: the page, the title bar, the tab strip
// or selection toolbar, the toast, the dimming under a popup, and the frames of the fade-and-slide animation.

#include "library/picture.h"

namespace Gdiplus {
class Graphics;
}

void paintFrame(Gdiplus::Graphics& graphics, int width, int height);
// The whole client area, painted in its current state into a new 32-bit RGB bitmap; null for an empty size.
Picture renderOffscreen(int width, int height);
// A page transition asked for since the last frame (beginPageTransition) starts now: the frame about to be painted
// is its first.
void startPendingTransition(int width, int height);
