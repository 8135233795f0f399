#pragma once
// The system's folder dialog, for the folder the checklist searches for games.
#include <windows.h>

#include <string>

// Shows the dialog; true with the chosen folder, false when the user cancels. Quiet mode shows no dialog and
// chooses nothing. A variable, so that tests can answer in the dialog's place.
using FolderChooser = bool (*)(HWND owner, const wchar_t* title, std::wstring& folder);
extern FolderChooser chooseFolder;
