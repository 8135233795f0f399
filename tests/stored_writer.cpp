// A stand-in writer for the kill tests, writing through the launcher's own writer.
//   stored_writer EXE EVENT: saves games.txt over and over, alternating the two lists of support/writer_lists.h,
//     until it is killed; the named event is set once the first save is done. EXE is the games' path.
//   stored_writer playtime EVENT: the same with playtime.txt and the two sets of play times there.
//   stored_writer change CHANGE [PATH]: loads the stored files as start-up does and makes one change that writes
//     both games.txt and default.txt, and ends itself, as a kill would, the moment the second file is about to be
//     written. CHANGE is "delete" (the default game), "add" (a game of PATH), or "edit" (the default game's file
//     becomes PATH).
// A GUI program, so that Wine opens no console for it.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "library/default_file.h"
#include "library/default_game.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/playtime_file.h"
#include "support/writer_lists.h"

namespace {

int writes = 0;

// Each stored file goes out in one write of its temporary file: the second write is the second file's.
BOOL WINAPI killedBeforeSecondFile(HANDLE file, const void* data, DWORD size, DWORD* written) {
  if (++writes == 2) TerminateProcess(GetCurrentProcess(), 9);
  return WriteFile(file, data, size, written, nullptr);
}

int makeChange(const std::wstring& change, const std::wstring& path) {
  loadGameList();
  loadDefaultGame();
  writeFileChunk = killedBeforeSecondFile;
  if (change == L"delete") {
    libraryState.delTargets = {defaultGameIndex()};
    deleteGames();
  } else if (change == L"add") {
    addGame(L"", path, nullptr, L"", L"");
  } else if (change == L"edit") {
    int index = defaultGameIndex();
    const GameEntry& game = libraryState.games[index];
    updateGame(index, game.name, path, game.args, game.iconPath);
  }
  // The change wrote one file or none.
  return 4;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count >= 3 && std::wstring(argv[1]) == L"change") return makeChange(argv[2], count > 3 ? argv[3] : L"");
  if (count < 3) return 2;
  HANDLE firstSaveDone = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
  bool playTimes = std::wstring(argv[1]) == L"playtime";
  for (int round = 0;; ++round) {
    if (playTimes)
      libraryState.playTimes = writerPlayTimes(round % 2);
    else
      libraryState.games = writerList(round % 2, argv[1]);
    if (!(playTimes ? savePlayTimes() : saveGameList())) return 3;
    if (round == 0 && firstSaveDone) SetEvent(firstSaveDone);
  }
}
