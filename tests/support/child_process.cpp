#include "support/child_process.h"

std::wstring programFolder() {
  wchar_t path[MAX_PATH];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\'));
}

std::wstring launcherPath() {
  return programFolder() + L"\\ZanfuGameLauncher.exe";
}

ChildProcess startProgram(const std::wstring& exe, const std::wstring& arguments) {
  std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  ChildProcess child;
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
    CloseHandle(info.hThread);
    child.process = info.hProcess;
    child.pid = info.dwProcessId;
  }
  return child;
}

long waitForExit(ChildProcess& child, DWORD timeoutMs) {
  if (!child.process) return -1;
  long result = -1;
  if (WaitForSingleObject(child.process, timeoutMs) == WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(child.process, &code);
    result = long(code);
  } else {
    // Ended for good before the next start: a program still dying holds its single-instance claim, and a
    // launcher started then hands over to it and leaves.
    TerminateProcess(child.process, 99);
    WaitForSingleObject(child.process, 10000);
  }
  CloseHandle(child.process);
  child.process = nullptr;
  return result;
}

long runProgram(const std::wstring& exe, const std::wstring& arguments, DWORD timeoutMs) {
  ChildProcess child = startProgram(exe, arguments);
  return waitForExit(child, timeoutMs);
}

namespace {
struct WindowSearch {
  DWORD pid;
  const wchar_t* className;
  HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<WindowSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  if (owner != search->pid || wcscmp(name, search->className) != 0) return TRUE;
  search->found = window;
  return FALSE;
}
}  // namespace

HWND waitForWindow(DWORD pid, const wchar_t* className, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  do {
    WindowSearch search{pid, className, nullptr};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found && IsWindowVisible(search.found)) return search.found;
    Sleep(20);
  } while (GetTickCount() - start < timeoutMs);
  return nullptr;
}
