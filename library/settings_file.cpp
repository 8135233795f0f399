#include "library/settings_file.h"

#include <windows.h>

#include "library/decimal_text.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"

static bool startsWith(const std::wstring& text, const wchar_t* prefix) {
  return text.compare(0, wcslen(prefix), prefix) == 0;
}

// "theme R G B" with each value in 0..255; anything else leaves the colour as it was.
static void readThemeLine(const std::wstring& line) {
  const wchar_t* cursor = line.c_str() + 6;
  int channels[3];
  for (int& channel : channels)
    if (!readDecimal(cursor, channel) || channel < 0 || channel > 255) return;
  libraryState.themeColor = 0xFF000000u | (uint32_t(channels[0]) << 16) | (uint32_t(channels[1]) << 8) |
                            uint32_t(channels[2]);
}

void loadSettings() {
  bool languageSeen = false;
  std::wstring fontToApply;
  if (std::optional<std::wstring> text = readStoredText(settingsFileName)) {
    for (std::wstring& line : splitLines(*text)) {
      if (!line.empty() && line.front() == 0xFEFF) line.erase(0, 1);
      if (startsWith(line, L"theme ")) {
        readThemeLine(line);
      } else if (line == L"lang en" || line == L"lang zh") {
        libraryState.language = line == L"lang en" ? 1 : 0;
        languageSeen = true;
      } else if (startsWith(line, L"font ") && line.size() > 5) {
        fontToApply = line.substr(5);
      }
    }
  }
  if (!languageSeen) libraryState.language = PRIMARYLANGID(GetUserDefaultLangID()) == LANG_CHINESE ? 0 : 1;
  if (!fontToApply.empty()) libraryHooks.applyFontChoice(false, fontToApply);
}

bool saveSettings() {
  uint32_t colour = libraryState.themeColor;
  std::wstring text = L"theme " + std::to_wstring((colour >> 16) & 0xFF) + L' ' +
                      std::to_wstring((colour >> 8) & 0xFF) + L' ' + std::to_wstring(colour & 0xFF) + L'\n';
  text += libraryState.language != 0 ? L"lang en\n" : L"lang zh\n";
  text += L"font " + (libraryState.fontIsAuto ? std::wstring() : libraryState.fontName) + L'\n';
  return writeStoredFile(settingsFileName, utf8ByteOrderMark + wideToUtf8(text));
}
