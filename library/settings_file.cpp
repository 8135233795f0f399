/*
 * Turns the bytes of the settings file into fields of libraryState and back into text. On loading,
 * parseSettingsFile collects what the lines set, and loadSettings then puts defaults in the gaps,
 * except that a missing theme colour leaves the present one. Saving builds the whole text anew
 * from libraryState, so a line the parser does not know is gone after the next successful write.
 * Reader and writer share the sort, window and while-game words, which keeps the two directions in
 * step.
 */
#include "library/settings_file.h"

#include <windows.h>

#include "library/decimal_text.h"
#include "library/stored_files.h"
#include "library/text_convert.h"

static bool startsWith(const wchar_t* text, const wchar_t* prefix) {
  return wcsncmp(text, prefix, wcslen(prefix)) == 0;
}

// "theme R G B" with each value in 0..255; anything else is no colour.
static std::optional<uint32_t> readThemeLine(const std::wstring& line) {
  // Skips the six characters of "theme ", which the caller has already matched.
  const wchar_t* cursor = line.c_str() + 6;
  int channels[3];
  for (int& channel : channels)
    if (!readDecimal(cursor, channel) || channel < 0 || channel > 255) return std::nullopt;
  // The top byte is opaque alpha, which the file does not store: "theme 255 128 0" gives
  // 0xFFFF8000.
  return 0xFF000000u | (uint32_t(channels[0]) << 16) | (uint32_t(channels[1]) << 8) | uint32_t(channels[2]);
}

namespace {

struct OrderWord {
  GameOrder order;
  const wchar_t* line;
};
// Searched by text on reading and by value on writing. The first entry is also what sortLine falls
// back to, so an order without an entry here would be saved as "sort added".
constexpr OrderWord orderWords[] = {
    {GameOrder::Added, L"sort added"}, {GameOrder::Name, L"sort name"}, {GameOrder::Played, L"sort played"}};

std::optional<GameOrder> readSortLine(const std::wstring& line) {
  // The whole line has to match: a trailing space is enough to make it set nothing.
  for (const OrderWord& word : orderWords)
    if (line == word.line) return word.order;
  return std::nullopt;
}

const wchar_t* sortLine(GameOrder order) {
  for (const OrderWord& word : orderWords)
    if (word.order == order) return word.line;
  return orderWords[0].line;
}

constexpr wchar_t maximisedWord[] = L"maximised", restoredWord[] = L"restored";

// "window maximised X Y W H" or "window restored X Y W H": the restored rectangle, which may lie on a monitor
// that is gone by the next start; a width or height below 1 is no place.
std::optional<WindowPlace> readWindowLine(const std::wstring& line) {
  WindowPlace place;
  // Seven characters are "window "; the caller has checked them.
  const wchar_t* cursor = line.c_str() + 7;
  if (startsWith(cursor, maximisedWord)) {
    place.maximised = true;
    cursor += wcslen(maximisedWord);
  } else if (startsWith(cursor, restoredWord)) {
    cursor += wcslen(restoredWord);
  } else {
    return std::nullopt;
  }
  for (int* value : {&place.x, &place.y, &place.width, &place.height})
    if (!readDecimal(cursor, *value)) return std::nullopt;
  // Only the size is checked here; x and y pass as they were read.
  if (place.width < 1 || place.height < 1) return std::nullopt;
  return place;
}

std::wstring windowLine(const WindowPlace& place) {
  std::wstring line = L"window ";
  line += place.maximised ? maximisedWord : restoredWord;
  // A restored window at 10, 20 of 800 by 600 becomes "window restored 10 20 800 600".
  for (int value : {place.x, place.y, place.width, place.height}) line += L' ' + std::to_wstring(value);
  return line + L'\n';
}

constexpr wchar_t keepWindowLine[] = L"while-game keep", minimiseLine[] = L"while-game minimise";

}  // namespace

SettingsFileContent parseSettingsFile(const std::string& bytes) {
  SettingsFileContent content;
  for (std::wstring& line : splitLines(decodeStoredText(bytes))) {
    // Decoding strips a mark only at the start of the file; one left before a later line would
    // keep its keyword from matching.
    if (!line.empty() && line.front() == 0xFEFF) line.erase(0, 1);
    bool used = false;
    if (startsWith(line.c_str(), L"theme ")) {
      // A theme line that fails to parse ends here without touching the colour, so a valid one
      // further up still counts.
      if (std::optional<uint32_t> color = readThemeLine(line)) {
        content.themeColor = color;
        used = true;
      }
    } else if (line == L"lang en" || line == L"lang zh") {
      content.language = line == L"lang en" ? 1 : 0;
      used = true;
    } else if (startsWith(line.c_str(), L"font ") && line.size() > 5) {
      // "font " alone is five characters long and fails the size test above, so it does not clear
      // a name set by an earlier line.
      content.fontName = line.substr(5);
      used = true;
    } else if (std::optional<GameOrder> order = readSortLine(line)) {
      content.gameOrder = order;
      used = true;
    } else if (startsWith(line.c_str(), L"window ")) {
      if (std::optional<WindowPlace> place = readWindowLine(line)) {
        content.windowPlace = place;
        used = true;
      }
    } else if (line == keepWindowLine || line == minimiseLine) {
      content.whileGameRuns = line == minimiseLine ? WhileGameRuns::Minimise : WhileGameRuns::KeepWindow;
      used = true;
    }
    // The line is moved out last, after its values have been copied into content.
    if (used) content.settingLines.push_back(std::move(line));
  }
  return content;
}

std::string settingsFileBytes(const AppSettings& settings) {
  uint32_t color = settings.themeColor;
  std::wstring text = L"theme " + std::to_wstring((color >> 16) & 0xFF) + L' ' +
                      std::to_wstring((color >> 8) & 0xFF) + L' ' + std::to_wstring(color & 0xFF) + L'\n';
  text += settings.language != 0 ? L"lang en\n" : L"lang zh\n";
  // For the automatic choice nothing follows "font ", which loads again as an empty name and so as
  // automatic, even if settings.fontName holds a family.
  text += L"font " + (settings.fontIsAuto ? std::wstring() : settings.fontName) + L'\n';
  text += sortLine(settings.gameOrder) + std::wstring(L"\n");
  if (settings.windowPlace) text += windowLine(*settings.windowPlace);
  text += settings.whileGameRuns == WhileGameRuns::Minimise ? minimiseLine : keepWindowLine;
  text += L'\n';
  return utf8ByteOrderMark + wideToUtf8(text);
}

int firstStartLanguage() {
  // The primary language leaves out the region, so Simplified and Traditional Chinese both give 0.
  return PRIMARYLANGID(GetUserDefaultLangID()) == LANG_CHINESE ? 0 : 1;
}

void loadSettings() {
  std::string bytes;
  SettingsFileContent content;
  // A missing or unreadable file leaves content empty and the defaults apply. For an unreadable
  // one readStoredFile also records the name, which makes writeStoredFile refuse, so these
  // defaults do not replace the user's file.
  if (readStoredFile(settingsFileName, bytes) == ReadOutcome::Read) content = parseSettingsFile(bytes);
  if (content.themeColor) libraryState.themeColor = *content.themeColor;
  if (content.language) libraryState.language = *content.language;
  else libraryState.language = firstStartLanguage();
  libraryState.fontName = content.fontName;
  libraryState.fontIsAuto = content.fontName.empty();
  libraryState.gameOrder = content.gameOrder.value_or(GameOrder::Added);
  // Without a window line this becomes empty, and saving then leaves the line out too.
  libraryState.windowPlace = content.windowPlace;
  libraryState.whileGameRuns = content.whileGameRuns.value_or(WhileGameRuns::KeepWindow);
}

// Also true in quiet mode, where nothing is written.
bool saveSettings() { return writeStoredFile(settingsFileName, settingsFileBytes(libraryState)); }
