/*
 * Runs the three store finders and then the picked folders through one shared filter. The filter
 * is a copy of the caller's sink whose found drops repeats, marks the games the library has and
 * passes the rest on; skips, progress and cancelling work through the copy unchanged. The helpers
 * prepare the library's side of the comparison and the launch text of a found game.
 */
#include "finder/find_games.h"

#include <set>

#include "finder/epic_games.h"
#include "finder/folder_games.h"
#include "finder/gog_games.h"
#include "finder/steam_games.h"
#include "library/library_state.h"
#include "library/store_ids.h"

const wchar_t* sourceWord(GameSource source) {
  switch (source) {
    case GameSource::Steam:
      return L"steam";
    case GameSource::Epic:
      return L"epic";
    case GameSource::Gog:
      return L"gog";
    case GameSource::Folder:
      break;
  }
  return L"folder";
}

ListedGames listedGamesOf(const std::vector<GameEntry>& games) {
  ListedGames listed;
  for (const GameEntry& game : games) {
    listed.paths.push_back(game.path);
    // Entries without a store id add none, so the two lists can differ in length and their indexes
    // do not correspond.
    if (!game.storeId.empty()) listed.storeIds.push_back(game.storeId);
  }
  return listed;
}

std::wstring launchFormOf(const FoundGame& game) {
  std::wstring link = storeLaunchLink(game.storeId);
  if (!link.empty()) return link;
  std::wstring form = L"\"" + game.programPath + L"\"";
  if (!game.args.empty()) form += L" " + game.args;
  return form;
}

void findInstalledGames(const ListedGames& listed, const std::vector<std::wstring>& folders, const FinderSink& sink) {
  std::set<std::wstring, PathOrder> listedPaths(listed.paths.begin(), listed.paths.end());
  std::set<std::wstring> listedIds(listed.storeIds.begin(), listed.storeIds.end());
  std::set<std::wstring, PathOrder> offeredPaths;
  std::set<std::wstring> offeredIds;
  FinderSink gathering = sink;
  gathering.found = [&](const FoundGame& found) {
    // One match, by path or by id, is enough. An empty id identifies nothing and is left out.
    bool repeated = offeredPaths.count(found.programPath) || (!found.storeId.empty() && offeredIds.count(found.storeId));
    if (repeated) return sink.skip(found.source, found.programPath, L"duplicate of a game found before");
    offeredPaths.insert(found.programPath);
    if (!found.storeId.empty()) offeredIds.insert(found.storeId);
    FoundGame game = found;
    game.listed = listedPaths.count(game.programPath) || (!game.storeId.empty() && listedIds.count(game.storeId));
    if (sink.found) sink.found(game);
  };
  // The order decides who wins a repeat: a game found by a store and again in a picked folder
  // keeps the store's entry and id.
  void (*const stores[])(const FinderSink&) = {findSteamGames, findEpicGames, findGogGames};
  for (auto findStoreGames : stores) {
    if (gathering.cancelled()) return;
    findStoreGames(gathering);
  }
  for (const std::wstring& folder : folders) {
    if (gathering.cancelled()) return;
    findFolderGames(folder, gathering);
  }
}
