// Play time: playtime.txt read and written as the other stored files, how it follows the library's changes,
// stretches of play of the real stand-in game (ended, and still running when the launcher's window goes), and
// the text the pages show of it.
#include <doctest/doctest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "library/clear_data.h"
#include "library/game_library.h"
#include "library/play_time.h"
#include "library/playtime_file.h"
#include "library/stored_files.h"
#include "process/exit_watch.h"
#include "process/launch.h"
#include "support/fake_game.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/play_time_text.h"

namespace {

// Expected files below are compared byte for byte, so each starts with this UTF-8 byte order mark;
// a save that dropped it or wrote it twice would fail.
const std::string bom = "\xEF\xBB\xBF";

std::string playtimeFile() { return readBytes(dataFile(playtimeFileName)); }

// A text that does not parse stops the test here, so a typo in a table cannot pass for minute 0,
// which stands for never played.
int64_t minuteAt(const wchar_t* text) {
  int64_t minute = 0;
  REQUIRE(readLocalMinute(text, minute));
  return minute;
}

// A fresh library of these games (name and path alike) and a data folder holding only this playtime.txt.
void startWith(const std::vector<std::wstring>& paths, const std::string& playtime) {
  resetState();
  clearDataFolder();
  for (const std::wstring& path : paths) listGame(path, path);
  // An empty text makes no file at all, so the load meets a missing playtime.txt. The quiet-mode
  // check further down relies on that when it expects the data folder to be still empty.
  if (!playtime.empty()) writeBytes(dataFile(playtimeFileName), playtime);
  loadPlayTimes();
}

}  // namespace

// Each row goes through a load and a save with no games listed, so lines are kept without matching
// them to the library. The second round starts from the expected text and must return it
// unchanged: once saved, the file has a settled form, with good lines in path order and damaged
// ones last.
TEST_CASE("playtime.txt reads as it was written, keeps its damaged lines and joins one path's lines") {
  struct Case {
    const char* what;
    std::string file;
    std::string saved;  // after loading and saving again
  } cases[] = {
      {"as the launcher writes it",
       bom + utf8(L"C:\\A\\a.exe\t7200\t2024-03-01 21:15\nD:\\游戏\\b.exe\t59\t2023-12-31 23:59\n"),
       bom + utf8(L"C:\\A\\a.exe\t7200\t2024-03-01 21:15\nD:\\游戏\\b.exe\t59\t2023-12-31 23:59\n")},
      {"CR LF, no byte order mark, out of order",
       "D:\\b.exe\t1\t2024-01-02 03:04\r\nC:\\a.exe\t2\t2024-01-01 00:00\r\n",
       bom + "C:\\a.exe\t2\t2024-01-01 00:00\nD:\\b.exe\t1\t2024-01-02 03:04\n"},
      {"damaged lines are written back as they were, after the others",
       bom + "not a line\nC:\\a.exe\t12x\t2024-01-01 00:00\nC:\\b.exe\t5\t2023-02-30 10:00\nC:\\c.exe\t3\t2024-01-01 "
             "00:00\n\tNo path\t1\t2024-01-01 00:00\nC:\\d.exe\t1\t2024-01-01 00:00\textra\n",
       bom + "C:\\c.exe\t3\t2024-01-01 00:00\nnot a line\nC:\\a.exe\t12x\t2024-01-01 00:00\nC:\\b.exe\t5\t2023-02-30 "
             "10:00\n\tNo path\t1\t2024-01-01 00:00\nC:\\d.exe\t1\t2024-01-01 00:00\textra\n"},
      {"one path in two spellings is one game's: summed, the later end kept",
       bom + "C:\\Games\\A.exe\t60\t2024-05-01 10:00\nc:\\games\\a.EXE\t30\t2024-05-02 09:00\n",
       bom + "C:\\Games\\A.exe\t90\t2024-05-02 09:00\n"},
      {"an empty file", "", ""},
  };
  // In the damaged row only the line of c.exe reads. The others fail by having no fields, by "12x"
  // as seconds, by 30 February, by an empty path and by a fourth field. In the row with two
  // spellings 60 + 30 gives 90 seconds, and the end on 2 May wins over 1 May.
  for (const Case& c : cases) {
    CAPTURE(c.what);
    startWith({}, c.file);
    REQUIRE(savePlayTimes());
    CHECK(playtimeFile() == (c.file.empty() && c.saved.empty() ? "" : c.saved));
    // And read again, it is the same.
    startWith({}, c.saved);
    REQUIRE(savePlayTimes());
    CHECK(playtimeFile() == c.saved);
  }
  startWith({}, bom + "C:\\Games\\A.exe\t3600\t2024-05-01 10:00\n");
  // Lookup ignores the case of the path, as the joining of lines does. An unknown path gives
  // lastEnded 0.
  CHECK(playTimeOf(L"c:\\GAMES\\a.exe").seconds == 3600);
  CHECK(playTimeOf(L"c:\\GAMES\\a.exe").lastEnded == minuteAt(L"2024-05-01 10:00"));
  CHECK(playTimeOf(L"C:\\Games\\B.exe").lastEnded == 0);
}

TEST_CASE("play time follows edited paths, goes with deleted games and cleared data, and quiet modes write nothing") {
  // Because the file is sorted by path, a's line comes before b's and b's before c's; the expected
  // texts below are laid out in that order.
  const std::wstring a = scratchFile(L"zgl_play_a.exe"), b = scratchFile(L"zgl_play_b.exe"),
                     c = scratchFile(L"zgl_play_c.exe");
  auto line = [](const std::wstring& path, int seconds, const wchar_t* when) {
    return utf8(path + L"\t" + std::to_wstring(seconds) + L"\t" + when + L"\n");
  };
  // These two lines are the start of every row: 600 s on a, 60 s on b. Joined on b they make 660 s
  // with b's end, the later of the two.
  const std::string stored = bom + line(a, 600, L"2024-01-01 10:00") + line(b, 60, L"2024-01-02 10:00");
  struct Case {
    const char* what;
    std::vector<std::wstring> games;
    // A plain function pointer takes only lambdas that capture nothing, so the paths come in as
    // arguments. Game 0 in each row is the first one listed, on path a.
    void (*change)(const std::wstring& b, const std::wstring& c);
    std::string after;
  } cases[] = {
      {"an edited path takes its play time along",
       {a, b},
       [](auto&, auto& c) { updateGame(0, L"A", c, L"", L""); },
       bom + line(b, 60, L"2024-01-02 10:00") + line(c, 600, L"2024-01-01 10:00")},
      {"an edit onto a path with play time of its own adds them up",
       {a, b},
       [](auto& b, auto&) { updateGame(0, L"A", b, L"", L""); },
       bom + line(b, 660, L"2024-01-02 10:00")},
      {"another entry still on the old path keeps it",
       {a, b, a},
       [](auto&, auto& c) { updateGame(0, L"A", c, L"", L""); },
       stored},
      {"a deleted game's play time goes",
       {a, b},
       [](auto&, auto&) {
         // deleteGames takes no argument: it reads the library indexes to delete from the shared
         // state, so they must be set first.
         libraryState.delTargets = {0};
         deleteGames();
       },
       bom + line(b, 60, L"2024-01-02 10:00")},
      {"unless another entry has its path",
       {a, b, a},
       [](auto&, auto&) {
         // Entries 0 and 1 go. Entry 2 still has path a, so its 600 s stay, while b loses its only
         // entry and its line.
         libraryState.delTargets = {0, 1};
         deleteGames();
       },
       bom + line(a, 600, L"2024-01-01 10:00")},
      {"clear data deletes playtime.txt", {a, b}, [](auto&, auto&) { clearAllData(); }, "<missing>"},
  };
  for (const Case& k : cases) {
    CAPTURE(k.what);
    // Every change runs twice from the same start. In quiet mode the file must stay exactly as
    // stored, even when the change is to clear all data.
    for (bool quiet : {false, true}) {
      CAPTURE(quiet);
      startWith(k.games, stored);
      // Quiet mode covers the change alone: the start is laid down before it goes on, and it is
      // off again before the file is compared.
      libraryState.quietMode = quiet;
      k.change(b, c);
      libraryState.quietMode = false;
      CHECK(playtimeFile() == (quiet ? stored : k.after));
    }
  }
  // What the quiet modes count stays in memory.
  startWith({a}, "");
  libraryState.quietMode = true;
  CHECK(countPlayStretch(a, 5, minuteAt(L"2024-01-03 10:00")));
  // A quiet save reports success although it writes nothing, so a caller does not take it for a
  // failed one.
  CHECK(savePlayTimes());
  libraryState.quietMode = false;
  CHECK(playTimeOf(a).seconds == 5);
  CHECK(dataFolderListing().empty());
  // A path no game has counts nothing.
  CHECK_FALSE(countPlayStretch(b, 5, minuteAt(L"2024-01-03 10:00")));
  CHECK(playTimeOf(b).lastEnded == 0);
}

TEST_CASE("a playtime.txt held at start is neither overwritten nor lost: what was counted meanwhile is added") {
  std::wstring a = scratchFile(L"zgl_play_a.exe");
  std::string stored = bom + utf8(a + L"\t600\t2024-01-01 10:00\n") + "damaged\n";
  startWith({}, "");
  // The file is put in place after startWith has loaded, so the library has not seen its 600 s
  // until the load below, which finds it held.
  writeBytes(dataFile(playtimeFileName), stored);
  listGame(a, a);
  {
    HeldFile held(dataFile(playtimeFileName));
    REQUIRE(held.held());
    loadPlayTimes();
    // The failed load is remembered. Without that, the save below would replace the stored 600 s
    // with the 30 s counted in memory.
    CHECK(storedFileUnread(playtimeFileName));
    CHECK(countPlayStretch(a, 30, minuteAt(L"2024-02-01 10:00")));
    CHECK_FALSE(savePlayTimes());
  }
  CHECK(playtimeFile() == stored);
  // With the hold gone, this save takes in the stored lines first: 600 + 30 = 630 s, the later end
  // of February, and the damaged line kept.
  CHECK(savePlayTimes());
  CHECK(playtimeFile() == bom + utf8(a + L"\t630\t2024-02-01 10:00\n") + "damaged\n");
}

TEST_CASE("a stretch of play lasts from the launch to the game's exit, however late the exit watch looks") {
  resetState();
  clearDataFolder();
  app.page = Launch;
  app.modal = false;
  std::wstring game = placeFakeGame(processScratchFolder() + L"\\play\\game.exe");
  // Two entries on one executable share its play time.
  listGame(L"甲", game, L"--sleep 1500");
  listGame(L"乙", game);
  REQUIRE(launchGame(0) == LaunchResult::Started);
  waitUntilEnded(app.trackedProcesses.back().process);
  // The watch looks 1.5 s after the end (as after a popup): that time is not play.
  Sleep(1500);
  // Taken before the watch looks, this may already be the minute after the exit: a game that ends
  // at 10:00:59 is looked at past 10:01:00. That is why one minute less is accepted below.
  int64_t before = localMinuteNow();
  CHECK(watchExits().ended);
  PlayTime played = playTimeOf(game);
  CHECK(played.seconds >= 1);
  // Counting up to the watch's look would give about 1.5 + 1.5 = 3 s and fail here.
  CHECK(played.seconds <= 2);
  CHECK((played.lastEnded == before || played.lastEnded == before - 1));
  CHECK(gamePlayTimeText(app.games[0]) == gamePlayTimeText(app.games[1]));
  // No save is called in this test, so watchExits must have written the file itself.
  CHECK(playtimeFile() ==
        bom + utf8(game + L"\t" + std::to_wstring(played.seconds) + L"\t" + localMinuteText(played.lastEnded) + L"\n"));
}

TEST_CASE("a game still running when the launcher's window goes counts until then, never more") {
  resetState();
  clearDataFolder();
  std::wstring game = placeFakeGame(processScratchFolder() + L"\\play\\long.exe");
  HWND window = openMainWindow();
  REQUIRE(window);
  app.quietMode = false;
  listGame(L"长的游戏", game, L"--sleep 30000");
  REQUIRE(launchGame(0) == LaunchResult::Started);
  // Closing the window empties the tracked processes, so the test needs a handle of its own to see
  // that the game still runs and to end it.
  HANDLE running = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, app.trackedProcesses.back().pid);
  REQUIRE(running);
  Sleep(1200);
  closeMainWindow();
  // The window's end posted the loop its quit message; no later test must see it.
  MSG quit;
  while (PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  CHECK(app.trackedProcesses.empty());
  CHECK(WaitForSingleObject(running, 0) == WAIT_TIMEOUT);  // still running
  uint64_t seconds = playTimeOf(game).seconds;
  CHECK(seconds >= 1);
  // The window closes about 1.2 s after the launch; the room up to 3 s is for a slow start or
  // close, still far from the game's 30 s sleep.
  CHECK(seconds <= 3);
  CHECK(playtimeFile() == bom + utf8(game + L"\t" + std::to_wstring(seconds) + L"\t" +
                                     localMinuteText(playTimeOf(game).lastEnded) + L"\n"));
  TerminateProcess(running, 0);
  WaitForSingleObject(running, 5000);
  CloseHandle(running);
  // Its end, now, is seen by nobody and counts nothing.
  CHECK(playTimeOf(game).seconds == seconds);
}

TEST_CASE("the play time as the pages show it, in both languages") {
  // Days are counted by date, not by hours: 8 March 23:59 is under 40 hours before this moment,
  // yet reads as 2 days ago. Six days back is the last to be counted; the seventh, 3 March, shows
  // its date.
  const int64_t now = minuteAt(L"2024-03-10 15:30");
  struct Case {
    // Time is cut to whole units, never rounded up: 25 * 60 + 59 s shows 25 minutes and 12 * 3600
    // + 3599 s shows 12 hours.
    uint64_t seconds;
    const wchar_t* lastEnded;  // null: never played
    const wchar_t* chinese;
    const wchar_t* english;
  } cases[] = {
      {0, nullptr, L"从未玩过", L"Never played"},
      {25 * 60 + 59, L"2024-03-10 15:00", L"已玩 25 分钟 · 上次 今天", L"Played 25 min · last today"},
      {0, L"2024-03-10 15:30", L"已玩 不到 1 分钟 · 上次 今天", L"Played under a minute · last today"},
      {30, L"2024-03-10 15:29", L"已玩 不到 1 分钟 · 上次 今天", L"Played under a minute · last today"},
      {59, L"2024-03-10 00:00", L"已玩 不到 1 分钟 · 上次 今天", L"Played under a minute · last today"},
      {60, L"2024-03-10 15:00", L"已玩 1 分钟 · 上次 今天", L"Played 1 min · last today"},
      {3600, L"2024-03-09 23:59", L"已玩 1 小时 · 上次 昨天", L"Played 1 h · last yesterday"},
      {12 * 3600 + 3599, L"2024-03-09 00:00", L"已玩 12 小时 · 上次 昨天", L"Played 12 h · last yesterday"},
      {7200, L"2024-03-08 23:59", L"已玩 2 小时 · 上次 2 天前", L"Played 2 h · last 2 days ago"},
      {7200, L"2024-03-04 00:00", L"已玩 2 小时 · 上次 6 天前", L"Played 2 h · last 6 days ago"},
      {7200, L"2024-03-03 23:59", L"已玩 2 小时 · 上次 2024-03-03", L"Played 2 h · last 2024-03-03"},
      // The clock was set back since.
      {60, L"2024-03-11 08:00", L"已玩 1 分钟 · 上次 2024-03-11", L"Played 1 min · last 2024-03-11"},
  };
  for (const Case& c : cases) {
    CAPTURE(c.chinese);
    // Whether a game was ever played hangs on lastEnded, not on the seconds: 0 s with an end reads
    // as under a minute, while a null end becomes 0 and reads as never played.
    PlayTime played{c.seconds, c.lastEnded ? minuteAt(c.lastEnded) : 0};
    libraryState.language = 0;
    CHECK(playTimeText(played, now) == c.chinese);
    libraryState.language = 1;
    CHECK(playTimeText(played, now) == c.english);
  }
  libraryState.language = 0;
}
