// Finding games by typed text and the orders they are shown in, on the library's own functions.
#include <doctest/doctest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "library/game_filter.h"
#include "library/game_library.h"
#include "library/game_order.h"
#include "library/library_state.h"
#include "library/playtime_file.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/shown_games.h"

namespace doctest {
template <>
struct StringMaker<std::vector<int>> {
  static String convert(const std::vector<int>& indices) {
    std::string text = "{";
    for (int index : indices) text += (text.size() > 1 ? ", " : "") + std::to_string(index);
    return (text + "}").c_str();
  }
};
}  // namespace doctest

namespace {

struct Listed {
  const wchar_t* name;
  const wchar_t* path;
  const wchar_t* lastEnded;  // null: never played
};

const Listed library[] = {
    {L"Zanfu Adventure", L"C:\\Games\\Zanfu\\zanfu.exe", L"2024-03-01 10:00"},
    {L"赞福的冒险", L"D:\\游戏\\赞福\\冒险.exe", nullptr},
    {L"alpha", L"C:\\Games\\Alpha\\alpha.exe", L"2024-03-05 09:00"},
    {L"ＡＢＣ　Ｆｕｌｌ", L"C:\\Games\\Wide\\abc.exe", L"2024-03-01 10:00"},
    {L"Beta", L"E:\\Steam\\beta.exe", nullptr},
    {L"ALPHA", L"C:\\Other\\alpha2.exe", L"2024-02-01 08:00"},
};

void listLibrary() {
  resetState();
  for (const Listed& game : library) {
    listGame(game.name, game.path);
    int64_t minute = 0;
    if (game.lastEnded && readLocalMinute(game.lastEnded, minute)) libraryState.playTimes[game.path] = {60, minute};
  }
}

}  // namespace

TEST_CASE("a game matches typed text in its name or path, whatever the case and width") {
  listLibrary();
  struct Case {
    const wchar_t* typed;
    std::vector<int> shown;
  } cases[] = {
      {L"", {0, 1, 2, 3, 4, 5}},
      {L"alpha", {2, 5}},
      {L"ALPHA", {2, 5}},
      {L"ａｌｐｈａ", {2, 5}},  // full-width typed, half-width stored
      {L"abc", {3}},            // half-width typed, full-width stored (and in its path)
      {L"ABC FULL", {3}},       // the ideographic space is a space
      {L"赞福", {1}},
      {L"冒险.EXE", {1}},  // in the path
      {L"games\\", {0, 2, 3}},
      {L"steam\\beta", {4}},
      {L"gamma", {}},
      {L" ", {0, 3}},
  };
  for (const Case& c : cases) {
    CAPTURE(c.typed);
    CHECK(filteredGames(c.typed) == c.shown);
    for (size_t i = 0; i < libraryState.games.size(); ++i)
      CHECK(gameMatchesFilter(libraryState.games[i], c.typed) ==
            (std::find(c.shown.begin(), c.shown.end(), int(i)) != c.shown.end()));
  }
  // What is found follows a change of a game's name or path.
  updateGame(4, L"Gamma", L"E:\\Steam\\gamma.exe", L"", L"");
  CHECK(filteredGames(L"gamma") == std::vector<int>{4});
  CHECK(filteredGames(L"beta").empty());
  libraryState.games[0].name = L"Renamed";
  CHECK(filteredGames(L"zanfu adv").empty());
  CHECK(filteredGames(L"RENAMED") == std::vector<int>{0});
}

TEST_CASE("the shown order: as added, by name, by last played; ties in list order") {
  listLibrary();
  struct Case {
    GameOrder order;
    const wchar_t* typed;
    std::vector<int> shown;
  } cases[] = {
      {GameOrder::Added, L"", {0, 1, 2, 3, 4, 5}},
      // "ＡＢＣ" sorts as "abc", before "alpha"; "alpha" and "ALPHA" tie, ignoring case: list order.
      {GameOrder::Name, L"", {3, 2, 5, 4, 0, 1}},
      {GameOrder::Name, L"alpha", {2, 5}},
      // Most recent first; two ends in the same minute keep list order; never played last, in list order.
      {GameOrder::Played, L"", {2, 0, 3, 5, 1, 4}},
      {GameOrder::Played, L"c:\\", {2, 0, 3, 5}},
      {GameOrder::Played, L"gamma", {}},
  };
  for (const Case& c : cases) {
    CAPTURE(int(c.order));
    CAPTURE(c.typed);
    CHECK(orderedMatches(c.order, c.typed) == c.shown);
  }
  // The play time of a path is found whatever its letter case.
  libraryState.playTimes.clear();
  int64_t minute = 0;
  REQUIRE(readLocalMinute(L"2024-04-01 00:00", minute));
  libraryState.playTimes[L"e:\\STEAM\\BETA.EXE"] = {1, minute};
  CHECK(orderedMatches(GameOrder::Played, L"")[0] == 4);
}
