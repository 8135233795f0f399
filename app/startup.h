#pragma once
// The program from entry to exit: start-up in its fixed order, the mode the command line selects,
// the message loop and the shutdown.
#include <windows.h>

int runLauncher(HINSTANCE instance);
