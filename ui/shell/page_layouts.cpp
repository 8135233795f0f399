#include "ui/shell/page_layouts.h"

#include <algorithm>

#include "draw/draw_state.h"
#include "draw/scale.h"
#include "draw/text_engine.h"
#include "library/library_state.h"

namespace {

int labelWidth(HDC dc, const wchar_t* label) {
  return dc ? measureText(dc, drawState.fontPageButton, label) : 0;
}

}  // namespace

ManageHeader manageHeader(const FrameLayout& frame) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  int selectLabel = labelWidth(dc, uiState.selMode ? L"退出选择" : L"选择游戏");
  int addLabel = labelWidth(dc, L"添加游戏");
  if (dc) DeleteDC(dc);

  int select = std::max(selectLabel + dpiScale(28), dpiScale(104));
  int add = std::max(addLabel + dpiScale(28), dpiScale(104));
  int y = frame.contentTop + dpiScale(20), height = dpiScale(34);
  ManageHeader header;
  header.selectButton = pixelBox(frame.width - dpiScale(20) - select, y, select, height);
  header.addButton = pixelBox(frame.width - dpiScale(20) - add - select - dpiScale(10), y, add, height);
  return header;
}

ManageLayout manageLayout(const FrameLayout& frame) {
  ManageLayout list;
  int margin = dpiScale(20), checkRoom = uiState.selMode ? dpiScale(46) : 0;
  list.listX = float(margin + checkRoom);
  list.listY = float(frame.contentTop + dpiScale(20) + dpiScale(34) + dpiScale(18));
  list.listWidth = float(frame.width - margin - margin - checkRoom);
  list.viewportHeight = std::max(1, frame.contentTop + frame.contentHeight - dpiScale(16) - int(list.listY));
  list.cardHeight = dpiScale(64);
  list.cardPitch = list.cardHeight + dpiScale(10);
  int n = int(libraryState.games.size());
  list.contentHeight = n > 0 ? n * list.cardHeight + (n - 1) * dpiScale(10) : 0;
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

DetailLayout detailLayout(const FrameLayout& frame) {
  int right = frame.width - dpiScale(24);
  int top = frame.contentTop, height = frame.contentHeight;
  int row = dpiScale(64), left = dpiScale(24), label = dpiScale(76), field = dpiScale(40);
  int firstRow = std::max(top + dpiScale(118), top + (height - 2 * row - dpiScale(58) - field) / 2);
  int fieldX = left + label + dpiScale(12);
  int fieldWidth = right - label - dpiScale(12) - left;
  int bottomRow = top + height - dpiScale(58);
  int errorX = dpiScale(128) + dpiScale(20) + left;

  DetailLayout detail;
  Box* e = detail.elements;
  e[DetailBack] = pixelBox(left, top + dpiScale(14), dpiScale(40), dpiScale(40));
  e[DetailPicture] = pixelBox(right - dpiScale(88), top + dpiScale(14), dpiScale(88), dpiScale(88));
  e[DetailNameLabel] = pixelBox(left, firstRow + dpiScale(12), label, dpiScale(16));
  e[DetailFileLabel] = pixelBox(left, firstRow + row + dpiScale(12), label, dpiScale(16));
  e[DetailArgsLabel] = pixelBox(left, firstRow + 2 * row + dpiScale(12), label, dpiScale(16));
  e[DetailNameField] = pixelBox(fieldX, firstRow, fieldWidth, field);
  e[DetailFileField] = pixelBox(fieldX, firstRow + row, fieldWidth - label - dpiScale(10), field);
  e[DetailBrowse] = pixelBox(right - label, firstRow + row, label, field);
  e[DetailArgsField] = pixelBox(fieldX, firstRow + 2 * row, fieldWidth, field);
  e[DetailDelete] = pixelBox(left, bottomRow, dpiScale(128), dpiScale(38));
  e[DetailSave] = pixelBox(right - dpiScale(104), bottomRow, dpiScale(104), dpiScale(38));
  int errorWidth = std::max(0, right - dpiScale(104) - dpiScale(16) - errorX);
  e[DetailError] = pixelBox(errorX, bottomRow, errorWidth, dpiScale(38));
  return detail;
}

CreditsLayout creditsLayout(const FrameLayout& frame) {
  CreditsLayout credits;
  int margin = dpiScale(32);
  credits.back = pixelBox(margin, frame.contentTop + dpiScale(14), dpiScale(40), dpiScale(40));
  for (int i = 0; i < 2; ++i) {
    int top = frame.contentTop + dpiScale(76) + i * (dpiScale(104) + dpiScale(20));
    int cardWidth = frame.width - 2 * margin;
    credits.card[i] = pixelBox(margin, top, cardWidth, dpiScale(104));
    credits.picture[i] = pixelBox(margin + dpiScale(18), top + dpiScale(20), dpiScale(64), dpiScale(64));
    credits.website[i] = pixelBox(cardWidth + margin - dpiScale(120) - dpiScale(18),
                                  top + dpiScale(104) - dpiScale(44), dpiScale(120), dpiScale(34));
  }
  return credits;
}

int hitManageHeader(int x, int y) {
  if (uiState.page != Manage || uiState.detailOpen) return -1;
  ManageHeader header = manageHeader(currentFrame());
  if (header.addButton.contains(float(x), float(y))) return 0;
  if (header.selectButton.contains(float(x), float(y))) return 1;
  return -1;
}

int hitCard(int x, int y) {
  int n = int(libraryState.games.size());
  if (uiState.page != Manage || uiState.detailOpen || n == 0) return -1;
  ManageLayout list = manageLayout(currentFrame());
  Box cards{list.listX, list.listY, list.cardWidth, float(list.viewportHeight)};
  if (!cards.contains(float(x), float(y))) return -1;
  int d = y + uiState.manageScroll - int(list.listY);
  if (d < 0 || d % list.cardPitch >= list.cardHeight) return -1;
  int k = d / list.cardPitch;
  return k < n ? k : -1;
}

int hitDetail(int x, int y) {
  if (!uiState.detailOpen) return -1;
  DetailLayout detail = detailLayout(currentFrame());
  const DetailElement buttons[] = {DetailBack, DetailPicture, DetailBrowse, DetailDelete, DetailSave};
  for (int code = 0; code < 5; ++code)
    if (detail.elements[buttons[code]].contains(float(x), float(y))) return code;
  return -1;
}

int hitCredits(int x, int y) {
  if (uiState.page != Settings || !uiState.creditsOpen) return -1;
  CreditsLayout credits = creditsLayout(currentFrame());
  if (credits.back.contains(float(x), float(y))) return 0;
  for (int i = 0; i < 2; ++i)
    if (credits.website[i].contains(float(x), float(y))) return 10 + i;
  return -1;
}
