#include "process/process_scan.h"

#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "library/library_state.h"
#include "process/ascii_case.h"
#include "process/cpu_usage.h"
#include "process/process_state.h"
#include "process/process_tree.h"

namespace {

std::wstring_view fileNameOf(std::wstring_view path) {
  size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring_view::npos ? path : path.substr(separator + 1);
}

// The games' file names and paths, each naming the first game that has it. The keys point into the library's
// own strings, which a scan does not change. Built once per scan, so that a scan costs one look-up per process
// however long the library is.
using GameLookup = std::unordered_map<std::wstring_view, int, AsciiCaseHash, AsciiCaseEqual>;

struct GameIndex {
  GameLookup byFileName;
  GameLookup byPath;
};

GameIndex indexGames() {
  GameIndex index;
  const std::vector<GameEntry>& games = libraryState.games;
  index.byFileName.reserve(games.size());
  index.byPath.reserve(games.size());
  for (size_t i = 0; i < games.size(); ++i) {
    index.byFileName.emplace(fileNameOf(games[i].path), int(i));
    index.byPath.emplace(games[i].path, int(i));
  }
  return index;
}

void makeFakeRows() {
  const std::vector<GameEntry>& games = libraryState.games;
  for (int k = 0; k < processState.fakeProcessCount; ++k) {
    ProcessRow row;
    row.pid = DWORD(1001 + k);
    row.invented = true;
    if (games.empty()) {
      row.gameName = L"赞福的冒险";
      row.imagePath = L"C:\\Games\\Zanfu\\Zanfu.exe";
    } else {
      row.gameIndex = k % int(games.size());
      row.gameName = games[row.gameIndex].name;
      row.imagePath = games[row.gameIndex].path;
    }
    row.memoryKiB = 0x67000u - 0x9400u * uint32_t(k);
    row.processor = std::max(17.4 - 2.1 * k, 0.5);
    processState.processRows.push_back(std::move(row));
  }
}

// The image path and creation time of a process, read through one handle.
bool readImagePath(DWORD pid, std::wstring& path, uint64_t& startTime) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return false;
  wchar_t buffer[1024];
  DWORD length = 1024;
  bool ok = QueryFullProcessImageNameW(process, 0, buffer, &length) && length > 0;
  if (ok) startTime = processStartTime(process).value_or(0);
  CloseHandle(process);
  if (ok) path.assign(buffer, length);
  return ok;
}

uint32_t workingSetKiB(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return 0;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  uint32_t kib = K32GetProcessMemoryInfo(process, &counters, sizeof counters) ? uint32_t(counters.WorkingSetSize >> 10) : 0;
  CloseHandle(process);
  return kib;
}

}  // namespace

void scanProcesses() {
  std::vector<ProcessRow>& rows = processState.processRows;
  rows.clear();
  if (processState.fakeProcessCount >= 1) {
    makeFakeRows();
    return;
  }
  if (libraryState.games.empty()) return;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;

  GameIndex index = indexGames();
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID == 0) continue;
    if (index.byFileName.find(entry.szExeFile) == index.byFileName.end()) continue;

    std::wstring imagePath;
    uint64_t startTime = 0;
    if (!readImagePath(entry.th32ProcessID, imagePath, startTime)) continue;
    auto game = index.byPath.find(imagePath);
    if (game == index.byPath.end()) continue;

    ProcessRow row;
    row.pid = entry.th32ProcessID;
    row.startTime = startTime;
    row.gameIndex = game->second;
    row.gameName = libraryState.games[game->second].name;
    row.imagePath = std::move(imagePath);
    row.memoryKiB = workingSetKiB(row.pid);
    rows.push_back(std::move(row));
  }
  CloseHandle(snapshot);

  std::vector<DWORD> pids;
  for (const ProcessRow& row : rows) pids.push_back(row.pid);
  std::vector<double> uses = sampleProcessorUse(pids);
  for (size_t i = 0; i < rows.size(); ++i) rows[i].processor = uses[i];
}
