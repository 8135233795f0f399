#include "library/default_file.h"

#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"

void loadDefaultGame() {
  std::optional<std::wstring> text = readStoredText(defaultFileName);
  if (!text) return;
  if (!text->empty() && text->front() == 0xFEFF) text->erase(0, 1);
  std::vector<std::wstring> lines = splitLines(*text);
  if (lines.size() >= 2 && (lines[0] == L"auto" || lines[0] == L"manual")) {
    libraryState.defaultIsAuto = lines[0] == L"auto";
    libraryState.defaultGame = lines[1];
  } else {
    // The older form holds only the path.
    libraryState.defaultIsAuto = true;
    libraryState.defaultGame = lines[0];
  }
}

bool saveDefaultGame() {
  std::wstring text = std::wstring(libraryState.defaultIsAuto ? L"auto" : L"manual") + L'\n' +
                      libraryState.defaultGame + L'\n';
  return writeStoredFile(defaultFileName, utf8ByteOrderMark + wideToUtf8(text));
}
