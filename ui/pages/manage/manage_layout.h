#pragma once
// The geometry of the Manage page: the two header buttons, the list of cards, each card's parts, and the hit
// tests that answer from them. Computed afresh at every paint and pointer message.
#include "library/library_state.h"
#include "ui/base/frame_layout.h"

// Logical pixels: the room the check boxes of selection mode take at the left of the list.
constexpr int checkBoxRoom = 46;

struct ManageHeader {
  Box findButton, addButton, selectButton;
  Box searchBox;   // the frame of the search field, which fills the room left of the sort button
  Box sortButton;  // as wide as its widest label, so that it keeps its place as the order turns
};

enum ManageHeaderButton { AddGameButton = 0, SelectGamesButton = 1, SortButton = 2, FindGamesButton = 3 };

// The sort button's label for each order, in the interface's language.
const wchar_t* orderLabel(GameOrder order);
// The room before the sort button's label, for its sign.
constexpr int sortSignRoom = 16;

struct ManageLayout {
  float listX = 0, listY = 0, listWidth = 0;
  int viewportHeight = 0;
  int contentHeight = 0;  // all cards with their gaps
  int maxScroll = 0;
  bool scrollable = false;
  float cardWidth = 0;
  Box track, thumb;  // only when scrollable
  int cardPitch = 0, cardHeight = 0;

  Box card(int k, int scroll) const { return {listX, listY + k * cardPitch - scroll, cardWidth, float(cardHeight)}; }
  Box viewport() const { return {listX, listY, listWidth, float(viewportHeight)}; }
};

// The parts of one card, from its top edge.
struct CardLayout {
  Box card, checkBox, picture, nameLine, pathLine;
  Box playButton;  // a circle at the right end; none in selection mode, where the lines take its room
};

// The header's label widths are measured in the page-button font.
ManageHeader manageHeader(const FrameLayout& frame);
// Clamps manageScroll into the list's range and stores it back.
ManageLayout manageLayout(const FrameLayout& frame);
CardLayout cardLayout(const ManageLayout& list, int k);

// The focus stops of the page: the search field, the sort button, Find Games, Add Game and Select Games, then each card
// position with its play button. A card's index is its position in the shown list, as the card actions take it.
void manageFocusOrder(const FrameLayout& frame, FocusOrder& order);
// Scrolls the list as little as it takes to show the whole card.
void showCard(int k);

// On the Manage page with the editor closed: the ManageHeaderButton under the point.
int hitManageHeader(int x, int y);
// The card under the point; the gaps between cards, the scroll bar and the check boxes hit none.
int hitCard(int x, int y);
// The point lies in the column of the cards, on a card or between two, on the Manage page with the editor closed.
bool onCardList(int x, int y);
// The system's pointer rests there, over the main window.
bool cursorOnCardList();
// The card whose play button is under the point; none in selection mode.
int hitCardPlay(int x, int y);
