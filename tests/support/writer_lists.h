#pragma once
// The two game lists and the two sets of play times the stand-in writer (tests/stored_writer.cpp) saves in turn,
// made the same way by the kill test, which must find one of them whole in games.txt or playtime.txt after every
// kill.
#include <string>
#include <vector>

#include "library/library_state.h"
#include "library/playtime_file.h"

inline std::vector<GameEntry> writerList(int which, const std::wstring& exe) {
  std::vector<GameEntry> games;
  // About 160 KB, so that a kill often lands while the file is being written.
  for (int i = 0; i < 40; ++i) {
    GameEntry game;
    game.name = (which ? L"乙表 " : L"甲表 ") + std::to_wstring(i);
    game.path = exe;
    game.args = std::wstring(4000, which ? L'b' : L'a');
    games.push_back(std::move(game));
  }
  return games;
}

inline PlayTimes writerPlayTimes(int which) {
  PlayTimes playTimes;
  // About 160 KB too.
  for (int i = 0; i < 1600; ++i)
    playTimes[L"C:\\Games\\" + std::wstring(60, which ? L'b' : L'a') + L"\\game" + std::to_wstring(i) + L".exe"] = {
        uint64_t(i + which), 1000000 + i};
  return playTimes;
}
