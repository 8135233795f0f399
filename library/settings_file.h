#pragma once
// settings.txt: "theme R G B", "lang zh" or "lang en", "font " followed by the chosen family, and the order of
// the shown games, "sort added", "sort name" or "sort played"; then the main window's place, "window maximised
// X Y W H" or "window restored X Y W H", and what it does while a game runs, "while-game keep" or "while-game
// minimise". Versions before a line ignore it, as any line they do not know.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/library_state.h"

// What the bytes of a settings.txt hold. Later lines override earlier ones; a byte order mark at the start of
// any line is ignored; a theme with a value outside 0..255, an empty font name and unknown lines set nothing.
struct SettingsFileContent {
  std::optional<uint32_t> themeColor;  // 0xFFRRGGBB
  std::optional<int> language;         // 0 Chinese, 1 English
  std::wstring fontName;               // empty: none named
  std::optional<GameOrder> gameOrder;
  std::optional<WindowPlace> windowPlace;
  std::optional<WhileGameRuns> whileGameRuns;
  // Each line that set something, as read (without a byte order mark), in file order.
  std::vector<std::wstring> settingLines;
};

SettingsFileContent parseSettingsFile(const std::string& bytes);
// UTF-8 with a byte order mark: the theme, language, font, sort, window (only once a place is known) and
// while-game lines, each ended by LF. The automatic font choice is an empty font name.
std::string settingsFileBytes(const AppSettings& settings);

// The language of a first start: Chinese (0) for a Chinese user language, English (1) for any other.
int firstStartLanguage();

// Reads the settings; without a language line the user's locale decides, without a sort line the list's order. A stored
// font choice is only recorded (fontName, fontIsAuto): the interface switches to it, if the family exists
// (applyStoredFontChoice).
void loadSettings();
// Rewrites settings.txt; false when the file was not written.
bool saveSettings();
