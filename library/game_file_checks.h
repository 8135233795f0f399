#pragma once
// The files of every game checked on a worker thread, so that a long library (13 to 17 us a game under Wine, far
// more on a slow share) never holds up the window. The worker reads only its own copy of the paths; the marks
// (fileMissing) are set on the thread that started the pass, when it takes the results.
#include <windows.h>

// Starts a pass over every game's file, in place of one still running. The worker posts message to window
// whenever results wait to be taken.
void checkGameFilesAside(HWND window, UINT message);
// Sets the marks of the results that have come (on the thread that started the pass); true when a mark changed.
// A result for a game that has since moved in the list is dropped, and the pass is made again once it ends.
bool takeCheckedGameFiles();
// Stops a pass that is running; its results are never taken.
void stopGameFileChecks();
