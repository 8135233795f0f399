#pragma once
// The geometry of the main window's frame, recomputed from the client size and the density at every use: the
// title bar, the content area, the tab strip and the selection toolbar that takes its place. The painters and the
// hit tests both work from these functions, so what is drawn is what is hit.
#include "ui/base/focus_order.h"
#include "ui/base/ui_state.h"

// Logical pixels, scaled with dpiScale where they are used.
constexpr int titleBarHeight = 46;  // also the width of each title-bar button
constexpr int tabStripHeight = 44;
// The room the pages' lowest rows leave above the tab strip at the smallest window size.
constexpr int contentBottomMargin = 16;

struct FrameLayout {
  int width = 0, height = 0;
  int titleHeight = 0;
  int tabStripHeight = 0;
  int contentTop = 0;
  int contentHeight = 0;
  Box helpButton, minimizeButton, closeButton, titleText;

  int tabStripTop() const { return contentTop + contentHeight; }
};

FrameLayout frameLayout(int width, int height);
// The frame of the main window at its current client size.
FrameLayout currentFrame();

// The tabs' labels, by Page, in Chinese (looked up when drawn and measured).
inline constexpr const wchar_t* tabLabels[3] = {L"启动", L"管理", L"设置"};
// The toolbar's labels, by ToolbarButton: the first reads select all until a game is selected, then deselect all.
inline constexpr const wchar_t* toolbarLabels[3][2] = {{L"全选", L"全不选"}, {L"设为默认游戏"}, {L"删除"}};
// Logical pixels: the least room between a measured button label and each side of its button.
constexpr int toolbarLabelPadding = 12;

// The three tab items for labels of these measured widths, centred in the strip; tab i shows Page i.
void tabItemsLayout(const FrameLayout& frame, const int labelWidths[3], Box items[3]);
// The same for tabLabels measured in the tab font.
void tabItems(const FrameLayout& frame, Box items[3]);
// The selection toolbar's three buttons, in ToolbarButton order, for labels of these measured widths: each is
// its least width or its widest label with toolbarLabelPadding on both sides, whichever is wider.
void toolbarItemsLayout(const FrameLayout& frame, const int labelWidths[3], Box buttons[3]);
// The same for toolbarLabels measured in the tab font.
void toolbarLayout(const FrameLayout& frame, Box buttons[3]);

// The focus stops of the bottom strip: the tabs, or in selection mode the toolbar's buttons.
void tabStripFocusOrder(const FrameLayout& frame, FocusOrder& order);
// The title bar's focus stop: the "?" button. Minimise and close are left to the system's own keys.
void titleBarFocusOrder(const FrameLayout& frame, FocusOrder& order);

enum TitleButton { MinimizeButton = 0, CloseButton = 1, HelpButton = 2 };
// What the "?" button is called where no glyph can say it (a screen reader), in Chinese, looked up where it is
// read; the keys popup it opens takes it as its title.
inline constexpr const wchar_t* helpButtonLabel = L"按键与鼠标";
enum ToolbarButton { SelectAllButton = 0, SetDefaultButton = 1, DeleteSelectedButton = 2 };

// Hit tests take client pixels and answer -1 for no element.
// A TitleButton.
int hitTitleButtons(int x, int y);
// Outside selection mode the tab item (a Page) as last painted, nothing before the first paint; in selection mode
// the ToolbarButton.
int hitTab(int x, int y);
// True when the point lies in the bottom strip (the tabs or the toolbar).
bool inTabStrip(int y);
