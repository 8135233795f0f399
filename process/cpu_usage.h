#pragma once
// Processor use of a process between two readings, in percent of one processor.
#include <windows.h>

#include <vector>

// 0 at the first reading of a pid; a reading within 200 ms of the last computed one repeats its value.
// Capped at 100, so a game busy on several processors reads 100. 0 when the process cannot be read.
double sampleProcessorUse(DWORD pid);
// The same for several processes at once, in their order.
std::vector<double> sampleProcessorUse(const std::vector<DWORD>& pids);
