// Finding games as the user types, in a library of 10,000: the library's filter (case and width folded, names
// and paths) beside a bare wcsstr over lower-cased copies of the same texts.
#include <windows.h>

#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "library/game_filter.h"
#include "library/game_library.h"
#include "library/library_state.h"

namespace {

volatile size_t sink;

std::wstring lowered(std::wstring text) {
  for (wchar_t& c : text) c = wchar_t(std::towlower(c));
  return text;
}

}  // namespace

int main() {
  const wchar_t* words[] = {L"Adventure", L"赞福的冒险",          L"Racing", L"Puzzle",
                            L"星际",      L"Ｆｕｌｌ Ｗｉｄｔｈ", L"Quest"};
  std::vector<std::wstring> floorNames, floorPaths;
  for (int i = 0; i < 10000; ++i) {
    std::wstring name = std::wstring(words[i % 7]) + L" " + std::to_wstring((i * 7919) % 10007);
    std::wstring path =
        L"C:\\Games\\Library " + std::to_wstring(i / 100) + L"\\" + name + L"\\game" + std::to_wstring(i) + L".exe";
    listGame(name, path);
    floorNames.push_back(lowered(name));
    floorPaths.push_back(lowered(path));
  }
  // The filter as typed, a character at a time; the keys are made on the first search and kept.
  const std::wstring typed = L"Quest 12";
  filteredGames(typed);
  size_t step = 0;
  auto nextText = [&] { return typed.substr(0, 1 + step++ % typed.size()); };
  benchAgainstFloor(
      "filter-10000", 101, [&] { sink = filteredGames(nextText()).size(); },
      [&] {
        std::wstring text = lowered(typed.substr(0, 1 + step % typed.size()));
        size_t found = 0;
        for (size_t i = 0; i < floorNames.size(); ++i)
          if (wcsstr(floorNames[i].c_str(), text.c_str()) || wcsstr(floorPaths[i].c_str(), text.c_str())) ++found;
        sink = found;
      });
  return 0;
}
