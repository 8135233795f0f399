#pragma once
// "--flowtest": drives the add-game wizard, a launch, the process scan and the stop of a process tree, the
// Launch page's buttons on an empty library and the crash log, in the real window, and writes one finding per
// line to a report file. Saves nothing of the user's data.
#include <string>

// Runs after the main window exists (off screen) and ends by destroying it.
void runFlowSelfCheck(const std::wstring& reportPath);
