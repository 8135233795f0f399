// The processor time the launcher uses when nobody touches it, read from the system's process list, beside the
// minimal Win32 window program over the same span: 20 s from a start with 1,000 games; once start-up's work is
// done, 10 s on the Manage page with 200 games, 10 s on the Launch page with 200 games (beside the minimal window
// walking the processes every 800 ms), 30 s on the Manage page with 1,000 games, and 30 s on the Manage page
// while three games it launched run.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "bench/bench_library.h"
#include "bench/bench_process.h"
#include "bench/bench_session.h"
#include "bench/bench_timing.h"
#include "draw/scale.h"
#include "draw/ui_fonts.h"
#include "library/games_file.h"
#include "library/stored_files.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/launch/launch_column.h"

namespace {

FrameLayout launcherFrame() { return frameLayout(MulDiv(900, app.dpi, 96), MulDiv(600, app.dpi, 96)); }

// The centre of the Manage tab as the launcher lays out its strip, in Chinese as the bench profile has it.
POINT manageTabCentre() {
  static POINT centre = [] {
    app.dpi = screenDpi();
    app.language = 0;
    chooseStartupFonts();
    createUiFonts();
    Box items[3];
    tabItems(launcherFrame(), items);
    return POINT{LONG(items[Manage].x + items[Manage].w / 2), LONG(items[Manage].y + items[Manage].h / 2)};
  }();
  return centre;
}

// The centre of the Launch Game button as the launcher lays out its Launch page.
POINT launchButtonCentre() {
  manageTabCentre();  // the fonts the layout measures with
  Box button = launchColumnLayout(launcherFrame()).launchButton;
  return {LONG(button.x + button.w / 2), LONG(button.y + button.h / 2)};
}

// The processor time in microseconds of one span of spanMs, the mean of `spans` spans in a row, once the program
// has started, been clicked at these points and has done what that set off.
double idleProcessorTime(const Program& program, const std::vector<POINT>& clicks, DWORD spanMs, int spans = 1) {
  PROCESS_INFORMATION started;
  startPainted(program, started);
  clickAt(program, clicks);
  waitUntilSettled(started.dwProcessId);
  double before = processorTimeUs(started.dwProcessId);
  Sleep(spanMs * DWORD(spans));
  double used = processorTimeUs(started.dwProcessId) - before;
  endProgram(started);
  return used / spans;
}

// A floor that used no processor time within the clock's 10 ms ticks gives no ratio: "inf" when the launcher used
// some, 1 when neither did.
void printFigure(const char* name, double work, double base) {
  if (base > 0)
    std::printf("bench %s median_us=%.0f floor_us=%.0f ratio=%.2f\n", name, work, base, work / base);
  else
    std::printf("bench %s median_us=%.0f floor_us=0 ratio=%s\n", name, work, work > 0 ? "inf" : "1.00");
  std::fflush(stdout);
}

// With 200 games. The system counts processor time in 10 ms ticks: three spans of 10 s in a row resolve a few
// milliseconds.
void benchIdle(const char* name, Page page, const Program& floor) {
  if (!benchWanted(name)) return;
  storeBenchProfile(200);
  std::vector<POINT> clicks;
  if (page == Manage) clicks.push_back(manageTabCentre());
  warmPictureCache(clicks);
  double work = idleProcessorTime(launcherProgram(), clicks, 10000, 3);
  printFigure(name, work, idleProcessorTime(floor, {}, 10000, 3));
}

void benchIdleManage1000() {
  if (!benchWanted("idle-cpu-manage-1000")) return;
  storeBenchProfile(1000);
  warmPictureCache({manageTabCentre()});
  double work = idleProcessorTime(launcherProgram(), {manageTabCentre()}, 30000);
  printFigure("idle-cpu-manage-1000", work, idleProcessorTime(minimalWindowProgram(), {}, 30000));
}

// Everything a start sets off, as the processor time used in the first 20 s (the median of three starts).
void benchCpuAfterStart() {
  if (!benchWanted("cpu-after-start-1000")) return;
  storeBenchProfile(1000);
  warmPictureCache();
  constexpr DWORD spanMs = 20000;
  const Program programs[2] = {launcherProgram(), minimalWindowProgram()};
  std::vector<double> used[2];
  for (int run = 0; run < 3; ++run)
    for (int i = 0; i < 2; ++i) {
      PROCESS_INFORMATION started = startProgram(programs[i].exe, programs[i].arguments);
      Sleep(spanMs);
      used[i].push_back(processorTimeUs(started.dwProcessId));
      endProgram(started);
    }
  printFigure("cpu-after-start-1000", median(used[0]), median(used[1]));
}

const wchar_t* const runningGameName = L"zgl_running_game.exe";

// A profile of one game, the stand-in game of the tests sleeping for two minutes, as the default game.
void storeRunningGameProfile() {
  storeBenchProfile(0);
  std::wstring game = benchFolder() + L"\\" + runningGameName;
  CopyFileW((benchFolder() + L"\\zgl_fake_game.exe").c_str(), game.c_str(), FALSE);
  GameEntry entry;
  entry.name = L"Running";
  entry.path = game;
  entry.args = L"--sleep 120000";
  std::vector<GameEntry> games;
  games.push_back(std::move(entry));
  writeStoredFile(gamesFileName, gamesFileBytes(games, {}));
}

// Ends the stand-in games the launcher left running; how many there were.
int endRunningGames() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  int ended = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (_wcsicmp(entry.szExeFile, runningGameName) != 0) continue;
    if (HANDLE game = OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID)) {
      ended += TerminateProcess(game, 0) != FALSE;
      CloseHandle(game);
    }
  }
  CloseHandle(snapshot);
  return ended;
}

void benchIdleManageRunning() {
  if (!benchWanted("idle-cpu-manage-running")) return;
  storeRunningGameProfile();
  warmPictureCache({manageTabCentre()});
  POINT launch = launchButtonCentre();
  double running = idleProcessorTime(launcherProgram(), {launch, launch, launch, manageTabCentre()}, 30000);
  std::printf("note: %d launched games were running\n", endRunningGames());
  printFigure("idle-cpu-manage-running", running, idleProcessorTime(minimalWindowProgram(), {}, 30000));
}

}  // namespace

int main() {
  startBenchSession();
  benchCpuAfterStart();
  benchIdle("idle-cpu-manage", Manage, minimalWindowProgram());
  benchIdle("idle-cpu-launch", Launch, minimalWindowProgram(L"--poll"));
  benchIdleManage1000();
  benchIdleManageRunning();
  storeBenchProfile(0);
  endBenchSession();
  return 0;
}
