#pragma once
// The system's open-file dialog, shared by the add-game wizard and the game detail editor.
#include <windows.h>

#include <string>

#include "library/picture.h"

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
// The picture a user picks as a game's icon, made side pixels square; false when the dialog was cancelled or the
// file gave no picture.
bool chooseIconPicture(HWND owner, int side, std::wstring& path, Picture& picture);
