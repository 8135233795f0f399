#pragma once
// The keys popup, opened by F1 and the title bar's "?" button: the list of keys_list.h for the page it was opened
// on, under the popup's title, with one close button. A list taller than the popup scrolls, by the wheel and by
// the arrow, page and Home/End keys.
#include <windows.h>

#include <string>
#include <vector>

#include "ui/popup/modal_layout.h"

namespace Gdiplus {
class Graphics;
}

// Logical pixels: the popup's width at most, and the least room it leaves around it in the main window.
constexpr int keysPopupWidth = 640;
constexpr int keysPopupMargin = 24;
// Logical pixels: the list box's top, under the title, and its gap above the close button.
constexpr int keysListTop = 64;
constexpr int keysListBottomGap = 14;

// Opens the popup on the list of the page shown now, as wide and as tall as the list needs and the main window
// allows; nothing while a popup is open or before the main window exists.
void openKeysPopup();

// One line of the list as laid out in the list box: top and height from the list's top before scrolling, the keys
// (empty for a heading) and what they do, broken into the lines that fit its column.
struct KeysRow {
  float top = 0, height = 0;
  std::wstring keys;
  std::vector<std::wstring> what;
};
struct KeysListLayout {
  std::vector<KeysRow> rows;
  float keysWidth = 0;    // the keys' column; what they do starts after it and a gap
  int contentHeight = 0;  // the whole list's
};
// The list of the open popup, laid out for a list box of that width, its texts in the current language.
KeysListLayout keysListLayout(float width);
// The scroll bar beside the list box when the list is taller than the box; empty boxes when it is not.
struct KeysScrollBar {
  Box track, thumb;
  int maxScroll = 0;
};
KeysScrollBar keysScrollBar(const Box& list, int contentHeight, int scroll);

void paintKeysContent(Gdiplus::Graphics& graphics, const ModalLayout& layout);
// Scrolls the list by that many device pixels, within its ends; true when it moved.
bool scrollKeysList(int by);
// The keys that scroll the list: Up, Down, Page Up, Page Down, Home, End. False for any other key.
bool keysPopupScrollKey(WPARAM key);
