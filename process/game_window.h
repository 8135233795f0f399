#pragma once
// A game that is already running: found among the tracked processes, and its window brought to the front instead
// of a second copy being started.
#include <windows.h>

#include <string>

#include "process/process_state.h"

// The tracked process started from this path that still runs (the path compared as Windows compares file names);
// null when none does.
const TrackedProcess* runningTrackedGame(const std::wstring& path);
// Brings the game's window to the front, restored when minimised: the first visible top-level window without an
// owner that belongs to the process or to one it started (a game's own launcher often starts the real one). False
// when it has none yet.
bool bringGameToFront(DWORD pid);
