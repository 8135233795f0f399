#include "draw/raster_shapes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float pi = 3.14159265358979f;

float length(float x, float y) { return std::sqrt(x * x + y * y); }

constexpr ShapeBounds nothing{INFINITY, INFINITY, -INFINITY, -INFINITY};

void grow(ShapeBounds& box, const ShapeBounds& more) {
  box.left = std::min(box.left, more.left);
  box.top = std::min(box.top, more.top);
  box.right = std::max(box.right, more.right);
  box.bottom = std::max(box.bottom, more.bottom);
}

void grow(ShapeBounds& box, float x, float y) { grow(box, {x, y, x, y}); }

// Distance to a box of the given half extents centred on the origin, from (qx, qy) = |point| - half extents.
float boxDistance(float qx, float qy) {
  return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
}

// Distance from (px, py) to the segment from a to b.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  float squared = dx * dx + dy * dy;
  float t = squared > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / squared, 0.0f, 1.0f) : 0.0f;
  return length(px - ax - t * dx, py - ay - t * dy);
}

// ---- rounded boxes

float distance(const RoundedBox& box, float x, float y) {
  float r = box.radius;
  float d = boxDistance(std::abs(x - box.cx) - (box.halfWidth - r), std::abs(y - box.cy) - (box.halfHeight - r)) - r;
  return box.outline ? std::abs(d) - box.halfPen : d;
}

// Half the width of the row at height y through the points within `level` of the filled box, or a negative value
// when the row misses them. Growing a rounded box by a level grows its radius by the same; shrinking it leaves
// sharp corners once the radius is used up.
float halfChord(const RoundedBox& box, float y, float level) {
  float halfWidth = box.halfWidth + level, halfHeight = box.halfHeight + level;
  float radius = std::max(box.radius + level, 0.0f);
  float dy = std::abs(y - box.cy);
  if (halfWidth < 0 || dy > halfHeight) return -1;
  float intoCorner = dy - (halfHeight - radius);
  if (intoCorner <= 0) return halfWidth;
  return halfWidth - radius + std::sqrt(std::max(radius * radius - intoCorner * intoCorner, 0.0f));
}

// The spans between an outer chord and the hole of an inner one, which is the gap in a ring's row.
void addRingSpans(float centre, float outer, float hole, std::vector<Span>& spans) {
  if (outer < 0) return;
  if (hole <= 0) {
    spans.push_back({centre - outer, centre + outer});
    return;
  }
  spans.push_back({centre - outer, centre - hole});
  spans.push_back({centre + hole, centre + outer});
}

void addSpans(const RoundedBox& box, float y, float level, bool, std::vector<Span>& spans) {
  if (!box.outline) {
    addRingSpans(box.cx, halfChord(box, y, level), -1, spans);
    return;
  }
  float reach = box.halfPen + level;
  if (reach <= 0) return;
  addRingSpans(box.cx, halfChord(box, y, reach), halfChord(box, y, -reach), spans);
}

ShapeBounds bounds(const RoundedBox& box) {
  float pen = box.outline ? box.halfPen : 0;
  return {box.cx - box.halfWidth - pen, box.cy - box.halfHeight - pen, box.cx + box.halfWidth + pen,
          box.cy + box.halfHeight + pen};
}

// ---- convex polygons

// The corners with outward normals, or none (count 0) when they enclose no area.
ConvexPolygon convexPolygon(const float* xy, int count) {
  ConvexPolygon polygon{};
  float area = 0;
  for (int i = 0; i < count; ++i) {
    int j = (i + 1) % count;
    area += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
  }
  if (!(std::abs(area) > 1e-6f)) return polygon;
  // With y pointing down a positive area means clockwise on screen, and the outside lies to the left of each edge.
  float side = area > 0 ? 1.0f : -1.0f;
  polygon.count = count;
  for (int i = 0; i < count; ++i) {
    int j = (i + 1) % count;
    polygon.x[i] = xy[2 * i];
    polygon.y[i] = xy[2 * i + 1];
    float dx = xy[2 * j] - xy[2 * i], dy = xy[2 * j + 1] - xy[2 * i + 1];
    float edge = length(dx, dy);
    polygon.nx[i] = edge > 0 ? side * dy / edge : 0;
    polygon.ny[i] = edge > 0 ? -side * dx / edge : 0;
    polygon.offset[i] = polygon.nx[i] * polygon.x[i] + polygon.ny[i] * polygon.y[i];
  }
  return polygon;
}

float distance(const ConvexPolygon& polygon, float x, float y) {
  float deepest = -INFINITY;
  for (int i = 0; i < polygon.count; ++i)
    deepest = std::max(deepest, polygon.nx[i] * x + polygon.ny[i] * y - polygon.offset[i]);
  if (deepest <= 0) return deepest;
  // Outside, the nearest point lies on an edge that faces the point.
  float nearest = INFINITY;
  for (int i = 0; i < polygon.count; ++i) {
    if (polygon.nx[i] * x + polygon.ny[i] * y - polygon.offset[i] <= 0) continue;
    int j = (i + 1) % polygon.count;
    nearest = std::min(nearest, segmentDistance(x, y, polygon.x[i], polygon.y[i], polygon.x[j], polygon.y[j]));
  }
  return nearest;
}

// Each edge moved out by the level: exact for levels of 0 or less; beyond that the corners come out mitered
// rather than round, a little more than the points within the level.
void addSpans(const ConvexPolygon& polygon, float y, float level, bool, std::vector<Span>& spans) {
  float lo = -INFINITY, hi = INFINITY;
  for (int i = 0; i < polygon.count; ++i) {
    float limit = polygon.offset[i] + level - polygon.ny[i] * y;
    float nx = polygon.nx[i];
    if (std::abs(nx) < 1e-6f) {
      if (limit < 0) return;
    } else if (nx > 0) {
      hi = std::min(hi, limit / nx);
    } else {
      lo = std::max(lo, limit / nx);
    }
  }
  if (lo <= hi) spans.push_back({lo, hi});
}

ShapeBounds bounds(const ConvexPolygon& polygon) {
  ShapeBounds box = nothing;
  for (int i = 0; i < polygon.count; ++i) grow(box, polygon.x[i], polygon.y[i]);
  return box;
}

// ---- arcs

// Distance to the flat end along the radius in direction (ux, uy), from the point (px, py) relative to the centre.
float endDistance(const PenArc& arc, float px, float py, float ux, float uy) {
  float across = ux * py - uy * px, along = ux * px + uy * py;
  return length(across, std::max(std::abs(along - arc.radius) - arc.halfPen, 0.0f));
}

// Distance to the ray from the centre in direction (ux, uy): one side of the wedge the arc spans.
float rayDistance(float px, float py, float ux, float uy) {
  return ux * px + uy * py > 0 ? std::abs(ux * py - uy * px) : length(px, py);
}

float distance(const PenArc& arc, float x, float y) {
  float px = x - arc.cx, py = y - arc.cy;
  float ring = std::abs(length(px, py) - arc.radius) - arc.halfPen;
  if (arc.whole) return ring;
  float fromStart = arc.startX * py - arc.startY * px, fromEnd = arc.endX * py - arc.endY * px;
  bool inWedge = arc.wide ? !(fromStart < 0 && fromEnd > 0) : fromStart >= 0 && fromEnd <= 0;
  // Inside the wedge the pen is the ring cut by the wedge's sides; outside it, the nearest point is on an end.
  if (inWedge)
    return std::max(ring,
                    -std::min(rayDistance(px, py, arc.startX, arc.startY), rayDistance(px, py, arc.endX, arc.endY)));
  return std::min(endDistance(arc, px, py, arc.startX, arc.startY), endDistance(arc, px, py, arc.endX, arc.endY));
}

// The ring's chords, within the arc's bounds. Only a whole ring knows its core: the ends of an arc cut it, and
// the few pixels of a thin pen are cheaper to measure than to work out.
void addSpans(const PenArc& arc, float y, float level, bool core, std::vector<Span>& spans) {
  if (core && !arc.whole) return;
  float reach = arc.halfPen + level;
  if (reach <= 0 || y < arc.bounds.top - level || y > arc.bounds.bottom + level) return;
  float dy = y - arc.cy;
  auto chord = [dy](float r) { return r > std::abs(dy) ? std::sqrt(r * r - dy * dy) : -1.0f; };
  size_t first = spans.size();
  addRingSpans(arc.cx, chord(arc.radius + reach), chord(arc.radius - reach), spans);
  for (size_t i = first; i < spans.size(); ++i) {
    spans[i].lo = std::max(spans[i].lo, arc.bounds.left - level);
    spans[i].hi = std::min(spans[i].hi, arc.bounds.right + level);
  }
}

ShapeBounds bounds(const PenArc& arc) { return arc.bounds; }

// ---- the union

template <typename Visit>
void forEachPiece(const RasterShape& shape, Visit visit) {
  for (const RoundedBox& box : shape.boxes) visit(box);
  for (const ConvexPolygon& polygon : shape.polygons) visit(polygon);
  for (const PenArc& arc : shape.arcs) visit(arc);
}

void addSegment(RasterShape& shape, float x1, float y1, float x2, float y2, float halfPen) {
  float dx = x2 - x1, dy = y2 - y1, segment = length(dx, dy);
  if (!(segment > 0)) return;
  float nx = -dy / segment * halfPen, ny = dx / segment * halfPen;
  float corners[8] = {x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny};
  ConvexPolygon polygon = convexPolygon(corners, 4);
  if (polygon.count) shape.polygons.push_back(polygon);
}

}  // namespace

RasterShape roundedBoxShape(float x, float y, float w, float h, float radius) {
  RasterShape shape;
  if (w > 0 && h > 0)
    shape.boxes.push_back({x + w / 2, y + h / 2, w / 2, h / 2, std::clamp(radius, 0.0f, std::min(w, h) / 2), false, 0});
  return shape;
}

RasterShape roundedOutlineShape(float x, float y, float w, float h, float radius, float penWidth) {
  if (!(penWidth > 0)) return {};
  RasterShape shape = roundedBoxShape(x, y, w, h, radius);
  for (RoundedBox& box : shape.boxes) {
    box.outline = true;
    box.halfPen = penWidth / 2;
  }
  return shape;
}

RasterShape polylineShape(const float* xy, int pointCount, float penWidth) {
  RasterShape shape;
  if (!(penWidth > 0)) return shape;
  float halfPen = penWidth / 2;
  for (int i = 0; i + 1 < pointCount; ++i) {
    addSegment(shape, xy[2 * i], xy[2 * i + 1], xy[2 * i + 2], xy[2 * i + 3], halfPen);
    // A disk of the pen at each inner corner fills the gap between the two segments' flat ends.
    if (i > 0) shape.boxes.push_back({xy[2 * i], xy[2 * i + 1], halfPen, halfPen, halfPen, false, 0});
  }
  return shape;
}

RasterShape arcShape(float cx, float cy, float radius, float startAngle, float sweepAngle, float penWidth) {
  RasterShape shape;
  if (!(radius > 0 && penWidth > 0 && sweepAngle != 0)) return shape;
  if (sweepAngle < 0) {
    startAngle += sweepAngle;
    sweepAngle = -sweepAngle;
  }
  float halfPen = penWidth / 2;
  PenArc arc{};
  arc.cx = cx;
  arc.cy = cy;
  arc.radius = radius;
  arc.halfPen = halfPen;
  arc.whole = sweepAngle >= 360;
  arc.wide = sweepAngle > 180;
  float start = startAngle * pi / 180, end = (startAngle + sweepAngle) * pi / 180;
  arc.startX = std::cos(start);
  arc.startY = std::sin(start);
  arc.endX = std::cos(end);
  arc.endY = std::sin(end);
  float outer = radius + halfPen, inner = std::max(radius - halfPen, 0.0f);
  arc.bounds = nothing;
  for (float r : {inner, outer}) {
    grow(arc.bounds, cx + r * arc.startX, cy + r * arc.startY);
    grow(arc.bounds, cx + r * arc.endX, cy + r * arc.endY);
  }
  // The ring's outermost points right, down, left and up, where the sweep passes them.
  for (int quarter = 0; quarter < 4; ++quarter) {
    float turn = std::fmod(quarter * 90 - startAngle, 360.0f);
    if (turn < 0) turn += 360;
    if (arc.whole || turn <= sweepAngle) {
      const float x[4] = {1, 0, -1, 0}, y[4] = {0, 1, 0, -1};
      grow(arc.bounds, cx + outer * x[quarter], cy + outer * y[quarter]);
    }
  }
  shape.arcs.push_back(arc);
  return shape;
}

RasterShape triangleShape(const float* xy) {
  RasterShape shape;
  ConvexPolygon polygon = convexPolygon(xy, 3);
  if (polygon.count) shape.polygons.push_back(polygon);
  return shape;
}

void shapeDistances(const RasterShape& shape, float x, float y, int count, float* distances) {
  std::fill_n(distances, count, INFINITY);
  // Piece by piece, so that each piece's distance is worked out in a loop of its own.
  forEachPiece(shape, [&](const auto& piece) {
    for (int i = 0; i < count; ++i) distances[i] = std::min(distances[i], distance(piece, x + float(i), y));
  });
}

void addShapeSpans(const RasterShape& shape, float y, float level, bool core, std::vector<Span>& spans) {
  forEachPiece(shape, [&](const auto& piece) { addSpans(piece, y, level, core, spans); });
}

ShapeBounds shapeBounds(const RasterShape& shape) {
  ShapeBounds all = nothing;
  forEachPiece(shape, [&](const auto& piece) { grow(all, bounds(piece)); });
  return all;
}
