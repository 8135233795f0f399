#include "ui/popup/game_search.h"

#include <atomic>

struct GameSearch {
  ListedGames listed;
  std::vector<std::wstring> folders;
  std::atomic<bool> cancel{false};
  // The rest is shared between the two threads and taken under the lock.
  SRWLOCK lock = SRWLOCK_INIT;
  HWND window = nullptr;  // null once the window wants no more news
  bool posted = false;    // a message is on its way and will take everything queued
  GameSearchNews news;
};

namespace {

struct Locked {
  explicit Locked(GameSearch& search) : search(search) { AcquireSRWLockExclusive(&search.lock); }
  ~Locked() { ReleaseSRWLockExclusive(&search.lock); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
  GameSearch& search;
};

// Under the lock.
void tellWindow(GameSearch& search) {
  if (search.posted || !search.window) return;
  search.posted = PostMessageW(search.window, gameSearchMessage, 0, 0) != FALSE;
}

void runSearch(GameSearch& search) {
  FinderSink sink;
  sink.cancel = &search.cancel;
  sink.found = [&search](const FoundGame& game) {
    Locked locked(search);
    search.news.found.push_back(game);
    tellWindow(search);
  };
  sink.progress = [&search](const std::wstring& folder, size_t entriesSeen) {
    Locked locked(search);
    // The folders the user picked are read one after the other: their time counts from the first.
    if (!search.news.folderSince) search.news.folderSince = GetTickCount() | 1;
    search.news.folder = folder;
    search.news.entriesSeen = entriesSeen;
    tellWindow(search);
  };
  findInstalledGames(search.listed, search.folders, sink);
  Locked locked(search);
  search.news.finished = true;
  tellWindow(search);
}

DWORD WINAPI searchThread(void* parameter) {
  // The thread owns a share of the search: the popup may close and drop its own before the search returns.
  std::unique_ptr<std::shared_ptr<GameSearch>> search(static_cast<std::shared_ptr<GameSearch>*>(parameter));
  runSearch(**search);
  return 0;
}

}  // namespace

std::shared_ptr<GameSearch> startGameSearch(HWND window, const ListedGames& listed,
                                            const std::vector<std::wstring>& folders) {
  auto search = std::make_shared<GameSearch>();
  search->listed = listed;
  search->folders = folders;
  search->window = window;
  auto share = new std::shared_ptr<GameSearch>(search);
  HANDLE thread = CreateThread(nullptr, 0, searchThread, share, 0, nullptr);
  if (thread) {
    CloseHandle(thread);
  } else {
    // Without a thread the search runs here; its news comes through the same messages once the window reads them.
    delete share;
    runSearch(*search);
  }
  return search;
}

GameSearchNews takeGameSearchNews(GameSearch& search) {
  Locked locked(search);
  search.posted = false;
  GameSearchNews news = std::move(search.news);
  search.news = GameSearchNews();
  // Where the search is stays known until it moves on.
  search.news.folder = news.folder;
  search.news.folderSince = news.folderSince;
  search.news.entriesSeen = news.entriesSeen;
  return news;
}

void stopGameSearch(GameSearch& search) {
  {
    Locked locked(search);
    search.window = nullptr;
  }
  search.cancel = true;
}
