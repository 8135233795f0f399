#include "process/exit_watch.h"

#include "library/library_state.h"
#include "process/crash_log.h"
#include "process/crash_reasons.h"
#include "process/process_scan.h"
#include "process/process_state.h"

namespace {

void reportAbnormalEnd(const TrackedProcess& ended, DWORD exitCode) {
  processState.crashGameName = ended.gameName;
  if (const wchar_t* reason = crashReasonFor(exitCode)) {
    processState.crashReason = reason;
  } else {
    bool logged = !writeCrashLog(ended.gameName, ended.gameIndex, exitCode).empty();
    processState.crashReason = logged ? unknownCrashReason : unknownCrashReasonNoLog;
  }
  processHooks.openCrashNotice();
}

}  // namespace

void watchExits() {
  if (processHooks.popupOpen()) return;
  std::vector<TrackedProcess>& tracked = processState.trackedProcesses;
  bool removed = false;
  for (size_t i = 0; i < tracked.size();) {
    DWORD exitCode = 0;
    // A failed query counts as still running; so does the code STILL_ACTIVE, whatever the process did.
    if (!GetExitCodeProcess(tracked[i].process, &exitCode) || exitCode == STILL_ACTIVE) {
      ++i;
      continue;
    }
    TrackedProcess ended = std::move(tracked[i]);
    CloseHandle(ended.process);
    tracked.erase(tracked.begin() + i);
    removed = true;
    if (!ended.killedByLauncher && exitCode != 0 && !libraryState.quietMode) reportAbnormalEnd(ended, exitCode);
  }
  if (removed) {
    scanProcesses();
    processHooks.repaintLaunchPage();
  }
}
