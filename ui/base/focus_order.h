#pragma once
// The elements the keyboard focus stops at, in reading order, each with the outline its focus ring follows. Each
// page lists its own next to its layout; the window joins them (ui/shell/focus_order's windowFocusOrder).
#include <vector>

#include "ui/base/ui_state.h"

namespace Gdiplus {
class Graphics;
}

struct FocusStop {
  FocusTarget target;
  Box box;       // the element's own box; the ring runs just outside it
  float radius;  // its corner radius
};
using FocusOrder = std::vector<FocusStop>;

inline void addFocusStop(FocusOrder& order, int group, int index, const Box& box, float radius) {
  order.push_back({{group, index}, box, radius});
}

// True when the arrow keys step between the two: elements of one group, and on the Settings page of one row
// (its codes go by hundreds: swatches, languages, the font box, clear data and credits).
bool inOneArrowRow(const FocusTarget& a, const FocusTarget& b);

// The ring around a focused element: 2 logical pixels of the theme colour mixed toward white, outside the box.
void paintFocusRing(Gdiplus::Graphics& graphics, const FocusStop& stop);
