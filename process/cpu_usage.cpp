/*
 * Turns a process's running total of processor time into a percentage, by comparing it with the
 * last sample kept for that pid in processState.cpuSamples. sampleProcessorUse gets the total from
 * the process or the system's list, as processSource says, and hands it to processorUse. The
 * process scan calls processorUse too, so both share one sample per pid.
 */
#include "process/cpu_usage.h"

#include <algorithm>
#include <vector>

#include "process/process_state.h"
#include "process/system_processes.h"

namespace {

constexpr DWORD holdMs = 200;

uint64_t asCount(const FILETIME& time) {
  return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

}  // namespace

std::optional<uint64_t> processorTimeOf(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return std::nullopt;
  return asCount(kernel) + asCount(user);
}

double processorUse(DWORD pid, uint64_t total) {
  DWORD now = GetTickCount();
  std::vector<CpuSample>& samples = processState.cpuSamples;
  auto sample = std::find_if(samples.begin(), samples.end(), [pid](const CpuSample& s) { return s.pid == pid; });
  if (sample == samples.end()) {
    samples.push_back({pid, total, now, 0.0});
    return 0;
  }
  DWORD elapsed = now - sample->lastTick;  // unsigned, so a wrapped tick count still gives the right span
  // The sample stays untouched here, so the span grows until it reaches holdMs; elapsed is thus
  // never zero in the division below.
  if (elapsed < holdMs) return sample->lastPercent;
  // 100-ns units of processor time per millisecond of wall time, as a percentage.
  double value = total > sample->lastTotal ? double(total - sample->lastTotal) / 10000.0 / elapsed * 100.0 : 0.0;
  // A gain of 1,000,000 units over 200 ms is 100 ms of work, so 50 percent.
  value = std::min(value, 100.0);
  sample->lastTotal = total;
  sample->lastTick = now;
  sample->lastPercent = value;
  return std::max(value, 0.0);
}

double sampleProcessorUse(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid);
  if (!process) return 0;
  std::optional<uint64_t> total;
  if (processState.processSource == ProcessSource::Toolhelp) {
    total = processorTimeOf(process);
  } else {
    for (const SystemProcess& listed : systemProcesses())
      if (listed.pid == pid) total = listed.processorTime;
  }
  CloseHandle(process);
  return total ? processorUse(pid, *total) : 0.0;
}
