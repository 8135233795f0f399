#include "library/user_folders.h"

#include <windows.h>
#include <shlobj.h>

namespace {

// The value of the folder under "User Shell Folders", where the shell keeps the user's folders and reads them from
// itself (folder redirection included), expanded; empty when it is not there.
std::wstring storedShellFolder(const wchar_t* valueName) {
  wchar_t path[MAX_PATH] = L"";
  DWORD bytes = sizeof path;
  // Without RRF_NOEXPAND a REG_EXPAND_SZ comes back expanded, as a REG_SZ.
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders",
                   valueName, RRF_RT_REG_SZ, nullptr, path, &bytes) != ERROR_SUCCESS)
    return {};
  return path;
}

}  // namespace

std::wstring userFolderPath(int csidl) {
  // Read where the shell keeps it, so that a start does not load the shell's library (and what it brings) for a
  // path: the shell is asked only when that value is missing.
  std::wstring stored = storedShellFolder(csidl == CSIDL_LOCAL_APPDATA ? L"Local AppData" : L"AppData");
  if (!stored.empty() && GetFileAttributesW(stored.c_str()) != INVALID_FILE_ATTRIBUTES) return stored;
  wchar_t path[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
  return path;
}
