#include "ui/pages/manage/manage_page.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <string>
#include <utility>

#include "draw/colors.h"
#include "draw/game_pictures.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "draw/ui_text.h"
#include "library/default_game.h"
#include "library/game_library.h"
#include "library/game_order.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_format.h"
#include "ui/base/check_box.h"
#include "ui/base/play_game.h"
#include "ui/base/play_time_text.h"
#include "ui/base/selection.h"
#include "ui/base/shown_games.h"
#include "ui/base/toast.h"
#include "ui/base/window_requests.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/manage/search_field.h"
#include "ui/popup/confirmations.h"

namespace {

void paintHeaderButton(Gdiplus::Graphics& graphics, const Box& button, int code, const wchar_t* label,
                       const ButtonColors& colors) {
  uint32_t fill = byState(colors, uiState.hoverHeader == code, uiState.pressHeader == code);
  fillRoundRect(graphics, button, float(dpiScale(8)), fill);
  drawText(graphics, uiText(label), drawState.fontPageButton, button, labelColorOn(colors.normal), centredLine);
}

// A plain button: the order's name after a sign of two small triangles, one up and one down.
void paintSortButton(Gdiplus::Graphics& graphics, const Box& button) {
  uint32_t fill = byState(plainButtonColors, uiState.hoverHeader == SortButton, uiState.pressHeader == SortButton);
  float radius = float(dpiScale(8));
  fillRoundRect(graphics, button, radius, fill);
  strokeRoundRect(graphics, button, radius, plainBorderColor, float(dpiScale(1)));
  float signX = button.x + dpiScale(12), cy = button.y + button.h / 2, w = float(dpiScale(8)), h = float(dpiScale(5));
  const float up[] = {signX, cy - 1.5f, signX + w, cy - 1.5f, signX + w / 2, cy - 1.5f - h};
  const float down[] = {signX, cy + 1.5f, signX + w, cy + 1.5f, signX + w / 2, cy + 1.5f + h};
  fillTriangle(graphics, up, plainLabelColor);
  fillTriangle(graphics, down, plainLabelColor);
  Box label(signX + dpiScale(sortSignRoom), button.y, button.right() - dpiScale(12) - signX - dpiScale(sortSignRoom),
            button.h);
  drawText(graphics, orderLabel(libraryState.gameOrder), drawState.fontButton, label, plainLabelColor, centredLine);
}

// The search field's frame and magnifier; the field itself is a child window over it, whose text is painted here
// while a transition has it hidden.
void paintSearchBox(Gdiplus::Graphics& graphics, const Box& box) {
  float radius = float(dpiScale(8));
  fillRoundRect(graphics, box, radius, whiteColor);
  bool focused = uiState.searchEdit && GetFocus() == uiState.searchEdit;
  strokeRoundRect(graphics, box, radius, focused ? libraryState.themeColor : fieldBorderColor,
                  float(dpiScale(focused ? 2 : 1)));
  float r = float(dpiScale(5)), cx = box.x + dpiScale(15), cy = box.y + box.h / 2 - dpiScale(1);
  drawArc(graphics, Box(cx - r, cy - r, 2 * r, 2 * r), 0, 360, quietTextColor, float(dpiScale(2)));
  drawLine(graphics, cx + r * 0.7f, cy + r * 0.7f, cx + r * 1.6f, cy + r * 1.6f, quietTextColor, float(dpiScale(2)));
  if (!uiState.searchFields.inFrame) return;
  Box text = searchTextBox(box);
  if (uiState.searchText.empty()) {
    const wchar_t* cue = uiText(L"搜索游戏");
    drawText(graphics, cue, editFontFor(cue), text, quietTextColor, leftLine);
  } else {
    const wchar_t* typed = uiState.searchText.c_str();
    drawText(graphics, typed, editFontFor(typed), text, fieldTextColor, leftLine | DT_NOPREFIX);
  }
}

void paintHeader(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  ManageHeader header = manageHeader(frame);
  uint32_t theme = libraryState.themeColor;
  ButtonColors add = {shadeColor(theme, 0.10f), shadeColor(theme, 0.24f), shadeColor(theme, -0.14f)};
  ButtonColors select = {dangerColor, 0xFFDC5459, 0xFFB22E33};
  paintHeaderButton(graphics, header.findButton, FindGamesButton, L"查找游戏", manageButtonColors);
  paintHeaderButton(graphics, header.addButton, 0, L"添加游戏", add);
  paintHeaderButton(graphics, header.selectButton, 1, uiState.selMode ? L"退出选择" : L"选择游戏", select);
  paintSortButton(graphics, header.sortButton);
  paintSearchBox(graphics, header.searchBox);
}

bool selected(int k) {
  return k < int(libraryState.selFlags.size()) && libraryState.selFlags[k] != 0;
}

// Measured on a memory device context of its own: asking the graphics for its device context would copy the
// whole frame out and back under Wine.
int textWidth(HFONT font, const wchar_t* text) { return measureWidest(font, {text}); }

// A line of text that loses its beginning when too long, so that a file's name stays readable. The width drawn.
int paintTailLine(Gdiplus::Graphics& graphics, const Box& line, const std::wstring& text, HFONT font, int maxWidth,
                  uint32_t color) {
  ClipScope clip(graphics, line);
  std::wstring shown = ellipsizeFront(graphics, font, text, maxWidth);
  drawText(graphics, shown.c_str(), font, line, color, leftLine);
  return textWidth(font, shown.c_str());
}

int badgeWidth() { return textWidth(drawState.fontSmall, uiText(L"默认")) + 2 * dpiScale(7); }

// The default game's mark after its name: a small pill in a pale tone of the theme.
void paintDefaultBadge(Gdiplus::Graphics& graphics, float x, const Box& nameLine, int width) {
  uint32_t theme = libraryState.themeColor;
  float height = float(dpiScale(18));
  Box badge(x, nameLine.y + (nameLine.h - height) / 2, float(width), height);
  fillRoundRect(graphics, badge, height / 2, mixWithWhite(theme, 0.84f));
  drawText(graphics, uiText(L"默认"), drawState.fontSmall, badge, shadeColor(theme, -0.30f), centredLine);
}

// A round button with a triangle, or a square while the game runs; in the theme colour under the pointer.
void paintPlayButton(Gdiplus::Graphics& graphics, const Box& button, int k, bool running) {
  uint32_t theme = libraryState.themeColor;
  bool hovered = uiState.hoverPlay == k, pressed = uiState.pressPlay == k;
  uint32_t fill = byState({mixWithWhite(theme, 0.86f), theme, shadeColor(theme, -0.14f)}, hovered, pressed);
  uint32_t sign = hovered || pressed ? whiteColor : theme;
  fillRoundRect(graphics, button, button.w / 2, fill);
  float cx = button.x + button.w / 2, cy = button.y + button.h / 2, r = float(dpiScale(6));
  if (running) {
    fillRoundRect(graphics, Box(cx - r, cy - r, 2 * r, 2 * r), float(dpiScale(2)), sign);
    return;
  }
  // The triangle's centre of area sits a little right of the circle's centre, so it looks centred.
  const float triangle[] = {cx - r * 0.7f, cy - r * 1.1f, cx - r * 0.7f, cy + r * 1.1f, cx + r * 1.2f, cy};
  fillTriangle(graphics, triangle, sign);
}

// Card position k shows the game at index.
void paintCard(Gdiplus::Graphics& graphics, const CardLayout& parts, int k, int index) {
  const GameEntry& game = libraryState.games[index];
  bool hovered = k == uiState.hoverCard;
  const Box& card = parts.card;
  float radius = float(dpiScale(10));
  uint32_t face = hovered ? 0xFFF0F6FC : cardFaceColor;
  fillRoundRect(graphics, card, radius, face);
  // The outline is one device pixel at every density.
  strokeRoundRect(graphics, card, radius, hovered ? 0xFFCEDEEC : cardBorderColor, 1);
  if (uiState.selMode) paintCheckBox(graphics, parts.checkBox, selected(index));

  Gdiplus::Bitmap* picture = gamePicture(index);
  drawPicture(graphics, picture, parts.picture);
  // A game whose file is gone stays listed, its picture faded and a red line in place of its path.
  if (game.fileMissing) fillRoundRect(graphics, parts.picture, 0, withAlpha(face, 0xB4));

  int fitted = int(parts.nameLine.w) - dpiScale(14);
  // The play time at the right end of the name line; the name makes room for it and for the badge.
  std::wstring played = gamePlayTimeText(game);
  int playedWidth = textWidth(drawState.fontSmall, played.c_str());
  drawText(graphics, played.c_str(), drawState.fontSmall, parts.nameLine, quietTextColor,
           DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  int lineRoom = std::max(dpiScale(24), fitted - playedWidth - dpiScale(12));
  bool isDefault = index == defaultGameIndex();
  int badge = isDefault ? badgeWidth() : 0, badgeGap = dpiScale(8);
  int nameRoom = isDefault ? std::max(dpiScale(24), lineRoom - badge - badgeGap) : lineRoom;
  int nameWidth = paintTailLine(graphics, parts.nameLine, game.name, drawState.fontCardName, nameRoom, textColor);
  if (isDefault) paintDefaultBadge(graphics, parts.nameLine.x + nameWidth + badgeGap, parts.nameLine, badge);
  if (!uiState.selMode) paintPlayButton(graphics, parts.playButton, k, gameRunning(index));
  if (game.fileMissing)
    drawText(graphics, uiText(L"找不到游戏文件"), drawState.fontSmall, parts.pathLine, errorColor, leftLine);
  else
    paintTailLine(graphics, parts.pathLine, game.path, drawState.fontSmall, fitted, pathTextColor);
}

void paintCards(Gdiplus::Graphics& graphics, const ManageLayout& list) {
  // The clip reaches left over the check boxes of selection mode.
  float checkRoom = float(dpiScale(checkBoxRoom));
  ClipScope clip(graphics,
                 Box(list.listX - checkRoom, list.listY, list.cardWidth + checkRoom, float(list.viewportHeight)));
  float viewportBottom = list.listY + list.viewportHeight;
  const std::vector<int>& shown = shownGames();
  for (int k = 0; k < int(shown.size()); ++k) {
    CardLayout parts = cardLayout(list, k);
    if (parts.card.bottom() < list.listY) continue;
    if (parts.card.y > viewportBottom) break;
    paintCard(graphics, parts, k, shown[k]);
  }
}

void paintScrollBar(Gdiplus::Graphics& graphics, const ManageLayout& list) {
  float radius = float(dpiScale(4));
  fillRoundRect(graphics, list.track, radius, scrollTrackColor);
  fillRoundRect(graphics, list.thumb, radius, uiState.manageDrag.active ? scrollThumbHeldColor : scrollThumbColor);
}

// Drops the flags of games that are gone and gives new games a clear flag.
void fitSelectionFlags() {
  libraryState.selFlags.resize(libraryState.games.size(), 0);
}

void clearSelectionFlags() {
  std::fill(libraryState.selFlags.begin(), libraryState.selFlags.end(), 0);
}

// Lists the games in delTargets and asks for confirmation; nothing while a popup is open.
void askToDelete(std::vector<int> targets) {
  // An open popup may be a delete confirmation counting on the targets it was opened with.
  if (uiState.modal) return;
  libraryState.delTargets = std::move(targets);
  if (!libraryState.delTargets.empty()) openDeleteConfirm(deleteTargetGames);
}

}  // namespace

void paintManagePage(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  paintHeader(graphics, frame);
  ManageLayout list = manageLayout(frame);
  if (shownGames().empty()) {
    const wchar_t* empty = storedFileUnread(gamesFileName) ? L"游戏列表暂时读不到，稍后自动重试"
                           : libraryState.games.empty()    ? L"【滚木】"
                                                           : L"没有匹配的游戏";
    drawText(graphics, uiText(empty), drawState.fontEmpty,
             Box(list.listX, list.listY, list.listWidth, float(list.viewportHeight)), 0xFFB2BAC4, centredLine);
    return;
  }
  paintCards(graphics, list);
  if (list.scrollable) paintScrollBar(graphics, list);
}

void turnGameOrder() {
  GameOrder next = libraryState.gameOrder == GameOrder::Added  ? GameOrder::Name
                   : libraryState.gameOrder == GameOrder::Name ? GameOrder::Played
                                                               : GameOrder::Added;
  uiState.manageScroll = 0;
  if (!setGameOrder(next)) reportSaveFailure();
  contentChanged();
}

void enterSelectionMode() {
  uiState.selMode = true;
  uiState.manageScroll = 0;
  uiState.hoverCard = uiState.hoverToolbar = uiState.pressToolbar = -1;
  fitSelectionFlags();
  clearSelectionFlags();
  contentChanged();
}

void leaveSelectionMode() {
  uiState.selMode = false;
  uiState.hoverCard = uiState.hoverToolbar = uiState.pressToolbar = -1;
  clearSelectionFlags();
  contentChanged();
}

void selectAllOrNone() {
  fitSelectionFlags();
  std::vector<uint8_t>& flags = libraryState.selFlags;
  bool any = std::any_of(flags.begin(), flags.end(), [](uint8_t flag) { return flag != 0; });
  // Only the cards shown: a search leaves the games it hides alone.
  std::fill(flags.begin(), flags.end(), 0);
  if (!any)
    for (int index : shownGames()) flags[index] = 1;
  repaintMainWindow();
}

void setSelectedAsDefault() {
  fitSelectionFlags();
  if (selCount() != 1) return;
  const std::vector<uint8_t>& flags = libraryState.selFlags;
  int index = int(std::find_if(flags.begin(), flags.end(), [](uint8_t flag) { return flag != 0; }) - flags.begin());
  if (!setDefaultGame(index)) {
    reportSaveFailure();
    return;
  }
  raiseGameToast(libraryState.games[index].name, L" 已设为默认游戏", false);
}

void deleteSelected() {
  fitSelectionFlags();
  std::vector<int> targets;
  for (int k = 0; k < int(libraryState.selFlags.size()); ++k)
    if (libraryState.selFlags[k]) targets.push_back(k);
  askToDelete(std::move(targets));
}

void deleteGame(int index) {
  if (index >= 0 && index < int(libraryState.games.size())) askToDelete({index});
}

void deleteTargetGames() {
  // Named before they go.
  DeleteSubject subject = deleteSubject();
  if (!deleteGames()) reportSaveFailure();
  else if (subject.count == 1)
    raiseNamedToast(L"已删除《%s》", subject.firstName);
  else if (subject.count > 1)
    raiseToast(formatText(uiText(L"已删除 %d 个游戏"), subject.count), false);
  contentChanged();
}

void toggleSelected(int index) {
  fitSelectionFlags();
  if (index < 0 || index >= int(libraryState.selFlags.size())) return;
  libraryState.selFlags[index] = libraryState.selFlags[index] ? 0 : 1;
  repaintMainWindow();
}
