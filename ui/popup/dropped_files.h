#pragma once
// Files dropped from the shell onto the main window. One file opens the add-game wizard with it; several are
// added at once under the names the wizard would propose, with one save and one toast that counts them, the
// files that are no program and those already listed. A large drop is examined in slices from a timer, so that
// the window keeps answering.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// The paths a WM_DROPFILES carries; the drop is released.
std::vector<std::wstring> droppedPaths(HDROP drop);
// Refused with a toast while a popup or the editor is open. A file already listed (the same file after the
// system's naming of it, a shortcut's target for a shortcut) is not added again.
void addDroppedFiles(const std::vector<std::wstring>& paths);
// Timer 7: the next slice of a large drop, and its progress toast once it has taken a while.
void dropTick();
// True while dropped files wait to be examined and added.
bool droppedFilesWaiting();
