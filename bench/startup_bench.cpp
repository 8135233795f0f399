// The launcher as a user starts it, beside a minimal Win32 window program built with the benchmarks: the time
// from process start to the first paint with no games and with 200, 1,000, 10,000 and 30,000 games of the benchmark
// library, and to the first frame that shows the Launch page's content at rest (the opening over); the peak memory
// 5 s after the first paint with no games, 200 and 1,000; each after one start that left the pictures it showed in
// the picture cache. And how soon the window with 30,000 games answers a click at any moment after its first
// paint: the Settings and the Launch tab in turn, one every 100 ms, each from the click to the end of the paint
// that shows it on the screen.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/bench_library.h"
#include "bench/bench_process.h"
#include "bench/bench_session.h"
#include "bench/bench_timing.h"
#include "draw/scale.h"
#include "draw/ui_fonts.h"
#include "app/startup.h"
#include "ui/base/frame_layout.h"

namespace {

// The profile of a start with this many games, its pictures in the picture cache as any start but the first finds
// them.
void storeWarmProfile(int games) {
  storeBenchProfile(games);
  warmPictureCache();
}

void benchFirstPaint(const char* name, int games) {
  if (!benchWanted(name)) return;
  storeWarmProfile(games);
  Program launcher = launcherProgram(), floor = minimalWindowProgram();
  std::vector<double> launcherMs, floorMs;
  for (int run = 0; run < 7; ++run) {
    for (const Program* program : {&floor, &launcher}) {
      PROCESS_INFORMATION started;
      double ms = startPainted(*program, started);
      (program == &floor ? floorMs : launcherMs).push_back(ms);
      endProgram(started);
    }
  }
  double work = median(launcherMs) * 1000, base = median(floorMs) * 1000;
  std::printf("bench %s median_us=%.0f floor_us=%.0f ratio=%.2f\n", name, work, base, work / base);
  std::fflush(stdout);
}

// The launcher's window at its first size, as its painter lays it out.
FrameLayout startFrame() {
  app.dpi = screenDpi();
  return frameLayout(MulDiv(900, app.dpi, 96), MulDiv(600, app.dpi, 96));
}

// A point of the Launch page's left column: its grey shows only in full once the opening is over.
void benchContent(const char* name, int games) {
  if (!benchWanted(name)) return;
  storeWarmProfile(games);
  Program launcher = launcherProgram(), floor = minimalWindowProgram();
  POINT content{dpiScale(10), startFrame().contentTop + dpiScale(10)};
  PROCESS_INFORMATION started;
  startPainted(launcher, started);
  waitUntilSettled(started.dwProcessId);
  COLORREF atRest = shownColor(launcher.windowClass, content);
  endProgram(started);
  std::vector<double> launcherMs, floorMs;
  for (int run = 0; run < 7; ++run) {
    floorMs.push_back(startPainted(floor, started));
    endProgram(started);
    double start = nowMicroseconds();
    started = startProgram(launcher.exe, launcher.arguments);
    launcherMs.push_back(msUntilShown(launcher.windowClass, content, atRest, start));
    endProgram(started);
  }
  double work = median(launcherMs) * 1000, base = median(floorMs) * 1000;
  std::printf("bench %s median_us=%.0f floor_us=%.0f ratio=%.2f\n", name, work, base, work / base);
  std::fflush(stdout);
}

void benchInputLatency(const char* name, int games) {
  if (!benchWanted(name)) return;
  constexpr int clicks = 30;
  constexpr double periodUs = 100000, boundUs = 50000;
  storeWarmProfile(games);
  FrameLayout frame = startFrame();
  chooseStartupFonts();
  createUiFonts();
  Box tabs[3];
  tabItems(frame, tabs);
  Program launcher = launcherProgram();
  PROCESS_INFORMATION started;
  std::vector<double> answersUs;
  if (startPainted(launcher, started) >= 0) {
    HWND window = FindWindowW(launcher.windowClass, nullptr);
    double first = nowMicroseconds();
    for (int i = 0; i < clicks; ++i) {
      while (nowMicroseconds() - first < i * periodUs) Sleep(1);
      const Box& tab = tabs[i % 2 ? Launch : Settings];
      POINT centre{LONG(tab.x + tab.w / 2), LONG(tab.y + tab.h / 2)};
      // The selected tab's underline, in the label colour on the theme.
      POINT underline{centre.x, LONG(tab.bottom()) - dpiScale(8) + 1};
      double sent = nowMicroseconds();
      PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
      PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
      double ms = msUntilShown(launcher.windowClass, underline, RGB(0xFF, 0xFF, 0xFF), sent);
      if (ms < 0) std::printf("note: click %d was not answered\n", i);
      answersUs.push_back(ms * 1000);
    }
  }
  endProgram(started);
  double worst = answersUs.empty() ? -1 : *std::max_element(answersUs.begin(), answersUs.end());
  std::printf("bench %s worst_us=%.0f median_us=%.0f bound_us=%.0f ratio=%.2f\n", name, worst,
              answersUs.empty() ? -1 : median(answersUs), boundUs, worst / boundUs);
  std::fflush(stdout);
}

// Long enough after the first paint for the opening, and for the pictures the idle moments make.
constexpr DWORD memoryReadMs = 5000;

void benchPeakMemory(const char* name, int games) {
  if (!benchWanted(name)) return;
  storeWarmProfile(games);
  size_t kib[2];
  const Program programs[2] = {launcherProgram(), minimalWindowProgram()};
  for (int i = 0; i < 2; ++i) {
    PROCESS_INFORMATION started;
    startPainted(programs[i], started);
    Sleep(memoryReadMs);
    kib[i] = peakWorkingSetKiB(started.hProcess);
    endProgram(started);
  }
  std::printf("bench %s launcher_kib=%zu floor_kib=%zu ratio=%.2f\n", name, kib[0], kib[1],
              double(kib[0]) / double(kib[1]));
  std::fflush(stdout);
}

}  // namespace

int main() {
  startBenchSession();
  benchFirstPaint("startup-first-paint", 0);
  benchPeakMemory("memory-peak", 0);
  benchFirstPaint("startup-first-paint-200", 200);
  benchPeakMemory("memory-peak-200", 200);
  benchFirstPaint("startup-first-paint-1000", 1000);
  benchPeakMemory("memory-peak-1000", 1000);
  benchContent("startup-content", 0);
  benchContent("startup-content-1000", 1000);
  benchFirstPaint("startup-first-paint-10000", 10000);
  benchContent("startup-content-10000", 10000);
  benchFirstPaint("startup-first-paint-30000", 30000);
  benchContent("startup-content-30000", 30000);
  benchInputLatency("input-latency-30000", 30000);
  storeBenchProfile(0);
  endBenchSession();
  return 0;
}
