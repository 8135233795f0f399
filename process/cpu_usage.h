#pragma once
// Processor use of a process between two readings, in percent of one processor.
#include <windows.h>

#include <cstdint>
#include <optional>

// Kernel plus user time of the process on this handle, in 100-ns units; nothing when it cannot be read.
std::optional<uint64_t> processorTimeOf(HANDLE process);

// The use since the last computed reading of this pid, given its total time now: 0 at the first reading of a
// pid; a reading within 200 ms of the last computed one repeats its value. Capped at 100, so a game busy on
// several processors reads 100.
double processorUse(DWORD pid, uint64_t total);
// Opens the process and reads its use from the scan's source; 0 when the process cannot be read.
double sampleProcessorUse(DWORD pid);
