#pragma once
// System libraries are loaded from the system folder only. A program that users download runs from a folder of
// downloads, where another program may have left a DLL named like a system one: neither the program's folder nor
// the working folder is ever searched.
#include <windows.h>

// First thing at start-up: every later library search, the system's own for the libraries it loads for the
// program included, leaves out the program's folder and the working folder (where the system can do that:
// Windows 8, and Windows 7 with its update KB2533623).
void restrictLibrarySearch();
// Loads a system library by its file name from the system folder; null when it cannot be loaded.
HMODULE loadSystemLibrary(const wchar_t* name);
