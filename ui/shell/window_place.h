#pragma once
// Where the main window opens: the place settings.txt keeps, fitted onto the monitors there are now, and kept
// up to date as the user moves, sizes, maximises and snaps the window. Capture and self-check runs (quiet mode)
// neither take nor keep it. settings.txt keeps the place in logical pixels, so that a start at another density
// opens the window as large on screen as it was.
//
// The launcher maximises its window itself, as a window of its monitor's work area that remembers where it was:
// a window in the system's maximised state is sized by the window manager, and without one (Wine on a bare X
// display) it stays at its restored size on screen while the system lays it out for the whole monitor. The
// system's own maximised state (Windows' snap to the top edge) is followed all the same.
#include <windows.h>

#include "library/library_state.h"

// The stored rectangle moved fully onto the monitor it overlaps most, or onto the primary monitor when it
// overlaps none (the monitor it was on may be gone): at most that monitor's work area, at least the smallest
// size, which wins over a smaller work area.
RECT fitOntoMonitor(const WindowPlace& place, int minWidth, int minHeight);

// A place's rectangle from one density to another.
WindowPlace scaledPlace(const WindowPlace& place, int fromDpi, int toDpi);

// At creation: moves the window to the stored place (whether it is to open maximised is for the caller, which
// shows it), and records where it is, so that opening where it was leaves settings.txt alone.
void takeStoredPlace(HWND window);
// After a change of the window's place, outside a move or size loop (and at its end): saves the new place.
void keepWindowPlace(HWND window);

// Maximised by the launcher or by the system.
bool windowMaximised(HWND window);
void maximiseWindow(HWND window);
// Back to the rectangle the window had before it was maximised.
void restoreWindow(HWND window);
// The title's double-click.
void toggleMaximised(HWND window);
// After a change of the monitors, their work areas or the density: a maximised window covers its work area again.
void refillWorkArea(HWND window);
