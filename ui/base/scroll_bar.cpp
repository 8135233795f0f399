/*
 * Converts pointer positions to scroll offsets and back into view, keeping results within
 * 0..maxScroll.
 */
#include "ui/base/scroll_bar.h"

#include <algorithm>
#include <cmath>

bool pressScrollBar(const ScrollBar& bar, ScrollDrag& drag, int& scroll, int x, int y) {
  int thumbHeight = int(bar.thumb.h), trackTop = int(bar.track.y), trackHeight = int(bar.track.h);
  if (bar.thumb.contains(float(x), float(y))) {
    drag.active = true;
    drag.startY = y;
    drag.startScroll = scroll;
    drag.maxScroll = bar.maxScroll;
    drag.trackRange = trackHeight - thumbHeight;
    return true;
  }
  if (!bar.track.contains(float(x), float(y))) return false;
  int offset = 0;
  // With a track of 200 from y 0, a thumb of 40 and maxScroll 320, a press at 100 gives (100 - 20)
  // * 320 / 160 = 160. A thumb filling the track would divide by zero.
  if (trackHeight - thumbHeight >= 1)
    offset = int(double(y - thumbHeight / 2 - trackTop) * bar.maxScroll / (trackHeight - thumbHeight));
  scroll = std::clamp(offset, 0, bar.maxScroll);
  return true;
}

bool dragScrollBar(ScrollDrag& drag, int& scroll, int y) {
  if (drag.trackRange <= 0) return false;
  // Measured from the drag's start, so rounding does not add up over the steps.
  int offset = drag.startScroll + int(double(y - drag.startY) * drag.maxScroll / drag.trackRange);
  offset = std::clamp(offset, 0, drag.maxScroll);
  if (offset == scroll) return false;
  scroll = offset;
  return true;
}

int scrollToShow(int scroll, const Box& item, const Box& viewport, int maxScroll) {
  if (item.y < viewport.y)
    scroll -= int(std::ceil(viewport.y - item.y));
  else if (item.bottom() > viewport.bottom())
    scroll += int(std::ceil(item.bottom() - viewport.bottom()));
  return std::clamp(scroll, 0, maxScroll);
}
