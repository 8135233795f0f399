#include "draw/shapes.h"

#include <gdiplus.h>

#include <algorithm>
#include <vector>

#include "draw/contrast_mode.h"
#include "draw/scale.h"
#include "draw/surface.h"

namespace {

// Four quarter arcs on d x d squares; GDI+ joins consecutive arcs with straight lines.
void addRoundRect(Gdiplus::GraphicsPath& path, float x, float y, float w, float h, float d) {
  path.AddArc(x, y, d, d, 180, 90);
  path.AddArc(x + w - d, y, d, d, 270, 90);
  path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
  path.AddArc(x, y + h - d, d, d, 90, 90);
  path.CloseFigure();
}

// The shape drawn straight into the bound bitmap's pixels; false when GDI+ must draw it.
bool fillOnPixels(Gdiplus::Graphics& graphics, const RasterShape& shape, uint32_t color) {
  return drawOnPixels(graphics, shapePixels(shape), [&](const RasterTarget& target) {
    fillShape(target, shape, color);
    return true;
  });
}

void fillRoundRectAsGiven(Gdiplus::Graphics& graphics, const Box& box, float r, uint32_t color) {
  float x = box.x, y = box.y, w = box.w, h = box.h;
  float d = std::min({2 * r, w, h});
  if (fillOnPixels(graphics, roundedBoxShape(x, y, w, h, d > 1 ? d / 2 : 0), color)) return;
  Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
  if (d <= 1) {
    graphics.FillRectangle(&brush, x, y, w, h);
    return;
  }
  Gdiplus::GraphicsPath path;
  addRoundRect(path, x, y, w, h, d);
  graphics.FillPath(&brush, &path);
}

void strokeRoundRectAsGiven(Gdiplus::Graphics& graphics, const Box& box, float r, uint32_t color, float penWidth) {
  // The pen runs along the inside of the box, so on a box of whole pixels a pen of whole pixels covers whole
  // pixels: a one-pixel outline is one pixel at full strength, not two at half.
  float inset = penWidth / 2;
  float x = box.x + inset, y = box.y + inset, w = box.w - penWidth, h = box.h - penWidth;
  if (w <= 0 || h <= 0) return;
  float d = std::min({2 * std::max(r - inset, 0.0f), w, h});
  float topEdge[4] = {x, y, x + w, y};
  RasterShape shape = d <= 1 ? polylineShape(topEdge, 2, penWidth) : roundedOutlineShape(x, y, w, h, d / 2, penWidth);
  if (fillOnPixels(graphics, shape, color)) return;
  Gdiplus::Pen pen(Gdiplus::Color(color), penWidth);
  if (d <= 1) {
    graphics.DrawLine(&pen, x, y, x + w, y);
    return;
  }
  Gdiplus::GraphicsPath path;
  addRoundRect(path, x, y, w, h, d);
  graphics.DrawPath(&pen, &path);
}

// The box around the points of a line or shape: where its ink lands.
Box boxAround(const float* xy, int pointCount) {
  float left = xy[0], top = xy[1], right = xy[0], bottom = xy[1];
  for (int i = 1; i < pointCount; ++i) {
    left = std::min(left, xy[2 * i]);
    right = std::max(right, xy[2 * i]);
    top = std::min(top, xy[2 * i + 1]);
    bottom = std::max(bottom, xy[2 * i + 1]);
  }
  return Box(left, top, right - left, bottom - top);
}

}  // namespace

void fillRoundRect(Gdiplus::Graphics& graphics, const Box& box, float r, uint32_t color) {
  uint32_t painted = paintedColor(graphics, color, ColorUse::Fill, box);
  fillRoundRectAsGiven(graphics, box, r, painted);
  if (fillNeedsOutline(graphics, painted, box))
    strokeRoundRectAsGiven(graphics, box, r, systemColor(COLOR_WINDOWTEXT), 1);
}

void strokeRoundRect(Gdiplus::Graphics& graphics, const Box& box, float r, uint32_t color, float penWidth) {
  strokeRoundRectAsGiven(graphics, box, r, paintedColor(graphics, color, ColorUse::Outline, box), penWidth);
}

void drawLine(Gdiplus::Graphics& graphics, float x1, float y1, float x2, float y2, uint32_t color, float penWidth) {
  float ends[4] = {x1, y1, x2, y2};
  color = paintedColor(graphics, color, ColorUse::Ink, boxAround(ends, 2));
  if (fillOnPixels(graphics, polylineShape(ends, 2, penWidth), color)) return;
  Gdiplus::Pen pen(Gdiplus::Color(color), penWidth);
  graphics.DrawLine(&pen, x1, y1, x2, y2);
}

void drawPolyline(Gdiplus::Graphics& graphics, const float* xy, int pointCount, uint32_t color, float penWidth) {
  color = paintedColor(graphics, color, ColorUse::Ink, boxAround(xy, pointCount));
  if (fillOnPixels(graphics, polylineShape(xy, pointCount, penWidth), color)) return;
  std::vector<Gdiplus::PointF> points;
  for (int i = 0; i < pointCount; ++i) points.emplace_back(xy[2 * i], xy[2 * i + 1]);
  Gdiplus::Pen pen(Gdiplus::Color(color), penWidth);
  graphics.DrawLines(&pen, points.data(), pointCount);
}

void drawArc(Gdiplus::Graphics& graphics, const Box& box, float startAngle, float sweepAngle, uint32_t color,
             float penWidth) {
  color = paintedColor(graphics, color, ColorUse::Ink, box);
  float x = box.x, y = box.y, w = box.w, h = box.h;
  // Only circles: the arcs of other ellipses are rare enough to leave to GDI+.
  if (w == h && fillOnPixels(graphics, arcShape(x + w / 2, y + h / 2, w / 2, startAngle, sweepAngle, penWidth), color))
    return;
  Gdiplus::Pen pen(Gdiplus::Color(color), penWidth);
  graphics.DrawArc(&pen, x, y, w, h, startAngle, sweepAngle);
}

void fillTriangle(Gdiplus::Graphics& graphics, const float* xy, uint32_t color) {
  color = paintedColor(graphics, color, ColorUse::Ink, boxAround(xy, 3));
  if (fillOnPixels(graphics, triangleShape(xy), color)) return;
  Gdiplus::PointF corners[3] = {{xy[0], xy[1]}, {xy[2], xy[3]}, {xy[4], xy[5]}};
  Gdiplus::SolidBrush brush{Gdiplus::Color(color)};
  graphics.FillPolygon(&brush, corners, 3);
}

void drawUploadIcon(Gdiplus::Graphics& graphics, const Box& box, uint32_t color) {
  // One colour for the whole sign, from what lies under its middle.
  color = paintedColor(graphics, color, ColorUse::Ink, box);
  OwnColorsScope picked;
  float cx = box.x + box.w * 0.5f;
  float cy = box.y + box.h * 0.5f - dpiScale(6);
  auto at = [](float base, int offset) { return base + float(dpiScale(offset)); };
  float pen = float(dpiScale(2));
  drawLine(graphics, cx, at(cy, 4), cx, at(cy, -16), color, pen);              // shaft
  drawLine(graphics, at(cx, -9), at(cy, -7), cx, at(cy, -16), color, pen);     // left barb
  drawLine(graphics, at(cx, 9), at(cy, -7), cx, at(cy, -16), color, pen);      // right barb
  float tray = at(cy, 12);
  drawLine(graphics, at(cx, -14), tray, at(cx, -14), at(tray, 6), color, pen);  // left wall
  drawLine(graphics, at(cx, -14), at(tray, 6), at(cx, 14), at(tray, 6), color, pen);  // floor
  drawLine(graphics, at(cx, 14), at(tray, 6), at(cx, 14), tray, color, pen);    // right wall
}

void applyWindowRegion(HWND window, bool maximised) {
  RECT client{}, frame{};
  GetClientRect(window, &client);
  GetWindowRect(window, &frame);
  // Regions are in window coordinates: a maximised window's client starts inside a frame beyond the monitor.
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  int left = origin.x - frame.left, top = origin.y - frame.top;
  int right = left + client.right, bottom = top + client.bottom;
  int diameter = 2 * dpiScale(14);
  // Maximised, the window meets the monitor's edges: square corners, and nothing of the frame beyond them shows.
  HRGN region = maximised ? CreateRectRgn(left, top, right, bottom)
                          : CreateRoundRectRgn(left, top, right + 1, bottom + 1, diameter, diameter);
  // The window owns the region once it is installed.
  if (region) SetWindowRgn(window, region, TRUE);
}
