#include "ui/shell/keyboard_input.h"

#include <algorithm>

#include "ui/base/play_game.h"
#include "ui/base/shown_games.h"
#include "ui/base/window_requests.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/pages/manage/search_field.h"
#include "ui/pages/settings/settings_actions.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/keys_popup.h"
#include "ui/popup/popup_input.h"
#include "ui/shell/page_actions.h"

namespace {

// The editor's text fields in their focus order.
HWND UiState::*const detailFieldHandles[3] = {&UiState::nameEdit, &UiState::pathEdit, &UiState::argsEdit};

bool keyHeld(int key) { return GetKeyState(key) < 0; }

// A click into one of the editor's fields puts the system's focus there without a key: the keys start from it.
void followFieldFocus() {
  HWND focused = GetFocus();
  if (!uiState.detailOpen || !focused) return;
  for (int i = 0; i < 3; ++i)
    if (uiState.*detailFieldHandles[i] == focused) uiState.focus = {FocusDetailField, i};
}

}  // namespace

void focusElement(const FocusTarget& target) {
  uiState.focus = target;
  // Lists scroll to show the focused element whole.
  if (target.group == FocusCard || target.group == FocusCardPlay)
    showCard(target.index);
  else if (target.group == FocusStopButton)
    showProcessRow(target.index);
  else if (target.group == FocusFontRow)
    showFontRow(target.index);
  // A text field takes the system's focus; leaving one gives it back to the window.
  if (target.group == FocusDetailField)
    focusDetailField(uiState.*detailFieldHandles[target.index]);
  else if (IsChild(uiState.mainWindow, GetFocus()))
    SetFocus(uiState.mainWindow);
  contentChanged();
}

namespace {

int indexOfFocus(const FocusOrder& order) {
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i].target == uiState.focus) return int(i);
  return -1;
}

// The search field's stop leads into the field when there is one, and is passed over when there is none.
void moveFocus(int step) {
  FocusOrder order = windowFocusOrder(currentFrame());
  int n = int(order.size()), at = indexOfFocus(order);
  for (int tries = 0; tries < n; ++tries) {
    at = at < 0 ? (step > 0 ? 0 : n - 1) : (at + step + n) % n;
    const FocusTarget& target = order[at].target;
    if (target.group != FocusSearch) return focusElement(target);
    if (focusSearchField()) {
      uiState.focus = target;
      return repaintMainWindow();
    }
  }
}

// The font list is longer than it shows, so its rows step by number rather than through the shown stops.
void arrowFocus(int step) {
  if (uiState.focus.group == FocusFontRow)
    return focusElement({FocusFontRow, std::clamp(uiState.focus.index + step, 0, fontListRows() - 1)});
  FocusOrder order = windowFocusOrder(currentFrame());
  int at = indexOfFocus(order);
  if (at < 0) return;
  for (int i = at + step; i >= 0 && i < int(order.size()); i += step)
    if (inOneArrowRow(order[i].target, uiState.focus)) return focusElement(order[i].target);
}

void closeFontListToBox() {
  settingsPressAction(elsewhereCode);
  focusElement({FocusSettings, fontBoxCode});
}

void settingsKeyAction(int code) {
  settingsPressAction(code);
  // The open list takes the arrows at its first row.
  if (code == fontBoxCode && uiState.fontDrop) focusElement({FocusFontRow, 0});
}

}  // namespace

void actOnFocus(const FocusTarget& target) {
  int i = target.index;
  switch (target.group) {
    case FocusTab:
      tabAction(i);
      break;
    case FocusToolbar:
      toolbarAction(i);
      break;
    case FocusLaunchButton:
      launchPageButtonAction(i);
      break;
    case FocusStopButton:
      stopProcessRow(i);
      break;
    case FocusHeader:
      manageHeaderAction(i);
      break;
    case FocusSearch:
      focusSearchField();
      break;
    case FocusCard:
      cardAction(i);
      break;
    case FocusCardPlay:
      playGame(shownGame(i));
      break;
    case FocusDetail:
      detailAction(i);
      break;
    case FocusDetailField:
      focusElement(target);
      break;
    case FocusSettings:
      settingsKeyAction(i);
      break;
    case FocusFontRow:
      settingsPressAction(fontRowCode + i);
      focusElement({FocusSettings, fontBoxCode});
      break;
    case FocusCredits:
      creditsAction(i);
      break;
    case FocusTitle:
      openKeysPopup();
      break;
  }
}

namespace {

void enterOrSpace(WPARAM key) {
  FocusOrder order = windowFocusOrder(currentFrame());
  if (focusedStop(order))
    actOnFocus(uiState.focus);
  else if (key == VK_RETURN && uiState.page == Launch)
    launchPageButtonAction(LaunchGameButton);
}

void escape() {
  if (uiState.page == Settings && uiState.fontDrop) {
    closeFontListToBox();
  } else if (uiState.page == Settings && uiState.creditsOpen) {
    creditsAction(CreditsBackButton);
  } else if (uiState.detailOpen) {
    closeDetailEditor();
  }
}

// The tab strip is inert under the editor and gives way to the toolbar in selection mode: so are these keys.
void turnPage(int step) {
  if (!uiState.detailOpen && !uiState.selMode) tabAction((uiState.page + step + 3) % 3);
}

// Delete asks about the selected games in selection mode, else about the game of the focused card (or of its
// play button).
void deleteKey() {
  if (uiState.selMode) return deleteSelected();
  FocusOrder order = windowFocusOrder(currentFrame());
  const FocusStop* stop = focusedStop(order);
  if (stop && (stop->target.group == FocusCard || stop->target.group == FocusCardPlay))
    deleteGame(shownGame(stop->target.index));
}

void searchKey() {
  if (uiState.detailOpen) return;
  if (uiState.page != Manage) tabAction(Manage);
  if (focusSearchField()) uiState.focus = {FocusSearch, 0};
}

}  // namespace

FocusOrder windowFocusOrder(const FrameLayout& frame) {
  // In reading order: the page from the top down, then the tab strip (or the toolbar) along the window's bottom.
  FocusOrder order;
  if (uiState.page == Launch) {
    launchColumnFocusOrder(frame, order);
    processPanelFocusOrder(frame, order);
  } else if (uiState.page == Manage) {
    if (uiState.detailOpen)
      detailFocusOrder(frame, order);
    else
      manageFocusOrder(frame, order);
  } else if (uiState.creditsOpen) {
    creditsFocusOrder(frame, order);
  } else {
    settingsFocusOrder(frame, order);
  }
  if (!uiState.detailOpen) tabStripFocusOrder(frame, order);
  titleBarFocusOrder(frame, order);
  return order;
}

const FocusStop* focusedStop(const FocusOrder& order) {
  for (const FocusStop& stop : order)
    if (stop.target == uiState.focus) return &stop;
  return nullptr;
}

bool onKeyDown(WPARAM key) {
  if (uiState.modal) return popupKeyDown(key);
  bool control = keyHeld(VK_CONTROL), shift = keyHeld(VK_SHIFT);
  followFieldFocus();
  switch (key) {
    case VK_TAB:
      if (control)
        turnPage(shift ? -1 : 1);
      else {
        // Tab leaves an open list as a drop-down does: closed, and on to the element after its box.
        if (uiState.fontDrop) closeFontListToBox();
        moveFocus(shift ? -1 : 1);
      }
      break;
    case VK_LEFT:
    case VK_UP:
      arrowFocus(-1);
      break;
    case VK_RIGHT:
    case VK_DOWN:
      arrowFocus(1);
      break;
    case VK_RETURN:
    case VK_SPACE:
      enterOrSpace(key);
      break;
    case VK_ESCAPE:
      escape();
      break;
    case VK_DELETE:
      deleteKey();
      break;
    case 'F':
      if (!control) return false;
      searchKey();
      break;
    case VK_F1:
      openKeysPopup();
      break;
    default:
      return false;
  }
  if (!uiState.focusShown) {
    uiState.focusShown = true;
    repaintMainWindow();
  }
  return true;
}
