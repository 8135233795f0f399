#include "library/game_filter.h"

#include <windows.h>

#include <algorithm>

namespace {

// LCMapStringEx writes the mapped text, or (with LCMAP_SORTKEY) bytes, into a buffer it has measured first.
template <typename Text>
Text mapped(const std::wstring& text, DWORD flags, const wchar_t* locale) {
  if (text.empty()) return Text();
  int length = LCMapStringEx(locale, flags, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr, 0);
  Text result(size_t(std::max(length, 0)), typename Text::value_type());
  if (length <= 0 || LCMapStringEx(locale, flags, text.c_str(), int(text.size()),
                                   reinterpret_cast<wchar_t*>(result.data()), length, nullptr, nullptr, 0) != length)
    return Text();
  return result;
}

// The sort key orders as CompareStringEx does with the same locale and flags, and costs one comparison of bytes
// per step of a sort instead of a call (10,000 names: 13 ms instead of 100 ms under Wine).
std::string nameSortKey(const std::wstring& name) {
  std::string key = mapped<std::string>(name, LCMAP_SORTKEY | LINGUISTIC_IGNORECASE, LOCALE_NAME_USER_DEFAULT);
  // The key ends in a zero byte, which orders nothing.
  if (!key.empty() && key.back() == 0) key.pop_back();
  return key;
}

bool matchesFolded(const GameSearchKeys& keys, const std::wstring& foldedFilter) {
  return foldedFilter.empty() || keys.foldedName.find(foldedFilter) != std::wstring::npos ||
         keys.foldedPath.find(foldedFilter) != std::wstring::npos;
}

}  // namespace

std::wstring foldedForSearch(const std::wstring& text) {
  // Not linguistic: the same folding whatever the user's language, so that what is found does not change with it.
  std::wstring folded = mapped<std::wstring>(text, LCMAP_LOWERCASE | LCMAP_HALFWIDTH, LOCALE_NAME_INVARIANT);
  return folded.empty() ? text : folded;
}

const GameSearchKeys& searchKeysOf(const GameEntry& game) {
  GameSearchKeys& keys = game.searchKeys;
  if (keys.madeFromName != game.name || keys.madeFromPath != game.path) {
    keys.madeFromName = game.name;
    keys.madeFromPath = game.path;
    keys.foldedName = foldedForSearch(game.name);
    keys.foldedPath = foldedForSearch(game.path);
    keys.nameSortKey = nameSortKey(game.name);
  }
  return keys;
}

bool gameMatchesFilter(const GameEntry& game, const std::wstring& filter) {
  return matchesFolded(searchKeysOf(game), foldedForSearch(filter));
}

std::vector<int> filteredGames(const std::wstring& filter) {
  std::wstring folded = foldedForSearch(filter);
  const std::vector<GameEntry>& games = libraryState.games;
  std::vector<int> shown;
  shown.reserve(games.size());
  for (size_t i = 0; i < games.size(); ++i)
    if (matchesFolded(searchKeysOf(games[i]), folded)) shown.push_back(int(i));
  return shown;
}
