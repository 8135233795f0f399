/*
 * Keeps the play-time records in step with the game list. A stretch is added in memory only, while
 * moving or dropping records also saves them. Paths are matched without regard to letter case
 * throughout, and while games.txt is unread a path missing from the list is no proof that its game
 * is gone.
 */
#include "library/play_time.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "library/default_game.h"
#include "library/playtime_file.h"
#include "library/stored_files.h"

uint64_t systemTimeNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return (uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// When a conversion fails the UTC time is used as it is, so a minute always results.
int64_t localMinuteOf(uint64_t systemTime) {
  FILETIME utc{DWORD(systemTime), DWORD(systemTime >> 32)}, local;
  SYSTEMTIME utcParts, localParts;
  // The time zone's rules for that date, summer time included, not just today's offset.
  if (!FileTimeToSystemTime(&utc, &utcParts) || !SystemTimeToTzSpecificLocalTime(nullptr, &utcParts, &localParts) ||
      !SystemTimeToFileTime(&localParts, &local))
    local = utc;
  // A minute has 600000000 units of 100 ns; the division drops the seconds.
  return int64_t(((uint64_t(local.dwHighDateTime) << 32) | local.dwLowDateTime) / 600000000);
}

int64_t localMinuteNow() { return localMinuteOf(systemTimeNow()); }

PlayTime playTimeOf(const std::wstring& path) {
  // Uses find, because operator[] would add an empty record for every path asked about.
  auto found = libraryState.playTimes.find(path);
  return found == libraryState.playTimes.end() ? PlayTime() : found->second;
}

bool countPlayStretch(const std::wstring& path, uint64_t seconds, int64_t endedMinute) {
  // While games.txt is unread the list is not the user's whole list: the game may be among those not read yet.
  if (!storedFileUnread(gamesFileName) && findGameByPath(path) < 0) return false;
  addPlayTime(libraryState.playTimes[path], PlayTime{seconds, endedMinute});
  return true;
}

// Call it after the list holds the new path; before that, the old one is still found and nothing
// moves.
bool followEditedPath(const std::wstring& oldPath, const std::wstring& newPath) {
  auto& playTimes = libraryState.playTimes;
  auto old = playTimes.find(oldPath);
  if (old == playTimes.end() || samePath(oldPath, newPath) || findGameByPath(oldPath) >= 0) return true;
  // Copied before the erase frees the record. A record already on the new path is added to, not
  // replaced.
  PlayTime played = old->second;
  playTimes.erase(old);
  addPlayTime(playTimes[newPath], played);
  return savePlayTimes();
}

bool dropUnlistedPlayTimes() {
  if (storedFileUnread(gamesFileName)) return true;
  std::set<std::wstring, PathOrder> listed;
  for (const GameEntry& game : libraryState.games) listed.insert(game.path);
  auto& playTimes = libraryState.playTimes;
  size_t before = playTimes.size();
  for (auto it = playTimes.begin(); it != playTimes.end();)
    it = listed.count(it->first) ? std::next(it) : playTimes.erase(it);
  return playTimes.size() == before || savePlayTimes();
}
