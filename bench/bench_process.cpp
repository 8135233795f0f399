/*
 * Runs programs as separate processes and observes them through screen pixels, the system's
 * process list and posted messages. A start hands its process handles to the caller, who keeps
 * them until endProgram closes them. Windows are found by class name alone, so a second running
 * copy of the same program could be mistaken for the one being measured.
 */
#include "bench/bench_process.h"

#include <psapi.h>

#include <cstdio>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/process_walk.h"
#include "resources/window_classes.h"

namespace {

const COLORREF titleGreen = RGB(0x29, 0x8C, 0x4A);

constexpr POINT titlePoint{10, 10};

}  // namespace

std::wstring benchFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L'\\'));
}

Program launcherProgram() { return {benchFolder() + L"\\ZanfuGameLauncher.exe", L"", mainWindowClass}; }

Program minimalWindowProgram(const wchar_t* arguments) {
  return {benchFolder() + L"\\zgl_minimal_window.exe", arguments, L"ZglMinimalWindow"};
}

PROCESS_INFORMATION startProgram(const std::wstring& exe, const std::wstring& arguments) {
  // The quotes keep a path with spaces in one piece. CreateProcessW may write into the command
  // line, so it gets this string's own buffer. If the start fails, the returned structure stays
  // zeroed, which endProgram accepts.
  std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started);
  return started;
}

double startPainted(const Program& program, PROCESS_INFORMATION& started) {
  // The clock starts before the process is created, so its creation and loading count too.
  double start = nowMicroseconds();
  started = startProgram(program.exe, program.arguments);
  return msUntilShown(program.windowClass, titlePoint, titleGreen, start);
}

double msUntilShown(const wchar_t* windowClass, POINT at, COLORREF color, double startedAtUs) {
  HDC screen = GetDC(nullptr);
  double result = -1;
  // There is no sleep between the looks, which would add its own length to the result.
  while (nowMicroseconds() - startedAtUs < 20e6) {
    HWND window = FindWindowW(windowClass, nullptr);
    RECT placed;
    // A window can be visible before it has painted, so only the pixel on the screen ends the
    // wait.
    if (window && IsWindowVisible(window) && GetWindowRect(window, &placed) &&
        GetPixel(screen, placed.left + at.x, placed.top + at.y) == color) {
      result = (nowMicroseconds() - startedAtUs) / 1000;
      break;
    }
  }
  ReleaseDC(nullptr, screen);
  return result;
}

COLORREF shownColor(const wchar_t* windowClass, POINT at) {
  HWND window = FindWindowW(windowClass, nullptr);
  RECT placed{};
  // GetPixel also gives CLR_INVALID for a point off the screen, so callers have one failure value
  // to check.
  if (!window || !GetWindowRect(window, &placed)) return CLR_INVALID;
  HDC screen = GetDC(nullptr);
  COLORREF color = GetPixel(screen, placed.left + at.x, placed.top + at.y);
  ReleaseDC(nullptr, screen);
  return color;
}

void endProgram(PROCESS_INFORMATION& program) {
  if (!program.hProcess) return;
  TerminateProcess(program.hProcess, 0);
  // TerminateProcess only begins the end; the wait lets the process go before another start looks
  // for its window. Clearing the structure afterwards makes a second call do nothing.
  WaitForSingleObject(program.hProcess, 10000);
  CloseHandle(program.hThread);
  CloseHandle(program.hProcess);
  program = {};
}

size_t peakWorkingSetKiB(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return K32GetProcessMemoryInfo(process, &counters, sizeof counters) ? counters.PeakWorkingSetSize >> 10 : 0;
}

double processorTimeUs(DWORD pid) {
  for (auto* record = querySystemList(); record; record = nextRecord(record))
    if (DWORD(reinterpret_cast<ULONG_PTR>(record->UniqueProcessId)) == pid)
      return double(record->UserTime.QuadPart + record->KernelTime.QuadPart) / 10;
  return 0;
}

void waitUntilSettled(DWORD pid) {
  constexpr DWORD leastMs = 3000, windowMs = 2000, mostMs = 90000, stepMs = 250;
  constexpr double quietUs = 20000;
  // Processor time at each step of the last window, oldest first.
  std::vector<double> window;
  DWORD started = GetTickCount();
  for (;;) {
    window.push_back(processorTimeUs(pid));
    // Nine samples span eight steps of 250 ms, which is the 2 s window. The oldest is dropped
    // before the comparison, so back minus front is the time used in that window alone. A process
    // that has exited reads 0 and so counts as quiet.
    if (window.size() > windowMs / stepMs + 1) window.erase(window.begin());
    // Unsigned subtraction stays right when the tick count wraps.
    DWORD waited = GetTickCount() - started;
    bool full = window.size() == windowMs / stepMs + 1;
    if (waited >= leastMs && full && window.back() - window.front() < quietUs) return;
    if (waited >= mostMs) {
      std::printf("note: process %lu was still busy after %lu s\n", pid, mostMs / 1000);
      return;
    }
    Sleep(stepMs);
  }
}

void clickAt(const Program& program, const std::vector<POINT>& clicks) {
  HWND window = FindWindowW(program.windowClass, nullptr);
  if (!window) return;
  for (const POINT& click : clicks) {
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(click.x, click.y));
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(click.x, click.y));
    Sleep(300);
  }
}

void warmPictureCache(const std::vector<POINT>& clicks) {
  Program launcher = launcherProgram();
  PROCESS_INFORMATION started;
  if (startPainted(launcher, started) < 0) std::printf("note: the warming start of the launcher never painted\n");
  clickAt(launcher, clicks);
  waitUntilSettled(started.dwProcessId);
  // WM_CLOSE lets the launcher run its own shutdown, which ending the process would skip.
  // endProgram comes after the wait, to release the handles and to stop a launcher that did not
  // close in 20 s.
  if (HWND window = FindWindowW(launcher.windowClass, nullptr)) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(started.hProcess, 20000) != WAIT_OBJECT_0)
    std::printf("note: the warming start of the launcher did not close\n");
  endProgram(started);
}
