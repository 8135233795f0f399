#include "app/message_loop.h"

#include <algorithm>
#include <vector>

#include "app/app_state.h"
#include "ui/base/window_requests.h"
#include "ui/shell/element_events.h"
#include "ui/shell/main_window.h"

namespace {

// While the system cannot wait on all tracked games at once (a wait takes at most 63 handles besides the
// message queue), the rest are looked at this often.
constexpr DWORD overflowCheckMs = 500;

// The handles of the tracked games. None while a popup is open: the exit watch waits then, and an ended game's
// handle, signalled for good, would wake the loop for nothing again and again.
std::vector<HANDLE> gamesToWaitFor() {
  std::vector<HANDLE> handles;
  if (app.modal) return handles;
  for (const TrackedProcess& tracked : app.trackedProcesses) handles.push_back(tracked.process);
  return handles;
}

}  // namespace

bool handleNextEvents(DWORD timeoutMs) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  announceElementChanges();
  std::vector<HANDLE> games = gamesToWaitFor();
  DWORD count = DWORD(std::min<size_t>(games.size(), MAXIMUM_WAIT_OBJECTS - 1));
  bool overflow = games.size() > count;
  DWORD woke = MsgWaitForMultipleObjectsEx(count, games.data(), overflow ? std::min(timeoutMs, overflowCheckMs) : timeoutMs,
                                           QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  if (woke < WAIT_OBJECT_0 + count || (overflow && woke == WAIT_TIMEOUT)) answerGameExits();
  return true;
}

void runMessageLoop() {
  while (handleNextEvents(INFINITE)) {
  }
}
