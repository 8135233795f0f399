#pragma once
// default.txt: the mode word "auto" or "manual", LF, the default game's path, LF.
#include <string>

struct DefaultFileContent {
  bool isAuto = true;
  std::wstring game;
};

// A first line "auto" or "manual" followed by a second line is the mode and the path; anything else is the
// older form, whose first line is the path in automatic mode.
DefaultFileContent parseDefaultFile(const std::string& bytes);
// UTF-8 with a byte order mark: the mode word, LF, the path, LF.
std::string defaultFileBytes(bool isAuto, const std::wstring& game);

// Reads default.txt into the library; a missing file changes nothing, nor does one that cannot be read (which
// stops its writer).
void loadDefaultGame();
// Rewrites default.txt; false when the file was not written.
bool saveDefaultGame();
