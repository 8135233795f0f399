#include "ui/base/frame_layout.h"

#include <algorithm>

#include "draw/scale.h"

FrameLayout frameLayout(int width, int height) {
  FrameLayout frame;
  frame.width = width;
  frame.height = height;
  frame.titleHeight = dpiScale(46);
  frame.tabStripHeight = dpiScale(44);
  frame.contentTop = frame.titleHeight;
  frame.contentHeight = std::max(0, height - dpiScale(46) - dpiScale(44));
  int column = std::min(dpiScale(336), width / 2);
  frame.launchColumnWidth = column;

  int pictureSize = dpiScale(104);
  int pictureTop = frame.contentTop + dpiScale(56);
  frame.launchPicture = pixelBox((column - pictureSize) / 2, pictureTop, pictureSize, pictureSize);
  int lineWidth = std::max(column - 2 * dpiScale(18), dpiScale(40));
  frame.launchNameLine = pixelBox(dpiScale(18), pictureTop + pictureSize + dpiScale(14), lineWidth, dpiScale(30));

  // The two buttons sit in the lower half of the content area, centred in what is left below its middle.
  int buttonWidth = std::min(lineWidth, dpiScale(260));
  int buttonHeight = dpiScale(40), gap = dpiScale(14);
  int half = frame.contentHeight / 2;
  int top = frame.contentTop + half + std::max(0, (frame.contentHeight - (gap + 2 * buttonHeight) - half) / 2);
  int buttonX = (column - buttonWidth) / 2;
  frame.launchButton = pixelBox(buttonX, top, buttonWidth, buttonHeight);
  frame.manageButton = pixelBox(buttonX, top + buttonHeight + gap, buttonWidth, buttonHeight);

  int titleButton = dpiScale(46);
  frame.minimizeButton = pixelBox(width - 2 * titleButton, 0, titleButton, frame.titleHeight);
  frame.closeButton = pixelBox(width - titleButton, 0, titleButton, frame.titleHeight);
  int titleWidth = std::max(0, width - (2 * titleButton + dpiScale(20) + dpiScale(8)));
  frame.titleText = pixelBox(dpiScale(20), 0, titleWidth, frame.titleHeight);
  return frame;
}

FrameLayout currentFrame() {
  return frameLayout(uiState.clientWidth, uiState.clientHeight);
}

void tabItemsLayout(const FrameLayout& frame, const int labelWidths[3], Box items[3]) {
  int padding = dpiScale(24), gap = dpiScale(8);
  int widths[3], total = 0;
  for (int i = 0; i < 3; ++i) total += widths[i] = labelWidths[i] + 2 * padding;
  int x = (frame.width - 2 * gap - total) / 2;
  for (int i = 0; i < 3; ++i) {
    items[i] = pixelBox(x, frame.tabStripTop(), widths[i], frame.tabStripHeight);
    x += widths[i] + gap;
  }
}

void toolbarLayout(const FrameLayout& frame, Box buttons[3]) {
  int narrow = dpiScale(88), wide = dpiScale(132), gap = dpiScale(12), height = dpiScale(30);
  int x0 = (frame.width - 2 * gap - narrow - wide - narrow) / 2;
  int y = (frame.tabStripHeight - height) / 2 + frame.contentHeight + frame.contentTop;
  buttons[0] = pixelBox(x0, y, narrow, height);
  buttons[1] = pixelBox(x0 + narrow + gap, y, wide, height);
  buttons[2] = pixelBox(x0 + narrow + wide + 2 * gap, y, narrow, height);
}

int hitTitleButtons(int x, int y) {
  FrameLayout frame = currentFrame();
  if (frame.closeButton.contains(float(x), float(y))) return 1;
  if (frame.minimizeButton.contains(float(x), float(y))) return 0;
  return -1;
}

int hitTab(int x, int y) {
  Box toolbar[3];
  const Box* items = uiState.tabRects;
  if (uiState.selMode) {
    toolbarLayout(currentFrame(), toolbar);
    items = toolbar;
  }
  for (int i = 0; i < 3; ++i)
    if (items[i].w > 0 && items[i].contains(float(x), float(y))) return i;
  return -1;
}

int hitLaunchButtons(int x, int y) {
  if (uiState.page != Launch) return -1;
  FrameLayout frame = currentFrame();
  if (frame.launchButton.contains(float(x), float(y))) return 0;
  if (frame.manageButton.contains(float(x), float(y))) return 1;
  return -1;
}

bool inTabStrip(int y) {
  return y >= uiState.clientHeight - dpiScale(44);
}
