#include "process/process_tree.h"

#include <tlhelp32.h>

#include <algorithm>
#include <map>

#include "process/process_scan.h"
#include "process/process_state.h"

namespace {

uint64_t systemTimeNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return (uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// The processes opened while one tree is ended. Each is ended through the same handle its start time was read
// from, and every handle stays open until the tree is ended, so an id reused in between cannot hit another
// program.
struct OpenedProcesses {
  std::map<DWORD, HANDLE> handles;
  uint64_t lastTime = 0;
};

HANDLE openProcess(OpenedProcesses& opened, DWORD pid) {
  auto known = opened.handles.find(pid);
  if (known != opened.handles.end()) return known->second;
  // Without the right to ask for its start time a process cannot be told from one that reused its pid.
  HANDLE process = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process) opened.handles[pid] = process;
  return process;
}

// The clock moves in steps of up to 16 ms on Windows: wait for the next step, so that a process started just
// before one snapshot, in the same step, counts as started before the next one.
uint64_t laterTime(OpenedProcesses& opened) {
  uint64_t time = systemTimeNow();
  for (int i = 0; i < 40 && time <= opened.lastTime; ++i, time = systemTimeNow()) Sleep(1);
  return opened.lastTime = std::max(time, opened.lastTime + 1);
}

std::vector<ProcessLink> snapshotLinks() {
  std::vector<ProcessLink> links;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return links;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    if (entry.th32ProcessID != 0) links.push_back({entry.th32ProcessID, entry.th32ParentProcessID});
  CloseHandle(snapshot);
  return links;
}

ProcessQueries liveQueries(OpenedProcesses& opened) {
  ProcessQueries system;
  system.now = [&opened] { return laterTime(opened); };
  system.snapshot = snapshotLinks;
  system.startTime = [&opened](DWORD pid) -> std::optional<uint64_t> {
    HANDLE process = openProcess(opened, pid);
    return process ? processStartTime(process) : std::nullopt;
  };
  system.end = [&opened](DWORD pid) {
    auto known = opened.handles.find(pid);
    if (known != opened.handles.end()) TerminateProcess(known->second, 1);
  };
  return system;
}

}  // namespace

std::optional<uint64_t> processStartTime(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return std::nullopt;
  return (uint64_t(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

std::vector<DWORD> processTreeOf(DWORD root, const std::vector<ProcessLink>& snapshot,
                                 const std::function<std::optional<uint64_t>(DWORD)>& startTimeOf,
                                 std::optional<uint64_t> snapshotTime, const std::vector<DWORD>& knownMembers) {
  std::vector<DWORD> tree{root};
  std::map<DWORD, std::optional<uint64_t>> started{{root, startTimeOf(root)}};
  for (DWORD member : knownMembers) {
    if (started.count(member)) continue;
    started[member] = startTimeOf(member);
    tree.push_back(member);
  }
  std::vector<bool> rejected(snapshot.size(), false);
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < snapshot.size(); ++i) {
      const ProcessLink& link = snapshot[i];
      if (rejected[i] || started.count(link.pid) || !started.count(link.parentPid)) continue;
      std::optional<uint64_t> parentStart = started[link.parentPid];
      std::optional<uint64_t> start = startTimeOf(link.pid);
      if (!start || !parentStart || *start < *parentStart || (snapshotTime && *start >= *snapshotTime)) {
        rejected[i] = true;
        continue;
      }
      started[link.pid] = start;
      tree.push_back(link.pid);
      grew = true;
    }
  }
  return tree;
}

std::vector<DWORD> endProcessTree(const ProcessQueries& system, DWORD root, uint64_t expectedStart) {
  std::vector<DWORD> ended;
  if (system.startTime(root) != expectedStart) return ended;
  std::vector<DWORD> members;
  for (int walk = 0; walk < maxTreeWalks; ++walk) {
    uint64_t snapshotTime = system.now();
    std::vector<DWORD> tree = processTreeOf(root, system.snapshot(), system.startTime, snapshotTime, members);
    std::vector<DWORD> fresh;
    for (DWORD pid : tree)
      if (std::find(ended.begin(), ended.end(), pid) == ended.end()) fresh.push_back(pid);
    if (fresh.empty()) break;
    // Each process is found after its parent: from the last one back, descendants go before their ancestors.
    for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) {
      system.end(*it);
      ended.push_back(*it);
    }
    members = tree;
  }
  return ended;
}

std::vector<DWORD> liveProcessTree(DWORD pid) {
  OpenedProcesses opened;
  ProcessQueries system = liveQueries(opened);
  std::vector<DWORD> tree = processTreeOf(pid, system.snapshot(), system.startTime, system.now());
  for (const auto& entry : opened.handles) CloseHandle(entry.second);
  return tree;
}

bool terminateProcessTree(DWORD pid, uint64_t expectedStart) {
  OpenedProcesses opened;
  std::vector<DWORD> ended = endProcessTree(liveQueries(opened), pid, expectedStart);
  for (const auto& entry : opened.handles) CloseHandle(entry.second);
  if (ended.empty()) return false;
  // A tracked game's handle keeps its pid from being reused, so the pid ended is the game's own process.
  for (TrackedProcess& tracked : processState.trackedProcesses)
    if (std::find(ended.begin(), ended.end(), tracked.pid) != ended.end()) tracked.killedByLauncher = true;
  scanProcesses();
  return true;
}
