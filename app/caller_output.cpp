#include "app/caller_output.h"

#include <windows.h>

#include "library/text_convert.h"

void writeToCaller(const std::wstring& line) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD type = out && out != INVALID_HANDLE_VALUE ? GetFileType(out) : FILE_TYPE_UNKNOWN;
  bool attached = false;
  if (type == FILE_TYPE_UNKNOWN) {
    // Started from a command prompt, a windowed program writes to that prompt's console only once attached.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                      nullptr);
    if (out == INVALID_HANDLE_VALUE) return;
    attached = true;
  }
  DWORD written = 0;
  // A console takes the text as it is; a file, a pipe or a terminal that is no console takes UTF-8.
  std::wstring text = line + (attached || type == FILE_TYPE_CHAR ? L"\r\n" : L"\n");
  if (!WriteConsoleW(out, text.c_str(), DWORD(text.size()), &written, nullptr)) {
    std::string bytes = wideToUtf8(line + L"\n");
    WriteFile(out, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  }
  if (attached) CloseHandle(out);
}
