#pragma once
// Ending a game together with every process it started.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct ProcessLink {
  DWORD pid;
  DWORD parentPid;
};

// The tree rooted at root, in the order found: root first, then each process after its parent. Windows reuses
// process ids, so a snapshot's parent id can name an unrelated process that took a dead parent's id; an entry
// therefore joins only when it started no earlier than its listed parent. startTimeOf gives a process's start
// time, or nothing when it cannot be opened (such a process and whatever hangs below it are left out).
std::vector<DWORD> processTreeOf(DWORD root, const std::vector<ProcessLink>& snapshot,
                                 const std::function<std::optional<uint64_t>(DWORD)>& startTimeOf);

// The creation time of the process (FILETIME units), or nothing when it cannot be read.
std::optional<uint64_t> processStartTime(HANDLE process);

// Ends the process and its descendants, descendants first and pid last, each with exit code 1; marks the
// tracked games among them as ended by the launcher, then rescans. Nothing is ended when the process with
// that pid did not start at expectedStart (FILETIME units): its pid has been reused since it was seen.
void terminateProcessTree(DWORD pid, uint64_t expectedStart);
