#include "process/exit_watch.h"

#include "library/library_state.h"
#include "library/playtime_file.h"
#include "process/crash_log.h"
#include "process/crash_reasons.h"
#include "process/play_tracking.h"
#include "process/process_scan.h"
#include "process/process_state.h"

namespace {

void recordAbnormalEnd(const TrackedProcess& ended, DWORD exitCode) {
  processState.crashGameName = ended.gameName;
  if (const wchar_t* reason = crashReasonFor(exitCode)) {
    processState.crashReason = reason;
  } else {
    bool logged = !writeCrashLog(ended.gameName, ended.gameIndex, exitCode).empty();
    processState.crashReason = logged ? unknownCrashReason : unknownCrashReasonNoLog;
  }
}

}  // namespace

ExitWatch watchExits() {
  ExitWatch watch;
  bool counted = false;
  std::vector<TrackedProcess>& tracked = processState.trackedProcesses;
  for (size_t i = 0; i < tracked.size();) {
    // The handle itself says whether the process has ended: a game may end with the code 259 (STILL_ACTIVE),
    // which GetExitCodeProcess also answers for a running one.
    DWORD waited = WaitForSingleObject(tracked[i].process, 0);
    if (waited == WAIT_TIMEOUT) {
      ++i;
      continue;
    }
    // A handle that cannot be waited on would never show an end: it is dropped without a report.
    DWORD exitCode = 0;
    bool codeRead = waited == WAIT_OBJECT_0 && GetExitCodeProcess(tracked[i].process, &exitCode);
    TrackedProcess game = std::move(tracked[i]);
    counted = countTrackedPlay(game) || counted;
    CloseHandle(game.process);
    tracked.erase(tracked.begin() + i);
    watch.ended = true;
    if (codeRead && !game.killedByLauncher && !game.helperProcess && exitCode != 0 && !libraryState.quietMode) {
      recordAbnormalEnd(game, exitCode);
      watch.crashed = true;
    }
  }
  if (counted) savePlayTimes();
  if (watch.ended) scanProcesses();
  return watch;
}
