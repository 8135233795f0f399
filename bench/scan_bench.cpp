// The process scan over the machine's real processes: libraries of 1, 100 and 1,000 games with none of them
// running, and one game with 20 running processes, each beside the floor of reading the same process list with
// the same system call as the scan (the system's list under Wine, a Toolhelp snapshot on Windows) and matching
// each process's name against the games' file names.
#include <windows.h>

#include <cwctype>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/bench_process.h"
#include "bench/bench_timing.h"
#include "bench/process_walk.h"
#include "library/library_state.h"
#include "process/process_scan.h"
#include "process/process_state.h"

namespace {

volatile size_t sink;

std::wstring lowerCase(std::wstring_view text) {
  std::wstring lower(text);
  for (wchar_t& c : lower) c = towlower(c);
  return lower;
}

// The games' file names in lower case, made once as the scan makes its index once.
std::unordered_set<std::wstring> gameFileNames() {
  std::unordered_set<std::wstring> names;
  for (const GameEntry& game : libraryState.games)
    names.insert(lowerCase(game.path.substr(game.path.rfind(L'\\') + 1)));
  return names;
}

// The floor: the processes named like a game, counted the plainest way.
auto namedProcessWalk(const std::unordered_set<std::wstring>& names) {
  return [&names] {
    bool systemList = processState.processSource == ProcessSource::SystemList;
    size_t matched = 0;
    walkProcessNames(systemList, [&](std::wstring_view name) { matched += names.count(lowerCase(name)); });
    sink = matched;
  };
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
    std::unordered_set<std::wstring> names = gameFileNames();
    benchAgainstFloor(name.c_str(), 101, scanProcesses, namedProcessWalk(names));
  }

  std::wstring fakeGame = benchFolder() + L"\\zgl_fake_game.exe";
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
  std::unordered_set<std::wstring> names = gameFileNames();
  benchAgainstFloor("scan-match-20", 51, scanProcesses, namedProcessWalk(names));
  for (PROCESS_INFORMATION& info : running) {
    TerminateProcess(info.hProcess, 0);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
  }
  return 0;
}
