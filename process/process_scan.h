#pragma once
// Finding the running processes of listed games, whoever started them.
#include <windows.h>

#include <cstdint>
#include <string>

// Rebuilds processRows from a process snapshot (or the invented rows of "--fakeproc"). A process belongs to
// the first game whose stored path equals its image path, ignoring the case of A to Z. Rows being ended keep
// their places (see EndingRow).
void scanProcesses();

// Marks the row at this index as ending and keeps it in place until its process has gone and holdMs have
// passed; a process that is still there after endingGiveUpMs is shown as an ordinary row again, so that its
// stop button can be pressed once more.
void holdEndingRow(size_t row, DWORD holdMs);
// The stop did not happen after all: the row is an ordinary one again.
void forgetEndingRow(DWORD pid, uint64_t startTime);

constexpr DWORD endingGiveUpMs = 5000;
