#pragma once
// The search for the installed games on a thread of its own, so that the checklist opens at once and fills as
// each source is read. The thread touches no window and no state of the window's: it queues what it finds and
// posts gameSearchMessage to the window that asked, whose thread takes the news from the queue.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "finder/find_games.h"

// Posted to the window when news waits; at most one is on its way at a time.
constexpr UINT gameSearchMessage = WM_APP + 27;

struct GameSearchNews {
  std::vector<FoundGame> found;
  // The folder being read and how many entries of the folder the user picked were seen, and since when
  // (GetTickCount, never 0) the search reads those folders; empty and 0 while it reads the stores.
  std::wstring folder;
  DWORD folderSince = 0;
  size_t entriesSeen = 0;
  bool finished = false;
};

struct GameSearch;

// Starts reading the stores and then the folders; the window gets gameSearchMessage as games come in.
std::shared_ptr<GameSearch> startGameSearch(HWND window, const ListedGames& listed,
                                            const std::vector<std::wstring>& folders);
// What came in since the last call; the games are handed over once.
GameSearchNews takeGameSearchNews(GameSearch& search);
// No more news is posted, and the search returns at its next entry.
void stopGameSearch(GameSearch& search);
