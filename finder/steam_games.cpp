/*
 * Finds the installed Steam games and hands each one to the sink. findSteamGames takes the Steam
 * folder from the registry, has steamLibraries list the library folders, and passes each library's
 * manifests to readManifest in sorted order. readManifest checks one manifest, searches the
 * install folder for the main program and adds the cover picture. A manifest or library that
 * cannot be used is reported through sink.skip and the scan goes on with the next; cancelling ends
 * it without a report.
 */
#include "finder/steam_games.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <vector>

#include "finder/finder_files.h"
#include "finder/found_game.h"
#include "finder/key_values.h"
#include "finder/main_program.h"

namespace {

// Steam's shared redistributables ("Steamworks Common Redistributables"): installed beside games, no game.
const wchar_t* const steamRedistributablesId = L"228980";
// A StateFlags bit: the files are all there. Others may be set too (an update queued, say).
constexpr unsigned long fullyInstalledFlag = 4;
// More libraries than this in one file are not read.
constexpr size_t maxLibraries = 64;

// A key that cannot be opened gives no text and no report, since Steam may simply not be
// installed. Only a reason set by readRegistryText is reported.
std::optional<std::wstring> registryText(HKEY root, const wchar_t* subkey, const wchar_t* name, REGSAM view,
                                         const FinderSink& sink) {
  HKEY key;
  if (RegOpenKeyExW(root, subkey, 0, KEY_READ | view, &key) != ERROR_SUCCESS) return std::nullopt;
  std::wstring reason;
  std::optional<std::wstring> text = readRegistryText(key, name, reason);
  RegCloseKey(key);
  if (!reason.empty()) sink.skip(GameSource::Steam, std::wstring(subkey) + L"\\" + name, reason);
  return text;
}

bool sameFolder(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }

// The libraries the file lists: numbered blocks holding "path" (the current layout) or numbered keys whose values
// are the paths (the older one). Steam's own folder is always one of them.
std::vector<std::wstring> steamLibraries(const std::wstring& steam, const FinderSink& sink) {
  // Steam's own folder goes in first, so it is searched even when the file is missing or refused,
  // and an entry that repeats it is dropped as already known.
  std::vector<std::wstring> libraries{steam};
  std::wstring file = joinPath(steam, L"steamapps\\libraryfolders.vdf");
  std::wstring reason;
  std::optional<std::wstring> text = readStoreText(file, reason);
  if (!text) {
    // A Steam that never had a second library may have no such file.
    if (GetFileAttributesW(file.c_str()) != INVALID_FILE_ATTRIBUTES) sink.skip(GameSource::Steam, file, reason);
    return libraries;
  }
  KeyValueText read = readKeyValues(*text);
  const KeyValue* root = findKey(read.entries, L"libraryfolders");
  // A refused text has no entries, so root is null then as well; the parser's own reason is
  // preferred in the report.
  if (!read.error.empty() || !root || !root->isBlock) {
    sink.skip(GameSource::Steam, file, read.error.empty() ? L"no libraryfolders block" : read.error);
    return libraries;
  }
  for (const KeyValue& entry : root->children) {
    // Keys that are not numbers hold other data, not libraries. The empty key needs its own test
    // because all_of is true for an empty range.
    if (entry.key.empty() || !std::all_of(entry.key.begin(), entry.key.end(), iswdigit)) continue;
    std::wstring path = entry.isBlock ? valueOf(entry.children, L"path") : entry.value;
    if (path.empty()) continue;
    // Goes through the same two calls as the path in steamFolder, so that both are in the same
    // form when sameFolder compares them.
    path = withStoredCase(plainFolderPath(path));
    bool known = std::any_of(libraries.begin(), libraries.end(),
                             [&](const std::wstring& library) { return sameFolder(library, path); });
    if (!known && libraries.size() < maxLibraries) libraries.push_back(path);
  }
  return libraries;
}

// The cover Steam keeps for the game: <appid>_library_600x900.jpg, or in the newer layout library_600x900.jpg
// under a folder named after the game, sometimes one level deeper.
std::wstring steamCover(const std::wstring& steam, const std::wstring& appId) {
  // Tries the flat file first, then the app's own folder, then that folder's direct subfolders.
  // The first file that exists is returned, and an empty path means no cover, which does not keep
  // the game from being reported.
  std::wstring cache = joinPath(steam, L"appcache\\librarycache");
  std::wstring flat = joinPath(cache, appId + L"_library_600x900.jpg");
  if (GetFileAttributesW(flat.c_str()) != INVALID_FILE_ATTRIBUTES) return flat;
  std::wstring folder = joinPath(cache, appId);
  std::wstring direct = joinPath(folder, L"library_600x900.jpg");
  if (GetFileAttributesW(direct.c_str()) != INVALID_FILE_ATTRIBUTES) return direct;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileExW(joinPath(folder, L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                 nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return std::wstring();
  std::wstring found;
  do {
    std::wstring name = entry.cFileName;
    // In a do-while loop, continue jumps to the condition, so the next entry is still fetched.
    if (name == L"." || name == L".." || !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    std::wstring deeper = joinPath(joinPath(folder, name), L"library_600x900.jpg");
    if (GetFileAttributesW(deeper.c_str()) != INVALID_FILE_ATTRIBUTES) found = deeper;
  } while (found.empty() && FindNextFileW(find, &entry));
  FindClose(find);
  return found;
}

// The checks run from cheap to costly: the manifest's own fields first, then the install folder,
// and the walk through its files last.
void readManifest(const std::wstring& steam, const std::wstring& library, const std::wstring& file,
                  const FinderSink& sink) {
  std::wstring reason;
  std::optional<std::wstring> text = readStoreText(file, reason);
  if (!text) return sink.skip(GameSource::Steam, file, reason);
  KeyValueText read = readKeyValues(*text);
  const KeyValue* state = findKey(read.entries, L"AppState");
  if (!read.error.empty() || !state || !state->isBlock)
    return sink.skip(GameSource::Steam, file, read.error.empty() ? L"no AppState block" : read.error);
  std::wstring appId = valueOf(state->children, L"appid");
  std::wstring name = valueOf(state->children, L"name");
  std::wstring installDir = valueOf(state->children, L"installdir");
  std::wstring flags = valueOf(state->children, L"StateFlags");
  // The id becomes part of the cover's file name and of storeId, so only digits are accepted. Ten
  // digits are enough for the largest 32-bit number, 4294967295.
  if (appId.empty() || !std::all_of(appId.begin(), appId.end(), iswdigit) || appId.size() > 10)
    return sink.skip(GameSource::Steam, file, L"no app id");
  if (appId == steamRedistributablesId) return sink.skip(GameSource::Steam, file, L"shared redistributables");
  // The value has to be a single folder name. A separator, a drive colon or ".." could lead the
  // joined path out of steamapps\common.
  if (installDir.empty() || installDir.find_first_of(L"\\/:") != std::wstring::npos || installDir == L"..")
    return sink.skip(GameSource::Steam, file, L"no install folder");
  wchar_t* end = nullptr;
  unsigned long flagValue = wcstoul(flags.c_str(), &end, 10);
  // The whole value has to be a number with the bit for 4 set: 6 is 4 + 2 and passes, 1026 is 1024
  // + 2 and does not, and "4x" fails because end stops at the x.
  if (flags.empty() || *end != L'\0' || !(flagValue & fullyInstalledFlag))
    return sink.skip(GameSource::Steam, file, L"not fully installed");
  std::wstring folder = joinPath(library, L"steamapps\\common\\" + installDir);
  if (!isFolder(folder)) return sink.skip(GameSource::Steam, folder, L"install folder missing");
  ProgramSearch search = findPrograms(folder, sink);
  // A cancelled search may have missed the real program, so nothing is chosen from it. A truncated
  // one is still used, as the shallow folders were searched first.
  if (search.cancelled) return;
  // Compares against the install folder's name, not the display name, which may be missing or
  // worded differently.
  int main = chooseMainProgram(installDir, search.programs);
  if (main < 0) return sink.skip(GameSource::Steam, folder, L"no program of its own");
  FoundGame game;
  game.source = GameSource::Steam;
  game.storeId = L"steam:" + appId;
  game.name = name.empty() ? installDir : name;
  game.programPath = search.programs[main].path;
  game.picturePath = steamCover(steam, appId);
  if (sink.found) sink.found(game);
}

}  // namespace

std::wstring steamFolder(const FinderSink& sink) {
  std::optional<std::wstring> path = registryText(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath", 0, sink);
  // An empty value counts as missing. KEY_WOW64_32KEY selects the 32-bit view of the registry even
  // in a 64-bit process.
  if (!path || path->empty())
    path = registryText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Valve\\Steam", L"InstallPath", KEY_WOW64_32KEY, sink);
  return path ? withStoredCase(plainFolderPath(*path)) : std::wstring();
}

void findSteamGames(const FinderSink& sink) {
  std::wstring steam = steamFolder(sink);
  if (steam.empty()) return;
  if (!isFolder(steam)) return sink.skip(GameSource::Steam, steam, L"Steam folder missing");
  for (const std::wstring& library : steamLibraries(steam, sink)) {
    if (sink.cancelled()) return;
    std::wstring apps = joinPath(library, L"steamapps");
    // A library may be on a drive that is not connected; the other libraries are still searched.
    if (!isFolder(apps)) {
      sink.skip(GameSource::Steam, library, L"library missing");
      continue;
    }
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileExW(joinPath(apps, L"appmanifest_*.acf").c_str(), FindExInfoBasic, &entry,
                                   FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) continue;
    // The names are collected and the handle closed before any manifest is read, so the return on
    // cancelling leaves no handle open.
    std::vector<std::wstring> manifests;
    do {
      if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) manifests.push_back(joinPath(apps, entry.cFileName));
    } while (FindNextFileW(find, &entry) && manifests.size() < maxFolderEntries);
    FindClose(find);
    // Gives a repeatable order, by text and not by number: appmanifest_10.acf comes before
    // appmanifest_2.acf.
    std::sort(manifests.begin(), manifests.end());
    for (const std::wstring& manifest : manifests) {
      if (sink.cancelled()) return;
      readManifest(steam, library, manifest, sink);
    }
  }
}
