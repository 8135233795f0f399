#include "ui/popup/keys_popup.h"

#include <gdiplus.h>

#include <algorithm>

#include "draw/draw_state.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "ui/base/frame_layout.h"
#include "ui/popup/keys_list.h"
#include "ui/popup/modal_window.h"

namespace {

PopupState& popup = uiState.popup;

// Logical pixels.
constexpr int lineHeight = 22;       // one line of what a key does
constexpr int headingHeight = 30;    // a heading's line, its text at the bottom
constexpr int headingGap = 8;        // above every heading but the first
constexpr int columnGap = 16;        // between the keys and what they do
constexpr int scrollBarRoom = 14;    // kept free at the list's right for its scroll bar
constexpr int scrollBarWidth = 6;
constexpr int buttonRoom = 36 + 30;  // the close button and the margin under it
constexpr int leastWidth = 400, leastHeight = 200;

// The keys take no more than this share of the list's width; a longer key is cut with an ellipsis.
constexpr float keysShare = 0.42f;

int maxScrollOf(int contentHeight, int boxHeight) { return std::max(0, contentHeight - boxHeight); }

int currentMaxScroll() {
  ModalLayout layout = currentModalLayout();
  return maxScrollOf(keysListLayout(layout.message.w).contentHeight, int(layout.message.h));
}

}  // namespace

KeysListLayout keysListLayout(float width) {
  KeysListLayout layout;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return layout;
  std::vector<KeyLine> lines = keyLines(popup.keysPage);
  int widest = 0;
  for (const KeyLine& line : lines)
    if (line.keys) widest = std::max(widest, measureText(dc, drawState.fontButton, uiText(line.keys)));
  int room = int(width) - dpiScale(scrollBarRoom);
  layout.keysWidth = std::min(float(widest), float(room) * keysShare);
  int whatWidth = std::max(1, room - int(layout.keysWidth) - dpiScale(columnGap));
  float y = 0;
  for (const KeyLine& line : lines) {
    KeysRow row;
    if (!line.keys) {
      if (y > 0) y += float(dpiScale(headingGap));
      row.what = {uiText(line.what)};
      row.height = float(dpiScale(headingHeight));
    } else {
      row.keys = uiText(line.keys);
      row.what = wrappedLines(dc, drawState.fontBody, uiText(line.what), whatWidth);
      row.height = float(dpiScale(lineHeight) * int(std::max<size_t>(1, row.what.size())));
    }
    row.top = y;
    y += row.height;
    layout.rows.push_back(row);
  }
  DeleteDC(dc);
  layout.contentHeight = int(y);
  return layout;
}

KeysScrollBar keysScrollBar(const Box& list, int contentHeight, int scroll) {
  KeysScrollBar bar;
  bar.maxScroll = maxScrollOf(contentHeight, int(list.h));
  if (bar.maxScroll <= 0) return bar;
  float width = float(dpiScale(scrollBarWidth));
  bar.track = {list.right() - width, list.y, width, list.h};
  float thumb = std::max(list.h * list.h / float(contentHeight), float(dpiScale(36)));
  bar.thumb = {bar.track.x, list.y + (list.h - thumb) * float(scroll) / float(bar.maxScroll), width, thumb};
  return bar;
}

void openKeysPopup() {
  if (uiState.modal || !uiState.mainWindow) return;
  popup.keysPage = shownKeysPage();
  popup.keysScroll = 0;
  // In logical pixels, as popups are sized: as tall as the list, but within the main window's margins.
  auto logical = [](int pixels) { return MulDiv(pixels, 96, drawState.dpi); };
  int width = std::clamp(logical(uiState.clientWidth) - 2 * keysPopupMargin, leastWidth, keysPopupWidth);
  int listWidth = dpiScale(width) - 2 * dpiScale(32);
  int content = logical(keysListLayout(float(listWidth)).contentHeight) + 1;
  int fits = logical(uiState.clientHeight) - 2 * keysPopupMargin;
  int height = std::max(leastHeight, std::min(keysListTop + content + keysListBottomGap + buttonRoom, fits));
  if (!openModal(KeysPopup, width, height)) return;
  if (!libraryState.quietMode) SetFocus(popup.window);
}

void paintKeysContent(Gdiplus::Graphics& graphics, const ModalLayout& layout) {
  drawText(graphics, uiText(helpButtonLabel), drawState.fontPopupTitle, layout.title, titleColor, leftLine);
  const Box& list = layout.message;
  KeysListLayout keys = keysListLayout(list.w);
  // A change of density may have shortened the list under its offset.
  int scroll = std::clamp(popup.keysScroll, 0, maxScrollOf(keys.contentHeight, int(list.h)));
  float whatX = list.x + keys.keysWidth + float(dpiScale(columnGap));
  float whatWidth = list.w - float(dpiScale(scrollBarRoom)) - keys.keysWidth - float(dpiScale(columnGap));
  float line = float(dpiScale(lineHeight));
  {
    ClipScope clip(graphics, list);
    for (const KeysRow& row : keys.rows) {
      float top = list.y + row.top - float(scroll);
      if (top + row.height <= list.y || top >= list.bottom()) continue;
      if (row.keys.empty()) {
        Box heading{list.x, top, list.w - float(dpiScale(scrollBarRoom)), row.height};
        drawText(graphics, row.what[0].c_str(), drawState.fontButton, heading, titleColor,
                 DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
        fillRoundRect(graphics, Box(heading.x, heading.bottom() - 1, heading.w, 1), 0, cardBorderColor);
        continue;
      }
      drawText(graphics, row.keys.c_str(), drawState.fontButton, {list.x, top, keys.keysWidth, line}, plainLabelColor,
               leftLine | DT_END_ELLIPSIS);
      for (size_t i = 0; i < row.what.size(); ++i)
        drawText(graphics, row.what[i].c_str(), drawState.fontBody, {whatX, top + line * float(i), whatWidth, line},
                 bodyTextColor, leftLine);
    }
  }
  KeysScrollBar bar = keysScrollBar(list, keys.contentHeight, scroll);
  if (bar.maxScroll <= 0) return;
  float radius = bar.track.w / 2;
  fillRoundRect(graphics, bar.track, radius, scrollTrackColor);
  fillRoundRect(graphics, bar.thumb, radius, scrollThumbColor);
}

bool scrollKeysList(int by) {
  int scroll = std::clamp(popup.keysScroll + by, 0, currentMaxScroll());
  if (scroll == popup.keysScroll) return false;
  popup.keysScroll = scroll;
  repaintPopup();
  return true;
}

bool keysPopupScrollKey(WPARAM key) {
  int line = dpiScale(lineHeight), page = std::max(line, int(currentModalLayout().message.h) - line);
  switch (key) {
    case VK_UP: scrollKeysList(-line); break;
    case VK_DOWN: scrollKeysList(line); break;
    case VK_PRIOR: scrollKeysList(-page); break;
    case VK_NEXT: scrollKeysList(page); break;
    case VK_HOME: scrollKeysList(-popup.keysScroll); break;
    case VK_END: scrollKeysList(currentMaxScroll()); break;
    default: return false;
  }
  return true;
}
