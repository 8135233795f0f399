// A DLL that only tells that it was loaded: planted beside the launcher under the names of system DLLs, it
// appends its own path to the file named by ZGL_MARKER_LOG when a process loads it.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t log[MAX_PATH], self[MAX_PATH];
  if (!GetEnvironmentVariableW(L"ZGL_MARKER_LOG", log, MAX_PATH)) return TRUE;
  DWORD length = GetModuleFileNameW(instance, self, MAX_PATH);
  char line[MAX_PATH * 3];
  int bytes = WideCharToMultiByte(CP_UTF8, 0, self, int(length), line, int(sizeof line) - 1, nullptr, nullptr);
  line[bytes++] = '\n';
  HANDLE file = CreateFileW(log, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, line, DWORD(bytes), &written, nullptr);
  CloseHandle(file);
  return TRUE;
}
