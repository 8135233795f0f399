#pragma once
// The user's own folders that every start reads from: where the stored files and the picture cache live.
#include <string>

// The roaming or local application-data folder (CSIDL_APPDATA or CSIDL_LOCAL_APPDATA), or empty when the system
// names none.
std::wstring userFolderPath(int csidl);
