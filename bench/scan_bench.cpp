// The process scan over the machine's real snapshot: libraries of 1, 100 and 1,000 games with none of them
// running, and one game with 20 running processes, each beside a bare snapshot walk that only reads every entry.
#include <windows.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "library/library_state.h"
#include "process/process_scan.h"
#include "process/process_state.h"

namespace {

volatile size_t sink;

// The floor: a snapshot walk that only reads each entry's name.
void bareSnapshotWalk() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  size_t characters = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
    characters += wcslen(entry.szExeFile);
  CloseHandle(snapshot);
  sink = characters;
}

void fillLibrary(int count) {
  libraryState.games.clear();
  for (int i = 0; i < count; ++i) {
    GameEntry game;
    game.name = L"Game " + std::to_wstring(i);
    game.path = L"C:\\Games\\Title " + std::to_wstring(i) + L"\\title_" + std::to_wstring(i) + L".exe";
    libraryState.games.push_back(std::move(game));
  }
}

std::wstring folderOfThisProgram() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L'\\'));
}

std::vector<PROCESS_INFORMATION> startFakeGames(const std::wstring& exe, int count) {
  std::vector<PROCESS_INFORMATION> started;
  for (int i = 0; i < count; ++i) {
    std::wstring commandLine = L"\"" + exe + L"\" --sleep 120000";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
      started.push_back(info);
  }
  return started;
}

}  // namespace

int main() {
  for (int games : {1, 100, 1000}) {
    fillLibrary(games);
    std::string name = "scan-nomatch-" + std::to_string(games);
    benchAgainstFloor(name.c_str(), 101, scanProcesses, bareSnapshotWalk);
  }

  std::wstring fakeGame = folderOfThisProgram() + L"\\zgl_fake_game.exe";
  std::vector<PROCESS_INFORMATION> running = startFakeGames(fakeGame, 20);
  Sleep(500);
  fillLibrary(0);
  GameEntry game;
  game.name = L"Fake";
  game.path = fakeGame;
  libraryState.games.push_back(std::move(game));
  scanProcesses();
  if (processState.processRows.size() != running.size())
    std::printf("note: %zu of %zu fake games matched\n", processState.processRows.size(), running.size());
  benchAgainstFloor("scan-match-20", 51, scanProcesses, bareSnapshotWalk);
  for (PROCESS_INFORMATION& info : running) {
    TerminateProcess(info.hProcess, 0);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
  }
  return 0;
}
