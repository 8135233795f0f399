/*
 * Keeps a single toast in uiState and drives it by its age, the ticks since startTick: raising it
 * sets text, start and timer, and toastTick then repaints, waits on or hides it. The variants for
 * games build their message and hand it to raiseToast, which clears the name range, so they must
 * set nameStart and nameLength after that call.
 */
#include "ui/base/toast.h"

#include <windows.h>

#include <algorithm>

#include "draw/ui_text.h"
#include "library/library_state.h"
#include "ui/base/reduced_motion.h"
#include "ui/base/stored_file_watch.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"

namespace {

constexpr UINT framePeriodMs = 16;
// Captures and self-checks picture the toast at rest, not sliding in.
constexpr DWORD quietHeadStartMs = 900;

}  // namespace

void raiseToast(const std::wstring& text, bool isError) {
  Toast& toast = uiState.toast;
  toast.text = text;
  toast.nameStart = toast.nameLength = 0;
  toast.isError = isError;
  // A quiet toast starts 900 ms old, past the 200 ms slide-in and well before the slide-out at
  // 2200 ms.
  toast.startTick = GetTickCount() - (libraryState.quietMode ? quietHeadStartMs : 0);
  toast.visible = true;
  if (uiState.mainWindow) {
    // A toast that does not move needs no frames: one tick at the end of its life hides it.
    SetTimer(uiState.mainWindow, toastTimer, motionReduced() ? toastLifetimeMs : framePeriodMs, nullptr);
    repaintMainWindow();
  }
}

void holdToast(const std::wstring& text) {
  if (!uiState.toast.visible) {
    raiseToast(text, false);
    return;
  }
  Toast& toast = uiState.toast;
  toast.text = text;
  toast.nameStart = toast.nameLength = 0;
  toast.isError = false;
  toast.startTick = GetTickCount() - toastSlideInMs;
  // The 16 ms frame timer needs no change, as its ticks read the new startTick; the one long wait
  // of reduced motion is counted afresh from now.
  if (motionReduced() && uiState.mainWindow) SetTimer(uiState.mainWindow, toastTimer, toastLifetimeMs, nullptr);
  repaintMainWindow();
}

void raiseGameToast(const std::wstring& name, const wchar_t* suffix, bool isError) {
  raiseToast(name + uiText(suffix), isError);
  uiState.toast.nameLength = name.size();
}

void raiseNamedToast(const wchar_t* pattern, const std::wstring& name) {
  std::wstring message = uiText(pattern);
  size_t at = message.find(L"%s");
  if (at == std::wstring::npos) at = message.size();
  // With %s at 3 in a pattern of 5 characters the tail starts at 5 and is empty. Without a %s the
  // name is appended, and the min keeps substr from throwing for a start past the end.
  raiseToast(message.substr(0, at) + name + message.substr(std::min(at + 2, message.size())), false);
  uiState.toast.nameStart = at;
  uiState.toast.nameLength = name.size();
}

void reportSaveFailure() {
  switch (libraryState.lastSaveFailure) {
    case SaveFailure::InUse: raiseToast(uiText(L"存档文件被占用，稍后自动保存。"), true); break;
    case SaveFailure::ReadOnly: raiseToast(uiText(L"存档文件是只读的，没有保存。"), true); break;
    default: raiseToast(uiText(L"保存失败，存档文件写不进去。"), true); break;
  }
  watchStoredFiles();
}

void hideToast() {
  uiState.toast.visible = false;
  if (uiState.mainWindow) KillTimer(uiState.mainWindow, toastTimer);
  repaintMainWindow();
}

void toastTick() {
  DWORD age = GetTickCount() - uiState.toast.startTick;
  // The test is strict, so a tick at exactly 2440 ms does not hide the toast. The reduced-motion
  // wait therefore adds 1: at an age of 2430 ms the next tick is due in 11 ms.
  if (age > toastLifetimeMs) hideToast();
  else if (motionReduced()) SetTimer(uiState.mainWindow, toastTimer, toastLifetimeMs + 1 - age, nullptr);
  else repaintMainWindow();
}
