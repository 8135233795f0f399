#include "process/process_scan.h"

#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "library/library_state.h"
#include "process/cpu_usage.h"
#include "process/game_index.h"
#include "process/process_state.h"
#include "process/process_tree.h"
#include "process/system_processes.h"

namespace {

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

// Calls consider(pid, exeName, nullptr) for each entry of a Toolhelp snapshot; false when none could be taken.
template <typename Consider>
bool walkSnapshot(Consider consider) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    consider(entry.th32ProcessID, std::wstring_view(entry.szExeFile), nullptr);
  CloseHandle(snapshot);
  return true;
}

// The row of a process whose file name is some game's, read through one handle; nothing when its image path is
// no game's. What the system's list already told (listed) is not asked again; else memory needs PROCESS_VM_READ
// on older systems, and a process that refuses it still gives its path and times.
std::optional<ProcessRow> rowOf(const GameIndex& index, DWORD pid, const SystemProcess* listed,
                                std::optional<uint64_t>& processorTime) {
  HANDLE process = listed ? nullptr : OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return std::nullopt;
  std::optional<ProcessRow> row;
  wchar_t buffer[1024];
  DWORD length = 1024;
  auto game = index.byPath.end();
  if (QueryFullProcessImageNameW(process, 0, buffer, &length) && length > 0)
    game = index.byPath.find(std::wstring_view(buffer, length));
  if (game != index.byPath.end()) {
    row.emplace();
    row->pid = pid;
    row->gameIndex = game->second;
    row->gameName = libraryState.games[game->second].name;
    row->imagePath.assign(buffer, length);
    if (listed) {
      row->startTime = listed->startTime;
      row->memoryKiB = listed->workingSetKiB;
      processorTime = listed->processorTime;
    } else {
      row->startTime = processStartTime(process).value_or(0);
      PROCESS_MEMORY_COUNTERS counters{};
      counters.cb = sizeof counters;
      if (K32GetProcessMemoryInfo(process, &counters, sizeof counters))
        row->memoryKiB = uint32_t(counters.WorkingSetSize >> 10);
      processorTime = processorTimeOf(process);
    }
  }
  CloseHandle(process);
  return row;
}

bool sameProcess(const ProcessRow& row, DWORD pid, uint64_t startTime) {
  return row.pid == pid && row.startTime == startTime;
}

// Puts the rows being ended back where they were: marked, with their latest figures while their process is
// listed, and as last seen after it has gone, until the hold is over.
void keepEndingRows(std::vector<ProcessRow>& rows) {
  std::vector<EndingRow>& ending = processState.endingRows;
  DWORD now = GetTickCount();
  for (auto entry = ending.begin(); entry != ending.end();) {
    auto listed = std::find_if(rows.begin(), rows.end(), [&](const ProcessRow& row) {
      return sameProcess(row, entry->row.pid, entry->row.startTime);
    });
    DWORD age = now - entry->since;
    bool keep = listed != rows.end() ? age < endingGiveUpMs : age < entry->holdMs;
    if (!keep) {
      entry = ending.erase(entry);
      continue;
    }
    if (listed != rows.end()) {
      listed->ending = true;
      entry->row = *listed;
      entry->position = size_t(listed - rows.begin());
    } else {
      rows.insert(rows.begin() + std::min(entry->position, rows.size()), entry->row);
    }
    ++entry;
  }
}

}  // namespace

void holdEndingRow(size_t row, DWORD holdMs) {
  std::vector<ProcessRow>& rows = processState.processRows;
  if (row >= rows.size() || rows[row].invented) return;
  rows[row].ending = true;
  processState.endingRows.push_back({rows[row], row, GetTickCount(), holdMs});
}

void forgetEndingRow(DWORD pid, uint64_t startTime) {
  std::vector<EndingRow>& ending = processState.endingRows;
  ending.erase(std::remove_if(ending.begin(), ending.end(),
                              [&](const EndingRow& entry) { return sameProcess(entry.row, pid, startTime); }),
               ending.end());
  for (ProcessRow& row : processState.processRows)
    if (sameProcess(row, pid, startTime)) row.ending = false;
}

void scanProcesses() {
  std::vector<ProcessRow>& rows = processState.processRows;
  rows.clear();
  if (processState.fakeProcessCount >= 1) {
    makeFakeRows();
    return;
  }
  if (libraryState.games.empty()) {
    processState.endingRows.clear();
    return;
  }

  const GameIndex& index = gameIndexOf(libraryState.games);
  std::vector<std::optional<uint64_t>> processorTimes;
  auto consider = [&](DWORD pid, std::wstring_view exeName, const SystemProcess* listed) {
    if (pid == 0 || index.byFileName.find(exeName) == index.byFileName.end()) return;
    std::optional<uint64_t> processorTime;
    if (std::optional<ProcessRow> row = rowOf(index, pid, listed, processorTime)) {
      rows.push_back(std::move(*row));
      processorTimes.push_back(processorTime);
    }
  };
  std::vector<SystemProcess> listed;
  if (processState.processSource == ProcessSource::SystemList) listed = systemProcesses();
  if (!listed.empty()) {
    for (const SystemProcess& process : listed) consider(process.pid, process.exeName, &process);
  } else if (!walkSnapshot(consider)) {
    return;
  }
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i].processor = processorTimes[i] ? processorUse(rows[i].pid, *processorTimes[i]) : 0.0;
  keepEndingRows(rows);
}
