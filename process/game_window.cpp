#include "process/game_window.h"

#include <algorithm>
#include <vector>

#include "process/process_tree.h"

namespace {

struct WindowSearch {
  std::vector<DWORD> pids;
  HWND found = nullptr;
};

BOOL CALLBACK considerWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (std::find(search.pids.begin(), search.pids.end(), pid) == search.pids.end()) return TRUE;
  search.found = window;
  return FALSE;
}

}  // namespace

const TrackedProcess* runningTrackedGame(const std::wstring& path) {
  for (const TrackedProcess& tracked : processState.trackedProcesses)
    if (_wcsicmp(tracked.gamePath.c_str(), path.c_str()) == 0 && tracked.process &&
        WaitForSingleObject(tracked.process, 0) == WAIT_TIMEOUT)
      return &tracked;
  return nullptr;
}

bool bringGameToFront(DWORD pid) {
  WindowSearch search;
  search.pids = liveProcessTree(pid);
  if (search.pids.empty()) search.pids.push_back(pid);
  EnumWindows(considerWindow, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return false;
  if (IsIconic(search.found)) ShowWindow(search.found, SW_RESTORE);
  DWORD owner = 0;
  GetWindowThreadProcessId(search.found, &owner);
  // The launcher has the foreground (the player just pressed its button), so it may hand it on.
  AllowSetForegroundWindow(owner);
  SetForegroundWindow(search.found);
  // Without a window manager to raise the activated window (and where the system refuses the foreground), it is
  // at least put on top of the others.
  BringWindowToTop(search.found);
  return true;
}
