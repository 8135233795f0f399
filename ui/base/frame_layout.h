#pragma once
// The geometry of the main window's frame, recomputed from the client size and the density at every use:
// title bar, content area, tab strip, the Launch page's left column and the selection toolbar. The painters
// and the hit tests both work from these functions, so what is drawn is what is hit.
#include "ui/base/ui_state.h"

struct FrameLayout {
  int width = 0, height = 0;
  int titleHeight = 0;
  int tabStripHeight = 0;
  int contentTop = 0;
  int contentHeight = 0;
  int launchColumnWidth = 0;
  Box launchPicture, launchNameLine, launchButton, manageButton;
  Box minimizeButton, closeButton, titleText;

  int tabStripTop() const { return contentTop + contentHeight; }
};

FrameLayout frameLayout(int width, int height);
// The frame of the main window at its current client size.
FrameLayout currentFrame();

// The three tab items for labels of these measured widths, centred in the strip.
void tabItemsLayout(const FrameLayout& frame, const int labelWidths[3], Box items[3]);
// The selection toolbar's three buttons: select all or none, set as default, delete.
void toolbarLayout(const FrameLayout& frame, Box buttons[3]);

// Hit tests take client pixels and answer -1 for no element.
// Close 1, minimize 0.
int hitTitleButtons(int x, int y);
// Outside selection mode the tab item as last painted (nothing before the first paint); in selection mode
// the toolbar button.
int hitTab(int x, int y);
// On the Launch page: Launch Game 0, Manage Game 1.
int hitLaunchButtons(int x, int y);
// True when the point lies in the bottom strip (the tabs or the toolbar).
bool inTabStrip(int y);
