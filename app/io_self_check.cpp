#include "app/io_self_check.h"

#include <windows.h>

#include <algorithm>

#include "app/report_file.h"
#include "library/default_file.h"
#include "library/default_game.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "library/text_format.h"

namespace {

const wchar_t* const notepadPath = L"C:\\Windows\\System32\\notepad.exe";
const wchar_t* const mspaintPath = L"C:\\Windows\\System32\\mspaint.exe";
const wchar_t* const cmdPath = L"C:\\Windows\\System32\\cmd.exe";

void emptyLibrary() {
  libraryState.games.clear();
  libraryState.unreadableGameLines.clear();
  libraryState.selFlags.clear();
}

void reloadGames() {
  emptyLibrary();
  loadGameList();
}

std::wstring tempFolder() {
  wchar_t folder[MAX_PATH] = L"";
  GetTempPathW(MAX_PATH, folder);
  return folder;
}

std::wstring scratchA() {
  return tempFolder() + L"zgl_test_a.txt";
}

std::wstring scratchB() {
  return tempFolder() + L"zgl_test_b.txt";
}

// Copies a stored file aside before the check overwrites it: the file's bytes, or no bytes when there is no
// file (an empty games.txt holds no game, an empty default.txt is automatic with no game, as no file is). The
// copy is written as any stored file is, so it exists only once whole. Returns false when the check must not
// go on: the path is unknown, the file could not be read or copied, or a copy is there already.
bool backUp(const std::wstring& path, bool& existed) {
  if (path.empty()) return false;
  std::wstring backup = path + backupSuffix;
  if (GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
  existed = isExistingFile(path);
  std::string bytes;
  if (existed) {
    std::optional<std::string> read = readWholeFile(path);
    if (!read) return false;
    bytes = std::move(*read);
  }
  return replaceFileContents(backup, bytes) == ReplaceOutcome::Replaced;
}

// Puts the copy back over the file, then removes the file when there was none; true when that worked.
bool restore(const std::wstring& path, bool existed) {
  if (!MoveFileExW((path + backupSuffix).c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return false;
  return existed || DeleteFileW(path.c_str());
}

void writeGamesFile(const std::wstring& path, const std::wstring& line) {
  replaceFileContents(path, utf8ByteOrderMark + wideToUtf8(line));
}

}  // namespace

HANDLE holdStoredFiles() {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\ZanfuGameLauncher.StoredFiles");
  if (mutex) WaitForSingleObject(mutex, 15000);
  return mutex;
}

void releaseStoredFiles(HANDLE hold) {
  if (!hold) return;
  // Fails harmlessly when the wait above timed out and the mutex was never owned.
  ReleaseMutex(hold);
  CloseHandle(hold);
}

void removeIoCheckLeftovers() {
  // Looked for first, once: every start comes here, and under Wine each name that is not there is looked for
  // through the whole folder (to match it without regard to case), which in the temporary folder can be long.
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((tempFolder() + L"zgl_test_*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  FindClose(search);
  for (const std::wstring& path : {scratchA(), scratchB()}) {
    DeleteFileW(path.c_str());
    DeleteFileW(temporaryFileFor(path).c_str());
  }
}

void runIoSelfCheck(const std::wstring& outputPath) {
  ReportFile out(outputPath);
  if (!out.open()) return;

  std::wstring gamesPath = storedFilePath(gamesFileName);
  std::wstring defaultPath = storedFilePath(defaultFileName);
  out.line(formatText(L"data_file=%ls\n", gamesPath.c_str()));

  // A file that could not be read is neither copied nor overwritten.
  if (!libraryState.unreadableFiles.empty()) {
    out.line(L"stored_files_unreadable=1\n");
    return;
  }
  bool hadGames = false, hadDefault = false;
  if (!backUp(gamesPath, hadGames)) {
    out.line(L"backup_failed=1\n");
    return;
  }
  if (!backUp(defaultPath, hadDefault)) {
    restore(gamesPath, hadGames);
    out.line(L"backup_failed=1\n");
    return;
  }

  std::wstring tempA = scratchA(), tempB = scratchB();
  replaceFileContents(tempA, "x");
  replaceFileContents(tempB, "x");
  std::vector<GameEntry>& games = libraryState.games;

  writeGamesFile(gamesPath, L"旧格式条目\t" + tempA + L"\t\n");
  reloadGames();
  out.line(formatText(L"old3_count=%d old3_args_empty=%d\n", int(games.size()),
                      int(!games.empty() && games[0].args.empty())));

  writeGamesFile(gamesPath, L"新格式条目\t" + tempA + L"\t-windowed --fast\t\n");
  reloadGames();
  out.line(formatText(L"new4_count=%d new4_args=[%ls]\n", int(games.size()),
                      games.empty() ? L"" : games[0].args.c_str()));

  emptyLibrary();
  addGame(L"测试条目甲", tempA, nullptr, L"", L"-arg1");
  addGame(L"测试条目乙", tempB, nullptr, L"", L"");
  reloadGames();
  out.line(formatText(L"reload_after_add=%d\n", int(games.size())));
  for (size_t i = 0; i < games.size(); ++i)
    out.line(formatText(L"  item%d name=[%ls] path=[%ls] args=[%ls]\n", int(i), games[i].name.c_str(),
                        games[i].path.c_str(), games[i].args.c_str()));

  DeleteFileW(tempB.c_str());
  reloadGames();
  out.line(formatText(L"reload_after_delete=%d\n", int(games.size())));

  if (std::optional<std::string> bytes = readWholeFile(gamesPath)) {
    int lineFeeds = static_cast<int>(std::count(bytes->begin(), bytes->end(), '\n'));
    out.line(formatText(L"lines_in_file=%d bytes=%d\n", lineFeeds, int(bytes->size())));
  } else {
    out.line(L"lines_in_file=read_failed\n");
  }

  libraryState.defaultGame = notepadPath;
  saveDefaultGame();
  libraryState.defaultGame.clear();
  loadDefaultGame();
  out.line(formatText(L"default_roundtrip=%d default_value=%ls\n", int(libraryState.defaultGame == notepadPath),
                      libraryState.defaultGame.c_str()));

  libraryState.defaultIsAuto = false;
  saveDefaultGame();
  libraryState.defaultGame.clear();
  libraryState.defaultIsAuto = true;
  loadDefaultGame();
  out.line(formatText(L"default_manual_kept=%d auto_flag=%d\n",
                      int(!libraryState.defaultIsAuto && libraryState.defaultGame == notepadPath),
                      int(libraryState.defaultIsAuto)));

  emptyLibrary();
  for (const wchar_t* path : {notepadPath, mspaintPath, cmdPath}) {
    GameEntry game;
    game.name = game.path = path;
    games.push_back(std::move(game));
  }
  libraryState.defaultGame = cmdPath;
  libraryState.defaultIsAuto = true;
  games.pop_back();
  ensureDefaultGame();
  out.line(formatText(L"default_after_delete=%ls second_newest_ok=%d\n", libraryState.defaultGame.c_str(),
                      int(libraryState.defaultGame == mspaintPath)));

  emptyLibrary();
  ensureDefaultGame();
  out.line(formatText(L"default_empty_auto=%d path_empty=%d\n", int(libraryState.defaultIsAuto),
                      int(libraryState.defaultGame.empty())));

  bool defaultRestored = restore(defaultPath, hadDefault);
  out.line(formatText(hadDefault ? L"default_old_restored=%d\n" : L"default_test_removed=%d\n", int(defaultRestored)));

  libraryState.defaultGame.clear();
  libraryState.quietMode = true;
  DeleteFileW(tempA.c_str());
  DeleteFileW(tempB.c_str());

  bool gamesRestored = restore(gamesPath, hadGames);
  out.line(formatText(hadGames ? L"old_data_restored=%d\n" : L"test_data_removed=%d\n", int(gamesRestored)));
}
