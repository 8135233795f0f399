/*
 * Reads the system's process list through an ntdll function looked up at run time, and steps
 * through its records by byte offset.
 */
#include "bench/process_walk.h"

#include <algorithm>
#include <cstdint>
#include <vector>

bool runsUnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

const SYSTEM_PROCESS_INFORMATION* querySystemList() {
  using Query = NTSTATUS(WINAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  // Kept and grown until the list fits, as the launcher keeps its own.
  static std::vector<uint8_t> buffer(256 << 10);
  if (!query) return nullptr;
  ULONG needed = 0;
  // Any failure is retried with a larger buffer, until one above 64 MiB has failed too. If 256 KiB
  // is too small and 300 KiB is needed, the next size is the larger of 364 and 512 KiB.
  while (query(SystemProcessInformation, buffer.data(), ULONG(buffer.size()), &needed) != 0) {
    if (buffer.size() > (64u << 20)) return nullptr;
    buffer.resize(std::max(size_t(needed) + (64 << 10), buffer.size() * 2));
  }
  return reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(buffer.data());
}

const SYSTEM_PROCESS_INFORMATION* nextRecord(const SYSTEM_PROCESS_INFORMATION* record) {
  if (!record->NextEntryOffset) return nullptr;
  return reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(reinterpret_cast<const uint8_t*>(record) +
                                                             record->NextEntryOffset);
}
