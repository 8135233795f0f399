// The Manage page full of cards, in the launcher's own main window made inside the benchmark, with games of the
// benchmark library read from games.txt as start-up reads them, in a window just tall enough for eight whole
// cards: one whole frame of the first eight of 40 games (four with picture files, four with their executables'
// icons), and one notch of the mouse wheel over 1,000 games, from the WM_MOUSEWHEEL to the end of the paint it
// causes. Both beside the same page drawn the plainest way with GDI (plain_manage_page.h).
//
// And the Find Games checklist's first paint with 500 rows, each row's picture made as it shows, beside the
// first paint of the Manage page of the same 500 games, each card's picture made as it shows.
//
// The wheel is measured in the process: SendMessage hands the notch to the window procedure and UpdateWindow
// returns when the paint it asked for is done, so the figure holds exactly the launcher's work, without another
// process's clock or polling the screen for a change; the window is moved onto the screen for it, so that each
// paint reaches the display as a user's does. The measured stretch of the list is scrolled through once before,
// so that a notch's figure is its scrolling and painting rather than the first making of the cards' pictures.
#include <windows.h>
#include <gdiplus.h>

#include <cstdio>

#include "app/app_state.h"
#include "bench/bench_library.h"
#include "bench/bench_session.h"
#include "bench/bench_timing.h"
#include "bench/paint_target.h"
#include "bench/plain_manage_page.h"
#include "draw/game_pictures.h"
#include "draw/scale.h"
#include "library/games_file.h"
#include "support/launcher_window.h"
#include "ui/popup/find_games_popup.h"
#include "ui/popup/modal_window.h"
#include "ui/popup/popup_painter.h"
#include "ui/shell/main_window.h"

namespace {

constexpr int windowWidth = 900;
constexpr int visibleCards = 8;

// The launcher's 600-pixel height and what its list lacks of eight whole cards.
int eightCardHeight() {
  ManageLayout list = manageLayout(frameLayout(windowWidth, 600));
  int cardsHeight = visibleCards * list.cardPitch - (list.cardPitch - list.cardHeight);
  return 600 + cardsHeight - list.viewportHeight;
}

// The launcher's window on the Manage page with these games of the library, as start-up reads them.
HWND openManagePage(int games) {
  app.quietMode = false;
  storeBenchProfile(games);
  loadGameList();
  app.dpi = screenDpi();
  HWND window = openMainWindow(windowWidth, eightCardHeight());
  app.language = 0;
  app.page = Manage;
  return window;
}

void closeManagePage() {
  closeMainWindow();
  app.games.clear();
}

void benchFrame() {
  if (!benchWanted("frame-manage")) return;
  openManagePage(40);
  PaintTarget target(app.clientWidth, app.clientHeight);
  paintWindowInto(target.dc);  // makes the back buffer and the pictures in view
  PlainManagePage plain(app.clientWidth, app.clientHeight, visibleCards);
  benchAgainstFloor(
      "frame-manage", 41, [&] { paintWindowInto(target.dc); },
      [&] { paintPlainManagePage(plain, *app.backBuffer, target.dc); });
  closeManagePage();
}

void wheelNotch(HWND window, POINT at, int delta) {
  SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(delta)), MAKELPARAM(at.x, at.y));
  UpdateWindow(window);
}

void benchWheel() {
  if (!benchWanted("wheel-step-manage-1000")) return;
  constexpr int notches = 41;
  HWND window = openManagePage(1000);
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ManageLayout list = manageLayout(currentFrame());
  Box viewport = list.viewport();
  POINT over{LONG(viewport.x + viewport.w / 2), LONG(viewport.y + viewport.h / 2)};
  ClientToScreen(window, &over);
  // Down the stretch the figure covers and back: the launcher makes the pictures of the cards on the way.
  for (int i = 0; i <= notches; ++i) wheelNotch(window, over, -WHEEL_DELTA);
  int cardsPassed = (uiState.manageScroll + list.viewportHeight) / list.cardPitch + 1;
  for (int i = 0; i <= notches; ++i) wheelNotch(window, over, WHEEL_DELTA);
  PlainManagePage plain(app.clientWidth, app.clientHeight, cardsPassed);
  HDC windowDc = GetDC(window);
  int paintsBefore = uiState.tabDraws;
  benchAgainstFloor(
      "wheel-step-manage-1000", notches, [&] { wheelNotch(window, over, -WHEEL_DELTA); },
      [&] { paintPlainManagePage(plain, *app.backBuffer, windowDc); });
  if (uiState.tabDraws - paintsBefore != notches)
    std::printf("note: %d notches painted %d frames\n", notches, uiState.tabDraws - paintsBefore);
  ReleaseDC(window, windowDc);
  closeManagePage();
}

void benchChecklist() {
  if (!benchWanted("frame-checklist-500")) return;
  constexpr int games = 500;
  openManagePage(games);
  PaintTarget target(app.clientWidth, app.clientHeight);
  paintWindowInto(target.dc);
  openFindGamesPopup();
  // The rows the search would find for the library's own games, none of them listed yet.
  while (checklistSearching()) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(1);
  }
  finishPopupSlide();
  checklist.rows.clear();
  for (const GameEntry& game : app.games) {
    ChecklistRow row;
    row.game.name = game.name;
    row.game.programPath = game.path;
    row.game.picturePath = game.iconPath;
    row.checked = true;
    checklist.rows.push_back(std::move(row));
  }
  PaintTarget popupTarget(app.popup.width, app.popup.height);
  benchAgainstFloor(
      "frame-checklist-500", 21,
      [&] {
        for (ChecklistRow& row : checklist.rows) {
          row.picture.reset();
          row.pictureMade = false;
        }
        checklist.picturesMade = 0;
        paintPopupInto(popupTarget.dc);
      },
      [&] {
        // The page as it shows without the popup over it: undimmed.
        remakePicturesAtDensity();
        app.modal = false;
        paintWindowInto(target.dc);
        app.modal = true;
      });
  closeModal();
  closeManagePage();
}

}  // namespace

int main() {
  startBenchSession();
  benchFrame();
  benchWheel();
  benchChecklist();
  app.quietMode = false;
  storeBenchProfile(0);
  endBenchSession();
  return 0;
}
