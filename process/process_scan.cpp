#include "process/process_scan.h"

#include <windows.h>
#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "library/library_state.h"
#include "library/play_time.h"
#include "library/store_ids.h"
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

// The install folders of the store games, each with its game: a process whose program lies inside one is that
// game's, whatever its file is called (a store starts the game, which may start others of its own).
struct StoreFolder {
  std::wstring folder;  // ends with a backslash
  int gameIndex;
};
using StoreFolders = std::vector<StoreFolder>;

StoreFolders storeFoldersOf(const std::vector<GameEntry>& games) {
  StoreFolders folders;
  for (size_t i = 0; i < games.size(); ++i)
    if (storeOfId(games[i].storeId) != GameStore::None) {
      std::wstring folder = gameInstallFolder(games[i]);
      if (!folder.empty()) folders.push_back({std::move(folder), int(i)});
    }
  return folders;
}

bool insideFolder(const std::wstring& path, const std::wstring& folder) {
  return path.size() > folder.size() && _wcsnicmp(path.c_str(), folder.c_str(), folder.size()) == 0;
}

// The row of a process, when its image path is some game's or lies in a store game's folder.
std::optional<ProcessRow> gameRow(const GameIndex& index, const StoreFolders& folders, DWORD pid,
                                  const std::wstring& imagePath) {
  int gameIndex = -1;
  auto game = index.byPath.find(std::wstring_view(imagePath));
  if (game != index.byPath.end()) gameIndex = game->second;
  for (size_t i = 0; gameIndex < 0 && i < folders.size(); ++i)
    if (insideFolder(imagePath, folders[i].folder)) gameIndex = folders[i].gameIndex;
  if (gameIndex < 0) return std::nullopt;
  ProcessRow row;
  row.pid = pid;
  row.gameIndex = gameIndex;
  row.gameName = libraryState.games[gameIndex].name;
  row.imagePath = imagePath;
  return row;
}

// A process of the system's list whose file name is some game's: the list has its start, memory and times, and
// its image path is read through a handle only the first time the process is seen.
std::optional<ProcessRow> listedRow(const GameIndex& index, const StoreFolders& folders, const SystemProcess& listed,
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
  std::optional<ProcessRow> row = gameRow(index, folders, listed.pid, seen.back().path);
  if (row) {
    row->startTime = listed.startTime;
    row->memoryKiB = listed.workingSetKiB;
  }
  return row;
}

// A Toolhelp entry whose file name is some game's, read through one handle. Memory needs PROCESS_VM_READ on
// older systems; a process that refuses it still gives its path and times.
std::optional<ProcessRow> snapshotRow(const GameIndex& index, const StoreFolders& folders, DWORD pid,
                                     std::optional<uint64_t>& processorTime) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return std::nullopt;
  std::optional<ProcessRow> row;
  if (std::optional<std::wstring> path = imagePathOf(process)) row = gameRow(index, folders, pid, *path);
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

bool trackedAndRunning(const std::wstring& gamePath) {
  for (const TrackedProcess& tracked : processState.trackedProcesses)
    if (samePath(tracked.gamePath, gamePath) && WaitForSingleObject(tracked.process, 0) == WAIT_TIMEOUT) return true;
  return false;
}

// The process of a store launch, once the store has started it: watched through a handle of its own from now
// on, so that its end, its exit code and its play time are known as for a game the launcher started itself.
void trackStoreProcess(StoreLaunch& launch, const ProcessRow& row) {
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, row.pid);
  if (!process) return;
  TrackedProcess tracked;
  tracked.pid = row.pid;
  tracked.process = process;
  tracked.gameIndex = launch.gameIndex;
  tracked.gameName = launch.gameName;
  tracked.gamePath = launch.gamePath;
  tracked.launchedAt = std::max(row.startTime, launch.launchedAt);
  tracked.helperProcess = !samePath(row.imagePath, launch.gamePath);
  processState.trackedProcesses.push_back(std::move(tracked));
}

// Each store launch takes the rows inside its game's folder: it tracks one of them (the main program when it
// runs) while none of its game is tracked, and is dropped when no process of its game has been seen for
// storeLaunchPatienceMs.
void followStoreLaunches(const std::vector<ProcessRow>& rows) {
  std::vector<StoreLaunch>& launches = processState.storeLaunches;
  DWORD now = GetTickCount();
  for (auto launch = launches.begin(); launch != launches.end();) {
    const ProcessRow* chosen = nullptr;
    for (const ProcessRow& row : rows) {
      if (!insideFolder(row.imagePath, launch->folder) && !samePath(row.imagePath, launch->gamePath)) continue;
      if (!chosen || samePath(row.imagePath, launch->gamePath)) chosen = &row;
    }
    if (chosen) {
      launch->lastSeenTick = now;
      if (trackedAndRunning(launch->gamePath)) {
        // The next process tracked counts from now on: the time until now is this one's.
        launch->launchedAt = systemTimeNow();
      } else {
        trackStoreProcess(*launch, *chosen);
      }
    } else if (now - launch->lastSeenTick > storeLaunchPatienceMs) {
      launch = launches.erase(launch);
      continue;
    }
    ++launch;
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
  StoreFolders folders = storeFoldersOf(libraryState.games);
  std::vector<std::optional<uint64_t>> processorTimes;
  // A store game's processes may have any name: with store games listed every process's path is looked at.
  auto isGameFile = [&](DWORD pid, std::wstring_view exeName) {
    return pid != 0 && (!folders.empty() || index.byFileName.find(exeName) != index.byFileName.end());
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
        add(listedRow(index, folders, process, processState.knownImages, seen), process.processorTime);
    std::sort(seen.begin(), seen.end(), [](const KnownImage& a, const KnownImage& b) { return a.pid < b.pid; });
    processState.knownImages = std::move(seen);
  } else {
    bool walked = walkSnapshot([&](DWORD pid, std::wstring_view exeName) {
      if (!isGameFile(pid, exeName)) return;
      std::optional<uint64_t> processorTime;
      std::optional<ProcessRow> row = snapshotRow(index, folders, pid, processorTime);
      add(std::move(row), processorTime);
    });
    if (!walked) return;
  }
  for (size_t i = 0; i < rows.size(); ++i)
    rows[i].processor = processorTimes[i] ? processorUse(rows[i].pid, *processorTimes[i]) : 0.0;
  followStoreLaunches(rows);
  keepEndingRows(rows);
}
