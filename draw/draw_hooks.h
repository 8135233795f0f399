#pragma once
// What the drawing toolkit asks of the window above it; each hook does nothing until start-up installs it.

namespace Gdiplus {
class Graphics;
}

struct DrawHooks {
  // Paints the whole client area of the main window, in its current state, onto the surface.
  void (*paintFrame)(Gdiplus::Graphics& graphics, int width, int height) = [](Gdiplus::Graphics&, int, int) {};
};

extern DrawHooks drawHooks;
