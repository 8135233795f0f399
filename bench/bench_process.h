#pragma once
// Other programs measured from the outside, as a user meets them: when their window first shows its colour,
// their peak memory, and the processor time they use.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The folder the benchmarks run from; the launcher and the floor programs are built beside them.
std::wstring benchFolder();

// A program as the benchmarks start it, known by the class of its window.
struct Program {
  std::wstring exe, arguments;
  const wchar_t* windowClass;
};

// The launcher with the stored profile, and the minimal window program beside it (with "--poll" it walks the
// processes every 800 ms, as the launcher's process watch does).
Program launcherProgram();
Program minimalWindowProgram(const wchar_t* arguments = L"");

PROCESS_INFORMATION startProgram(const std::wstring& exe, const std::wstring& arguments);
// Starts the program and waits for its window's first paint in the title-bar green; the milliseconds that took
// (-1 after 20 s).
double startPainted(const Program& program, PROCESS_INFORMATION& started);
// Milliseconds from startedAtUs (nowMicroseconds) until the window of that class shows the colour at that client
// point on the screen; -1 after 20 s.
double msUntilShown(const wchar_t* windowClass, POINT at, COLORREF color, double startedAtUs);
// The colour the window of that class shows on the screen at that client point.
COLORREF shownColor(const wchar_t* windowClass, POINT at);
// Ends the program and closes the handles. It is ended rather than asked to close: under Wine without a window
// manager a closing window waits about 2 s, and nothing of what is measured happens at the close.
void endProgram(PROCESS_INFORMATION& program);

size_t peakWorkingSetKiB(HANDLE process);
// Kernel plus user time of the process in microseconds, read from the system's process list (Wine's
// GetProcessTimes reports next to nothing for other processes).
double processorTimeUs(DWORD pid);
// Waits until the program has done what its start set off (pictures made, files checked, the opening and any
// toasts over): at least 3 s, then until it has used under 20 ms of processor time in 2 s, at most 90 s.
void waitUntilSettled(DWORD pid);

// Clicks at these client points of the program's window, a moment apart, as a user clicks.
void clickAt(const Program& program, const std::vector<POINT>& clicks);
// One start of the launcher on the stored profile that is not measured: clicked at these points, settled, then
// closed, so that it writes its picture cache on the way out. The starts measured after it find every picture they
// show made, as each start of a user's after the first does, and none writes the cache while it is measured.
void warmPictureCache(const std::vector<POINT>& clicks = {});
