/*
 * Works out the boxes of the title bar, content area and bottom strip from the client size, and
 * tells which of them a point hits. tabItems and toolbarLayout measure the translated labels in
 * the tab font and pass the widths to tabItemsLayout and toolbarItemsLayout, which do only
 * arithmetic. Selection mode puts the toolbar in the tabs' place for both the hit test and the
 * focus order.
 */
#include "ui/base/frame_layout.h"

#include <algorithm>

#include "draw/draw_state.h"
#include "draw/scale.h"
#include "draw/text_scale.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"

FrameLayout frameLayout(int width, int height) {
  FrameLayout frame;
  frame.width = width;
  frame.height = height;
  frame.titleHeight = textScale(titleBarHeight);
  frame.tabStripHeight = textScale(tabStripHeight);
  frame.contentTop = frame.titleHeight;
  // The content gets what the two bars leave: at scale 1 and height 600, 600 - 46 - 44 = 510, so
  // the strip starts at 556. In a window shorter than both bars it is 0, and the strip then runs
  // past the bottom edge.
  frame.contentHeight = std::max(0, height - frame.titleHeight - frame.tabStripHeight);
  int titleButton = dpiScale(titleBarHeight);
  frame.helpButton = pixelBox(width - 3 * titleButton, 0, titleButton, frame.titleHeight);
  frame.minimizeButton = pixelBox(width - 2 * titleButton, 0, titleButton, frame.titleHeight);
  frame.closeButton = pixelBox(width - titleButton, 0, titleButton, frame.titleHeight);
  // Room for the left inset of 20, the three buttons and a gap of 8: at scale 1 and width 800 the
  // text is 634 wide and ends at 654, 8 short of the help button at 662.
  int titleWidth = std::max(0, width - (3 * titleButton + dpiScale(20) + dpiScale(8)));
  frame.titleText = pixelBox(dpiScale(20), 0, titleWidth, frame.titleHeight);
  return frame;
}

FrameLayout currentFrame() {
  return frameLayout(uiState.clientWidth, uiState.clientHeight);
}

void tabItemsLayout(const FrameLayout& frame, const int labelWidths[3], Box items[3]) {
  int padding = dpiScale(24), gap = dpiScale(8);
  int widths[3], total = 0;
  // Stores each width and adds it to the total in one step; the total has to be complete before
  // the left edge can be found.
  for (int i = 0; i < 3; ++i) total += widths[i] = labelWidths[i] + 2 * padding;
  // Labels 40 wide at scale 1 give items of 88, so in a frame of 800 the row starts at (800 - 16 -
  // 264) / 2 = 260 and ends at 540. A row wider than the frame starts at a negative x.
  int x = (frame.width - 2 * gap - total) / 2;
  for (int i = 0; i < 3; ++i) {
    items[i] = pixelBox(x, frame.tabStripTop(), widths[i], frame.tabStripHeight);
    x += widths[i] + gap;
  }
}

void tabItems(const FrameLayout& frame, Box items[3]) {
  int widths[3];
  for (int i = 0; i < 3; ++i) widths[i] = measureWidest(drawState.fontTab, {uiText(tabLabels[i])});
  tabItemsLayout(frame, widths, items);
}

void toolbarItemsLayout(const FrameLayout& frame, const int labelWidths[3], Box buttons[3]) {
  const int leastWidths[3] = {88, 132, 88};
  int gap = dpiScale(12), height = textScale(30), padding = dpiScale(toolbarLabelPadding);
  int widths[3], total = 0;
  for (int i = 0; i < 3; ++i) total += widths[i] = std::max(dpiScale(leastWidths[i]), labelWidths[i] + 2 * padding);
  int x = (frame.width - 2 * gap - total) / 2;
  // Centres the button in the strip: at scale 1, (44 - 30) / 2 = 7 below the strip's top.
  int y = (frame.tabStripHeight - height) / 2 + frame.contentHeight + frame.contentTop;
  for (int i = 0; i < 3; ++i) {
    buttons[i] = pixelBox(x, y, widths[i], height);
    x += widths[i] + gap;
  }
}

void toolbarLayout(const FrameLayout& frame, Box buttons[3]) {
  // Each button is as wide as the widest label it can show, so it keeps its size when its label changes.
  int widths[3];
  // The second and third buttons have one label, so their second entry is null and goes through
  // uiText and measureWidest as such.
  for (int i = 0; i < 3; ++i)
    widths[i] = measureWidest(drawState.fontTab, {uiText(toolbarLabels[i][0]), uiText(toolbarLabels[i][1])});
  toolbarItemsLayout(frame, widths, buttons);
}

int hitTitleButtons(int x, int y) {
  FrameLayout frame = currentFrame();
  if (frame.closeButton.contains(float(x), float(y))) return CloseButton;
  if (frame.minimizeButton.contains(float(x), float(y))) return MinimizeButton;
  if (frame.helpButton.contains(float(x), float(y))) return HelpButton;
  return -1;
}

int hitTab(int x, int y) {
  Box toolbar[3];
  // Tabs are tested against the boxes stored in uiState, while the toolbar's are measured afresh
  // for each call.
  const Box* items = uiState.tabRects;
  if (uiState.selMode) {
    toolbarLayout(currentFrame(), toolbar);
    items = toolbar;
  }
  for (int i = 0; i < 3; ++i)
    if (items[i].w > 0 && items[i].contains(float(x), float(y))) return i;
  return -1;
}

bool inTabStrip(int y) { return y >= uiState.clientHeight - textScale(tabStripHeight); }

void tabStripFocusOrder(const FrameLayout& frame, FocusOrder& order) {
  Box items[3];
  if (uiState.selMode) {
    toolbarLayout(frame, items);
    for (int i = 0; i < 3; ++i) addFocusStop(order, FocusToolbar, i, items[i], float(dpiScale(8)));
    return;
  }
  tabItems(frame, items);
  // A tab spans the strip's whole height; its ring hugs the label as the hover shade does.
  for (int i = 0; i < 3; ++i) {
    // At scale 1 the strip of 44 leaves a label box 30 high, 7 in from top and bottom.
    Box label{items[i].x + dpiScale(2), items[i].y + dpiScale(7), items[i].w - dpiScale(4),
              float(frame.tabStripHeight - dpiScale(14))};
    addFocusStop(order, FocusTab, i, label, float(dpiScale(6)));
  }
}

void titleBarFocusOrder(const FrameLayout& frame, FocusOrder& order) {
  // The ring hugs a square round the glyph: one round the whole bar-high button would run off the window's top.
  const Box& button = frame.helpButton;
  float side = float(dpiScale(30));
  Box glyph{button.x + (button.w - side) / 2, button.y + (button.h - side) / 2, side, side};
  addFocusStop(order, FocusTitle, HelpButton, glyph, float(dpiScale(6)));
}
