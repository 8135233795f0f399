#pragma once
// Files dropped from the shell onto the main window. One file opens the add-game wizard with it; several are
// added at once under the names the wizard would propose, with one toast that counts them and the refused.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// The paths a WM_DROPFILES carries; the drop is released.
std::vector<std::wstring> droppedPaths(HDROP drop);
// Nothing while a popup is open: a drop then is refused.
void addDroppedFiles(const std::vector<std::wstring>& paths);
