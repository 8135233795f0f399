// How ended games are judged: the exit watch with real exit codes of the stand-in game, and the crash log.
#include <doctest/doctest.h>
#include <windows.h>
#include <shlobj.h>

#include "app/app_state.h"
#include "app/message_loop.h"
#include "app/startup.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "process/crash_log.h"
#include "process/crash_reasons.h"
#include "process/exit_watch.h"
#include "process/launch.h"
#include "support/fake_game.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/popup/modal_window.h"
#include "ui/shell/main_window.h"

namespace {

// The buffer starts empty, so a failed lookup gives an empty string, not garbage.
std::wstring desktopFolder() {
  wchar_t desktop[MAX_PATH] = L"";
  SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop);
  return desktop;
}

// Full paths of whatever matches *.txt directly on the desktop, not just crash logs; an empty list
// when nothing matches. The log counts in the tests therefore hold only after clearDesktop().
std::vector<std::wstring> desktopLogs() {
  std::vector<std::wstring> logs;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((desktopFolder() + L"\\*.txt").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return logs;
  // FindFirstFileW has already filled in the first match, so it is stored before FindNextFileW
  // overwrites it.
  do logs.push_back(desktopFolder() + L"\\" + found.cFileName);
  while (FindNextFileW(search, &found));
  FindClose(search);
  return logs;
}

// Deletes by extension alone, whoever wrote the file: run these tests only under a profile whose
// desktop text files can be lost.
void clearDesktop() {
  for (const std::wstring& log : desktopLogs()) DeleteFileW(log.c_str());
}

// Gives each case the state in which an ended game is reported: not quiet, no popup open, the
// Launch page showing. The crash texts are emptied so that one left by an earlier case cannot pass
// for a new one.
void resetWatch() {
  resetState();
  app.quietMode = false;
  app.modal = false;
  app.page = Launch;
  app.crashGameName.clear();
  app.crashReason.clear();
  installLayerHooks();
  clearDesktop();
}

// Launches the stand-in game so that it ends with this code, and waits until it has.
void launchEndingWith(uint32_t exitCode) {
  GameEntry game;
  game.name = L"崩溃的游戏";
  game.path = placeFakeGame(processScratchFolder() + L"\\watch\\game.exe");
  game.args = L"--exit " + std::to_wstring(exitCode);
  app.games.push_back(std::move(game));
  REQUIRE(launchGame(int(app.games.size()) - 1) == LaunchResult::Started);
  // Without this wait the watch could look while the game still runs and find nothing ended.
  waitUntilEnded(app.trackedProcesses.back().process);
}

}  // namespace

TEST_CASE("the exit watch judges how a launched game ended") {
  struct Case {
    const char* what;
    uint32_t exitCode;
    bool killedByLauncher, quiet;
    bool notice;
    const wchar_t* reason;
    bool log;
  } cases[] = {
      {"code 0 is a normal end", 0, false, false, false, L"", false},
      {"code 1 is an unknown error with a log", 1, false, false, true, unknownCrashReason, true},
      {"a code outside the table gets a log", 0xDEADBEEF, false, false, true, unknownCrashReason, true},
      // The code GetExitCodeProcess also gives for a running process: the handle says the game has ended.
      {"code 259 (STILL_ACTIVE) is an end with an unknown code", 259, false, false, true, unknownCrashReason, true},
      {"an access violation is explained, without a log", 0xC0000005, false, false, true,
       L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）", false},
      {"ended by the stop button", 1, true, false, false, L"", false},
      {"quiet mode reports nothing", 1, false, true, false, L"", false},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    resetWatch();
    launchEndingWith(c.exitCode);
    // Set on the tracked entry after the game has ended but before the watch looks, so the case
    // needs no real stop.
    app.trackedProcesses.back().killedByLauncher = c.killedByLauncher;
    app.quietMode = c.quiet;
    ExitWatch watch = watchExits();
    CHECK(watch.ended);
    CHECK(app.trackedProcesses.empty());
    CHECK(watch.crashed == c.notice);
    // Without a notice both texts must still be as empty as resetWatch() left them.
    CHECK(app.crashGameName == (c.notice ? L"崩溃的游戏" : L""));
    CHECK(app.crashReason == c.reason);
    // The bool becomes 0 or 1, so a case with a log must leave exactly one file.
    CHECK(desktopLogs().size() == size_t(c.log));
  }
}

TEST_CASE("an ended game waits while a popup is open; the 800 ms tick looks only on the Launch page") {
  resetWatch();
  launchEndingWith(1);

  // One obstacle at a time: first a popup over the Launch page, then no popup but the Manage page.
  // Either alone must keep the ended game tracked.
  app.modal = true;
  processWatchTick();
  app.modal = false;
  app.page = Manage;
  processWatchTick();
  CHECK(app.trackedProcesses.size() == 1);
  CHECK(app.crashGameName.empty());

  // Nothing is launched again: the same ended game, held back until now, is reported.
  app.page = Launch;
  processWatchTick();
  CHECK(app.trackedProcesses.empty());
  CHECK(app.crashGameName == L"崩溃的游戏");
  clearDesktop();
}

TEST_CASE("a game that crashes while the Manage page shows is reported at once, on that page") {
  resetWatch();
  openMainWindow();
  app.quietMode = false;
  app.page = Manage;
  GameEntry game;
  game.name = L"崩溃的游戏";
  game.path = placeFakeGame(processScratchFolder() + L"\\watch\\game.exe");
  // The 400 ms keep the game alive while the test opens its own handle and enters the event loop.
  game.args = L"--sleep 400 --exit 0xC0000005";
  app.games.push_back(std::move(game));
  REQUIRE(launchGame(0) == LaunchResult::Started);
  // A handle of the test's own, to read the game's exit time after the launcher has let go of its handle.
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, app.trackedProcesses[0].pid);
  REQUIRE(process);

  FILETIME noticed{};
  // Ends at the first popup or after 5 seconds. The time is taken after each pass, so it ends up
  // as that of the pass in which the notice appeared.
  for (DWORD start = GetTickCount(); !app.popup.window && GetTickCount() - start < 5000;) {
    handleNextEvents(50);
    GetSystemTimeAsFileTime(&noticed);
  }
  REQUIRE(app.popup.window);
  FILETIME created, exited, kernel, user;
  REQUIRE(GetProcessTimes(process, &created, &exited, &kernel, &user));
  // Joins the two 32-bit halves into one number, so that times can be subtracted. The result is
  // unsigned: a notice earlier than the exit would wrap to a huge value and fail the check.
  auto count = [](const FILETIME& time) { return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime; };
  CHECK(count(noticed) - count(exited) < 100 * 10000);  // 100 ms in 100-ns units
  CHECK(app.modalKind == CrashNotice);
  CHECK(app.page == Manage);
  CHECK(app.crashReason == L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）");
  CloseHandle(process);
  closeModal();
  closeMainWindow();
}

TEST_CASE("two games ended in one pass: both are removed, the notice shows the second") {
  resetWatch();
  launchEndingWith(0xC0000094);
  launchEndingWith(0xC00000FD);
  // Both games were launched under one name. The tracked entry has a name of its own, so the
  // second is renamed there as well as in the list.
  app.games[1].name = L"第二个";
  app.trackedProcesses[1].gameName = L"第二个";
  CHECK(watchExits().crashed);
  CHECK(app.trackedProcesses.empty());
  CHECK(app.crashGameName == L"第二个");
  CHECK(app.crashReason == L"栈溢出（递归太深或局部变量太大）");
}

// doctest runs the body afresh for each subcase, so every one starts from resetWatch() and an
// empty log folder.
TEST_CASE("the crash log") {
  resetWatch();

  SUBCASE("its exact bytes") {
    std::string expected = "\xEF\xBB\xBF" + utf8(L"游戏：我的游戏\r\n"
                                                 L"路径：C:\\Games\\g.exe\r\n"
                                                 L"退出码：0xDEADBEEF（十进制 3735928559）\r\n"
                                                 L"发生时间：2026-12-31_235959\r\n"
                                                 L"\r\n"
                                                 L"可能是游戏本身崩溃、缺少运行库，或被别的程序强制结束。\r\n"
                                                 L"这个错误码没有对应的已知原因，请把这行退出码拿去搜索，\r\n"
                                                 L"或者查看 Windows 事件查看器里该程序的应用程序错误记录。\r\n");
    CHECK(crashLogContent(L"我的游戏", L"C:\\Games\\g.exe", 0xDEADBEEF, L"2026-12-31_235959", false) == expected);
  }
  SUBCASE("written on the desktop under the game's name, with the path of the game at its index") {
    GameEntry game;
    game.path = L"C:\\Games\\a.exe";
    app.games.push_back(std::move(game));
    std::wstring path = writeCrashLog(L"a:b/c", 0, 1);
    REQUIRE_FALSE(path.empty());
    std::wstring name = path.substr(desktopFolder().size() + 1);
    // The colon and the slash cannot stand in a file name and become underscores; the log's text
    // keeps the name as typed.
    CHECK(name.rfind(L"a_b_c_", 0) == 0);
    // Only the length is compared, since the time in the name differs from run to run.
    CHECK(name.size() == std::wstring(L"a_b_c_2026-12-31_235959.txt").size());
    std::string bytes = readBytes(path);
    // Position 3 is right after the three bytes of the UTF-8 mark.
    CHECK(bytes.find(utf8(L"游戏：a:b/c\r\n路径：C:\\Games\\a.exe\r\n退出码：0x00000001（十进制 1）\r\n")) == 3);
    CHECK(writeCrashLog(L"", 5, 2).find(L"\\游戏_") != std::wstring::npos);  // no name, no such game
  }
  SUBCASE("a very long name is written whole") {
    // Far longer than the 255 characters a file name may have, so only the text inside can hold it
    // whole: 4500 bytes in UTF-8.
    std::wstring longName(1500, L'长');
    std::wstring path = writeCrashLog(longName, -1, 7);
    REQUIRE_FALSE(path.empty());
    CHECK(readBytes(path).find(utf8(L"游戏：" + longName + L"\r\n")) == 3);
  }
  SUBCASE("a second log in the same second gets its own file") {
    std::wstring first, second;
    // Retry until both land in the same second.
    for (int attempt = 0; attempt < 5; ++attempt) {
      // Leftovers of a failed attempt would otherwise take names that this pair may need.
      clearDesktop();
      first = writeCrashLog(L"同名", -1, 1);
      second = writeCrashLog(L"同名", -1, 1);
      if (second.find(L" (2).txt") != std::wstring::npos) break;
    }
    // Dropping the last four characters removes ".txt", and the number goes before the extension.
    CHECK(second == first.substr(0, first.size() - 4) + L" (2).txt");
    CHECK(fileExists(first));
    CHECK(fileExists(second));
  }
  SUBCASE("when the desktop cannot be written the notice says so") {
    std::wstring desktop = desktopFolder(), aside = desktop + L".aside";
    REQUIRE(MoveFileW(desktop.c_str(), aside.c_str()));
    // A plain file under the folder's name: the path exists, yet no log can be created below it.
    writeBytes(desktop, "not a folder");
    CHECK(writeCrashLog(L"x", -1, 1).empty());
    launchEndingWith(1);
    CHECK(watchExits().crashed);
    CHECK(app.crashReason == L"有未知的报错，崩溃日志没能写到桌面。");
    // The file has to go first, because MoveFileW does not replace an existing target.
    DeleteFileW(desktop.c_str());
    MoveFileW(aside.c_str(), desktop.c_str());
  }
  clearDesktop();
}
