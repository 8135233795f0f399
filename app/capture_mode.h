#pragma once
// "--capture": renders one chosen state of the main window into a PNG file, with a metadata file beside it and,
// with "--dbg", a dump of the interface state. Runs straight through, without a message loop: everything it
// triggers is handled by direct sends and repaints. Saves nothing of the user's data.
#include "app/command_line.h"

// Runs after the main window exists (off screen) and ends by destroying it.
void runCapture(const StartupOptions& options);
