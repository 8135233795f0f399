#pragma once
// The Settings page: the theme swatches, the two language buttons and beside them the two choices of what the
// window does while a game runs, the font box with its drop-down list of
// installed families, the clear-data button and the way to the credits. Its elements act on the press, and
// every choice takes effect and is saved at once.
#include "ui/base/frame_layout.h"

namespace Gdiplus {
class Graphics;
}

constexpr int settingsFontRows = 6;  // rows the open font list shows at once

// The page's hit codes; the font list's rows are fontRowCode + row, row 0 being the built-in face.
enum SettingsCode {
  swatchCode = 100,  // + swatch index, 0 to 7
  chineseCode = 200,
  englishCode = 201,
  keepWindowCode = 210,  // while a game runs, as WhileGameRuns: keepWindowCode + its value
  minimiseWindowCode = 211,
  fontBoxCode = 300,
  clearDataCode = 500,
  creditsCode = 501,
  fontListCode = 998,   // the open list away from its rows
  elsewhereCode = 999,  // anywhere else while the list is open
  fontRowCode = 1000,
};

struct SettingsLayout {
  Box title, themeHeading, languageHeading, whileGameHeading, fontHeading, clearHeading;
  Box swatches[8];
  Box chinese, english, keepWindow, minimiseWindow, fontBox, fontList, clearData, description, credits;
  int rowHeight = 0;
};

SettingsLayout settingsLayout(const FrameLayout& frame);
// The smallest client height, in device pixels, at which the page's lowest element (the open font list) ends
// contentBottomMargin above the tab strip. The page keeps its rows where they are at every height.
int settingsPageMinimumHeight();

// The code of the element under the point (SettingsCode), or -1. It answers only inside the content area:
// the lowest elements and the open list reach under the tab strip on short windows, and a press there belongs
// to the tabs. Outside the content area an open list gives elsewhereCode, so that a press on a tab closes it.
int hitSettings(int x, int y);

// The focus stops of the page by their SettingsCode: the swatches, the languages, the font box, then clear data and
// credits; while the font list is open its shown rows take the place of the two that it covers.
void settingsFocusOrder(const FrameLayout& frame, FocusOrder& order);

// The choices of what the window does while a game runs, in WhileGameRuns order (Chinese, looked up when shown).
inline constexpr const wchar_t* whileGameLabels[2] = {L"保持窗口", L"最小化"};
// A row of the font list as it reads (row 0 the built-in face), and whether it is the face in use.
const wchar_t* fontRowName(int row);
bool isCurrentFont(int row);
// The swatch (0 to 7) of the theme colour in use.
bool swatchChosen(int swatch);

void paintSettingsPage(Gdiplus::Graphics& graphics, const FrameLayout& frame);
