/*
 * Each try retries the game list first and the owed writes second, and the timer runs only while
 * something waits: watchStoredFiles starts it, storedFileTick stops it, and settleStoredFiles
 * makes the same tries in a blocking loop of its own.
 */
#include "ui/base/stored_file_watch.h"

#include "library/games_file.h"
#include "library/stored_files.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"

namespace {

constexpr UINT retryPeriodMs = 3000;
constexpr DWORD settlePauseMs = 100;

void retryOnce() {
  size_t joined = retryGameList();
  // The stored games went in front of those added meanwhile: the edited game moved down with them.
  if (joined > 0 && uiState.detailIndex >= 0) uiState.detailIndex += int(joined);
  retryOwedWrites();
  if (joined > 0) contentChanged();
}

}  // namespace

void watchStoredFiles() {
  if (storedFilesWaiting() && uiState.mainWindow)
    SetTimer(uiState.mainWindow, storedFileTimer, retryPeriodMs, nullptr);
}

void storedFileTick() {
  retryOnce();
  if (!storedFilesWaiting() && uiState.mainWindow) KillTimer(uiState.mainWindow, storedFileTimer);
}

void settleStoredFiles(DWORD timeoutMs) {
  // The unsigned tick difference stays right when GetTickCount wraps, and a timeout of 0 still
  // gets one try, since the test comes after it.
  for (DWORD start = GetTickCount();;) {
    retryOnce();
    if (!storedFilesWaiting() || GetTickCount() - start >= timeoutMs) return;
    Sleep(settlePauseMs);
  }
}
