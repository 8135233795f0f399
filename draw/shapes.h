#pragma once
// Rounded shapes shared by every painter. They draw with the smoothing and pixel-offset modes of the graphics
// object they are given; a GDI+ failure stays as that object's last status. On a graphics bound to its RGB bitmap
// (SurfaceScope) they write the pixels themselves, anti-aliased; GDI+ draws them anywhere else.
#include <windows.h>

#include <cstdint>

#include "draw/box.h"

namespace Gdiplus {
class Graphics;
}

// The box with corners of radius r (clamped to half the width and height, so r >= h / 2 gives a pill);
// a plain rectangle when the corner diameter is 1 or less.
void fillRoundRect(Gdiplus::Graphics& graphics, const Box& box, float r, uint32_t color);
// The outline of the same shape, the pen inside the box with its outer edge on the box's edge (so the fill of the
// same box does not show beyond it); only the top edge when the corner diameter is 1 or less.
void strokeRoundRect(Gdiplus::Graphics& graphics, const Box& box, float r, uint32_t color, float penWidth);
// Straight strokes with flat ends, the pen centred on the line; a polyline's corners are joined.
void drawLine(Gdiplus::Graphics& graphics, float x1, float y1, float x2, float y2, uint32_t color, float penWidth);
void drawPolyline(Gdiplus::Graphics& graphics, const float* xy, int pointCount, uint32_t color, float penWidth);
// The arc of the ellipse in the box from startAngle sweeping sweepAngle degrees, clockwise from the positive x
// axis as GDI+ measures them, with flat ends.
void drawArc(Gdiplus::Graphics& graphics, const Box& box, float startAngle, float sweepAngle, uint32_t color,
             float penWidth);
void fillTriangle(Gdiplus::Graphics& graphics, const float* xy, uint32_t color);
// An upward arrow over an open tray, centred on the box: the picture pickers' "upload" sign.
void drawUploadIcon(Gdiplus::Graphics& graphics, const Box& box, uint32_t color);

// Gives the window its rounded outline (corner radius 14) over its current client, square while maximised.
void applyWindowRegion(HWND window, bool maximised);
