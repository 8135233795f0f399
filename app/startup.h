#pragma once
// The program from entry to exit: start-up in its fixed order, the mode the command line selects,
// the message loop and the shutdown.
#include <windows.h>

int runLauncher(HINSTANCE instance);

// Start-up's drawing resources: the embedded faces registered and the Latin and CJK families chosen, and the
// four embedded pictures loaded.
void chooseStartupFonts();
// The main window's class and the popups' class; false when either could not be registered.
bool registerWindowClasses();

// Connects the lower layers' hooks to the code above them: scaled copies of a picture go with it.
void installLayerHooks();
