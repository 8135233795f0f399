#pragma once
// Points of layout boxes, where a test's pointer goes.
#include <windows.h>

#include "draw/box.h"

struct Point {
  int x, y;
};

inline Point centreOf(const Box& box) { return {int(box.x + box.w / 2), int(box.y + box.h / 2)}; }

// A point as a mouse message carries it.
inline LPARAM pointParam(Point point) { return MAKELPARAM(point.x, point.y); }
