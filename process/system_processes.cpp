/*
 * Picks the source of the process list and reads the system's own list with one query. The query
 * fills a buffer that lives on between calls, and a walk along the entries' offsets turns each
 * into a SystemProcess. The names are views into that buffer, so a further call invalidates those
 * of an earlier result.
 */
#include "process/system_processes.h"

#include <winternl.h>

#include <algorithm>

#include "process/process_state.h"

ProcessSource nativeProcessSource() {
  // Wine's ntdll exports this function and the one of Windows does not.
  bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine ? ProcessSource::SystemList : ProcessSource::Toolhelp;
}

std::vector<SystemProcess> systemProcesses() {
  using Query = NTSTATUS(WINAPI*)(SYSTEM_INFORMATION_CLASS, PVOID, ULONG, PULONG);
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
  std::vector<SystemProcess> processes;
  if (!query) return processes;
  // The list grows with the machine's processes and threads: the buffer grows until it fits, and is kept.
  static std::vector<uint8_t> buffer(256 << 10);
  constexpr NTSTATUS lengthMismatch = NTSTATUS(0xC0000004L);
  ULONG needed = 0;
  NTSTATUS status;
  // A first retry asks for at least 512 KiB, double the initial 256; the spare 64 KiB leaves room
  // for processes started between two queries.
  while ((status = query(SystemProcessInformation, buffer.data(), ULONG(buffer.size()), &needed)) == lengthMismatch &&
         buffer.size() < (256u << 20))
    buffer.resize(std::max(size_t(needed) + (64 << 10), buffer.size() * 2));
  if (status != 0) return processes;
  for (size_t offset = 0;;) {
    const auto* entry = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION*>(buffer.data() + offset);
    // ImageName.Length counts bytes, so 22 stands for 11 characters.
    processes.push_back({DWORD(reinterpret_cast<ULONG_PTR>(entry->UniqueProcessId)),
                         entry->ImageName.Buffer ? std::wstring_view(entry->ImageName.Buffer, entry->ImageName.Length / 2)
                                                 : std::wstring_view(),
                         uint64_t(entry->CreateTime.QuadPart),
                         uint64_t(entry->UserTime.QuadPart) + uint64_t(entry->KernelTime.QuadPart),
                         uint32_t(entry->VirtualMemoryCounters.WorkingSetSize >> 10)});
    if (!entry->NextEntryOffset) break;
    offset += entry->NextEntryOffset;
  }
  return processes;
}
