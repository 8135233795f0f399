// A stand-in game for the process tests. In this order, as asked by its arguments:
//   records its command line and working folder (UTF-8, one per line) in the file named by ZGL_FAKE_RECORD;
//   --start EXE    starts EXE with the arguments of --startargs (as a store's client starts its game);
//   --children N   starts N copies of itself that sleep 30 s;
//   --pidfile F    writes its own pid and its children's, one per line;
//   --busy MS      keeps one processor busy;
//   --sleep MS     sleeps;
//   --exit CODE    ends with that code (decimal or 0x hex), else 0.
// A GUI program, so that Wine opens no console for it.
#include <windows.h>
#include <shellapi.h>

#include <cwchar>
#include <string>

#include "library/text_convert.h"

namespace {

void appendLine(const std::wstring& path, const std::wstring& line) {
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
  std::string bytes = wideToUtf8(line + L"\n");
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

DWORD startSleepingCopy() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --sleep 30000";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &created))
    return 0;
  CloseHandle(created.hThread);
  CloseHandle(created.hProcess);
  return created.dwProcessId;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  auto option = [&](const wchar_t* name) -> const wchar_t* {
    for (int i = 1; i + 1 < count; ++i)
      if (wcscmp(argv[i], name) == 0) return argv[i + 1];
    return nullptr;
  };

  wchar_t record[MAX_PATH];
  if (GetEnvironmentVariableW(L"ZGL_FAKE_RECORD", record, MAX_PATH)) {
    wchar_t folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    appendLine(record, GetCommandLineW());
    appendLine(record, folder);
  }
  if (const wchar_t* exe = option(L"--start")) {
    const wchar_t* args = option(L"--startargs");
    std::wstring commandLine = L"\"" + std::wstring(exe) + L"\" " + (args ? args : L"");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created{};
    if (CreateProcessW(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &created)) {
      CloseHandle(created.hThread);
      CloseHandle(created.hProcess);
    }
  }
  std::wstring pids = std::to_wstring(GetCurrentProcessId());
  if (const wchar_t* children = option(L"--children"))
    for (int i = 0, n = _wtoi(children); i < n; ++i) pids += L"\n" + std::to_wstring(startSleepingCopy());
  if (const wchar_t* pidFile = option(L"--pidfile")) appendLine(pidFile, pids);
  if (const wchar_t* busy = option(L"--busy")) {
    DWORD start = GetTickCount();
    volatile unsigned spin = 0;
    while (GetTickCount() - start < DWORD(_wtoi(busy))) ++spin;
  }
  if (const wchar_t* sleep = option(L"--sleep")) Sleep(DWORD(_wtoi(sleep)));
  const wchar_t* exitCode = option(L"--exit");
  return exitCode ? int(wcstoul(exitCode, nullptr, 0)) : 0;
}
