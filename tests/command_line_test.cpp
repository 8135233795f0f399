// The command-line parser as a table: each argument list with the options it must give.
#include <doctest/doctest.h>

#include <windows.h>
#include <shellapi.h>

#include <climits>
#include <functional>
#include <string>
#include <tuple>

#include "app/command_line.h"
#include "app/demo_games.h"
#include "library/library_state.h"
#include "support/random.h"
#include "support/wide_strings.h"

namespace {

// Checks the start-up argument handling from three sides, with no launcher process started. Rows
// of ready-split arguments go through parseArguments, and the resulting options are compared field
// by field with a default set changed by the row, then runModeOf is asked for the mode. Splitting
// a raw line is tested apart from that, with the system's own splitter as the reference, on chosen
// lines and on random ones. The last test fills the shared libraryState with the demo games, so it
// first resets the list and the default that this global may hold from earlier tests.
auto fieldsOf(const StartupOptions& o) {
  // The tuple holds references into o, so it may be used only while o lives. A field left out of
  // this list is not compared, and a wrong value in it would pass.
  return std::tie(o.capturePath, o.phase, o.page, o.about, o.language, o.modal, o.demo, o.defaultIndex, o.iconHot,
                  o.scroll, o.detailIndex, o.egDel, o.sel, o.selCheck, o.toast, o.egSave, o.fakeProcessGiven,
                  o.fakeProcessCount, o.crash, o.dumpPath, o.clickX, o.clickY, o.click2X, o.click2Y, o.tabs, o.keysPopup,
                  o.flowTestPath, o.ioTestPath);
}

}  // namespace

// The --page rows fix how numbers are read: leading spaces and a plus are accepted, reading stops
// at the first character that is no digit (12abc gives 12), and a value too large for int ends at
// INT_MAX.
TEST_CASE("parsing the command line") {
  struct Case {
    std::vector<std::wstring> arguments;
    // Fields the function leaves alone are checked too: they must still equal the defaults, so an
    // empty function says the arguments change nothing.
    std::function<void(StartupOptions&)> expect;  // changes from the defaults
    // Kept apart from the fields because a path can be stored without deciding the mode: with
    // --capture and --iotest both paths are set, yet the mode is IoTest.
    RunMode mode;
  } cases[] = {
      {{}, [](StartupOptions&) {}, RunMode::Normal},
      {{L"--page", L"5"}, [](StartupOptions& o) { o.page = 5; }, RunMode::Normal},
      {{L"--page", L"-1"}, [](StartupOptions& o) { o.page = -1; }, RunMode::Normal},
      {{L"--page", L"word"}, [](StartupOptions&) {}, RunMode::Normal},
      {{L"--page", L"12abc"}, [](StartupOptions& o) { o.page = 12; }, RunMode::Normal},
      {{L"--page", L"  +7"}, [](StartupOptions& o) { o.page = 7; }, RunMode::Normal},
      {{L"--page", L"99999999999"}, [](StartupOptions& o) { o.page = INT_MAX; }, RunMode::Normal},
      {{L"--page", L"1", L"--page", L"2"}, [](StartupOptions& o) { o.page = 2; }, RunMode::Normal},
      // An option whose argument is missing at the end is ignored.
      {{L"--lang"}, [](StartupOptions&) {}, RunMode::Normal},
      {{L"--capture"}, [](StartupOptions&) {}, RunMode::Normal},
      {{L"--fakeproc", L"--capture", L"x.png"},
       [](StartupOptions& o) { o.fakeProcessGiven = true, o.fakeProcessCount = 2, o.capturePath = L"x.png"; },
       RunMode::Capture},
      {{L"--fakeproc", L"3"},
       [](StartupOptions& o) { o.fakeProcessGiven = true, o.fakeProcessCount = 3; },
       RunMode::Normal},
      {{L"--fakeproc", L"0"},
       [](StartupOptions& o) { o.fakeProcessGiven = true, o.fakeProcessCount = 0; },
       RunMode::Normal},
      {{L"--fakeproc"}, [](StartupOptions& o) { o.fakeProcessGiven = true, o.fakeProcessCount = 2; }, RunMode::Normal},
      // "-1" does not start with a digit: the count is the default and "-1" is left to the scan.
      {{L"--fakeproc", L"-1", L"--page", L"1"},
       [](StartupOptions& o) { o.fakeProcessGiven = true, o.fakeProcessCount = 2, o.page = 1; },
       RunMode::Normal},
      // Names match whole and with their case.
      {{L"--sel"}, [](StartupOptions& o) { o.sel = true; }, RunMode::Normal},
      {{L"--selcheck", L"3"}, [](StartupOptions& o) { o.selCheck = 3; }, RunMode::Normal},
      {{L"--SEL", L"--se", L"--selx"}, [](StartupOptions&) {}, RunMode::Normal},
      {{L"--nope", L"5", L"--toast"}, [](StartupOptions& o) { o.toast = true; }, RunMode::Normal},
      {{L"--egdel", L"--egsave"}, [](StartupOptions& o) { o.egDel = o.egSave = true; }, RunMode::Normal},
      {{L"--cx", L"10", L"--cy", L"20", L"--cx2", L"-5", L"--cy2", L"7", L"--tabs", L"3", L"--f1"},
       [](StartupOptions& o) {
         // A negative number is an ordinary argument here, so --cx2 takes -5, while --fakeproc
         // leaves -1 alone.
         o.clickX = 10, o.clickY = 20, o.click2X = -5, o.click2Y = 7, o.tabs = 3, o.keysPopup = true;
       },
       RunMode::Normal},
      {{L"--demo",    L"1", L"--defidx", L"0", L"--detail", L"3",    L"--scroll", L"48",
        L"--iconhot", L"1", L"--about",  L"1", L"--modal",  L"4",    L"--phase",  L"500",
        L"--crash",   L"2", L"--lang",   L"0", L"--dbg",    L"d.txt"},
       [](StartupOptions& o) {
         o.demo = 1, o.defaultIndex = 0, o.detailIndex = 3, o.scroll = 48, o.iconHot = 1, o.about = 1, o.modal = 4;
         o.phase = 500, o.crash = 2, o.language = 0, o.dumpPath = L"d.txt";
       },
       RunMode::Normal},
      // The modes in their order of precedence.
      {{L"--capture", L"b.png", L"--iotest", L"a.txt"},
       [](StartupOptions& o) { o.capturePath = L"b.png", o.ioTestPath = L"a.txt"; },
       RunMode::IoTest},
      {{L"--flowtest", L"c.txt", L"--capture", L"b.png"},
       [](StartupOptions& o) { o.flowTestPath = L"c.txt", o.capturePath = L"b.png"; },
       RunMode::Capture},
      {{L"--flowtest", L"c.txt"}, [](StartupOptions& o) { o.flowTestPath = L"c.txt"; }, RunMode::FlowTest},
      // A path argument is taken whatever it looks like.
      {{L"--iotest", L"--page"}, [](StartupOptions& o) { o.ioTestPath = L"--page"; }, RunMode::IoTest},
  };
  for (const Case& c : cases) {
    std::wstring joined;
    for (const std::wstring& argument : c.arguments) joined += argument + L" ";
    CAPTURE(joined);
    // Made anew for each row, so one row's changes cannot reach the next.
    StartupOptions expected;
    c.expect(expected);
    StartupOptions parsed = parseArguments(c.arguments);
    CHECK(fieldsOf(parsed) == fieldsOf(expected));
    CHECK(runModeOf(parsed) == c.mode);
  }
}

namespace {

// What the system's own splitter gives after the program name.
std::vector<std::wstring> systemSplit(const std::wstring& commandLine) {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(commandLine.c_str(), &count);
  if (!argv) return {};
  // Copies the strings without the program name: for "p.exe a b" the count is 3 and the range runs
  // from argv+1 to argv+3. The test on count keeps the range valid when it is 0.
  std::vector<std::wstring> arguments(argv + (count > 0 ? 1 : 0), argv + count);
  // The pointers and their strings share one block, so a single LocalFree releases both, and only
  // after the copy above.
  LocalFree(argv);
  return arguments;
}

}  // namespace

TEST_CASE("the command line splits as the system splits it") {
  // Backslashes count only before a quote. In the seventh line a\\b keeps both, \\\"c becomes \"c,
  // and \\"f g" becomes \f g. In the last line the leading spaces make the program name empty, so
  // launcher.exe is itself an argument.
  const wchar_t* const lines[] = {
      L"launcher.exe",
      L"\"C:\\Program Files\\launcher.exe\" --page 1",
      L"\"C:\\a b\\launcher.exe\"--page 1",
      L"launcher.exe   --capture \t shot.png  ",
      L"launcher.exe \"\" x \"\"",
      L"launcher.exe --search \"two words\" --dbg \"C:\\dump folder\\\\\"",
      L"launcher.exe a\\\\b \\\\\\\"c \"d\\\"e\" \\\\\"f g\"",
      L"launcher.exe \"a\"\"b\" \"\"\"c\"\"\" d\"\"\"\"e",
      L"launcher.exe \"unclosed quote \\\\",
      L"launcher.exe 赞福 \"游戏 名\"",
      L"  launcher.exe x",
  };
  for (const wchar_t* line : lines) {
    std::wstring text = line;
    CAPTURE(text);
    CHECK(splitCommandLine(line) == systemSplit(line));
  }
  // Every mix of the characters the rules are about, in lines too many to list.
  uint64_t seed = GetTickCount64();
  // The seed differs from run to run; a failure prints it, and setting it here repeats the same
  // lines.
  CAPTURE(seed);
  Random random{seed};
  const wchar_t alphabet[] = L"ab \t\"\\";
  for (int round = 0; round < 20000; ++round) {
    std::wstring line = L"p.exe ";
    // The length is drawn once, before the loop counts it down. The 6 must match the characters in
    // alphabet, since index 6 is the terminating NUL.
    for (size_t length = random.below(12); length > 0; --length) line += alphabet[random.below(6)];
    CAPTURE(line);
    // REQUIRE stops at the first line that differs, instead of reporting thousands.
    REQUIRE(splitCommandLine(line.c_str()) == systemSplit(line));
  }
}

TEST_CASE("the demo games fill an empty library without touching the disk") {
  libraryState.games.clear();
  libraryState.defaultGame.clear();
  libraryState.defaultIsAuto = true;
  // Switched on just around the call and off before the first REQUIRE, which would otherwise leave
  // it set for later tests when it fails.
  libraryState.quietMode = true;
  addDemoGames();
  libraryState.quietMode = false;
  // Must hold before the checks below index up to 9.
  REQUIRE(libraryState.games.size() == 10);
  CHECK(libraryState.games[0].name == L"赞福的冒险");
  CHECK(libraryState.games[2].args == L"/c exit");
  CHECK(libraryState.games[9].name == L"最后一条测试条目");
  // The library started empty in automatic mode, so the last game added is the default.
  CHECK(libraryState.defaultGame == L"C:\\Windows\\System32\\mspaint.exe");
  CHECK(libraryState.defaultIsAuto);
  // The third game is recognised by its address, so the loop variable has to be a reference; a
  // copy would never match.
  for (const GameEntry& game : libraryState.games) CHECK(game.args == (&game == &libraryState.games[2] ? L"/c exit" : L""));
}
