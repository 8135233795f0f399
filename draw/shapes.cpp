#include "draw/shapes.h"

#include "draw/scale.h"

void applyWindowRegion(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  int diameter = 2 * dpiScale(14);
  HRGN region = CreateRoundRectRgn(0, 0, client.right + 1, client.bottom + 1, diameter, diameter);
  // The window owns the region once it is installed.
  if (region) SetWindowRgn(window, region, TRUE);
}
