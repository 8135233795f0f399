#include "process/cpu_usage.h"

#include <tlhelp32.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "process/process_state.h"

namespace {

constexpr DWORD holdMs = 200;

uint64_t asCount(const FILETIME& time) {
  return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Wine's GetProcessTimes reports no processor time for other processes, while their threads' times are right.
bool runningUnderWine() {
  static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

// Kernel plus user time of the live threads of these processes, from one thread snapshot.
std::unordered_map<DWORD, uint64_t> threadTimesOf(const std::vector<DWORD>& pids) {
  std::unordered_map<DWORD, uint64_t> totals;
  for (DWORD pid : pids) totals[pid] = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return totals;
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    auto total = totals.find(entry.th32OwnerProcessID);
    if (total == totals.end()) continue;
    HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID);
    if (!thread) continue;
    FILETIME created, exited, kernel, user;
    if (GetThreadTimes(thread, &created, &exited, &kernel, &user)) total->second += asCount(kernel) + asCount(user);
    CloseHandle(thread);
  }
  CloseHandle(snapshot);
  return totals;
}

std::optional<uint64_t> processTimesOf(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, pid);
  if (!process) return std::nullopt;
  FILETIME created, exited, kernel, user;
  bool ok = GetProcessTimes(process, &created, &exited, &kernel, &user);
  CloseHandle(process);
  if (!ok) return std::nullopt;
  return asCount(kernel) + asCount(user);
}

double reading(DWORD pid, uint64_t total) {
  DWORD now = GetTickCount();
  std::vector<CpuSample>& samples = processState.cpuSamples;
  auto sample = std::find_if(samples.begin(), samples.end(), [pid](const CpuSample& s) { return s.pid == pid; });
  if (sample == samples.end()) {
    samples.push_back({pid, total, now, 0.0});
    return 0;
  }
  DWORD elapsed = now - sample->lastTick;  // unsigned, so a wrapped tick count still gives the right span
  if (elapsed < holdMs) return sample->lastPercent;
  // 100-ns units of processor time per millisecond of wall time, as a percentage.
  double value = total > sample->lastTotal ? double(total - sample->lastTotal) / 10000.0 / elapsed * 100.0 : 0.0;
  value = std::min(value, 100.0);
  sample->lastTotal = total;
  sample->lastTick = now;
  sample->lastPercent = value;
  return std::max(value, 0.0);
}

}  // namespace

std::vector<double> sampleProcessorUse(const std::vector<DWORD>& pids) {
  std::unordered_map<DWORD, uint64_t> threadTimes;
  if (runningUnderWine() && !pids.empty()) threadTimes = threadTimesOf(pids);
  std::vector<double> uses;
  for (DWORD pid : pids) {
    std::optional<uint64_t> total = processTimesOf(pid);
    uses.push_back(total ? reading(pid, std::max(*total, threadTimes[pid])) : 0.0);
  }
  return uses;
}

double sampleProcessorUse(DWORD pid) {
  return sampleProcessorUse(std::vector<DWORD>{pid})[0];
}
