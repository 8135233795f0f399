#pragma once
// Starting the launcher (and other programs) as real child processes.
#include <windows.h>

#include <string>

// The folder this test program runs from; the launcher is built beside it.
std::wstring programFolder();
std::wstring launcherPath();

struct ChildProcess {
  HANDLE process = nullptr;
  DWORD pid = 0;
};

// Starts "exe" with the given arguments; process is null when it could not start.
ChildProcess startProgram(const std::wstring& exe, const std::wstring& arguments);
// Waits for the child to end and closes its handle: its exit code, or -1 after the timeout (the child is
// then ended).
long waitForExit(ChildProcess& child, DWORD timeoutMs);
long runProgram(const std::wstring& exe, const std::wstring& arguments, DWORD timeoutMs = 30000);

// The first top-level window of that class owned by the process, waiting up to the timeout.
HWND waitForWindow(DWORD pid, const wchar_t* className, DWORD timeoutMs = 30000);
