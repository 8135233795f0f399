#pragma once
// A game file the user names in the add-game wizard or the detail editor, checked as it will be stored: the
// path in the form the system reports, a shortcut replaced by what it starts, and only programs accepted.
#include <string>

#include "ui/base/ui_state.h"

struct GameFileChoice {
  FileProblem problem = FileProblem::Missing;
  std::wstring path;  // what the game stores: the full path, a shortcut's target for a shortcut
  std::wstring args;  // a shortcut's arguments; empty for anything else
  std::wstring name;  // the name to propose: the shortcut's own file name, else the one made from the path
  bool shortcut = false;
};

// True for the files Windows starts as programs: .exe, .com, .bat and .cmd, in any letter case.
bool isProgramPath(const std::wstring& path);
// True for a shell shortcut (.lnk).
bool isShortcutPath(const std::wstring& path);

// The typed, browsed or chosen text checked: a missing file (or a folder), a file that is no program (after a
// shortcut is resolved), or a game file to store.
GameFileChoice examineGameFile(const std::wstring& text);
// The quick check made while the user types, which opens no shortcut: missing, no program, or fine.
FileProblem quickFileProblem(const std::wstring& text);

// The error line for a problem, in the interface's language.
const wchar_t* fileProblemText(FileProblem problem);
