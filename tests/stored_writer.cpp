// A stand-in writer for the kill test: saves games.txt over and over through the launcher's own writer,
// alternating the two lists of support/writer_lists.h, until it is killed.
//   stored_writer EXE EVENT: the games' path, and a named event set once the first save is done.
// A GUI program, so that Wine opens no console for it.
#include <windows.h>
#include <shellapi.h>

#include "library/games_file.h"
#include "library/library_state.h"
#include "support/writer_lists.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (count < 3) return 2;
  HANDLE firstSaveDone = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
  for (int round = 0;; ++round) {
    libraryState.games = writerList(round % 2, argv[1]);
    if (!saveGameList()) return 3;
    if (round == 0 && firstSaveDone) SetEvent(firstSaveDone);
  }
}
