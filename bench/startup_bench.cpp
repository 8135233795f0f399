// The launcher as a user starts it, beside a minimal Win32 window program built with the benchmarks: the time
// from process start to the first paint with no games and with 200, 1,000 and 10,000 games of the benchmark
// library, and the peak memory 5 s after the first paint with no games, 200 and 1,000; each after one start that
// left the pictures it showed in the picture cache.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "bench/bench_library.h"
#include "bench/bench_process.h"
#include "bench/bench_session.h"
#include "bench/bench_timing.h"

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
  benchFirstPaint("startup-first-paint-10000", 10000);
  storeBenchProfile(0);
  endBenchSession();
  return 0;
}
