#pragma once
// The geometry of the Manage page (header buttons and card list), the game detail editor and the credits
// page, with their hit tests. Computed afresh at every paint and pointer message.
#include "ui/base/frame_layout.h"

struct ManageHeader {
  Box addButton, selectButton;
};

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

enum DetailElement {
  DetailBack, DetailPicture, DetailNameLabel, DetailNameField, DetailFileLabel, DetailFileField, DetailBrowse,
  DetailArgsLabel, DetailArgsField, DetailDelete, DetailSave, DetailError, DetailElementCount
};

struct DetailLayout {
  Box elements[DetailElementCount];
};

struct CreditsLayout {
  Box back;
  Box card[2], picture[2], website[2];
};

// The header's label widths are measured in the page-button font.
ManageHeader manageHeader(const FrameLayout& frame);
// Clamps manageScroll into the list's range and stores it back.
ManageLayout manageLayout(const FrameLayout& frame);
DetailLayout detailLayout(const FrameLayout& frame);
CreditsLayout creditsLayout(const FrameLayout& frame);

// On the Manage page with the editor closed: Add 0, Select 1.
int hitManageHeader(int x, int y);
// The card under the point; the gaps between cards, the scroll bar and the check boxes hit none.
int hitCard(int x, int y);
// While the editor is open: back 0, picture 1, browse 2, delete 3, save 4.
int hitDetail(int x, int y);
// On the credits page: back 0, the website buttons 10 and 11.
int hitCredits(int x, int y);
