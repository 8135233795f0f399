#pragma once
// Shapes as the pixel path sees them: unions of a few kinds of piece, each with its signed distance to its edge
// (negative inside, exact where the coverage of a pixel is decided) and, for any row, the stretches of it that
// lie within a given distance, so that only pixels near an edge need a distance at all.
#include <vector>

struct ShapeBounds {
  float left, top, right, bottom;
};

// Filled, or the outline traced by a pen of half width halfPen, centred on the edge. Sharp corners for a radius
// of 0, a disk when the half extents and the radius agree.
struct RoundedBox {
  float cx, cy, halfWidth, halfHeight, radius;
  bool outline;
  float halfPen;
};

// Filled; 3 or 4 corners in either winding. Each edge keeps its outward unit normal and the normal's dot product
// with the edge's points.
struct ConvexPolygon {
  int count;
  float x[4], y[4];
  float nx[4], ny[4], offset[4];
};

// A circular arc traced by a pen with flat ends, which lie along the radii through the arc's end points.
struct PenArc {
  float cx, cy, radius, halfPen;
  bool whole;                        // the sweep goes all the way round: a ring without ends
  bool wide;                         // the sweep is over 180 degrees
  float startX, startY, endX, endY;  // unit vectors from the centre to the ends
  ShapeBounds bounds;                // of the arc and its pen
};

struct RasterShape {
  std::vector<RoundedBox> boxes;
  std::vector<ConvexPolygon> polygons;
  std::vector<PenArc> arcs;
};

// A stretch of a row, in drawing coordinates, ends included.
struct Span {
  float lo, hi;
};

// Nothing for a box of no width or height.
RasterShape roundedBoxShape(float x, float y, float w, float h, float radius);
RasterShape roundedOutlineShape(float x, float y, float w, float h, float radius, float penWidth);
// Flat ends at the first and last point; the corners between are joined round.
RasterShape polylineShape(const float* xy, int pointCount, float penWidth);
// Angles in degrees, clockwise from the positive x axis with y pointing down; a negative sweep runs backwards.
RasterShape arcShape(float cx, float cy, float radius, float startAngle, float sweepAngle, float penWidth);
RasterShape triangleShape(const float* xy);

// The distances of `count` points of the row at height y, from x on, one pixel apart.
void shapeDistances(const RasterShape& shape, float x, float y, int count, float* distances);
// Adds the stretches of the row at height y where the distance is at most `level`. Wanting the core, every
// point added is within it (some may be left out); otherwise every such point is added (with some more).
void addShapeSpans(const RasterShape& shape, float y, float level, bool core, std::vector<Span>& spans);
// A box holding the whole shape, pens included; empty (right <= left) for a shape of no pieces.
ShapeBounds shapeBounds(const RasterShape& shape);
