#include "process/crash_log.h"

#include <windows.h>
#include <shlobj.h>

#include "library/library_state.h"
#include "library/text_convert.h"
#include "library/text_format.h"

namespace {

// A file name part this long leaves room for the stamp and a copy number within 255 UTF-16 units (Windows)
// and 255 UTF-8 bytes (the Linux file systems Wine writes to).
constexpr size_t longestNamePart = 60;

// The game's name as a file name: characters that Windows file names cannot hold become underscores, and a
// very long name is shortened (the log itself holds it whole).
std::wstring fileNamePart(const std::wstring& gameName, bool english) {
  if (gameName.empty()) return english ? L"Game" : L"游戏";
  std::wstring part = gameName.substr(0, longestNamePart);
  if (part.size() < gameName.size() && IS_HIGH_SURROGATE(part.back())) part.pop_back();
  for (wchar_t& c : part)
    if (wcschr(L"\\/:*?\"<>|", c)) c = L'_';
  return part;
}

// Creates the file new, never replacing an earlier log: a second crash in the same second gets " (2)".
HANDLE createLogFile(const std::wstring& base, std::wstring& path) {
  for (int copy = 1; copy < 1000; ++copy) {
    path = copy == 1 ? base + L".txt" : base + L" (" + std::to_wstring(copy) + L").txt";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

std::string crashLogContent(const std::wstring& gameName, const std::wstring& gamePath, uint32_t exitCode,
                            const std::wstring& stamp, bool english) {
  std::wstring text;
  if (english) {
    text = L"Game: " + gameName + L"\r\n";
    text += L"Path: " + gamePath + L"\r\n";
    text += formatText(L"Exit code: 0x%08X (decimal %u)\r\n", unsigned(exitCode), unsigned(exitCode));
    text += L"Time: " + stamp + L"\r\n";
    text += L"\r\nThe game itself may have crashed, a runtime library may be missing, or another program ended it.\r\n"
            L"No known reason goes with this exit code: search the web for the exit code line above,\r\n"
            L"or look in the Windows Event Viewer for this program's Application Error entries.\r\n";
  } else {
    text = L"游戏：" + gameName + L"\r\n";
    text += L"路径：" + gamePath + L"\r\n";
    text += formatText(L"退出码：0x%08X（十进制 %u）\r\n", unsigned(exitCode), unsigned(exitCode));
    text += L"发生时间：" + stamp + L"\r\n";
    text += L"\r\n可能是游戏本身崩溃、缺少运行库，或被别的程序强制结束。\r\n"
            L"这个错误码没有对应的已知原因，请把这行退出码拿去搜索，\r\n"
            L"或者查看 Windows 事件查看器里该程序的应用程序错误记录。\r\n";
  }
  return "\xEF\xBB\xBF" + wideToUtf8(text);
}

std::wstring writeCrashLog(const std::wstring& gameName, int gameIndex, uint32_t exitCode) {
  wchar_t desktop[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop))) return {};
  SYSTEMTIME now;
  GetLocalTime(&now);
  std::wstring stamp = formatText(L"%04d-%02d-%02d_%02d%02d%02d", now.wYear, now.wMonth, now.wDay, now.wHour,
                                  now.wMinute, now.wSecond);
  const std::vector<GameEntry>& games = libraryState.games;
  std::wstring gamePath = gameIndex >= 0 && gameIndex < int(games.size()) ? games[gameIndex].path : L"";
  // In the interface's language, as the notice that points to it.
  bool english = libraryState.language != 0;
  std::string content = crashLogContent(gameName, gamePath, exitCode, stamp, english);

  std::wstring path;
  HANDLE file = createLogFile(std::wstring(desktop) + L"\\" + fileNamePart(gameName, english) + L"_" + stamp, path);
  if (file == INVALID_HANDLE_VALUE) return {};
  DWORD written = 0;
  bool complete = WriteFile(file, content.data(), DWORD(content.size()), &written, nullptr) &&
                  written == content.size();
  CloseHandle(file);
  // A cut-off log would claim more than it holds; without it the notice says no log was written.
  if (!complete) {
    DeleteFileW(path.c_str());
    return {};
  }
  return path;
}
