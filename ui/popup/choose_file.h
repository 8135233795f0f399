#pragma once
// The system's open-file dialog, shared by the add-game wizard and the game detail editor.
#include <windows.h>

#include <string>

// Shows the dialog; true with the chosen path, false when the user cancels. With images set the first filter
// lists picture files, otherwise programs and shortcuts (a shortcut comes back as itself). Quiet mode shows no
// dialog and chooses nothing. A variable, so that tests can answer in the dialog's place.
using FileChooser = bool (*)(HWND owner, const wchar_t* title, bool images, std::wstring& path);
extern FileChooser chooseFile;

// What the dialog shows, in the interface's language: its title, and its filters as the dialog takes them
// (name and patterns, each ended by a NUL, and a NUL after the last pair).
struct FileDialogTexts {
  std::wstring title, filter;
};
FileDialogTexts fileDialogTexts(const wchar_t* title, bool images);
