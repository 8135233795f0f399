#include "bench/bench_process.h"

#include <psapi.h>
#include <winternl.h>

#include <vector>

#include "bench/bench_timing.h"

std::wstring benchFolder() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L'\\'));
}

PROCESS_INFORMATION startProgram(const std::wstring& exe, const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started);
  return started;
}

void closeProgram(PROCESS_INFORMATION& program, const wchar_t* windowClass) {
  if (!program.hProcess) return;
  if (HWND window = FindWindowW(windowClass, nullptr)) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(program.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(program.hProcess, 1);
  WaitForSingleObject(program.hProcess, 5000);
  CloseHandle(program.hThread);
  CloseHandle(program.hProcess);
  program = {};
}

double msUntilPainted(const wchar_t* windowClass, COLORREF colour, double startedAtUs) {
  HDC screen = GetDC(nullptr);
  double result = -1;
  while (nowMicroseconds() - startedAtUs < 20e6) {
    HWND window = FindWindowW(windowClass, nullptr);
    RECT placed;
    if (window && IsWindowVisible(window) && GetWindowRect(window, &placed) &&
        GetPixel(screen, placed.left + 10, placed.top + 10) == colour) {
      result = (nowMicroseconds() - startedAtUs) / 1000;
      break;
    }
  }
  ReleaseDC(nullptr, screen);
  return result;
}

size_t peakWorkingSetKiB(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return K32GetProcessMemoryInfo(process, &counters, sizeof counters) ? counters.PeakWorkingSetSize >> 10 : 0;
}

double processorTimeUs(DWORD pid) {
  using Query = NTSTATUS(WINAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);
  static const auto query =
      reinterpret_cast<Query>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  std::vector<uint8_t> buffer(1 << 20);
  ULONG needed = 0;
  while (query(SystemProcessInformation, buffer.data(), ULONG(buffer.size()), &needed) != 0) {
    if (buffer.size() > (64u << 20)) return 0;
    buffer.resize(buffer.size() * 2);
  }
  for (size_t offset = 0;;) {
    auto* entry = reinterpret_cast<SYSTEM_PROCESS_INFORMATION*>(buffer.data() + offset);
    if (DWORD(reinterpret_cast<ULONG_PTR>(entry->UniqueProcessId)) == pid)
      return double(entry->UserTime.QuadPart + entry->KernelTime.QuadPart) / 10;
    if (!entry->NextEntryOffset) return 0;
    offset += entry->NextEntryOffset;
  }
}
