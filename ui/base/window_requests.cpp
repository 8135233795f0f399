/*
 * Turns requests into timers, messages and invalidation on the window held in uiState, and the
 * repaint and timer requests do nothing while there is none. contentChanged leaves a flag that
 * takeContentChange reads and clears, so several changes before one look are answered together.
 */
#include "ui/base/window_requests.h"

#include "library/game_file_checks.h"
#include "library/game_library.h"
#include "ui/base/ui_state.h"

namespace {

constexpr UINT processWatchPeriodMs = 800;

}  // namespace

void repaintMainWindow() {
  if (uiState.mainWindow) InvalidateRect(uiState.mainWindow, nullptr, FALSE);
}

void contentChanged() {
  uiState.contentChanged = true;
  repaintMainWindow();
}

bool takeContentChange() {
  bool waiting = uiState.contentChanged;
  uiState.contentChanged = false;
  return waiting;
}

void resumeProcessWatch() {
  // Setting a timer id that is already running replaces it, so a repeated call restarts the 800 ms
  // wait and adds no second timer.
  if (uiState.mainWindow) SetTimer(uiState.mainWindow, processWatchTimer, processWatchPeriodMs, nullptr);
}

void pauseProcessWatch() {
  if (uiState.mainWindow) KillTimer(uiState.mainWindow, processWatchTimer);
}

void recheckGameFiles() {
  if (uiState.mainWindow && !libraryState.quietMode)
    checkGameFilesAside(uiState.mainWindow, gameFilesCheckedMessage);
  else if (checkGameFiles())
    repaintMainWindow();
}

void takeGameFileMarks() {
  if (takeCheckedGameFiles()) repaintMainWindow();
}
