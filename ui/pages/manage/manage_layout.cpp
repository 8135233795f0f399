#include "ui/pages/manage/manage_layout.h"

#include <algorithm>

#include "draw/draw_state.h"
#include "draw/scale.h"
#include "draw/text_scale.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "ui/base/scroll_bar.h"
#include "ui/base/shown_games.h"

namespace {

// Logical pixels.
constexpr int pageMargin = 20;  // left and right of the list and the header, above the header
constexpr int headerHeight = 34;
constexpr int headerGap = 18;  // between the header buttons and the list
constexpr int cardGap = 10;
constexpr int cardPicture = 44;
constexpr int cardPadding = 12;  // from the card's left edge to its picture
constexpr int playButtonSize = 34;
constexpr int playButtonInset = 14;  // from the card's right edge

}  // namespace

ManageHeader manageHeader(const FrameLayout& frame) {
  int selectLabel = measureWidest(drawState.fontPageButton, {uiText(uiState.selMode ? L"退出选择" : L"选择游戏")});
  int addLabel = measureWidest(drawState.fontPageButton, {uiText(L"添加游戏")});
  int findLabel = measureWidest(drawState.fontPageButton, {uiText(L"查找游戏")});

  int select = std::max(selectLabel + dpiScale(28), dpiScale(104));
  int add = std::max(addLabel + dpiScale(28), dpiScale(104));
  int find = std::max(findLabel + dpiScale(28), dpiScale(104));
  int y = frame.contentTop + dpiScale(pageMargin), height = textScale(headerHeight);
  ManageHeader header;
  header.selectButton = pixelBox(frame.width - dpiScale(pageMargin) - select, y, select, height);
  header.addButton = pixelBox(frame.width - dpiScale(pageMargin) - add - select - dpiScale(10), y, add, height);
  header.findButton = pixelBox(int(header.addButton.x) - dpiScale(10) - find, y, find, height);
  int sortLabel = measureWidest(
      drawState.fontButton, {orderLabel(GameOrder::Added), orderLabel(GameOrder::Name), orderLabel(GameOrder::Played)});
  int sort = sortLabel + dpiScale(sortSignRoom) + 2 * dpiScale(12);
  int sortX = int(header.findButton.x) - dpiScale(10) - sort;
  header.sortButton = pixelBox(sortX, y, sort, height);
  int searchX = dpiScale(pageMargin);
  int search = std::min(sortX - dpiScale(10) - searchX, dpiScale(320));
  header.searchBox = pixelBox(searchX, y, std::max(search, dpiScale(60)), height);
  return header;
}

const wchar_t* orderLabel(GameOrder order) {
  switch (order) {
    case GameOrder::Name:
      return uiText(L"按名称");
    case GameOrder::Played:
      return uiText(L"最近玩过");
    case GameOrder::Added:
      break;
  }
  return uiText(L"添加顺序");
}

ManageLayout manageLayout(const FrameLayout& frame) {
  ManageLayout list;
  int margin = dpiScale(pageMargin), checkRoom = uiState.selMode ? dpiScale(checkBoxRoom) : 0;
  list.listX = float(margin + checkRoom);
  list.listY = float(frame.contentTop + dpiScale(pageMargin) + textScale(headerHeight) + dpiScale(headerGap));
  list.listWidth = float(frame.width - margin - margin - checkRoom);
  list.viewportHeight = std::max(1, frame.contentTop + frame.contentHeight - dpiScale(16) - int(list.listY));
  list.cardHeight = textScale(64);
  list.cardPitch = list.cardHeight + dpiScale(cardGap);
  int n = shownGameCount();
  list.contentHeight = n > 0 ? n * list.cardHeight + (n - 1) * dpiScale(cardGap) : 0;
  list.maxScroll = std::max(0, list.contentHeight - list.viewportHeight);
  uiState.manageScroll = std::clamp(uiState.manageScroll, 0, list.maxScroll);
  list.scrollable = list.maxScroll > 0;
  list.cardWidth = list.listWidth;
  if (list.scrollable) {
    list.cardWidth -= float(dpiScale(10) + dpiScale(8));
    int viewport = list.viewportHeight;
    float trackX = list.listX + list.listWidth - dpiScale(8);
    list.track = {trackX, list.listY, float(dpiScale(8)), float(viewport)};
    int thumb = std::min(viewport, std::max(int(double(viewport) * viewport / list.contentHeight), dpiScale(36)));
    int offset = int(double(viewport - thumb) * uiState.manageScroll / list.maxScroll);
    list.thumb = {trackX, list.listY + offset, float(dpiScale(8)), float(thumb)};
  }
  return list;
}

CardLayout cardLayout(const ManageLayout& list, int k) {
  CardLayout parts;
  parts.card = list.card(k, uiState.manageScroll);
  float top = parts.card.y, height = parts.card.h;
  float check = float(dpiScale(22)), picture = float(dpiScale(cardPicture));
  parts.checkBox = {list.listX - dpiScale(36), top + (height - check) / 2, check, check};
  parts.picture = {list.listX + dpiScale(cardPadding), top + (height - picture) / 2, picture, picture};
  float textX = float(int(list.listX + dpiScale(cardPadding) + dpiScale(cardPicture)) + dpiScale(14));
  float textRight = parts.card.right() - dpiScale(16);
  if (!uiState.selMode) {
    float play = float(dpiScale(playButtonSize));
    parts.playButton = {parts.card.right() - dpiScale(playButtonInset) - play, top + (height - play) / 2, play, play};
    textRight = parts.playButton.x - dpiScale(12);
  }
  float textWidth = textRight - textX;
  parts.nameLine = {textX, top + textScale(10), textWidth, float(textScale(24))};
  parts.pathLine = {textX, top + textScale(34), textWidth, float(textScale(20))};
  return parts;
}

int hitManageHeader(int x, int y) {
  if (uiState.page != Manage || uiState.detailOpen) return -1;
  ManageHeader header = manageHeader(currentFrame());
  if (header.findButton.contains(float(x), float(y))) return FindGamesButton;
  if (header.addButton.contains(float(x), float(y))) return AddGameButton;
  if (header.selectButton.contains(float(x), float(y))) return SelectGamesButton;
  if (header.sortButton.contains(float(x), float(y))) return SortButton;
  return -1;
}

int hitCardPlay(int x, int y) {
  int k = uiState.selMode ? -1 : hitCard(x, y);
  if (k < 0) return -1;
  Box button = cardLayout(manageLayout(currentFrame()), k).playButton;
  // A round button answers inside its circle only.
  float dx = x + 0.5f - (button.x + button.w / 2), dy = y + 0.5f - (button.y + button.h / 2);
  return dx * dx + dy * dy <= button.w * button.w / 4 ? k : -1;
}

bool onCardList(int x, int y) {
  if (uiState.page != Manage || uiState.detailOpen) return false;
  ManageLayout list = manageLayout(currentFrame());
  return Box(list.listX, list.listY, list.cardWidth, float(list.viewportHeight)).contains(float(x), float(y));
}

bool cursorOnCardList() {
  POINT at;
  if (!GetCursorPos(&at) || WindowFromPoint(at) != uiState.mainWindow) return false;
  ScreenToClient(uiState.mainWindow, &at);
  return onCardList(at.x, at.y);
}

int hitCard(int x, int y) {
  // The page first: asking for the shown list builds it, and off the Manage page nothing needs it.
  if (uiState.page != Manage || uiState.detailOpen) return -1;
  int n = shownGameCount();
  if (n == 0 || !onCardList(x, y)) return -1;
  ManageLayout list = manageLayout(currentFrame());
  // The cards that reach into the viewport; their gaps hit none.
  int first = std::max(0, (uiState.manageScroll - list.cardHeight) / list.cardPitch);
  for (int k = first; k < n; ++k) {
    Box card = list.card(k, uiState.manageScroll);
    if (card.y > float(y)) break;
    if (card.contains(float(x), float(y))) return k;
  }
  return -1;
}

void manageFocusOrder(const FrameLayout& frame, FocusOrder& order) {
  ManageHeader header = manageHeader(frame);
  // Left to right as the header reads. The field paints its own focus: its stop has no ring.
  addFocusStop(order, FocusSearch, 0, Box(), 0);
  addFocusStop(order, FocusHeader, SortButton, header.sortButton, float(dpiScale(8)));
  addFocusStop(order, FocusHeader, FindGamesButton, header.findButton, float(dpiScale(8)));
  addFocusStop(order, FocusHeader, AddGameButton, header.addButton, float(dpiScale(8)));
  addFocusStop(order, FocusHeader, SelectGamesButton, header.selectButton, float(dpiScale(8)));
  ManageLayout list = manageLayout(frame);
  int n = shownGameCount();
  for (int k = 0; k < n; ++k) {
    CardLayout parts = cardLayout(list, k);
    addFocusStop(order, FocusCard, k, parts.card, float(dpiScale(10)));
    if (!uiState.selMode) addFocusStop(order, FocusCardPlay, k, parts.playButton, parts.playButton.w / 2);
  }
}

void showCard(int k) {
  ManageLayout list = manageLayout(currentFrame());
  uiState.manageScroll =
      scrollToShow(uiState.manageScroll, list.card(k, uiState.manageScroll), list.viewport(), list.maxScroll);
}
