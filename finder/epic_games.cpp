/*
 * Turns the Epic launcher's manifests into found games. The file paths are gathered and sorted
 * first, and the search handle is closed before the first manifest is opened; then they are read,
 * parsed and checked one after another. A manifest ends either as a skip, with the reason of the
 * first check it fails, or as a game handed to sink.found. Cancelling is looked at between
 * manifests, so one already begun is finished.
 */
#include "finder/epic_games.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "finder/finder_files.h"
#include "finder/found_game.h"
#include "finder/store_json.h"

namespace {

// More manifests than this are not read: a launcher with that many games is no launcher.
constexpr size_t maxManifests = 20000;

// Engine builds and tools are listed too; a game's manifest says "games" among its categories.
bool isGame(const nlohmann::json& manifest) {
  auto categories = manifest.find("AppCategories");
  // A manifest without the field counts as a game; one whose field is not a list, or is an empty
  // list, does not.
  if (categories == manifest.end()) return true;
  if (!categories->is_array()) return false;
  return std::any_of(categories->begin(), categories->end(),
                     [](const nlohmann::json& category) { return category.is_string() && category == "games"; });
}

// Parts of an id that could break out of the link or the store id.
bool plainIdPart(const std::wstring& part) {
  // The three parts are later joined with colons, so a colon inside one would blur where the next
  // begins. The longest part let through has 255 characters.
  return !part.empty() && part.size() < 256 && part.find_first_of(L":?&#/\\%\t\r\n \"") == std::wstring::npos;
}

void readManifest(const std::wstring& file, const FinderSink& sink) {
  std::wstring reason;
  std::optional<std::wstring> text = readStoreText(file, reason);
  if (!text) return sink.skip(GameSource::Epic, file, reason);
  nlohmann::json manifest = parseStoreJson(*text, reason);
  if (manifest.is_discarded()) return sink.skip(GameSource::Epic, file, reason);
  if (jsonTrue(manifest, "bIsIncompleteInstall")) return sink.skip(GameSource::Epic, file, L"not fully installed");
  std::wstring executable = jsonText(manifest, "LaunchExecutable");
  if (executable.empty() || !isGame(manifest)) return sink.skip(GameSource::Epic, file, L"not a game");
  std::wstring location = jsonText(manifest, "InstallLocation");
  std::wstring space = jsonText(manifest, "CatalogNamespace"), item = jsonText(manifest, "CatalogItemId"),
               app = jsonText(manifest, "AppName");
  if (!plainIdPart(space) || !plainIdPart(item) || !plainIdPart(app))
    return sink.skip(GameSource::Epic, file, L"no catalog id");
  if (location.empty() || location.size() > maxRegistryChars || !isFolder(location))
    return sink.skip(GameSource::Epic, file, L"install folder missing");
  // The location is made plain before joining because joinPath knows only the backslash as a
  // separator: C:/Games/Foo/ and Bin/Foo.exe give C:\Games\Foo and then C:\Games\Foo\Bin\Foo.exe.
  std::wstring program = plainFolderPath(joinPath(plainFolderPath(location), executable));
  DWORD attributes = GetFileAttributesW(program.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return sink.skip(GameSource::Epic, program, L"program missing");
  FoundGame game;
  game.source = GameSource::Epic;
  game.storeId = L"epic:" + space + L":" + item + L":" + app;
  game.name = jsonText(manifest, "DisplayName");
  // app has passed plainIdPart, so the name cannot stay empty.
  if (game.name.empty()) game.name = app;
  game.programPath = program;
  if (sink.found) sink.found(game);
}

}  // namespace

std::wstring epicManifestFolder() {
  wchar_t common[MAX_PATH];
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, common))) return {};
  return joinPath(common, L"Epic\\EpicGamesLauncher\\Data\\Manifests");
}

void findEpicGames(const FinderSink& sink) {
  std::wstring folder = epicManifestFolder();
  if (folder.empty()) return;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileExW(joinPath(folder, L"*.item").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                 nullptr, 0);
  // Without the folder or a matching file there is nothing to report, not even a skip.
  if (find == INVALID_HANDLE_VALUE) return;
  std::vector<std::wstring> manifests;
  do {
    if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) manifests.push_back(joinPath(folder, entry.cFileName));
  } while (FindNextFileW(find, &entry) && manifests.size() < maxManifests);
  FindClose(find);
  // Sorting keeps the order of the games independent of how the file system lists them.
  std::sort(manifests.begin(), manifests.end());
  for (const std::wstring& manifest : manifests) {
    if (sink.cancelled()) return;
    readManifest(manifest, sink);
  }
}
