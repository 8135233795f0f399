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

// The tree rooted at root, in the order found: root first, then knownMembers (processes found in an earlier
// walk, whose links may have gone from this snapshot with their ended processes), then each process after its
// parent. Windows reuses process ids, so an entry joins only when
//   - it started no earlier than its listed parent (else the parent's id was taken by an unrelated process), and
//   - it started before snapshotTime, the moment just before the snapshot was taken, when one is given (else
//     its id was taken after the snapshot, by a process that is not the one the snapshot listed).
// startTimeOf gives a process's start time (FILETIME units), or nothing when it cannot be opened (such a
// process and whatever hangs below it are left out).
std::vector<DWORD> processTreeOf(DWORD root, const std::vector<ProcessLink>& snapshot,
                                 const std::function<std::optional<uint64_t>(DWORD)>& startTimeOf,
                                 std::optional<uint64_t> snapshotTime = std::nullopt,
                                 const std::vector<DWORD>& knownMembers = {});

// The creation time of the process (FILETIME units), or nothing when it cannot be read.
std::optional<uint64_t> processStartTime(HANDLE process);

// What ending a tree asks of the system: Windows itself for the launcher, a script for the tests.
struct ProcessQueries {
  // The time now (FILETIME units), later than any earlier answer.
  std::function<uint64_t()> now;
  std::function<std::vector<ProcessLink>()> snapshot;
  // Opens the process with this pid and keeps it open until the tree is ended, so that its pid cannot be
  // reused meanwhile; its start time, or nothing when it cannot be opened or does not answer.
  std::function<std::optional<uint64_t>(DWORD pid)> startTime;
  // Ends the process opened under this pid with exit code 1.
  std::function<void(DWORD pid)> end;
};

// The walks endProcessTree makes at most: the first, and up to three more for children started meanwhile.
constexpr int maxTreeWalks = 4;

// Ends root and its descendants, descendants before their ancestors and root last, and returns the pids ended
// in that order. Nothing is ended when root's start time cannot be read or is not expectedStart: its pid then
// belongs to another process than the one that was seen. After the first walk the tree is walked again (up
// to maxTreeWalks in all) for children started while it was being ended, until a walk finds no new process.
std::vector<DWORD> endProcessTree(const ProcessQueries& system, DWORD root, uint64_t expectedStart);

// The running process and every process it started that still runs, root first; just the root when the
// system's list cannot be read, nothing when the root has ended.
std::vector<DWORD> liveProcessTree(DWORD pid);
// endProcessTree on the live system; marks the tracked games among the ended processes as ended by the
// launcher, then rescans. False when the root was refused. expectedStart comes from the scan's row, or from a
// tracked game's own handle, which also keeps the game's pid from being reused while it is tracked.
bool terminateProcessTree(DWORD pid, uint64_t expectedStart);
