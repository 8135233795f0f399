#include "process/play_tracking.h"

#include <windows.h>

#include "library/default_game.h"
#include "library/play_time.h"
#include "library/playtime_file.h"
#include "process/process_state.h"

namespace {

uint64_t fileTimeValue(const FILETIME& time) { return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime; }

// When the process ended as the system recorded it, which the exit watch may see later (a popup was open);
// now for a process still running, or one whose times cannot be read or make no sense (the clock was set back).
uint64_t stretchEnd(const TrackedProcess& game, uint64_t now) {
  FILETIME created, exited, kernel, user;
  if (WaitForSingleObject(game.process, 0) != WAIT_OBJECT_0 ||
      !GetProcessTimes(game.process, &created, &exited, &kernel, &user))
    return now;
  uint64_t end = fileTimeValue(exited);
  return end >= game.launchedAt && end <= now ? end : now;
}

}  // namespace

bool countTrackedPlay(const TrackedProcess& game) {
  uint64_t end = stretchEnd(game, systemTimeNow());
  uint64_t seconds = end > game.launchedAt ? (end - game.launchedAt) / 10000000 : 0;
  return countPlayStretch(game.gamePath, seconds, localMinuteOf(end));
}

void stopTrackingGames() {
  bool counted = false;
  for (TrackedProcess& tracked : processState.trackedProcesses) {
    counted = countTrackedPlay(tracked) || counted;
    CloseHandle(tracked.process);
  }
  processState.trackedProcesses.clear();
  if (counted) savePlayTimes();
}

void followEditedGame(const std::wstring& oldPath, const std::wstring& newPath) {
  if (findGameByPath(oldPath) >= 0) return;
  for (TrackedProcess& tracked : processState.trackedProcesses)
    if (samePath(tracked.gamePath, oldPath)) tracked.gamePath = newPath;
}
