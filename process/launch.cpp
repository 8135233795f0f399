#include "process/launch.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>

#include "library/game_library.h"
#include "library/library_state.h"
#include "library/play_time.h"
#include "library/store_ids.h"
#include "process/ascii_case.h"
#include "process/process_scan.h"
#include "process/process_state.h"

namespace {

// The system starts a .bat or .cmd file through cmd, which reads the command line as a command of its own.
bool isScriptPath(const std::wstring& path) {
  size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos || path.find_first_of(L"\\/", dot) != std::wstring::npos) return false;
  std::wstring extension;
  for (size_t i = dot; i < path.size(); ++i) extension += asciiLower(path[i]);
  return extension == L".bat" || extension == L".cmd";
}

// The arguments as cmd must read them to hand them to the script unchanged: outside double quotes each of its
// operators gets the caret that makes it plain text, so that "& calc" is two arguments and not a second command.
// Within quotes cmd takes them as they are, and a caret there would stay.
std::wstring scriptArguments(const std::wstring& args) {
  std::wstring escaped;
  bool quoted = false;
  for (wchar_t c : args) {
    if (c == L'"') quoted = !quoted;
    else if (!quoted && std::wcschr(L"&|<>()^%", c)) escaped += L'^';
    escaped += c;
  }
  return escaped;
}

}  // namespace

std::wstring gameCommandLine(const std::wstring& path, const std::wstring& args) {
  // Quoting the path lets paths with spaces start; the arguments of a program are the user's, passed exactly as
  // typed.
  std::wstring commandLine = L"\"" + path + L"\"";
  if (!args.empty()) commandLine += L" " + (isScriptPath(path) ? scriptArguments(args) : args);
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

namespace {

// What a system error code says about the game's file.
LaunchResult resultOfError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
      return LaunchResult::FileMissing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
      return LaunchResult::AccessDenied;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_BAD_FORMAT:
    case ERROR_INVALID_EXE_SIGNATURE:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
    case ERROR_EXE_MARKED_INVALID:
    case ERROR_CHILD_NOT_COMPLETE:
      return LaunchResult::NotAProgram;
    default:
      return LaunchResult::Failed;
  }
}

// Whether the file is there to be started, asked before anything is created.
LaunchResult checkGameFile(const std::wstring& path) {
  if (path.empty()) return LaunchResult::FileMissing;
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return resultOfError(GetLastError());
  // A folder where the game's file was is no file to start.
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return LaunchResult::FileMissing;
  return LaunchResult::Started;
}

}  // namespace

namespace {

// Whether a program is registered for the link's scheme, for this user or the machine.
bool schemeRegistered(const std::wstring& link) {
  size_t colon = link.find(L':');
  if (colon == std::wstring::npos || colon == 0) return false;
  std::wstring command = link.substr(0, colon) + L"\\shell\\open\\command";
  // The user's own classes first: the merged view of HKEY_CLASSES_ROOT does not show them everywhere (Wine).
  for (std::wstring key : {L"Software\\Classes\\" + command, command}) {
    HKEY opened;
    HKEY root = key == command ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) continue;
    RegCloseKey(opened);
    return true;
  }
  return false;
}

// The store starts the game: the launcher hands it the link and waits for the game's process to show up in the
// install folder (see scanProcesses). The store's own process is not the game's and is not kept.
LaunchResult launchThroughStore(int index, const std::wstring& link) {
  const GameEntry& game = libraryState.games[index];
  // Without a registered program the shell would offer to look for one, or say nothing at all.
  if (!schemeRegistered(link)) return LaunchResult::StoreMissing;
  SHELLEXECUTEINFOW execute{};
  execute.cbSize = sizeof execute;
  execute.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOCLOSEPROCESS;
  execute.lpVerb = L"open";
  execute.lpFile = link.c_str();
  execute.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&execute)) {
    DWORD error = GetLastError();
    return error == ERROR_NO_ASSOCIATION || error == SE_ERR_NOASSOC ? LaunchResult::StoreMissing
                                                                     : LaunchResult::Failed;
  }
  if (execute.hProcess) CloseHandle(execute.hProcess);
  StoreLaunch launch;
  launch.gamePath = game.path;
  launch.gameName = game.name;
  launch.gameIndex = index;
  launch.folder = gameInstallFolder(game);
  launch.launchedAt = systemTimeNow();
  launch.lastSeenTick = GetTickCount();
  processState.storeLaunches.push_back(std::move(launch));
  scanProcesses();
  return LaunchResult::Started;
}

}  // namespace

LaunchResult launchGame(int index) {
  if (index < 0 || index >= static_cast<int>(libraryState.games.size())) return LaunchResult::FileMissing;
  const GameEntry& game = libraryState.games[index];
  LaunchResult file = checkGameFile(game.path);
  if (file != LaunchResult::Started) return file;
  std::wstring link = storeLaunchLink(game.storeId);
  if (!link.empty()) return launchThroughStore(index, link);

  std::wstring commandLine = gameCommandLine(game.path, game.args);
  std::wstring folder = game.workingFolder.empty() ? gameWorkingFolder(game.path) : game.workingFolder;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION created{};
  DWORD flags = libraryState.quietMode ? CREATE_NO_WINDOW : 0;
  // The stored file and no other: without the application name the system would look for "prog.exe" for a
  // path "prog", and could start another file than the one listed.
  if (!CreateProcessW(game.path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &created))
    return resultOfError(GetLastError());
  CloseHandle(created.hThread);

  TrackedProcess tracked;
  tracked.pid = created.dwProcessId;
  tracked.process = created.hProcess;
  tracked.gameIndex = index;
  tracked.gameName = game.name;
  tracked.gamePath = game.path;
  tracked.launchedAt = systemTimeNow();
  processState.trackedProcesses.push_back(std::move(tracked));
  scanProcesses();
  return LaunchResult::Started;
}
