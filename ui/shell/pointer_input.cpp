#include "ui/shell/pointer_input.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "draw/scale.h"
#include "ui/base/frame_layout.h"
#include "ui/base/scroll_bar.h"
#include "ui/base/shown_games.h"
#include "ui/base/window_requests.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/settings/settings_actions.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/shell/main_window.h"

namespace {

// The hover fields that a pointer move recomputes, in one order for computing, comparing and storing.
int UiState::*const hoverFields[] = {&UiState::hoverTitle,   &UiState::hoverTab,     &UiState::hoverLaunch,
                                     &UiState::hoverHeader,  &UiState::hoverDetail,  &UiState::hoverCard,
                                     &UiState::hoverToolbar, &UiState::hoverProcess, &UiState::hoverSettings,
                                     &UiState::hoverFontRow, &UiState::hoverPlay};
constexpr size_t hoverCount = std::size(hoverFields);

void hoverValuesAt(int x, int y, int values[hoverCount]) {
  // The tabs do nothing while the editor is open, so they show no hover either.
  bool strip = inTabStrip(y) && !uiState.detailOpen;
  int tab = strip ? hitTab(x, y) : -1;
  values[0] = hitTitleButtons(x, y);
  values[1] = tab;
  values[2] = hitLaunchButtons(x, y);
  values[3] = hitManageHeader(x, y);
  values[4] = hitDetail(x, y);
  values[5] = uiState.detailOpen ? -1 : hitCard(x, y);
  values[6] = uiState.selMode ? tab : -1;
  values[7] = hitProcessButton(x, y);
  values[8] = -1;
  values[9] = -1;
  values[10] = uiState.detailOpen ? -1 : hitCardPlay(x, y);
  if (uiState.page == Settings && !uiState.creditsOpen) {
    int code = hitSettings(x, y);
    // With the list open only its rows show hover; the hit test gives no other codes without it.
    if (uiState.fontDrop) values[9] = code >= fontRowCode ? code - fontRowCode : -1;
    else values[8] = code;
  }
}

// What leaving the window clears. The Settings page's hover stays as it was, as the page itself keeps no pointer
// state.
int UiState::*const clearedOnLeave[] = {
    &UiState::hoverTitle, &UiState::hoverTab,     &UiState::hoverLaunch,  &UiState::hoverHeader,  &UiState::hoverDetail,
    &UiState::hoverCard,  &UiState::hoverToolbar, &UiState::hoverProcess, &UiState::hoverCredits, &UiState::hoverPlay};

bool anyClearedOnLeave() {
  for (int UiState::*field : clearedOnLeave)
    if (uiState.*field != -1) return true;
  return false;
}

// The leave notice is asked for only while something it would clear is shown: Wine keeps a timer polling the
// cursor for as long as one is asked for, so a pointer resting over a plain part of the window would cost
// processor time for nothing. A game's end waiting to move the cards waits for the leave too.
void trackLeave(HWND window) {
  bool wanted = anyClearedOnLeave() || gameOrderHeld();
  if (wanted == uiState.mouseTracked) return;
  TRACKMOUSEEVENT track{sizeof track, DWORD(wanted ? TME_LEAVE : TME_LEAVE | TME_CANCEL), window, 0};
  if (TrackMouseEvent(&track)) uiState.mouseTracked = wanted;
}

// Stores the hover of every element at the point; true when any of it changed.
bool takeHoverAt(int x, int y) {
  int values[hoverCount];
  hoverValuesAt(x, y, values);
  bool changed = false;
  for (size_t i = 0; i < hoverCount; ++i) changed |= uiState.*hoverFields[i] != values[i];
  for (size_t i = 0; i < hoverCount; ++i) uiState.*hoverFields[i] = values[i];
  return changed;
}

void dragStep(ScrollDrag& drag, int& scroll, int y, WPARAM buttons) {
  // Without the button down the release was lost somewhere: the thumb must not follow the pointer.
  if (!(buttons & MK_LBUTTON)) drag.active = false;
  else if (!dragScrollBar(drag, scroll, y)) return;
  repaintMainWindow();
}

}  // namespace

bool onSetCursor(HWND window, LPARAM lParam) {
  if (LOWORD(lParam) != HTCLIENT || uiState.modal) return false;
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(window, &at);
  int x = at.x, y = at.y;
  bool hand = hitTitleButtons(x, y) >= 0 || hitLaunchButtons(x, y) >= 0 || hitManageHeader(x, y) >= 0 ||
              hitDetail(x, y) >= 0 || hitProcessButton(x, y) >= 0 || hitCredits(x, y) >= 0 ||
              (!uiState.detailOpen && hitCard(x, y) >= 0) ||
              (!uiState.detailOpen && inTabStrip(y) && hitTab(x, y) >= 0);
  if (!hand) return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

void onMouseMove(HWND window, int x, int y, WPARAM buttons) {
  if (uiState.modal) return;
  if (uiState.procDrag.active) return dragStep(uiState.procDrag, uiState.procScroll, y, buttons);
  if (uiState.manageDrag.active) return dragStep(uiState.manageDrag, uiState.manageScroll, y, buttons);
  if (gameOrderHeld() && !onCardList(x, y)) letGamesReorder();
  if (uiState.page == Settings && uiState.creditsOpen) {
    int credits = hitCredits(x, y);
    if (credits != uiState.hoverCredits) {
      uiState.hoverCredits = credits;
      repaintMainWindow();
    }
  }
  if (takeHoverAt(x, y)) repaintMainWindow();
  trackLeave(window);
}

void refreshHover(HWND window) {
  if (uiState.modal || uiState.procDrag.active || uiState.manageDrag.active) return;
  POINT at;
  if (!GetCursorPos(&at) || WindowFromPoint(at) != window) return;
  ScreenToClient(window, &at);
  if (uiState.page == Settings && uiState.creditsOpen) uiState.hoverCredits = hitCredits(at.x, at.y);
  takeHoverAt(at.x, at.y);
  trackLeave(window);
}

void onMouseLeave() {
  uiState.mouseTracked = false;
  letGamesReorder();
  bool any = false;
  for (int UiState::*field : clearedOnLeave) {
    any |= uiState.*field != -1;
    uiState.*field = -1;
  }
  if (any) repaintMainWindow();
}

void onMouseWheel(HWND window, WPARAM wParam, LPARAM lParam) {
  if (uiState.modal) return;
  // Smooth wheels and touchpads send parts of a notch: they add up, until the wheel turns the other way.
  int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  int& rest = uiState.wheelRemainder;
  if ((rest > 0 && delta < 0) || (rest < 0 && delta > 0)) rest = 0;
  rest += delta;
  int notches = -(rest / WHEEL_DELTA);
  rest %= WHEEL_DELTA;
  if (notches == 0) return;

  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ScreenToClient(window, &at);
  FrameLayout frame = currentFrame();
  int step = notches * dpiScale(48);
  if (uiState.page == Settings && uiState.fontDrop) {
    scrollFontList(notches);
  } else if (uiState.page == Launch) {
    ProcessPanelLayout panel = processPanelLayout(frame);
    if (!panel.scrollable) return;
    uiState.procScroll = std::clamp(uiState.procScroll + step, 0, panel.maxScroll);
    contentChanged();
  } else if (uiState.page == Manage && !uiState.detailOpen) {
    ManageLayout list = manageLayout(frame);
    if (!list.scrollable || !list.viewport().contains(float(at.x), float(at.y))) return;
    uiState.manageScroll = std::clamp(uiState.manageScroll + step, 0, list.maxScroll);
    letGamesReorder();
    contentChanged();
  }
}

void onCaptureLost(HWND) {
  bool dragging = uiState.procDrag.active || uiState.manageDrag.active;
  uiState.procDrag.active = uiState.manageDrag.active = false;
  int UiState::*const presses[] = {&UiState::pressTitle,   &UiState::pressLaunch,  &UiState::pressProcess,
                                   &UiState::pressHeader,  &UiState::pressToolbar, &UiState::pressDetail,
                                   &UiState::pressCredits, &UiState::pressCard,    &UiState::pressTab,
                                   &UiState::pressPlay};
  bool pressed = false;
  for (int UiState::*field : presses) {
    pressed |= uiState.*field != -1;
    uiState.*field = -1;
  }
  if (dragging) contentChanged();
  else if (pressed) repaintMainWindow();
}
