/*
 * Lays out, paints and hit-tests the settings page. settingsLayout works out the boxes from the
 * frame; painting, hitSettings, the focus order and the minimum height take their geometry from
 * it, so a box moved there moves for them together. hitSettings turns a point into an element
 * code, and painting compares those codes with uiState.hoverSettings. The open font list lies over
 * the lower buttons, so it is painted last, tested first and ends the focus order. Its rows count
 * from uiState.fontScroll.
 */
#include "ui/pages/settings/settings_page.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/colors.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/text_scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "draw/ui_text.h"
#include "library/library_state.h"

namespace {

constexpr uint32_t headingColor = 0xFF6D7783;
constexpr wchar_t builtInFontLabel[] = L"软件内置 Comic";

// The corner radius of the page's buttons, boxes and swatches.
float buttonCorner() {
  return float(dpiScale(8));
}

// Adds the margin on both sides: a 36-pixel swatch grown by 3 starts 3 pixels earlier and is 42
// wide.
Box grown(const Box& b, int by) {
  return {b.x - by, b.y - by, b.w + 2 * by, b.h + 2 * by};
}

// The top byte, the alpha, is left out, so 0xFF336699 and 0x00336699 count as the same colour.
bool sameColor(uint32_t a, uint32_t b) {
  return (a & 0xFFFFFF) == (b & 0xFFFFFF);
}

int fontRowCount() {
  // One more than the installed families, because row 0 is the built-in face: 200 families give
  // rows 0 to 200, and row 200 is fonts[199].
  return int(drawState.fonts.size()) + 1;
}

// The r-th row the open list shows, counted from its top.
Box shownFontRow(const SettingsLayout& layout, int r) {
  // r is a place on screen, not a font row; callers add uiState.fontScroll to get the row's
  // number.
  return {layout.fontList.x, layout.fontList.y + r * layout.rowHeight, layout.fontList.w, float(layout.rowHeight)};
}

void paintSwatches(Gdiplus::Graphics& graphics, const SettingsLayout& layout) {
  // A swatch shows its colour whatever colours the window paints in.
  OwnColorsScope ownColors;
  uint32_t theme = libraryState.themeColor;
  for (int i = 0; i < 8; ++i) {
    const Box& swatch = layout.swatches[i];
    uint32_t color = themePresets[i];
    bool selected = sameColor(color, theme);
    if (selected || uiState.hoverSettings == swatchCode + i) {
      uint32_t ring = selected ? theme : mixWithWhite(color, 0.55f);
      // The ring is a larger filled shape under the swatch, so it must be painted first; the
      // swatch then covers all but its 3-unit edge.
      fillRoundRect(graphics, grown(swatch, dpiScale(3)), float(dpiScale(10)), ring);
    }
    fillRoundRect(graphics, swatch, buttonCorner(), color);
    // A theme colour equal to none of the presets leaves the whole row without a tick.
    if (!selected) continue;
    float cx = swatch.x + swatch.w / 2, cy = swatch.y + swatch.h / 2;
    const float check[] = {cx - dpiScale(7), cy, cx - dpiScale(2), cy + dpiScale(5),
                           cx + dpiScale(8), cy - dpiScale(5)};
    drawPolyline(graphics, check, 3, labelColorOn(color), float(dpiScale(2)));
  }
}

// One of a row's choices, filled with the theme colour while chosen.
void paintChoiceButton(Gdiplus::Graphics& graphics, const Box& button, int code, bool chosen, const wchar_t* label) {
  // A chosen button returns before the hover test, so the pointer does not change its look.
  if (chosen) {
    fillRoundRect(graphics, button, buttonCorner(), chosenFill(libraryState.themeColor));
    drawText(graphics, label, drawState.fontButton, button, labelColorOn(libraryState.themeColor), centredLine);
    return;
  }
  uint32_t fill = byState({0xFFF4F6F9, 0xFFEAEEF4, 0xFFEAEEF4}, uiState.hoverSettings == code, false);
  fillRoundRect(graphics, button, buttonCorner(), fill);
  strokeRoundRect(graphics, button, buttonCorner(), plainBorderColor, float(dpiScale(1)));
  drawText(graphics, label, drawState.fontButton, button, plainLabelColor, centredLine);
}

void paintFontBox(Gdiplus::Graphics& graphics, const SettingsLayout& layout) {
  const Box& field = layout.fontBox;
  bool open = uiState.fontDrop;
  bool lit = open || uiState.hoverSettings == fontBoxCode;
  fillRoundRect(graphics, field, buttonCorner(), lit ? 0xFFF6F9FD : whiteColor);
  if (open)
    strokeRoundRect(graphics, field, buttonCorner(), libraryState.themeColor, float(dpiScale(2)));
  else
    strokeRoundRect(graphics, field, buttonCorner(), 0xFFD2D9E2, float(dpiScale(1)));
  // An empty stored name also shows the built-in label, so the box is never blank for want of a
  // name.
  bool builtIn = libraryState.fontIsAuto || libraryState.fontName.empty();
  // Of the 40 units taken off the width, 12 are the left margin and 28 keep a long name clear of
  // the arrow.
  Box text{field.x + dpiScale(12), field.y, field.w - dpiScale(40), field.h};
  drawText(graphics, builtIn ? uiText(builtInFontLabel) : libraryState.fontName.c_str(), drawState.fontBody, text,
           textColor, leftLine | DT_END_ELLIPSIS);
  float ax = field.right() - dpiScale(18), cy = field.y + field.h * 0.5f;
  const float arrow[] = {ax - dpiScale(5), cy - dpiScale(2), ax + dpiScale(5), cy - dpiScale(2), ax, cy + dpiScale(4)};
  fillTriangle(graphics, arrow, 0xFF828C98);
}

void paintFontScrollIndicator(Gdiplus::Graphics& graphics, const Box& list) {
  // Needs more rows than the list shows, or the offset would divide by zero or a negative number;
  // paintFontList checks this before calling.
  int rows = fontRowCount();
  float track = list.h - dpiScale(12);
  // The thumb is to the track as the visible rows are to the total. At a scale of 1 the track is
  // 168 - 12 = 156, so six visible rows out of 24 give a thumb of 39. At the last scroll position,
  // 18, the offset is (156 - 39) * 18 / 18 = 117, and the thumb ends exactly at the track's end.
  float thumb = float(int(track * settingsFontRows / rows));
  float offset = float(int((track - thumb) * uiState.fontScroll / float(rows - settingsFontRows)));
  float x = list.right() - dpiScale(7), top = list.y + dpiScale(6);
  float width = float(dpiScale(3)), radius = float(dpiScale(1));
  fillRoundRect(graphics, Box(x, top, width, track), radius, 0xFFECF0F5);
  fillRoundRect(graphics, Box(x, top + offset, width, thumb), radius, scrollThumbColor);
}

// Drawn last: it covers the elements under it.
void paintFontList(Gdiplus::Graphics& graphics, const SettingsLayout& layout) {
  // Comes before the rows are counted, since both the count and the names are read from
  // drawState.fonts.
  enumerateSystemFonts();
  const Box& list = layout.fontList;
  fillRoundRect(graphics, grown(list, dpiScale(2)), float(dpiScale(9)), 0xFFDEE4EC);
  fillRoundRect(graphics, list, buttonCorner(), whiteColor);
  uint32_t theme = libraryState.themeColor;
  // With fewer rows than the list has room for, this stops at the last one: three families and no
  // scrolling give four rows.
  int shown = std::min(settingsFontRows, fontRowCount() - uiState.fontScroll);
  {
    // Row height and list height are rounded separately, so six rows can come out taller than the
    // list; the clip cuts off what sticks out.
    ClipScope clip(graphics, list);
    for (int r = 0; r < shown; ++r) {
      int k = uiState.fontScroll + r;
      Box row = shownFontRow(layout, r);
      bool current = isCurrentFont(k);
      uint32_t color = textColor;
      // Hover takes precedence over the current font's background, but the current font keeps its
      // theme-coloured name in both cases.
      if (uiState.hoverFontRow == k) {
        fillRoundRect(graphics, row, float(dpiScale(6)), byState({0, 0xFFE8F0FA, 0xFFE8F0FA}, true, false));
        if (current) color = theme;
      } else if (current) {
        fillRoundRect(graphics, row, float(dpiScale(6)), chosenFill(mixWithWhite(theme, 0.82f)));
        color = theme;
      }
      const wchar_t* name = fontRowName(k);
      Box text{row.x + dpiScale(12), row.y, row.w - dpiScale(24), row.h};
      drawText(graphics, name, drawState.fontBody, text, color, leftLine | DT_END_ELLIPSIS);
    }
  }
  if (fontRowCount() > settingsFontRows) paintFontScrollIndicator(graphics, list);
}

}  // namespace

// The row must lie within the list, as fonts[row - 1] is read without a check. While fontIsAuto is
// set no family row is current, even if fontName still holds a name.
bool isCurrentFont(int row) {
  if (row == 0) return libraryState.fontIsAuto;
  return !libraryState.fontIsAuto && drawState.fonts[row - 1] == libraryState.fontName;
}

// Uses the same comparison as the painted tick, so the two agree about which swatch is chosen.
bool swatchChosen(int swatch) { return sameColor(themePresets[swatch], libraryState.themeColor); }

// For an installed family the pointer belongs to the string in drawState.fonts; do not keep it
// across a change to that list.
const wchar_t* fontRowName(int row) { return row == 0 ? uiText(builtInFontLabel) : drawState.fonts[row - 1].c_str(); }

// Vertical places are offsets from frame.contentTop. Sizes that have to hold text go through
// textScale, while the left margin and the swatches use dpiScale, so larger text spreads the rows
// without enlarging the swatches.
SettingsLayout settingsLayout(const FrameLayout& frame) {
  int left = dpiScale(32), top = frame.contentTop;
  auto heading = [&](int y) { return pixelBox(left, top + textScale(y), textScale(200), textScale(20)); };
  SettingsLayout layout;
  layout.title = pixelBox(left, top + textScale(20), frame.width - dpiScale(64), textScale(32));
  layout.themeHeading = heading(68);
  layout.languageHeading = heading(162);
  layout.fontHeading = heading(250);
  layout.clearHeading = heading(346);
  // At a scale of 1 the swatches are 36 + 14 = 50 apart, so the eighth starts at 32 + 7 * 50 =
  // 382.
  int swatch = dpiScale(36);
  for (int i = 0; i < 8; ++i)
    layout.swatches[i] = pixelBox(left + i * (swatch + dpiScale(14)), top + textScale(98), swatch, swatch);
  int languageTop = top + textScale(192), languageHeight = textScale(34), choiceGap = textScale(10);
  layout.chinese = pixelBox(left, languageTop, textScale(92), languageHeight);
  layout.english = pixelBox(left + textScale(92) + choiceGap, languageTop, textScale(104), languageHeight);
  // Beside the language choices, on the same row: the page keeps its height.
  int whileGameLeft = int(layout.english.right()) + textScale(32);
  // Copied from the language heading, with a new x alone, so the two headings stay on one line.
  layout.whileGameHeading = layout.languageHeading;
  layout.whileGameHeading.x = float(whileGameLeft);
  // The label is measured in the current language and the button's own font. One 120 wide makes
  // the button 120 + 24 = 144 at a text scale of 1; short labels keep the minimum of 92.
  int keepWidth =
      std::max(textScale(92), measureWidest(drawState.fontButton, {uiText(whileGameLabels[0])}) + textScale(24));
  int minimiseWidth =
      std::max(textScale(92), measureWidest(drawState.fontButton, {uiText(whileGameLabels[1])}) + textScale(24));
  layout.keepWindow = pixelBox(whileGameLeft, languageTop, keepWidth, languageHeight);
  layout.minimiseWindow = pixelBox(whileGameLeft + keepWidth + choiceGap, languageTop, minimiseWidth, languageHeight);
  layout.fontBox = pixelBox(left, top + textScale(280), textScale(320), textScale(36));
  layout.rowHeight = textScale(28);
  // Room for six rows of 28. It starts 4 below the font box and reaches from 320 to 488, over the
  // clear-data and credits buttons; a change to rowHeight or settingsFontRows needs a matching
  // height here.
  layout.fontList = pixelBox(left, top + textScale(320), textScale(320), textScale(168));
  int clearWidth = textScale(120), clearHeight = textScale(36), clearTop = top + textScale(380);
  layout.clearData = pixelBox(left, clearTop, clearWidth, clearHeight);
  // Takes what the window leaves beside the button: at a scale of 1, a frame 900 wide gives 900 -
  // 120 - 32 - 16 - 32 = 700, ending 32 short of the right edge.
  int descriptionWidth = frame.width - clearWidth - left - textScale(16) - textScale(32);
  layout.description = pixelBox(left + clearWidth + textScale(16), clearTop - textScale(6), descriptionWidth,
                                clearHeight + textScale(12));
  layout.credits = pixelBox(left, top + textScale(440), textScale(168), textScale(36));
  return layout;
}

int settingsPageMinimumHeight() {
  // An empty frame will do, because the width affects only how wide the title and description are,
  // not how low anything reaches.
  SettingsLayout layout = settingsLayout(frameLayout(0, 0));
  // The font list counts even while closed, so that opening it never needs a taller window. The
  // result is rounded up to keep a partly used last pixel.
  float lowest = std::max({layout.fontList.bottom(), layout.credits.bottom(), layout.description.bottom()});
  return int(std::ceil(lowest)) + dpiScale(contentBottomMargin) + textScale(tabStripHeight);
}

int hitSettings(int x, int y) {
  FrameLayout frame = currentFrame();
  float px = float(x), py = float(y);
  bool open = uiState.fontDrop;
  // Above and below the page's content nothing can be hit. With the font list open the answer is
  // elsewhereCode, on which settingsPressAction closes the list.
  if (py < frame.contentTop || py >= frame.tabStripTop()) return open ? elsewhereCode : -1;
  SettingsLayout layout = settingsLayout(frame);
  // Tested before the other elements, because the list covers some of them: otherwise a press on a
  // font row could reach the clear-data button beneath. With rows 28 high and the list scrolled by
  // 10, a point 60 below its top gives 10 + 60 / 28 = row 12.
  if (open && layout.fontList.contains(px, py)) {
    // The list is scaled as a whole and its rows one by one: rounding can leave a sliver below the sixth row.
    int row = uiState.fontScroll + int(py - layout.fontList.y) / layout.rowHeight;
    bool visible = row < fontRowCount() && row < uiState.fontScroll + settingsFontRows;
    // Blank room in the list, as when there are few fonts, gets a code of its own instead of a row
    // that does not exist.
    return visible ? fontRowCode + row : fontListCode;
  }
  for (int i = 0; i < 8; ++i)
    if (layout.swatches[i].contains(px, py)) return swatchCode + i;
  // The entries refer to the boxes in layout rather than copying them, so layout has to outlive
  // the table.
  const struct {
    const Box& element;
    int code;
  } elements[] = {{layout.chinese, chineseCode},       {layout.english, englishCode},
                  {layout.keepWindow, keepWindowCode}, {layout.minimiseWindow, minimiseWindowCode},
                  {layout.fontBox, fontBoxCode},       {layout.clearData, clearDataCode},
                  {layout.credits, creditsCode}};
  for (const auto& e : elements)
    if (e.element.contains(px, py)) return e.code;
  // Reached only when no element was hit: controls outside the open list still answer with their
  // own codes.
  return open ? elsewhereCode : -1;
}

void paintSettingsPage(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  SettingsLayout layout = settingsLayout(frame);
  uint32_t theme = libraryState.themeColor;
  drawText(graphics, uiText(L"设置"), drawState.fontHeading, layout.title, textColor, leftLine);
  drawText(graphics, uiText(L"主题色"), drawState.fontLabel, layout.themeHeading, headingColor, leftLine);
  paintSwatches(graphics, layout);
  drawText(graphics, uiText(L"语言"), drawState.fontLabel, layout.languageHeading, headingColor, leftLine);
  // The two language names bypass uiText, so each stays readable to its own speakers whichever
  // language is set.
  paintChoiceButton(graphics, layout.chinese, chineseCode, libraryState.language == 0, L"中文");
  paintChoiceButton(graphics, layout.english, englishCode, libraryState.language != 0, L"English");
  drawText(graphics, uiText(L"游戏运行时"), drawState.fontLabel, layout.whileGameHeading, headingColor, leftLine);
  bool minimise = libraryState.whileGameRuns == WhileGameRuns::Minimise;
  paintChoiceButton(graphics, layout.keepWindow, keepWindowCode, !minimise, uiText(whileGameLabels[0]));
  paintChoiceButton(graphics, layout.minimiseWindow, minimiseWindowCode, minimise, uiText(whileGameLabels[1]));
  drawText(graphics, uiText(L"字体"), drawState.fontLabel, layout.fontHeading, headingColor, leftLine);
  paintFontBox(graphics, layout);
  drawText(graphics, uiText(L"清除存档"), drawState.fontLabel, layout.clearHeading, headingColor, leftLine);
  uint32_t clearFill = byState({dangerColor, 0xFFD64C51, 0xFFD64C51}, uiState.hoverSettings == clearDataCode, false);
  fillRoundRect(graphics, layout.clearData, buttonCorner(), clearFill);
  drawText(graphics, uiText(L"清除存档"), drawState.fontButton, layout.clearData, whiteColor, centredLine);
  drawText(graphics, uiText(L"清除你在这个软件里保存的数据（游戏列表、默认游戏、这些设置）。"), drawState.fontLabel,
           layout.description, captionColor, leftLine | DT_END_ELLIPSIS);
  uint32_t lighter = mixWithWhite(theme, 0.12f);
  uint32_t creditsFill = byState({theme, lighter, lighter}, uiState.hoverSettings == creditsCode, false);
  fillRoundRect(graphics, layout.credits, buttonCorner(), creditsFill);
  drawText(graphics, uiText(L"查看制作名单"), drawState.fontButton, layout.credits, labelColorOn(theme), centredLine);
  // Has to stay the last step, or the buttons painted after it would show through the open list.
  if (uiState.fontDrop) paintFontList(graphics, layout);
}

// The stops carry the codes hitSettings returns, in the order they are added here, which follows
// the page from top to bottom.
void settingsFocusOrder(const FrameLayout& frame, FocusOrder& order) {
  SettingsLayout layout = settingsLayout(frame);
  for (int i = 0; i < 8; ++i) addFocusStop(order, FocusSettings, swatchCode + i, layout.swatches[i], buttonCorner());
  addFocusStop(order, FocusSettings, chineseCode, layout.chinese, buttonCorner());
  addFocusStop(order, FocusSettings, englishCode, layout.english, buttonCorner());
  addFocusStop(order, FocusSettings, keepWindowCode, layout.keepWindow, buttonCorner());
  addFocusStop(order, FocusSettings, minimiseWindowCode, layout.minimiseWindow, buttonCorner());
  addFocusStop(order, FocusSettings, fontBoxCode, layout.fontBox, buttonCorner());
  // The open list hides the buttons below it, so its visible rows end the order and those buttons
  // get no stop.
  if (uiState.fontDrop) {
    int shown = std::min(settingsFontRows, fontRowCount() - uiState.fontScroll);
    for (int r = 0; r < shown; ++r) {
      // Inside the row, where the list's own edge cannot cut the ring.
      Box row = shownFontRow(layout, r).grown(-float(dpiScale(2)));
      // The stop holds the row's number in the whole list, as uiState.hoverFontRow does, not its
      // place on screen.
      addFocusStop(order, FocusFontRow, uiState.fontScroll + r, row, float(dpiScale(4)));
    }
    return;
  }
  addFocusStop(order, FocusSettings, clearDataCode, layout.clearData, buttonCorner());
  addFocusStop(order, FocusSettings, creditsCode, layout.credits, buttonCorner());
}
