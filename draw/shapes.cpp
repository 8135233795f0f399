#include "draw/shapes.h"

#include <gdiplus.h>

#include <algorithm>

#include "draw/scale.h"

namespace {

// Four quarter arcs on d x d squares; GDI+ joins consecutive arcs with straight lines.
void addRoundRect(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float d) {
  path.AddArc(x, y, d, d, 180, 90);
  path.AddArc(x + w - d, y, d, d, 270, 90);
  path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
  path.AddArc(x, y + h - d, d, d, 90, 90);
  path.CloseFigure();
}

}  // namespace

void fillRoundRect(Gdiplus::Graphics& graphics, float x, float y, float w, float h, float r, uint32_t colour) {
  Gdiplus::SolidBrush brush{Gdiplus::Color(colour)};
  float d = std::min({2 * r, w, h});
  if (d <= 1) {
    graphics.FillRectangle(&brush, x, y, w, h);
    return;
  }
  Gdiplus::GraphicsPath path;
  addRoundRect(path, x, y, w, h, d);
  graphics.FillPath(&brush, &path);
}

void strokeRoundRect(Gdiplus::Graphics& graphics, float x, float y, float w, float h, float r, uint32_t colour,
                     float penWidth) {
  Gdiplus::Pen pen(Gdiplus::Color(colour), penWidth);
  float d = std::min({2 * r, w, h});
  if (d <= 1) {
    graphics.DrawLine(&pen, x, y, x + w, y);
    return;
  }
  Gdiplus::GraphicsPath path;
  addRoundRect(path, x, y, w, h, d);
  graphics.DrawPath(&pen, &path);
}

void drawUploadIcon(Gdiplus::Graphics& graphics, float x, float y, float w, float h, uint32_t colour) {
  float cx = x + w * 0.5f;
  float cy = y + h * 0.5f - dpiScale(6);
  auto at = [](float base, int offset) { return base + float(dpiScale(offset)); };
  Gdiplus::Pen pen(Gdiplus::Color(colour), float(dpiScale(2)));
  graphics.DrawLine(&pen, cx, at(cy, 4), cx, at(cy, -16));              // shaft
  graphics.DrawLine(&pen, at(cx, -9), at(cy, -7), cx, at(cy, -16));     // left barb
  graphics.DrawLine(&pen, at(cx, 9), at(cy, -7), cx, at(cy, -16));      // right barb
  float tray = at(cy, 12);
  graphics.DrawLine(&pen, at(cx, -14), tray, at(cx, -14), at(tray, 6));  // left wall
  graphics.DrawLine(&pen, at(cx, -14), at(tray, 6), at(cx, 14), at(tray, 6));  // floor
  graphics.DrawLine(&pen, at(cx, 14), at(tray, 6), at(cx, 14), tray);    // right wall
}

void applyWindowRegion(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  int diameter = 2 * dpiScale(14);
  HRGN region = CreateRoundRectRgn(0, 0, client.right + 1, client.bottom + 1, diameter, diameter);
  // The window owns the region once it is installed.
  if (region) SetWindowRgn(window, region, TRUE);
}
