#pragma once
// What finding the installed games reports: each game a source offers, and each entry it passed over and why.
#include <atomic>
#include <functional>
#include <string>

enum class GameSource { Steam, Epic, Gog, Folder };

// "steam", "epic", "gog" or "folder", as --find-games writes it.
const wchar_t* sourceWord(GameSource source);

struct FoundGame {
  GameSource source = GameSource::Folder;
  std::wstring storeId;        // empty for a game found in a folder
  std::wstring name;
  std::wstring programPath;    // the main program: its icon, and the process that is the game
  std::wstring args;           // what the store starts the program with (GOG)
  std::wstring workingFolder;  // set only when it is not the program's own folder
  std::wstring picturePath;    // the store's cover, when it has one; else the program's icon is the picture
  bool listed = false;         // the library has it already (the same program or the same store id)
};

struct SkippedEntry {
  GameSource source = GameSource::Folder;
  std::wstring where;   // the file, folder or registry key
  std::wstring reason;  // in English, for scripts and checks
};

// Where the sources hand what they find, as they find it, so that a list can show each game at once. The calls
// come on the thread that runs the search.
struct FinderSink {
  std::function<void(const FoundGame&)> found;
  std::function<void(const SkippedEntry&)> skipped;
  // During a folder scan, now and then: the folder being read and how many entries were seen so far.
  std::function<void(const std::wstring& folder, size_t entriesSeen)> progress;
  // Set from any thread to stop: the sources return at their next entry.
  const std::atomic<bool>* cancel = nullptr;

  bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
  void skip(GameSource source, const std::wstring& where, const std::wstring& reason) const {
    if (skipped) skipped({source, where, reason});
  }
};
