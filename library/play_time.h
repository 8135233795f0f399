#pragma once
// Play time kept per game path: the clock it is counted by, and how it follows the library's changes. Functions
// that save return false when playtime.txt could not be written (lastSaveFailure says why).
#include <cstdint>
#include <string>

#include "library/library_state.h"

// The system time now, in FILETIME units (UTC).
uint64_t systemTimeNow();
// That time as local time, in whole minutes since 1601 (the unit of PlayTime::lastEnded).
int64_t localMinuteOf(uint64_t systemTime);
int64_t localMinuteNow();

// The play time of the game on this path; nothing played for a path not recorded.
PlayTime playTimeOf(const std::wstring& path);

// Counts a stretch of play that ended at that minute, without saving. Nothing is counted for a path no listed game
// has (the game was deleted, or its path edited, while it ran); false then. While games.txt is unread any path
// counts, and nothing is dropped.
bool countPlayStretch(const std::wstring& path, uint64_t seconds, int64_t endedMinute);

// After an edit changed a game's path from one to the other: the play time of the old path goes with it, unless a
// listed game still has the old path. Saves when something moved.
bool followEditedPath(const std::wstring& oldPath, const std::wstring& newPath);
// After games were deleted: the play time of each path no listed game has any more goes. Saves when some went.
bool dropUnlistedPlayTimes();
