#pragma once
// A rectangle in device pixels, the one the layouts compute and every drawing call takes. A point is inside when
// x <= px < x + w and y <= py < y + h.

struct Box {
  float x = 0, y = 0, w = 0, h = 0;

  Box() = default;
  Box(float left, float top, float width, float height) : x(left), y(top), w(width), h(height) {}

  bool contains(float px, float py) const { return x <= px && px < x + w && y <= py && py < y + h; }
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  // The box grown by `by` on every side.
  Box grown(float by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
};

// A box on whole pixels, as the layouts compute them.
inline Box pixelBox(int x, int y, int w, int h) { return {float(x), float(y), float(w), float(h)}; }
