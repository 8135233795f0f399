// The default-game rules in their two modes, deleting, the check of the games' files, and names made from paths.
#include <doctest/doctest.h>
#include <windows.h>

#include "library/default_game.h"
#include "library/game_library.h"
#include "library/game_names.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "support/test_files.h"
#include "support/wide_strings.h"

namespace {

// One step of a scenario: 'a' adds game <arg> (path C:\g\<arg>.exe), 'm' makes index <arg> the default by hand,
// 'd' deletes index <arg>, 'D' deletes every game.
struct Step {
  char action;
  // For 'a' the number goes into the name and path; for 'm' and 'd' it is a zero-based position in
  // the list at that moment. After adding 1, 2 and 3, {'d', 2} therefore deletes game 3. 'D'
  // ignores it.
  int arg;
};

std::wstring gamePath(int n) {
  return L"C:\\g\\" + std::to_wstring(n) + L".exe";
}

void run(const Step& step) {
  switch (step.action) {
    case 'a': addGame(L"game " + std::to_wstring(step.arg), gamePath(step.arg), nullptr, L"", L""); break;
    case 'm': setDefaultGame(step.arg); break;
    // deleteGames takes its indices from libraryState.delTargets, not from an argument, so the
    // list has to be filled before the call.
    case 'd': libraryState.delTargets = {step.arg}; deleteGames(); break;
    case 'D':
      libraryState.delTargets.clear();
      for (size_t i = 0; i < libraryState.games.size(); ++i) libraryState.delTargets.push_back(int(i));
      deleteGames();
      break;
  }
}

}  // namespace

// The case that deletes the chosen game, traced: index 0 makes game 1 the default and adding game
// 3 leaves it alone. Deleting index 0 then removes the default itself; games 2 and 3 remain, so
// the last one, game 3, takes over and the mode goes back to auto.
TEST_CASE("the default game follows the rules of its mode") {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::wstring defaultGame;
    bool isAuto;
  } cases[] = {
      {"auto: the newest game", {{'a', 1}, {'a', 2}, {'a', 3}}, gamePath(3), true},
      {"auto: deleting the newest falls back to the one before", {{'a', 1}, {'a', 2}, {'a', 3}, {'d', 2}}, gamePath(2),
       true},
      {"auto: deleting another game keeps the default", {{'a', 1}, {'a', 2}, {'a', 3}, {'d', 0}}, gamePath(3), true},
      {"manual: adding keeps the chosen game", {{'a', 1}, {'a', 2}, {'m', 0}, {'a', 3}}, gamePath(1), false},
      {"manual: deleting the chosen game returns to auto with the last game",
       {{'a', 1}, {'a', 2}, {'m', 0}, {'a', 3}, {'d', 0}}, gamePath(3), true},
      {"deleting every game leaves no default", {{'a', 1}, {'a', 2}, {'m', 1}, {'D', 0}}, L"", true},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    // Steps address games by index, so a case must start from an empty list.
    resetState();
    clearDataFolder();
    for (const Step& step : c.steps) run(step);
    CHECK(libraryState.defaultGame == c.defaultGame);
    CHECK(libraryState.defaultIsAuto == c.isAuto);
    // Every change is already on disk.
    CHECK(readBytes(dataFile(defaultFileName)) ==
          "\xEF\xBB\xBF" + utf8((c.isAuto ? L"auto\n" : L"manual\n") + c.defaultGame + L"\n"));
  }
}

TEST_CASE("which game is the default one") {
  resetState();
  clearDataFolder();
  CHECK(defaultGameIndex() == -1);
  addGame(L"first", L"C:\\g\\Same.exe", nullptr, L"", L"");
  addGame(L"second", L"C:\\g\\Same.exe", nullptr, L"", L"");
  addGame(L"third", L"C:\\g\\Other.exe", nullptr, L"", L"");
  struct Case {
    const wchar_t* defaultGame;
    int index;
  } cases[] = {
      {L"C:\\g\\Same.exe", 0},   // two games with the same path: the first
      {L"c:\\G\\SAME.EXE", 0},   // letter case is ignored here
      {L"C:\\g\\Other.exe", 2},
      {L"", 0},                  // no default: the first game
      {L"C:\\g\\gone.exe", 0},   // a default that names no game: the first game
  };
  for (const Case& c : cases) {
    CAPTURE(c.defaultGame);
    libraryState.defaultGame = c.defaultGame;
    CHECK(defaultGameIndex() == c.index);
  }

  SUBCASE("keeping the default valid compares letter case exactly") {
    // This differs from the third game's path only in letter case. defaultGameIndex would accept
    // it as index 2, but ensureDefaultGame counts it as no match and falls back to auto with the
    // last game, which is that same third one, now in its stored spelling.
    libraryState.defaultGame = L"c:\\g\\other.exe";
    libraryState.defaultIsAuto = false;
    ensureDefaultGame();
    CHECK(libraryState.defaultGame == L"C:\\g\\Other.exe");
    CHECK(libraryState.defaultIsAuto);
  }
  SUBCASE("an exact match survives in manual mode without a save") {
    libraryState.defaultGame = L"C:\\g\\Same.exe";
    libraryState.defaultIsAuto = false;
    // Adding the games has already written files; they are cleared here so that a file found
    // afterwards can only come from ensureDefaultGame.
    clearDataFolder();
    ensureDefaultGame();
    CHECK_FALSE(libraryState.defaultIsAuto);
    CHECK(dataFolderListing().empty());
  }
}

TEST_CASE("adding a game") {
  resetState();
  clearDataFolder();
  std::wstring exe = scratchFile(L"zgl_game.exe");

  SUBCASE("an empty name is made from the path") {
    addGame(L"", exe, nullptr, L"", L"");
    CHECK(libraryState.games[0].name == L"zgl_game");
  }
  SUBCASE("TAB, CR and LF become spaces, so the game reads back whole") {
    // The games file separates fields with TAB and games with LF, so one left inside a field would
    // split the record. Characters are replaced one for one: CR LF gives two spaces, and the final
    // LF of the arguments leaves a trailing space.
    addGame(L"a\tb\r\nc", exe, nullptr, L"C:\\pic\t.png", L"-x\t-y\n");
    // Emptying the state first makes the checks below see what was read from disk.
    resetState();
    loadGameList();
    REQUIRE(libraryState.games.size() == 1);
    CHECK(libraryState.games[0].name == L"a b  c");
    CHECK(libraryState.games[0].path == exe);
    CHECK(libraryState.games[0].args == L"-x -y ");
    CHECK(libraryState.games[0].iconPath == L"C:\\pic .png");
  }
  SUBCASE("each game gets a clear selection flag") {
    addGame(L"one", exe, nullptr, L"", L"");
    libraryState.selFlags[0] = 1;
    addGame(L"two", exe, nullptr, L"", L"");
    CHECK(libraryState.selFlags == std::vector<uint8_t>{1, 0});
  }
}

TEST_CASE("deleting games by index") {
  resetState();
  clearDataFolder();
  for (int n = 0; n < 5; ++n) run({'a', n});
  libraryState.selFlags = {1, 0, 1, 0, 1};
  // Unsorted, with indices outside the list, which are skipped.
  libraryState.delTargets = {4, -1, 0, 9, 2};
  // Indices refer to the list as it was before the call. Removing 4, 0 and 2 one by one in that
  // order would shift the rest, and the last index would hit game 3 instead of game 2.
  deleteGames();
  REQUIRE(libraryState.games.size() == 2);
  CHECK(libraryState.games[0].path == gamePath(1));
  CHECK(libraryState.games[1].path == gamePath(3));
  CHECK(libraryState.delTargets.empty());
  CHECK(libraryState.selFlags == std::vector<uint8_t>{0, 0});
  // Game 4, the newest, was the automatic default; with it gone, the last remaining game follows.
  CHECK(libraryState.defaultGame == gamePath(3));
  CHECK(readBytes(dataFile(gamesFileName)) ==
        "\xEF\xBB\xBF" + utf8(L"game 1\t" + gamePath(1) + L"\t\t\ngame 3\t" + gamePath(3) + L"\t\t\n"));
}

TEST_CASE("checking the games' files marks the missing ones and removes none") {
  resetState();
  clearDataFolder();
  std::wstring exe = scratchFile(L"zgl_game.exe");
  std::wstring gone = tempFolder() + L"zgl_tests\\gone for a moment.exe";
  writeBytes(gone, "x");
  addGame(L"kept", exe, nullptr, L"", L"");
  addGame(L"being updated", gone, nullptr, L"C:\\pic.png", L"-x");
  setDefaultGame(1);
  std::string stored = readBytes(dataFile(gamesFileName)), defaults = readBytes(dataFile(defaultFileName));

  DeleteFileW(gone.c_str());
  // The result tells whether a missing mark changed in either direction, not whether a file is
  // missing.
  CHECK(checkGameFiles());
  REQUIRE(libraryState.games.size() == 2);
  CHECK_FALSE(libraryState.games[0].fileMissing);
  CHECK(libraryState.games[1].fileMissing);
  // The missing game stays the default, and nothing is written for the check.
  CHECK(defaultGameIndex() == 1);
  CHECK(readBytes(dataFile(gamesFileName)) == stored);
  CHECK(readBytes(dataFile(defaultFileName)) == defaults);

  // Back again, it is shown as present at the next check; a check that changes nothing says so.
  writeBytes(gone, "x");
  CHECK(checkGameFiles());
  CHECK_FALSE(libraryState.games[1].fileMissing);
  CHECK_FALSE(checkGameFiles());
  DeleteFileW(gone.c_str());
}

TEST_CASE("names made from paths") {
  struct Case {
    const wchar_t* path;
    const wchar_t* name;
  } cases[] = {
      {L"C:\\Games\\Foo.exe", L"Foo"},
      {L"/home/a.tar.gz", L"a.tar"},
      {L"C:\\x\\.hidden", L".hidden"},
      {L"C:\\Games\\", L"未命名游戏"},
      {L"", L"未命名游戏"},
      {L"Plain", L"Plain"},
      {L"C:/mixed\\sep/last.bin", L"last"},
      {L"C:\\dot.dir\\noext", L"noext"},
      {L"C:\\x\\trailing.", L"trailing"},
  };
  for (const Case& c : cases) {
    CAPTURE(c.path);
    // The name starts after the last slash of either kind and ends before its last dot, so
    // "a.tar.gz" gives "a.tar" and the dot in "dot.dir" does not count. A leading dot is kept, and
    // a path with nothing after its last separator gets the placeholder name.
    CHECK(gameNameFromPath(c.path) == c.name);
  }
}
