#include "ui/base/step_aside.h"

#include <windows.h>

#include "library/library_state.h"
#include "process/process_state.h"
#include "ui/base/ui_state.h"

void stepAsideForGame() {
  // A capture or self-check window is never shown: it has nothing to step aside from.
  HWND window = uiState.mainWindow;
  if (libraryState.quietMode || libraryState.whileGameRuns != WhileGameRuns::Minimise || !window) return;
  if (IsIconic(window)) return;
  ShowWindow(window, SW_MINIMIZE);
  uiState.steppedAside = true;
}

void returnAfterGames() {
  if (!uiState.steppedAside || !processState.trackedProcesses.empty()) return;
  // Restored by the user meanwhile, the window stays where it is.
  uiState.steppedAside = false;
  if (!IsIconic(uiState.mainWindow)) return;
  ShowWindow(uiState.mainWindow, SW_RESTORE);
  SetForegroundWindow(uiState.mainWindow);
}
