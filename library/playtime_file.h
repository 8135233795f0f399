#pragma once
// playtime.txt: one line per game path, path TAB total seconds TAB last-ended local time "YYYY-MM-DD HH:MM".
#include <cstdint>
#include <string>
#include <vector>

#include "library/library_state.h"

// The largest total kept (18 digits, 31 billion years): a sum stays within it, so that it reads back.
constexpr uint64_t maxPlaySeconds = 999999999999999999ull;
// Adds more to a record: the seconds summed (up to maxPlaySeconds), the later end kept.
void addPlayTime(PlayTime& into, const PlayTime& more);

struct PlayTimesFileContent {
  PlayTimes playTimes;  // lines of one path (letter case aside) are added together
  // Lines that are not three such fields (or whose path holds a NUL): kept as they are, so none is lost.
  std::vector<std::wstring> unreadableLines;
};

PlayTimesFileContent parsePlayTimesFile(const std::string& bytes);
// UTF-8 with a byte order mark, one LF-ended line per path in path order, then the unreadable lines; nothing at
// all when there are neither.
std::string playTimesFileBytes(const PlayTimes& playTimes, const std::vector<std::wstring>& unreadableLines);

// "YYYY-MM-DD HH:MM" of a local minute, and back; nothing for a text that is no such time.
std::wstring localMinuteText(int64_t minute);
bool readLocalMinute(const std::wstring& text, int64_t& minute);

// Adds the stored play time to the library's (a file that cannot be read stops its writer until it reads).
void loadPlayTimes();
// Rewrites playtime.txt (reading an unread one first and joining what it holds); false when it was not written.
bool savePlayTimes();
