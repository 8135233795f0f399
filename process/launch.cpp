#include "process/launch.h"

#include <windows.h>

#include "library/file_system.h"
#include "library/library_state.h"
#include "process/process_scan.h"
#include "process/process_state.h"

std::wstring gameCommandLine(const std::wstring& path, const std::wstring& args) {
  // Quoting the path lets paths with spaces start; the arguments are the user's, passed exactly as typed.
  std::wstring commandLine = L"\"" + path + L"\"";
  if (!args.empty()) commandLine += L" " + args;
  return commandLine;
}

std::wstring gameWorkingFolder(const std::wstring& path) {
  size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return std::wstring();
  std::wstring folder = path.substr(0, separator);
  // A bare "C:" would mean the launcher's current folder on that drive, not the drive's root.
  if (folder.size() == 2 && folder[1] == L':') folder += L'\\';
  return folder;
}

bool launchGame(int index) {
  if (index < 0 || index >= static_cast<int>(libraryState.games.size())) return false;
  const GameEntry& game = libraryState.games[index];
  if (game.path.empty() || !isExistingFile(game.path)) return false;

  std::wstring commandLine = gameCommandLine(game.path, game.args);
  std::wstring folder = gameWorkingFolder(game.path);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  DWORD flags = libraryState.quietMode ? CREATE_NO_WINDOW : 0;
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &created))
    return false;
  CloseHandle(created.hThread);

  TrackedProcess tracked;
  tracked.pid = created.dwProcessId;
  tracked.process = created.hProcess;
  tracked.gameIndex = index;
  tracked.gameName = game.name;
  processState.trackedProcesses.push_back(std::move(tracked));
  scanProcesses();
  processHooks.repaintLaunchPage();
  return true;
}
