#pragma once
// The Find Games checklist while it is open: the games found so far, which of them are ticked, and where the
// search that fills it stands.
#include <windows.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "finder/found_game.h"
#include "library/library_state.h"
#include "library/picture.h"
#include "ui/base/ui_state.h"

struct GameSearch;

struct ChecklistRow {
  FoundGame game;
  bool checked = false;  // never for a game the library has already
  Picture picture;       // made when the row shows, and dropped again once far out of view
  bool pictureMade = false;
};

struct ChecklistState {
  std::vector<ChecklistRow> rows;
  std::set<std::wstring, PathOrder> rowPaths;  // a game found again by a later search keeps its one row
  std::vector<std::wstring> folders;           // picked with Add Folder..., searched with the stores each time
  int picturesMade = 0;                        // rows holding a made picture
  int scroll = 0;                              // pixels
  int current = -1;      // the row the arrow keys and Space act on while the list has the focus
  int hoverRow = -1, pressRow = -1;
  ScrollDrag drag;
  std::shared_ptr<GameSearch> search;  // the search under way; null once it ended
  // The folder the search is reading, since when, and how many of its entries it has seen.
  std::wstring readingFolder;
  DWORD readingSince = 0;
  size_t readingEntries = 0;
  bool progressShown = false;  // the folders have taken long enough to show how far the search is
};

// The checklist's state, kept from its opening to its closing.
extern ChecklistState checklist;
