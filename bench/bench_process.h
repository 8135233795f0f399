#pragma once
// Other programs measured from the outside, as a user meets them: when their window first shows its colour,
// their peak memory, and the processor time they use.
#include <windows.h>

#include <cstdint>
#include <string>

// The folder the benchmarks run from; the launcher and the floor programs are built beside them.
std::wstring benchFolder();

PROCESS_INFORMATION startProgram(const std::wstring& exe, const std::wstring& arguments);
// Asks the program's window to close, waits for the end, and closes the handles.
void closeProgram(PROCESS_INFORMATION& program, const wchar_t* windowClass);

// Milliseconds from startedAtUs (nowMicroseconds) until the window of that class shows the colour 10 pixels
// into its client area on the screen; -1 after 20 s.
double msUntilPainted(const wchar_t* windowClass, COLORREF colour, double startedAtUs);
size_t peakWorkingSetKiB(HANDLE process);
// Kernel plus user time of the process in microseconds, read from the system's process list (Wine's
// GetProcessTimes reports next to nothing for other processes).
double processorTimeUs(DWORD pid);
