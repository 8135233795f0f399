/*
 * Compares what lies under the pointer before and after an action and, when it differs, has the
 * next presses nearby ignored for a short while. The caller takes a pointerScene before acting and
 * hands it to guardPressesAfter afterwards; pressIgnoredAt then reads the guard kept in uiState.
 */
#include "ui/base/press_guard.h"

#include <cstdlib>

#include "library/library_state.h"
#include "process/process_state.h"
#include "ui/base/shown_games.h"
#include "ui/base/ui_state.h"

// A field added to the scene has to be both compared here and filled in pointerScene, or its
// changes go unnoticed.
bool PointerScene::operator==(const PointerScene& other) const {
  return page == other.page && detailOpen == other.detailOpen && creditsOpen == other.creditsOpen &&
         selMode == other.selMode && fontDrop == other.fontDrop && modal == other.modal &&
         detailIndex == other.detailIndex && modalKind == other.modalKind && wizardStep == other.wizardStep &&
         manageScroll == other.manageScroll && procScroll == other.procScroll && fontScroll == other.fontScroll &&
         language == other.language && fontIsAuto == other.fontIsAuto && fontName == other.fontName &&
         shownGames == other.shownGames && processRows == other.processRows &&
         trackedProcesses == other.trackedProcesses;
}

PointerScene pointerScene() {
  PointerScene scene;
  scene.page = uiState.page;
  scene.detailOpen = uiState.detailOpen;
  scene.creditsOpen = uiState.creditsOpen;
  scene.selMode = uiState.selMode;
  scene.fontDrop = uiState.fontDrop;
  scene.modal = uiState.modal;
  scene.detailIndex = uiState.detailIndex;
  scene.modalKind = uiState.modalKind;
  scene.wizardStep = uiState.popup.wizardStep;
  scene.manageScroll = uiState.manageScroll;
  scene.procScroll = uiState.procScroll;
  scene.fontScroll = uiState.fontScroll;
  scene.language = libraryState.language;
  scene.fontIsAuto = libraryState.fontIsAuto;
  scene.fontName = libraryState.fontName;
  // Only the Manage page shows cards; asking elsewhere would build the shown list for nothing.
  if (scene.page == Manage && !scene.detailOpen) scene.shownGames = shownGames();
  // The ending flag is part of the row, so a process that starts to end changes the scene even
  // though its pid stays.
  for (const ProcessRow& row : processState.processRows) scene.processRows.push_back({row.pid, row.ending});
  scene.trackedProcesses = processState.trackedProcesses.size();
  return scene;
}

void guardPressesAfter(const PointerScene& before, POINT screen) {
  if (pointerScene() == before) return;
  // The time runs from the end of the action, so a slow action does not use it up. A newer guard
  // replaces an older one.
  uiState.pressGuard = {true, GetTickCount(), screen};
}

// The system's own measure of a double-click: the second press within its time, inside the rectangle of its
// size centred on the first.
bool pressIgnoredAt(POINT screen) {
  const PressGuard& guard = uiState.pressGuard;
  if (!guard.active) return false;
  // The guard lapses by time alone; nothing here clears active. With a double-click time of 500
  // ms, a press after 300 ms can be ignored, one after 500 ms is not.
  if (GetTickCount() - guard.since >= GetDoubleClickTime()) return false;
  return std::abs(screen.x - guard.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(screen.y - guard.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// Screen coordinates let presses in different windows be compared.
POINT screenPoint(HWND window, int x, int y) {
  POINT at{x, y};
  ClientToScreen(window, &at);
  return at;
}
