#pragma once
// Timing for the benchmarks: medians of repeated runs, measured against a floor from the same run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// With a figure's name on the command line a benchmark program measures only that figure.
inline bool benchWanted(const char* name) {
  return __argc < 2 || std::strcmp(__argv[1], name) == 0;
}

inline double nowMicroseconds() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return double(counter.QuadPart) * 1e6 / double(frequency.QuadPart);
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs the measured work and its floor alternately, so both see the same machine state, and prints
// "bench NAME median_us=X floor_us=Y ratio=R". Each sample times `repeat` calls, for work too quick to time once.
template <typename Work, typename Floor>
void benchAgainstFloor(const char* name, int runs, Work work, Floor floor, int repeat = 1) {
  if (!benchWanted(name)) return;
  std::vector<double> workTimes, floorTimes;
  for (int i = 0; i < runs; ++i) {
    double start = nowMicroseconds();
    for (int k = 0; k < repeat; ++k) floor();
    double middle = nowMicroseconds();
    for (int k = 0; k < repeat; ++k) work();
    double end = nowMicroseconds();
    floorTimes.push_back((middle - start) / repeat);
    workTimes.push_back((end - middle) / repeat);
  }
  double workMedian = median(workTimes), floorMedian = median(floorTimes);
  std::printf("bench %s median_us=%.1f floor_us=%.1f ratio=%.2f\n", name, workMedian, floorMedian,
              floorMedian > 0 ? workMedian / floorMedian : 0.0);
  std::fflush(stdout);
}
