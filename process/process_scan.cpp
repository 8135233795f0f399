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

// Calls consider(pid, exeName) for each entry of a Toolhelp snapshot; false when none could be taken.
template <typename Consider>
bool walkSnapshot(Consider consider) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return false;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    consider(entry.th32ProcessID, std::wstring_view(entry.szExeFile));
  CloseHandle(snapshot);
  return true;
}

std::optional<std::wstring> imagePathOf(HANDLE process) {
  wchar_t buffer[1024];
  DWORD length = 1024;
  if (!QueryFullProcessImageNameW(process, 0, buffer, &length) || length == 0) return std::nullopt;
  return std::wstring(buffer, length);
}

// The row of a process, when its image path is some game's.
std::optional<ProcessRow> gameRow(const GameIndex& index, DWORD pid, const std::wstring& imagePath) {
  auto game = index.byPath.find(std::wstring_view(imagePath));
  if (game == index.byPath.end()) return std::nullopt;
  ProcessRow row;
  row.pid = pid;
  row.gameIndex = game->second;
  row.gameName = libraryState.games[game->second].name;
  row.imagePath = imagePath;
  return row;
}

// A process of the system's list whose file name is some game's: the list has its start, memory and times, and
// its image path is read through a handle only the first time the process is seen.
std::optional<ProcessRow> listedRow(const GameIndex& index, const SystemProcess& listed,
                                    const std::vector<KnownImage>& known, std::vector<KnownImage>& seen) {
  auto remembered = std::lower_bound(known.begin(), known.end(), listed.pid,
                                     [](const KnownImage& image, DWORD pid) { return image.pid < pid; });
  if (remembered != known.end() && remembered->pid == listed.pid && remembered->startTime == listed.startTime) {
    seen.push_back(*remembered);
  } else {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, listed.pid);
    // A process that refuses the handle now may not later: it is asked again next tick.
    if (!process) return std::nullopt;
    seen.push_back({listed.pid, listed.startTime, imagePathOf(process).value_or(std::wstring())});
    CloseHandle(process);
  }
  std::optional<ProcessRow> row = gameRow(index, listed.pid, seen.back().path);
  if (row) {
    row->startTime = listed.startTime;
    row->memoryKiB = listed.workingSetKiB;
  }
  return row;
}

// A Toolhelp entry whose file name is some game's, read through one handle. Memory needs PROCESS_VM_READ on
// older systems; a process that refuses it still gives its path and times.
std::optional<ProcessRow> snapshotRow(const GameIndex& index, DWORD pid, std::optional<uint64_t>& processorTime) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return std::nullopt;
  std::optional<ProcessRow> row;
  if (std::optional<std::wstring> path = imagePathOf(process)) row = gameRow(index, pid, *path);
  if (row) {
    row->startTime = processStartTime(process).value_or(0);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (K32GetProcessMemoryInfo(process, &counters, sizeof counters))
      row->memoryKiB = uint32_t(counters.WorkingSetSize >> 10);
    processorTime = processorTimeOf(process);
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
  auto isGameFile = [&](DWORD pid, std::wstring_view exeName) {
    return pid != 0 && index.byFileName.find(exeName) != index.byFileName.end();
  };
  auto add = [&](std::optional<ProcessRow> row, std::optional<uint64_t> processorTime) {
    if (!row) return;
    rows.push_back(std::move(*row));
    processorTimes.push_back(processorTime);
  };
  std::vector<SystemProcess> listed;
  if (processState.processSource == ProcessSource::SystemList) listed = systemProcesses();
  if (!listed.empty()) {
    // The list comes in the system's order; the images are looked up by pid.
    std::vector<KnownImage> seen;
    for (const SystemProcess& process : listed)
      if (isGameFile(process.pid, process.exeName))
        add(listedRow(index, process, processState.knownImages, seen), process.processorTime);
    std::sort(seen.begin(), seen.end(), [](const KnownImage& a, const KnownImage& b) { return a.pid < b.pid; });
    processState.knownImages = std::move(seen);
  } else {
    bool walked = walkSnapshot([&](DWORD pid, std::wstring_view exeName) {
      if (!isGameFile(pid, exeName)) return;
      std::optional<uint64_t> processorTime;
      std::optional<ProcessRow> row = snapshotRow(index, pid, processorTime);
      add(std::move(row), processorTime);
    });
    if (!walked) return;
  }
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i].processor = processorTimes[i] ? processorUse(rows[i].pid, *processorTimes[i]) : 0.0;
  keepEndingRows(rows);
}
