// The launcher as a user starts it, beside a minimal Win32 window program built with the benchmarks: the time
// from process start to the first paint with no games and with 200 and 1,000 stored games that each have a
// picture file, the peak memory after start-up, and the processor time used while it sits idle for 10 s on the
// Manage page and, with 200 games, on the Launch page with no game running, and for 30 s on the Manage page
// while three games it launched run.
#include <windows.h>
#include <gdiplus.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/startup.h"
#include "bench/bench_process.h"
#include "bench/bench_session.h"
#include "bench/bench_timing.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/launch/launch_column.h"

namespace {

const wchar_t* const launcherClass = L"ZanfuGameLauncherW";
const wchar_t* const floorClass = L"ZglMinimalWindow";
const COLORREF titleGreen = RGB(0x29, 0x8C, 0x4A);
constexpr DWORD idleMs = 10000;

struct Program {
  std::wstring exe, arguments;
  const wchar_t* windowClass;
};

// A stand-in executable and a 64 x 64 picture of its own colour for each of the games, made once.
void makeGameFiles(const std::wstring& folder, int count) {
  CreateDirectoryW(folder.c_str(), nullptr);
  for (int i = 0; i < count; ++i) {
    std::wstring exe = folder + L"\\game_" + std::to_wstring(i) + L".exe";
    if (GetFileAttributesW(exe.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
    Gdiplus::Bitmap picture(64, 64, PixelFormat32bppARGB);
    {
      Gdiplus::Graphics graphics(&picture);
      graphics.Clear(Gdiplus::Color(0xFF000000u | (uint32_t(i) * 2654435761u >> 8)));
    }
    savePicturePng(picture, folder + L"\\game_" + std::to_wstring(i) + L".png");
    HANDLE file = CreateFileW(exe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
  }
}

// A start on a profile with this many games (each with a picture file), in Chinese, so that the tab strip is
// where the bench expects it.
void prepareProfile(int games) {
  DeleteFileW(storedFilePath(gamesFileName).c_str());
  DeleteFileW(storedFilePath(defaultFileName).c_str());
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring folder = std::wstring(temp) + L"zgl_bench_games";
  makeGameFiles(folder, games);
  app.games.clear();
  for (int i = 0; i < games; ++i) {
    GameEntry game;
    game.name = L"Game " + std::to_wstring(i);
    game.path = folder + L"\\game_" + std::to_wstring(i) + L".exe";
    game.iconPath = folder + L"\\game_" + std::to_wstring(i) + L".png";
    app.games.push_back(std::move(game));
  }
  if (games > 0) saveGameList();
  app.games.clear();
  std::string settings = std::string(utf8ByteOrderMark) + "theme 41 140 74\nlang zh\nfont \n";
  HANDLE file = CreateFileW(storedFilePath(settingsFileName).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                            nullptr);
  DWORD written = 0;
  WriteFile(file, settings.data(), DWORD(settings.size()), &written, nullptr);
  CloseHandle(file);
}

// Starts the program and waits for its first paint; the time it took in milliseconds.
double startPainted(const Program& program, PROCESS_INFORMATION& started) {
  double start = nowMicroseconds();
  started = startProgram(program.exe, program.arguments);
  return msUntilPainted(program.windowClass, titleGreen, start);
}

// The centre of the Manage tab as the launcher lays out its strip.
POINT manageTabCentre() {
  app.dpi = screenDpi();
  app.language = 0;
  chooseStartupFonts();
  createUiFonts();
  Box items[3];
  tabItems(frameLayout(MulDiv(900, app.dpi, 96), MulDiv(600, app.dpi, 96)), items);
  return {LONG(items[1].x + items[1].w / 2), LONG(items[1].y + items[1].h / 2)};
}

void benchFirstPaint(const char* name, const Program& launcher, const Program& floor) {
  std::vector<double> launcherMs, floorMs;
  for (int run = 0; run < 7; ++run) {
    for (const Program* program : {&floor, &launcher}) {
      PROCESS_INFORMATION started;
      double ms = startPainted(*program, started);
      (program == &floor ? floorMs : launcherMs).push_back(ms);
      closeProgram(started, program->windowClass);
    }
  }
  double work = median(launcherMs) * 1000, base = median(floorMs) * 1000;
  std::printf("bench %s median_us=%.0f floor_us=%.0f ratio=%.2f\n", name, work, base, work / base);
  std::fflush(stdout);
}

void benchPeakMemory(const char* name, const Program& launcher, const Program& floor) {
  size_t kib[2];
  const Program* programs[2] = {&launcher, &floor};
  for (int i = 0; i < 2; ++i) {
    PROCESS_INFORMATION started;
    startPainted(*programs[i], started);
    Sleep(1500);  // past the opening animation
    kib[i] = peakWorkingSetKiB(started.hProcess);
    closeProgram(started, programs[i]->windowClass);
  }
  std::printf("bench %s launcher_kib=%zu floor_kib=%zu ratio=%.2f\n", name, kib[0], kib[1],
              double(kib[0]) / double(kib[1]));
  std::fflush(stdout);
}

// Processor time in microseconds over one idle span of spanMs, once the program has started, been clicked at
// these points (a moment apart, as a user clicks) and has settled.
double idleSpanProcessorTime(const Program& program, const std::vector<POINT>& clicks, DWORD spanMs) {
  PROCESS_INFORMATION started;
  startPainted(program, started);
  if (HWND window = FindWindowW(program.windowClass, nullptr))
    for (const POINT& click : clicks) {
      PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(click.x, click.y));
      PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(click.x, click.y));
      Sleep(300);
    }
  // Past the opening, and past the toasts and page transitions the clicks raised.
  Sleep(3000);
  double before = processorTimeUs(started.dwProcessId);
  Sleep(spanMs);
  double used = processorTimeUs(started.dwProcessId) - before;
  closeProgram(started, program.windowClass);
  return used;
}

// The system counts processor time in 10 ms ticks: the mean of three spans resolves a few milliseconds.
double idleProcessorTime(const Program& program, const std::vector<POINT>& clicks = {}) {
  double total = 0;
  for (int span = 0; span < 3; ++span) total += idleSpanProcessorTime(program, clicks, idleMs);
  return total / 3;
}

const wchar_t* const runningGameName = L"zgl_bench_running_game.exe";

// A profile of one game, the stand-in game of the tests sleeping for a minute, as the default game.
void prepareRunningGameProfile() {
  prepareProfile(0);
  std::wstring game = benchFolder() + L"\\" + runningGameName;
  CopyFileW((benchFolder() + L"\\zgl_fake_game.exe").c_str(), game.c_str(), FALSE);
  GameEntry entry;
  entry.name = L"Running";
  entry.path = game;
  entry.args = L"--sleep 60000";
  app.games.push_back(std::move(entry));
  saveGameList();
  app.games.clear();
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

// The centre of the Launch Game button as the launcher lays out its Launch page.
POINT launchButtonCentre() {
  Box button = launchColumnLayout(frameLayout(MulDiv(900, app.dpi, 96), MulDiv(600, app.dpi, 96))).launchButton;
  return {LONG(button.x + button.w / 2), LONG(button.y + button.h / 2)};
}

void printIdle(const char* name, double work, double base) {
  std::printf("bench %s median_us=%.0f floor_us=%.0f ratio=%.2f\n", name, work, base, base > 0 ? work / base : 0.0);
  std::fflush(stdout);
}

}  // namespace

int main() {
  startBenchSession();
  std::wstring folder = benchFolder();
  Program launcher{folder + L"\\ZanfuGameLauncher.exe", L"", launcherClass};
  Program floor{folder + L"\\zgl_minimal_window.exe", L"", floorClass};
  Program pollingFloor{folder + L"\\zgl_minimal_window.exe", L"--poll", floorClass};
  prepareProfile(0);
  POINT manageTab = manageTabCentre();

  if (benchWanted("startup-first-paint")) benchFirstPaint("startup-first-paint", launcher, floor);
  if (benchWanted("memory-peak")) benchPeakMemory("memory-peak", launcher, floor);
  if (benchWanted("idle-cpu-manage"))
    printIdle("idle-cpu-manage", idleProcessorTime(launcher, {manageTab}), idleProcessorTime(floor));
  prepareProfile(200);
  if (benchWanted("startup-first-paint-200")) benchFirstPaint("startup-first-paint-200", launcher, floor);
  if (benchWanted("memory-peak-200")) benchPeakMemory("memory-peak-200", launcher, floor);
  if (benchWanted("idle-cpu-launch"))
    printIdle("idle-cpu-launch", idleProcessorTime(launcher), idleProcessorTime(pollingFloor));
  prepareProfile(1000);
  if (benchWanted("startup-first-paint-1000")) benchFirstPaint("startup-first-paint-1000", launcher, floor);
  if (benchWanted("idle-cpu-manage-running")) {
    prepareRunningGameProfile();
    POINT launch = launchButtonCentre();
    double running = idleSpanProcessorTime(launcher, {launch, launch, launch, manageTab}, 30000);
    std::printf("note: %d launched games were running\n", endRunningGames());
    printIdle("idle-cpu-manage-running", running, idleSpanProcessorTime(floor, {}, 30000));
  }
  prepareProfile(0);
  endBenchSession();
  return 0;
}
