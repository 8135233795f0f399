#pragma once
// The plainest walks of the running processes, for the floors of the launcher's scans and process watch and for
// reading other programs' processor times: the system's process list (one NtQuerySystemInformation call) or a
// Toolhelp snapshot, each process's executable name read and nothing more.
#include <windows.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <string_view>

// Wine's ntdll names itself; the launcher reads the system's list there and walks Toolhelp on Windows.
bool runsUnderWine();

// The first record of one NtQuerySystemInformation(SystemProcessInformation) call, in a buffer kept until the
// next call; null when the call failed.
const SYSTEM_PROCESS_INFORMATION* querySystemList();
// The record after this one; null after the last.
const SYSTEM_PROCESS_INFORMATION* nextRecord(const SYSTEM_PROCESS_INFORMATION* record);

// Calls visit with each running process's executable name, from the system's list or from a Toolhelp snapshot.
template <typename Visit>
void walkProcessNames(bool systemList, Visit visit) {
  if (systemList) {
    for (auto* record = querySystemList(); record; record = nextRecord(record))
      visit(std::wstring_view(record->ImageName.Buffer ? record->ImageName.Buffer : L"", record->ImageName.Length / 2));
    return;
  }
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    visit(std::wstring_view(entry.szExeFile));
  CloseHandle(snapshot);
}
