#include "library/system_library.h"

#include <delayimp.h>

#include <string>

void restrictLibrarySearch() {
  // Looked up: a Windows 7 without the update has no such function.
  using SetDirectories = BOOL(WINAPI*)(DWORD);
  auto setDirectories = reinterpret_cast<SetDirectories>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
  if (setDirectories) setDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE loadSystemLibrary(const wchar_t* name) {
  if (HMODULE module = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) return module;
  // Without the search flags (a Windows 7 without its update), by the full path in the system folder.
  if (GetLastError() != ERROR_INVALID_PARAMETER) return nullptr;
  wchar_t folder[MAX_PATH];
  UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return LoadLibraryW((std::wstring(folder) + L"\\" + name).c_str());
}

namespace {

// The delay-loaded libraries (GDI+, the shell, COM) come from the system folder as well.
FARPROC WINAPI loadDelayedFromSystemFolder(unsigned notification, PDelayLoadInfo info) {
  if (notification != dliNotePreLoadLibrary || !info || !info->szDll) return nullptr;
  std::wstring name(info->szDll, info->szDll + strlen(info->szDll));
  return reinterpret_cast<FARPROC>(loadSystemLibrary(name.c_str()));
}

}  // namespace

// The delay-load helper asks these before it loads a library; defined here, with restrictLibrarySearch, so that the
// program that calls it links them.
// (Visual C++ declares them const, MinGW-w64 does not.)
#if defined(_MSC_VER)
#define ZGL_DELAY_HOOK const PfnDliHook
#else
#define ZGL_DELAY_HOOK PfnDliHook
#endif
extern "C" {
ZGL_DELAY_HOOK __pfnDliNotifyHook2 = loadDelayedFromSystemFolder;
ZGL_DELAY_HOOK __pfnDliFailureHook2 = nullptr;
}
