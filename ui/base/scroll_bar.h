#pragma once
// The scroll bars of the Manage card list and the Launch page's process list: a thumb on a track.
#include "ui/base/ui_state.h"

struct ScrollBar {
  Box track, thumb;
  int maxScroll;
};

// A press on the thumb starts dragging it; a press elsewhere on the track moves the thumb's middle there.
// False when the point is on neither, and nothing changed.
bool pressScrollBar(const ScrollBar& bar, ScrollDrag& drag, int& scroll, int x, int y);
// One step of a drag to pointer y; true when the offset changed.
bool dragScrollBar(ScrollDrag& drag, int& scroll, int y);
// The scroll offset nearest to scroll, within 0..maxScroll, that shows the whole item (placed at that offset) in
// the viewport: how a list follows the keyboard focus.
int scrollToShow(int scroll, const Box& item, const Box& viewport, int maxScroll);
