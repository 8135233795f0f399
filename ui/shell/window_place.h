#pragma once
// Where the main window opens: the place settings.txt keeps, fitted onto the monitors there are now, and kept
// up to date as the user moves, sizes, maximises and snaps the window. Capture and self-check runs (quiet mode)
// neither take nor keep it.
#include <windows.h>

#include "library/library_state.h"

// The stored rectangle moved fully onto the monitor it overlaps most, or onto the primary monitor when it
// overlaps none (the monitor it was on may be gone): at most that monitor's work area, at least the smallest
// size, which wins over a smaller work area.
RECT fitOntoMonitor(const WindowPlace& place, int minWidth, int minHeight);

// At creation: moves the window to the stored place (whether it is to open maximised is for the caller, which
// shows it), and records where it is, so that opening where it was leaves settings.txt alone.
void takeStoredPlace(HWND window);
// After a change of the window's place, outside a move or size loop (and at its end): saves the new place.
void keepWindowPlace(HWND window);
