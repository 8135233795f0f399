#include "process/process_tree.h"

#include <tlhelp32.h>

#include <algorithm>
#include <map>

#include "process/process_scan.h"
#include "process/process_state.h"

namespace {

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

// Processes opened while the tree is collected. Each is ended through the same handle its start time was read
// from, so an id reused in between cannot hit another program.
class OpenedProcesses {
 public:
  ~OpenedProcesses() {
    for (auto& [pid, handle] : handles_) CloseHandle(handle);
  }
  std::optional<uint64_t> startTime(DWORD pid) {
    HANDLE process = open(pid);
    return process ? processStartTime(process) : std::nullopt;
  }
  void end(DWORD pid) {
    if (HANDLE process = open(pid)) TerminateProcess(process, 1);
  }

 private:
  HANDLE open(DWORD pid) {
    auto known = handles_.find(pid);
    if (known != handles_.end()) return known->second;
    HANDLE process = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) process = OpenProcess(PROCESS_TERMINATE, FALSE, pid);
    if (process) handles_[pid] = process;
    return process;
  }
  std::map<DWORD, HANDLE> handles_;
};

}  // namespace

std::optional<uint64_t> processStartTime(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return std::nullopt;
  return (uint64_t(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

std::vector<DWORD> processTreeOf(DWORD root, const std::vector<ProcessLink>& snapshot,
                                 const std::function<std::optional<uint64_t>(DWORD)>& startTimeOf) {
  std::vector<DWORD> tree{root};
  std::map<DWORD, std::optional<uint64_t>> started{{root, startTimeOf(root)}};
  std::vector<bool> rejected(snapshot.size(), false);
  for (bool grew = true; grew;) {
    grew = false;
    for (size_t i = 0; i < snapshot.size(); ++i) {
      const ProcessLink& link = snapshot[i];
      if (rejected[i] || started.count(link.pid) || !started.count(link.parentPid)) continue;
      std::optional<uint64_t> parentStart = started[link.parentPid];
      std::optional<uint64_t> start = startTimeOf(link.pid);
      if (!start || !parentStart || *start < *parentStart) {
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

void terminateProcessTree(DWORD pid, uint64_t expectedStart) {
  OpenedProcesses opened;
  if (opened.startTime(pid) != expectedStart) return;
  std::vector<DWORD> tree =
      processTreeOf(pid, snapshotLinks(), [&opened](DWORD id) { return opened.startTime(id); });
  for (TrackedProcess& tracked : processState.trackedProcesses)
    if (std::find(tree.begin(), tree.end(), tracked.pid) != tree.end()) tracked.killedByLauncher = true;
  // Descendants before their ancestors, the given process last.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) opened.end(*it);
  scanProcesses();
  processHooks.repaintLaunchPage();
}
