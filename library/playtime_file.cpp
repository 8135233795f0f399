/*
 * Converts play-time records to and from the text of playtime.txt and joins that text with the
 * records in memory. Loading and saving share one join, which adds rather than replaces, so play
 * counted before the file could be read is kept. Lines that do not parse travel along as text and
 * are written back after the records.
 */
#include "library/playtime_file.h"

#include <windows.h>

#include <algorithm>

#include "library/stored_files.h"
#include "library/text_convert.h"
#include "library/text_format.h"

namespace {

constexpr int64_t fileTimeUnitsPerMinute = 600000000;

// Decimal digits only, no more than the largest total has.
bool readSeconds(const std::wstring& text, uint64_t& seconds) {
  // 18 digits fit in 64 bits, so the sum below cannot overflow.
  if (text.empty() || text.size() > 18) return false;
  seconds = 0;
  for (wchar_t c : text) {
    if (c < L'0' || c > L'9') return false;
    seconds = seconds * 10 + uint64_t(c - L'0');
  }
  return true;
}

bool parseLine(const std::wstring& line, std::wstring& path, PlayTime& played) {
  // Without a tab, firstTab + 1 wraps to 0 and the second search finds none either; the next line
  // refuses both cases.
  size_t firstTab = line.find(L'\t'), secondTab = line.find(L'\t', firstTab + 1);
  if (firstTab == 0 || firstTab == std::wstring::npos || secondTab == std::wstring::npos) return false;
  if (line.find(L'\t', secondTab + 1) != std::wstring::npos) return false;
  path = line.substr(0, firstTab);
  // PathOrder compares only up to a NUL, so two paths that differ after one would share a record.
  return path.find(L'\0') == std::wstring::npos &&
         readSeconds(line.substr(firstTab + 1, secondTab - firstTab - 1), played.seconds) &&
         readLocalMinute(line.substr(secondTab + 1), played.lastEnded);
}

}  // namespace

std::wstring localMinuteText(int64_t minute) {
  uint64_t units = uint64_t(minute) * fileTimeUnitsPerMinute;
  FILETIME time{DWORD(units), DWORD(units >> 32)};
  SYSTEMTIME local{};
  // Minute 0 stands for never played and gives an empty text, as does a time the system cannot
  // convert.
  if (minute <= 0 || !FileTimeToSystemTime(&time, &local)) return std::wstring();
  return formatText(L"%04u-%02u-%02u %02u:%02u", local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute);
}

bool readLocalMinute(const std::wstring& text, int64_t& minute) {
  static const wchar_t pattern[] = L"0000-00-00 00:00";
  if (text.size() != 16) return false;
  // A 0 in the pattern stands for any digit, and the other characters must match exactly. The
  // digit arithmetic below relies on this check.
  for (size_t i = 0; i < text.size(); ++i)
    if (pattern[i] == L'0' ? !(text[i] >= L'0' && text[i] <= L'9') : text[i] != pattern[i]) return false;
  auto number = [&text](size_t at, size_t digits) {
    WORD value = 0;
    for (size_t i = at; i < at + digits; ++i) value = WORD(value * 10 + (text[i] - L'0'));
    return value;
  };
  SYSTEMTIME local{};
  local.wYear = number(0, 4);
  local.wMonth = number(5, 2);
  local.wDay = number(8, 2);
  local.wHour = number(11, 2);
  local.wMinute = number(14, 2);
  // The system checks the calendar: no 2023-02-30, no 24:00.
  FILETIME time;
  if (local.wYear < 1601 || !SystemTimeToFileTime(&local, &time)) return false;
  minute = int64_t(((uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime) / fileTimeUnitsPerMinute);
  // 1601-01-01 00:00 is minute 0, which means never played, so the first time accepted is 00:01 of
  // that day.
  return minute > 0;
}

void addPlayTime(PlayTime& into, const PlayTime& more) {
  // The addend is capped before the sum, so with a total already within the limit the addition
  // cannot wrap: the limit plus 5 stays the limit.
  into.seconds = std::min(into.seconds + std::min(more.seconds, maxPlaySeconds), maxPlaySeconds);
  into.lastEnded = std::max(into.lastEnded, more.lastEnded);
}

PlayTimesFileContent parsePlayTimesFile(const std::string& bytes) {
  PlayTimesFileContent content;
  for (std::wstring& line : splitLines(decodeStoredText(bytes))) {
    if (line.empty()) continue;
    std::wstring path;
    PlayTime played;
    // Lines for one path in different letter case reach the same record, so 60 and 30 seconds
    // become 90.
    if (parseLine(line, path, played))
      addPlayTime(content.playTimes[path], played);
    else
      content.unreadableLines.push_back(std::move(line));
  }
  return content;
}

std::string playTimesFileBytes(const PlayTimes& playTimes, const std::vector<std::wstring>& unreadableLines) {
  if (playTimes.empty() && unreadableLines.empty()) return std::string();
  std::wstring text;
  for (const auto& [path, played] : playTimes)
    text += path + L'\t' + std::to_wstring(played.seconds) + L'\t' + localMinuteText(played.lastEnded) + L'\n';
  for (const std::wstring& line : unreadableLines) text += line + L'\n';
  return utf8ByteOrderMark + wideToUtf8(text);
}

namespace {

// Must run once per successful read: joining the same bytes again would double their seconds and
// repeat their unreadable lines.
void joinPlayTimes(const std::string& bytes) {
  PlayTimesFileContent content = parsePlayTimesFile(bytes);
  for (const auto& [path, played] : content.playTimes) addPlayTime(libraryState.playTimes[path], played);
  std::vector<std::wstring>& unreadable = libraryState.unreadablePlayTimeLines;
  unreadable.insert(unreadable.end(), content.unreadableLines.begin(), content.unreadableLines.end());
}

}  // namespace

void loadPlayTimes() {
  std::string bytes;
  // A file that was not read adds nothing, and the records already in memory stay.
  if (readStoredFile(playtimeFileName, bytes) == ReadOutcome::Read) joinPlayTimes(bytes);
}

bool savePlayTimes() {
  // Play counted while the file could not be read is added to what it holds, once it can be.
  std::string bytes;
  // The join has to come before the bytes are made, or the write would replace stored play time
  // that was never seen.
  if (storedFileUnread(playtimeFileName) && rereadStoredFile(playtimeFileName, bytes) == ReadOutcome::Read)
    joinPlayTimes(bytes);
  return writeStoredFile(playtimeFileName,
                         playTimesFileBytes(libraryState.playTimes, libraryState.unreadablePlayTimeLines));
}
