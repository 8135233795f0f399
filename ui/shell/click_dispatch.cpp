// Presses and releases of the left button. A click acts on the release over the element on which the press
// went down; each element group keeps its own press field.
#include "ui/shell/click_dispatch.h"

#include "library/library_state.h"
#include "process/process_state.h"
#include "ui/base/frame_layout.h"
#include "ui/base/play_game.h"
#include "ui/base/press_guard.h"
#include "ui/base/scroll_bar.h"
#include "ui/base/shown_games.h"
#include "ui/base/window_requests.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/manage/search_field.h"
#include "ui/pages/settings/settings_actions.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/keys_popup.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_actions.h"
#include "ui/shell/pointer_input.h"

namespace {

// Stores the press of one element group; true when the point hit an element of it.
bool press(int& field, int hit) {
  if (hit < 0) return false;
  field = hit;
  repaintMainWindow();
  return true;
}

// Clears a group's press; true when the release is over the element it went down on.
bool release(int& field, int hit) {
  int pressed = field;
  field = -1;
  repaintMainWindow();
  return pressed >= 0 && pressed == hit;
}

// The rows are rebuilt every 800 ms: the release must find the same process again, not just the same row.
void pressStopButton(int row) {
  const ProcessRow& process = processState.processRows[row];
  uiState.pressProcessPid = process.pid;
  uiState.pressProcessStart = process.startTime;
  press(uiState.pressProcess, row);
}

bool pressListScrollBar(int x, int y) {
  FrameLayout frame = currentFrame();
  if (uiState.page == Launch) {
    ProcessPanelLayout panel = processPanelLayout(frame);
    if (!panel.scrollable) return false;
    return pressScrollBar({panel.track, panel.thumb, panel.maxScroll}, uiState.procDrag, uiState.procScroll, x, y);
  }
  if (uiState.page == Manage && !uiState.detailOpen) {
    ManageLayout list = manageLayout(frame);
    if (!list.scrollable) return false;
    return pressScrollBar({list.track, list.thumb, list.maxScroll}, uiState.manageDrag, uiState.manageScroll, x, y);
  }
  return false;
}

void pressAt(int x, int y) {
  if (press(uiState.pressTitle, hitTitleButtons(x, y))) return;
  if (uiState.detailOpen) {
    if (!press(uiState.pressDetail, hitDetail(x, y))) focusDetailFieldAt(x, y);
    return;
  }
  // The system moves the window from the title bar (the frame's hit test), so no press reaches the client there.
  if (y < currentFrame().titleHeight) return;
  if (press(uiState.pressLaunch, hitLaunchButtons(x, y))) return;
  int row = hitProcessButton(x, y);
  if (row >= 0) {
    pressStopButton(row);
    return;
  }
  if (press(uiState.pressHeader, hitManageHeader(x, y))) return;
  // A press on the search box around its one-line field gives the field the focus.
  if (uiState.page == Manage && manageHeader(currentFrame()).searchBox.contains(float(x), float(y))) {
    focusSearchField();
    return;
  }
  if (press(uiState.pressPlay, uiState.detailOpen ? -1 : hitCardPlay(x, y))) return;
  if (uiState.page == Settings && uiState.creditsOpen) {
    press(uiState.pressCredits, hitCredits(x, y));
    return;
  }
  // The Settings page acts on the press.
  if (uiState.page == Settings && settingsPressAction(hitSettings(x, y))) return;
  if (uiState.selMode && inTabStrip(y) && press(uiState.pressToolbar, hitTab(x, y))) return;
  if (pressListScrollBar(x, y)) repaintMainWindow();
}

void releaseAt(int x, int y) {
  if (uiState.procDrag.active || uiState.manageDrag.active) {
    uiState.procDrag.active = uiState.manageDrag.active = false;
    contentChanged();
    return;
  }
  if (uiState.pressTitle >= 0) {
    int button = uiState.pressTitle;
    if (release(uiState.pressTitle, hitTitleButtons(x, y))) titleButtonAction(button);
    return;
  }
  if (uiState.pressLaunch >= 0) {
    int button = uiState.pressLaunch;
    if (release(uiState.pressLaunch, hitLaunchButtons(x, y))) launchPageButtonAction(button);
    return;
  }
  if (uiState.pressProcess >= 0) {
    uiState.pressProcess = -1;
    repaintMainWindow();
    stopButtonAction(x, y, uiState.pressProcessPid, uiState.pressProcessStart);
    return;
  }
  if (uiState.pressHeader >= 0) {
    int button = uiState.pressHeader;
    if (release(uiState.pressHeader, hitManageHeader(x, y))) manageHeaderAction(button);
    return;
  }
  if (uiState.pressPlay >= 0) {
    int card = uiState.pressPlay;
    if (release(uiState.pressPlay, hitCardPlay(x, y))) playGame(shownGame(card));
    return;
  }
  if (uiState.pressToolbar >= 0) {
    int button = uiState.pressToolbar;
    bool over = uiState.selMode && inTabStrip(y) && hitTab(x, y) == button;
    if (release(uiState.pressToolbar, over ? button : -1)) toolbarAction(button);
    return;
  }
  if (uiState.page == Settings && uiState.creditsOpen && uiState.pressCredits >= 0) {
    int element = uiState.pressCredits;
    if (release(uiState.pressCredits, hitCredits(x, y))) creditsAction(element);
    return;
  }
  if (uiState.detailOpen) {
    // While the editor is open nothing else answers, the tab strip included.
    int element = uiState.pressDetail;
    if (element >= 0 && release(uiState.pressDetail, hitDetail(x, y))) detailAction(element);
    return;
  }
  int card = hitCard(x, y);
  if (card >= 0) {
    if (card == uiState.pressCard) cardAction(card);
    return;
  }
  int tab = !uiState.selMode && inTabStrip(y) ? hitTab(x, y) : -1;
  if (tab >= 0 && tab == uiState.pressTab) tabAction(tab);
}

}  // namespace

void titleButtonAction(int button) {
  if (button == CloseButton)
    PostMessageW(uiState.mainWindow, WM_CLOSE, 0, 0);
  else if (button == HelpButton)
    openKeysPopup();
  else
    ShowWindow(uiState.mainWindow, SW_MINIMIZE);
}

void onButtonDown(HWND window, int x, int y) {
  if (uiState.modal) return;
  POINT screen = screenPoint(window, x, y);
  if (pressIgnoredAt(screen)) return;
  // Held until the release, wherever the pointer goes, so that the release always arrives here.
  SetCapture(window);
  // Cards and tabs show no press, but act only when the release is over the element pressed.
  uiState.pressCard = uiState.detailOpen ? -1 : hitCard(x, y);
  uiState.pressTab = !uiState.selMode && inTabStrip(y) ? hitTab(x, y) : -1;
  // The Settings page acts on the press, so a press too can change the scene.
  PointerScene before = pointerScene();
  pressAt(x, y);
  guardPressesAfter(before, screen);
}

void onButtonUp(int x, int y) {
  if (!uiState.modal) {
    PointerScene before = pointerScene();
    releaseAt(x, y);
    guardPressesAfter(before, screenPoint(uiState.mainWindow, x, y));
  }
  uiState.pressCard = uiState.pressTab = -1;
  ReleaseCapture();
}
