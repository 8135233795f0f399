// The checklist's geometry and its painting; what it does is find_games_popup.cpp's.
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <string>

#include "draw/colors.h"
#include "draw/draw_state.h"
#include "draw/game_pictures.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/text_format.h"
#include "ui/base/check_box.h"
#include "ui/popup/find_games_popup.h"

namespace {

// Logical pixels.
constexpr int sideMargin = 24;  // left and right of the list and the buttons
// Before scaling, a row of 52 leaves 8 above and below its picture of 36, and 16 above and below
// its check box of 20.
constexpr int rowHeight = 52;
constexpr int rowPictureSide = 36;
constexpr int checkSide = 20;

// Appends at buttonCount without a bounds check, so layout.buttons must have room left. A button
// whose label is a count pattern passes its finished wording as text.
void addButton(ModalLayout& layout, const wchar_t* label, int style, int code, int x, int y, int w, int h,
               std::wstring text = {}) {
  layout.buttons[layout.buttonCount++] = {pixelBox(x, y, w, h), label, style, code, std::move(text)};
}

// A button as wide as its label and some room, at least minimum logical pixels.
int buttonWidth(const wchar_t* shown, int minimum) {
  // For a minimum of 80 at 100% density, a label 60 wide gives 88 and one 40 wide gives 80.
  return std::max(measureWidest(drawState.fontButton, {shown}) + dpiScale(28), dpiScale(minimum));
}

const wchar_t* sourceName(GameSource source) {
  switch (source) {
    case GameSource::Steam:
      return uiText(L"Steam");
    case GameSource::Epic:
      return uiText(L"Epic");
    case GameSource::Gog:
      return uiText(L"GOG");
    case GameSource::Folder:
      break;
  }
  // Folder leaves the switch by its break to reach this, and a value outside the enumeration ends
  // here too.
  return uiText(L"文件夹");
}

// The row's picture, made the first time the row is shown: the store's cover when it has one, else the
// program's icon.
Gdiplus::Bitmap* rowPicture(ChecklistRow& row) {
  if (!row.pictureMade) {
    row.picture = gameIconPicture(row.game.picturePath, row.game.programPath);
    // Set even when no picture came back, so a game without one shows the sticker and is not tried
    // again at each paint. The flag and picturesMade change together, here and in dropFarPictures.
    row.pictureMade = true;
    ++checklist.picturesMade;
  }
  return row.picture ? row.picture.get() : embeddedPicture(&DrawingState::sticker);
}

void paintRow(Gdiplus::Graphics& graphics, const ChecklistLayout& list, int k) {
  ChecklistRow& row = checklist.rows[k];
  ChecklistRowLayout parts = checklistRowLayout(list, k);
  bool listed = row.game.listed;
  bool current = k == checklist.current && uiState.popup.focus == PopupListFocus && uiState.focusShown;
  // The keyboard's row takes precedence over the hover colour. A listed row gets no hover colour,
  // since it cannot be ticked.
  if (current) fillRoundRect(graphics, parts.row, 0, mixWithWhite(libraryState.themeColor, 0.9f));
  else if (!listed && (k == checklist.hoverRow || k == checklist.pressRow))
    fillRoundRect(graphics, parts.row, 0, cardFaceColor);
  if (k > 0) fillRoundRect(graphics, Box(parts.row.x, parts.row.y, parts.row.w, 1), 0, cardBorderColor);

  paintCheckBox(graphics, parts.checkBox, row.checked, listed);
  drawPicture(graphics, rowPicture(row), parts.picture);
  // A game the library has already is greyed: its picture under a white veil, its lines pale.
  if (listed) fillRoundRect(graphics, parts.picture, 0, withAlpha(whiteColor, 0x99));
  drawText(graphics, row.game.name.c_str(), drawState.fontBody, parts.nameLine, listed ? hintTextColor : textColor,
           leftLine | DT_END_ELLIPSIS | DT_NOPREFIX);
  std::wstring source = sourceName(row.game.source);
  source += L"  \u00B7  ";
  int sourceWidth = measureWidest(drawState.fontSmall, {source.c_str()});
  const Box& detail = parts.detailLine;
  {
    // Confines both texts to the detail line, which matters when the row is too narrow even for
    // the source.
    ClipScope clip(graphics, detail);
    drawText(graphics, source.c_str(), drawState.fontSmall, detail, listed ? hintTextColor : quietTextColor, leftLine);
    // The path loses its beginning when too long, so that the program's own name stays readable.
    Box pathLine(detail.x + float(sourceWidth), detail.y, detail.w - float(sourceWidth), detail.h);
    std::wstring path = ellipsizeFront(graphics, drawState.fontSmall, row.game.programPath, int(pathLine.w));
    drawText(graphics, path.c_str(), drawState.fontSmall, pathLine, listed ? hintTextColor : pathTextColor,
             leftLine | DT_NOPREFIX);
  }
  if (listed) {
    fillRoundRect(graphics, parts.listedTag, parts.listedTag.h / 2, pictureWellColor);
    drawText(graphics, uiText(L"已在列表中"), drawState.fontSmall, parts.listedTag, quietTextColor, centredLine);
  }
}

// A long list keeps the pictures of no more rows than a library keeps of its games: past that, those farthest
// from the rows shown go, to be made again if they show again.
void dropFarPictures(int firstShown, int lastShown) {
  if (checklist.picturesMade <= keptGamePictures) return;
  // Half the limit is kept on each side of the rows shown. Were the limit 100, showing rows 200 to
  // 209 would keep 150 to 259, so slightly more than the limit can stay.
  int reach = keptGamePictures / 2;
  for (int k = 0; k < int(checklist.rows.size()); ++k) {
    ChecklistRow& row = checklist.rows[k];
    if (!row.pictureMade || (k >= firstShown - reach && k <= lastShown + reach)) continue;
    row.picture.reset();
    row.pictureMade = false;
    --checklist.picturesMade;
  }
}

// Rows lie in order from top to bottom: those above the list are skipped, and the first one below
// it ends the loop. Pictures are dropped only after painting, when the range shown is known and
// the pictures just made are counted.
void paintRows(Gdiplus::Graphics& graphics, const ChecklistLayout& list) {
  ClipScope clip(graphics, list.list);
  int first = -1, last = -1;
  for (int k = 0; k < int(checklist.rows.size()); ++k) {
    Box row = list.row(k);
    if (row.bottom() < list.list.y) continue;
    if (row.y > list.list.bottom()) break;
    if (first < 0) first = k;
    last = k;
    paintRow(graphics, list, k);
  }
  if (first >= 0) dropFarPictures(first, last);
}

// Where the search stands, on the line above the buttons: the folder it reads once that has taken a while,
// shortened from its beginning so that the count stays.
std::wstring progressText(Gdiplus::Graphics& graphics, const Box& line) {
  if (!checklistSearching()) return {};
  if (!checklist.progressShown) return uiText(L"正在查找已安装的游戏…");
  long long entries = (long long)checklist.readingEntries;
  const wchar_t* pattern = uiCountText(L"正在读取 %ls（%d 个文件）", entries);
  std::wstring rest = formatText(pattern, L"", int(entries));
  int room = int(line.w) - measureWidest(drawState.fontSmall, {rest.c_str()});
  std::wstring folder = ellipsizeFront(graphics, drawState.fontSmall, checklist.readingFolder, std::max(room, 0));
  return formatText(pattern, folder.c_str(), int(entries));
}

}  // namespace

// Works in device pixels from both ends: the selection buttons hang from the top, the bottom
// buttons and the progress line stand on the lower edge, and the list takes what remains. At 100%
// density and a height of 500, the list starts at 102 and the progress line at 406, which leaves
// the list 406 - 6 - 102 = 298. It keeps the height of one row at least.
void layoutChecklist(ModalLayout& layout, int w, int h) {
  auto s = dpiScale;
  int side = s(sideMargin);
  int buttonHeight = s(36), buttonTop = h - buttonHeight - s(24);
  int selectTop = s(60), selectHeight = s(30);
  int none = buttonWidth(uiText(L"全不选"), 80), all = buttonWidth(uiText(L"全选"), 80);
  // Placed from the right edge, as the widths depend on the language shown. With w 600 and both
  // buttons 80 wide, allX is 408 and the counts text gets 408 - 12 - 32 = 364.
  int allX = w - side - none - s(8) - all;
  addButton(layout, L"全选", PlainButtonStyle, PopupSelectAll, allX, selectTop, all, selectHeight);
  addButton(layout, L"全不选", PlainButtonStyle, PopupSelectNone, w - side - none, selectTop, none, selectHeight);
  layout.message = pixelBox(s(32), selectTop, std::max(allX - s(12) - s(32), 0), selectHeight);
  int listTop = selectTop + selectHeight + s(12);
  int captionTop = buttonTop - s(34), captionHeight = s(26);
  layout.caption = pixelBox(s(32), captionTop, w - s(64), captionHeight);
  layout.list = pixelBox(side, listTop, w - 2 * side, std::max(captionTop - s(6) - listTop, s(rowHeight)));
  // Stop sits at the end of the progress line rather than in another button's place, so that a second click
  // meant for it never lands on what would take its place.
  if (checklist.progressShown) {
    int stop = buttonWidth(uiText(L"停止"), 72);
    addButton(layout, L"停止", DangerButtonStyle, PopupStop, w - side - stop, captionTop, stop, captionHeight);
    // The progress line gives up the room Stop takes: with w 600 and a button of 72 it is 460
    // wide, ending 12 before the button.
    layout.caption.w = float(std::max(w - side - stop - s(12) - s(32), 0));
  }
  addButton(layout, L"添加文件夹…", PlainButtonStyle, PopupAddFolder, side, buttonTop,
            buttonWidth(uiText(L"添加文件夹…"), 120), buttonHeight);
  // The count is part of the button's wording, so ticking a row can change its width and move
  // Cancel; the layout has to be made again after that.
  int checked = checklistCheckedCount();
  std::wstring addText = formatText(uiCountText(L"添加 %d 个游戏", checked), checked);
  int add = buttonWidth(addText.c_str(), 120);
  int cancel = buttonWidth(uiText(L"取消"), 100);
  addButton(layout, L"取消", PlainButtonStyle, PopupCancel, w - side - add - s(12) - cancel, buttonTop, cancel,
            buttonHeight);
  // Plain while nothing is ticked: it adds nothing then.
  addButton(layout, L"添加 %d 个游戏", checked > 0 ? PrimaryButtonStyle : PlainButtonStyle, PopupConfirm,
            w - side - add, buttonTop, add, buttonHeight, addText);
}

ChecklistLayout checklistLayout(const ModalLayout& popupLayout) {
  ChecklistLayout list;
  list.list = popupLayout.list;
  list.rowHeight = dpiScale(rowHeight);
  list.contentHeight = int(checklist.rows.size()) * list.rowHeight;
  list.maxScroll = std::max(0, list.contentHeight - int(list.list.h));
  // Asking for the layout also corrects the stored scroll position, so fewer rows or a taller list
  // cannot leave it past the end. With 20 rows of 52 and a list 298 high, the content is 1040 and
  // the scroll runs from 0 to 742.
  checklist.scroll = std::clamp(checklist.scroll, 0, list.maxScroll);
  list.scrollable = list.maxScroll > 0;
  list.rowWidth = list.list.w;
  if (list.scrollable) {
    int inset = dpiScale(4), bar = dpiScale(8);
    // Rows give up the bar's strip, 8 + 2 * 4 = 16 at 100% density, so their right-hand parts are
    // not covered by it.
    list.rowWidth -= float(bar + 2 * inset);
    int track = int(list.list.h) - 2 * inset;
    float trackX = list.list.right() - inset - bar;
    list.track = {trackX, list.list.y + inset, float(bar), float(track)};
    // The thumb is to the track as the list is to its content, but at least 36 logical pixels and
    // at most the track. A track of 290, a list of 298 and content of 1040 give 83; scrolled
    // halfway, at 371 of 742, its offset is 103.
    int thumb = std::min(track, std::max(int(double(track) * list.list.h / list.contentHeight), dpiScale(36)));
    int offset = int(double(track - thumb) * checklist.scroll / list.maxScroll);
    list.thumb = {trackX, list.track.y + offset, float(bar), float(thumb)};
  }
  return list;
}

// Lays the row out from the left: at 100% density the check box spans 14 to 34, the picture 46 to
// 82, and the text starts at 94. The text ends 14 before the right edge, or 10 before the tag of a
// listed game.
ChecklistRowLayout checklistRowLayout(const ChecklistLayout& list, int k) {
  auto s = dpiScale;
  ChecklistRowLayout parts;
  parts.row = list.row(k);
  float top = parts.row.y, height = parts.row.h;
  float check = float(s(checkSide)), picture = float(s(rowPictureSide));
  parts.checkBox = {parts.row.x + s(14), top + (height - check) / 2, check, check};
  parts.picture = {parts.row.x + s(46), top + (height - picture) / 2, picture, picture};
  float textX = parts.picture.right() + s(12), textRight = parts.row.right() - s(14);
  // The bounds test lets an index past the last row be laid out too, without a tag.
  if (k < int(checklist.rows.size()) && checklist.rows[k].game.listed) {
    float tag = float(measureWidest(drawState.fontSmall, {uiText(L"已在列表中")}) + s(16)), tagHeight = float(s(20));
    parts.listedTag = {textRight - tag, top + (height - tagHeight) / 2, tag, tagHeight};
    textRight = parts.listedTag.x - s(10);
  }
  // A row too narrow for its fixed parts gets text lines of zero width, not negative ones.
  float textWidth = std::max(textRight - textX, 0.0f);
  parts.nameLine = {textX, top + s(6), textWidth, float(s(22))};
  parts.detailLine = {textX, top + s(28), textWidth, float(s(18))};
  return parts;
}

int hitChecklistRow(int x, int y) {
  if (!uiState.modal || uiState.modalKind != FindGamesPopup) return -1;
  // Taken before the scroll position is read below, because checklistLayout clamps it.
  ChecklistLayout list = checklistLayout(currentModalLayout());
  float px = float(x), py = float(y);
  if (!list.list.contains(px, py) || px >= list.list.x + list.rowWidth) return -1;
  // The point is known to be inside the list, so the quotient is not negative and truncation gives
  // the row. With the list at 102, rows of 52 and a scroll of 60, y 130 gives 88 / 52, row 1.
  // Empty space under the last row gives an index past the end, hence -1.
  int k = int((py - list.list.y + float(checklist.scroll)) / float(list.rowHeight));
  return k >= 0 && k < int(checklist.rows.size()) ? k : -1;
}

std::wstring checklistCountsText() {
  // The first number counts every row, including games the library has already.
  return formatText(uiText(L"找到 %d 个，%d 个是新的"), int(checklist.rows.size()), checklistNewCount());
}

void paintChecklistContent(Gdiplus::Graphics& graphics, const ModalLayout& layout) {
  drawText(graphics, uiText(L"查找游戏"), drawState.fontPopupTitle, layout.title, titleColor, leftLine);
  std::wstring counts = checklistCountsText();
  drawText(graphics, counts.c_str(), drawState.fontBody, layout.message, bodyTextColor, leftLine | DT_END_ELLIPSIS);

  ChecklistLayout list = checklistLayout(layout);
  float radius = float(dpiScale(8));
  // The white ground comes first and the outline last, because the rows are filled as plain
  // rectangles and would otherwise paint over the rounded border.
  fillRoundRect(graphics, list.list, radius, whiteColor);
  if (checklist.rows.empty()) {
    const wchar_t* note = checklistSearching() ? L"正在查找已安装的游戏…" : L"没有找到游戏";
    drawText(graphics, uiText(note), drawState.fontBody, list.list, quietTextColor, centredLine);
  }
  paintRows(graphics, list);
  if (list.scrollable) {
    float bar = float(dpiScale(4));
    fillRoundRect(graphics, list.track, bar, scrollTrackColor);
    fillRoundRect(graphics, list.thumb, bar, checklist.drag.active ? scrollThumbHeldColor : scrollThumbColor);
  }
  strokeRoundRect(graphics, list.list, radius, cardBorderColor, float(dpiScale(1)));

  std::wstring progress = progressText(graphics, layout.caption);
  if (!progress.empty())
    drawText(graphics, progress.c_str(), drawState.fontSmall, layout.caption, quietTextColor,
             leftLine | DT_END_ELLIPSIS | DT_NOPREFIX);
}
