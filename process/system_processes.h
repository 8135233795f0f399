#pragma once
// The system's list of processes from one NtQuerySystemInformation(SystemProcessInformation) call. Under Wine it
// costs less than half a Toolhelp walk of the same processes, and it has what Wine's GetProcessTimes lacks: the
// right processor times of other processes.
#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

struct SystemProcess {
  DWORD pid;
  std::wstring_view exeName;  // the executable's file name, as a Toolhelp entry names it
  uint64_t startTime;         // creation time, FILETIME units
  uint64_t processorTime;     // kernel plus user time, 100-ns units
  uint32_t workingSetKiB;
};

// In the system's order; empty when the query fails. The names point into a buffer kept until the next call.
std::vector<SystemProcess> systemProcesses();
