/*
 * Converts default.txt to and from the default game's path and mode in libraryState. Parsing and
 * formatting work on bytes alone; loadDefaultGame and saveDefaultGame add the file access.
 */
#include "library/default_file.h"

#include <vector>

#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"

DefaultFileContent parseDefaultFile(const std::string& bytes) {
  std::vector<std::wstring> lines = splitLines(decodeStoredText(bytes));
  DefaultFileContent content;
  // The mode word counts only with a second line after it, so a single line reading "auto" is
  // taken as a path. In that older form isAuto keeps its initial true.
  if (lines.size() >= 2 && (lines[0] == L"auto" || lines[0] == L"manual")) {
    content.isAuto = lines[0] == L"auto";
    content.game = lines[1];
  } else {
    content.game = lines[0];
  }
  return content;
}

std::string defaultFileBytes(bool isAuto, const std::wstring& game) {
  std::wstring text = std::wstring(isAuto ? L"auto" : L"manual") + L'\n' + game + L'\n';
  return utf8ByteOrderMark + wideToUtf8(text);
}

void loadDefaultGame() {
  std::string bytes;
  if (readStoredFile(defaultFileName, bytes) != ReadOutcome::Read) return;
  DefaultFileContent content = parseDefaultFile(bytes);
  libraryState.defaultIsAuto = content.isAuto;
  libraryState.defaultGame = std::move(content.game);
}

bool saveDefaultGame() {
  return writeStoredFile(defaultFileName, defaultFileBytes(libraryState.defaultIsAuto, libraryState.defaultGame));
}
