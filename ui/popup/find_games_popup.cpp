#include "ui/popup/find_games_popup.h"

#include <algorithm>

#include "draw/scale.h"
#include "draw/ui_text.h"
#include "library/game_library.h"
#include "library/library_state.h"
#include "library/text_format.h"
#include "ui/base/scroll_bar.h"
#include "ui/base/toast.h"
#include "ui/base/window_requests.h"
#include "ui/popup/choose_folder.h"
#include "ui/popup/game_search.h"
#include "ui/popup/modal_window.h"

ChecklistState checklist;

namespace {

// Logical pixels: wide enough for a path, and short enough for the main window at its smallest.
constexpr int popupWidth = 600, popupHeight = 440;

PopupState& popup = uiState.popup;

void stopSearch() {
  if (checklist.search) stopGameSearch(*checklist.search);
  checklist.search.reset();
  checklist.progressShown = false;
  if (popup.window) KillTimer(popup.window, checklistProgressTimer);
}

// The stores and every folder picked so far, read again from the start: a game found before keeps its row and
// its tick.
void startSearch() {
  stopSearch();
  checklist.readingFolder.clear();
  checklist.readingSince = 0;
  checklist.readingEntries = 0;
  checklist.search = startGameSearch(popup.window, listedGamesOf(libraryState.games), checklist.folders);
}

void tickNewGames(bool ticked) {
  for (ChecklistRow& row : checklist.rows) row.checked = ticked && !row.game.listed;
  repaintPopup();
}

void toggleRow(int k) {
  if (k < 0 || k >= int(checklist.rows.size()) || checklist.rows[k].game.listed) return;
  checklist.rows[k].checked = !checklist.rows[k].checked;
  repaintPopup();
}

void addFolder() {
  std::wstring folder;
  if (!chooseFolder(popup.window, L"选择要查找游戏的文件夹", folder)) return;
  auto same = [&folder](const std::wstring& known) { return samePath(known, folder); };
  if (std::none_of(checklist.folders.begin(), checklist.folders.end(), same)) checklist.folders.push_back(folder);
  startSearch();
  repaintPopup();
}

// The ticked games, at the end of the list, with one write of games.txt and one toast.
void addTickedGames() {
  std::vector<NewGame> games;
  for (const ChecklistRow& row : checklist.rows) {
    if (!row.checked || row.game.listed) continue;
    const FoundGame& game = row.game;
    games.push_back({game.name, game.programPath, game.args, game.picturePath, game.storeId, game.workingFolder});
  }
  if (games.empty()) return;
  bool saved = addGames(games);
  closeModal();
  repaintMainWindow();
  int count = int(games.size());
  if (saved) raiseToast(formatText(uiCountText(L"已添加 %d 个游戏", count), count), false);
  else reportSaveFailure();
}

ChecklistLayout currentChecklistLayout() {
  return checklistLayout(currentModalLayout());
}

void showRow(int k) {
  ChecklistLayout list = currentChecklistLayout();
  checklist.scroll = scrollToShow(checklist.scroll, list.row(k), list.list, list.maxScroll);
}

}  // namespace

void openFindGamesPopup() {
  if (uiState.modal || !uiState.mainWindow) return;
  checklist = ChecklistState();
  if (!openModal(FindGamesPopup, popupWidth, popupHeight)) return;
  if (!libraryState.quietMode) SetFocus(popup.window);
  startSearch();
}

void endChecklist() {
  stopSearch();
  checklist = ChecklistState();
}

bool checklistSearching() {
  return checklist.search != nullptr;
}

int checklistNewCount() {
  return int(std::count_if(checklist.rows.begin(), checklist.rows.end(),
                           [](const ChecklistRow& row) { return !row.game.listed; }));
}

int checklistCheckedCount() {
  return int(std::count_if(checklist.rows.begin(), checklist.rows.end(),
                           [](const ChecklistRow& row) { return row.checked; }));
}

void checklistButtonAction(int code) {
  switch (code) {
    case PopupSelectAll:
      tickNewGames(true);
      break;
    case PopupSelectNone:
      tickNewGames(false);
      break;
    case PopupAddFolder:
      addFolder();
      break;
    case PopupStop:
      // What was found so far stays.
      stopSearch();
      repaintPopup();
      break;
    case PopupConfirm:
      addTickedGames();
      break;
    case PopupCancel:
      closeModal();
      break;
  }
}

bool checklistKeyDown(WPARAM key) {
  if (popup.focus != PopupListFocus) return false;
  int n = int(checklist.rows.size());
  ChecklistLayout list = currentChecklistLayout();
  int page = std::max(1, int(list.list.h) / std::max(list.rowHeight, 1));
  int current = checklist.current, next = current;
  switch (key) {
    case VK_UP: next = current - 1; break;
    case VK_DOWN: next = current + 1; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = n - 1; break;
    case VK_PRIOR: next = current - page; break;
    case VK_NEXT: next = current + page; break;
    case VK_SPACE:
      toggleRow(current);
      return true;
    default:
      return false;
  }
  if (n == 0) return true;
  checklist.current = std::clamp(next, 0, n - 1);
  showRow(checklist.current);
  repaintPopup();
  return true;
}

bool checklistPointerMove(int x, int y) {
  if (checklist.drag.active) {
    if (!dragScrollBar(checklist.drag, checklist.scroll, y)) return false;
    checklist.hoverRow = -1;
    return true;
  }
  int hover = hitChecklistRow(x, y);
  if (hover == checklist.hoverRow) return false;
  checklist.hoverRow = hover;
  return true;
}

bool checklistPress(int x, int y) {
  ChecklistLayout list = currentChecklistLayout();
  if (list.scrollable && pressScrollBar({list.track, list.thumb, list.maxScroll}, checklist.drag, checklist.scroll, x, y)) {
    repaintPopup();
    return true;
  }
  checklist.pressRow = hitChecklistRow(x, y);
  if (checklist.pressRow < 0) return false;
  checklist.current = checklist.pressRow;
  repaintPopup();
  return true;
}

int takeChecklistPress() {
  int pressed = checklist.pressRow;
  checklist.pressRow = -1;
  if (checklist.drag.active) {
    checklist.drag.active = false;
    repaintPopup();
  }
  return pressed;
}

void checklistRelease(int pressedRow, int x, int y) {
  if (hitChecklistRow(x, y) == pressedRow) toggleRow(pressedRow);
  else repaintPopup();
}

void checklistCaptureLost() {
  if (!checklist.drag.active && checklist.pressRow < 0) return;
  checklist.drag.active = false;
  checklist.pressRow = -1;
  repaintPopup();
}

void checklistWheel(int delta) {
  // Smooth wheels and touchpads send parts of a notch: they add up, until the wheel turns the other way.
  int& rest = uiState.wheelRemainder;
  if ((rest > 0 && delta < 0) || (rest < 0 && delta > 0)) rest = 0;
  rest += delta;
  int notches = -(rest / WHEEL_DELTA);
  rest %= WHEEL_DELTA;
  ChecklistLayout list = currentChecklistLayout();
  if (notches == 0 || !list.scrollable) return;
  checklist.scroll = std::clamp(checklist.scroll + notches * dpiScale(48), 0, list.maxScroll);
  checklist.hoverRow = -1;
  repaintPopup();
}

void takeChecklistNews() {
  if (!checklist.search) return;
  GameSearchNews news = takeGameSearchNews(*checklist.search);
  for (FoundGame& game : news.found) {
    if (!checklist.rowPaths.insert(game.programPath).second) continue;
    ChecklistRow row;
    row.checked = !game.listed;
    row.game = std::move(game);
    checklist.rows.push_back(std::move(row));
  }
  // The keys start from the first row once there is one.
  if (checklist.current < 0 && !checklist.rows.empty()) checklist.current = 0;
  checklist.readingFolder = news.folder;
  checklist.readingSince = news.folderSince;
  checklist.readingEntries = news.entriesSeen;
  if (news.finished) {
    stopSearch();
  } else if (checklist.readingSince && !checklist.progressShown) {
    DWORD elapsed = GetTickCount() - checklist.readingSince;
    if (elapsed >= checklistProgressAfterMs) checklist.progressShown = true;
    else SetTimer(popup.window, checklistProgressTimer, checklistProgressAfterMs - elapsed, nullptr);
  }
  repaintPopup();
}

void showChecklistProgress() {
  KillTimer(popup.window, checklistProgressTimer);
  if (!checklistSearching() || !checklist.readingSince) return;
  checklist.progressShown = true;
  repaintPopup();
}
