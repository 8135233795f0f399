/*
 * Reads GOG's installed games from the 32-bit view of the registry, one subkey per game id.
 * readGameKey takes the values of a key into a GogKey, makes its paths absolute, lets readInfoFile
 * fill the fields that are still empty from the game's info file, and checks that the program
 * exists before handing the game on. An empty field means not given throughout, so the steps must
 * keep it empty until a value is known.
 */
#include "finder/gog_games.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "finder/finder_files.h"
#include "finder/found_game.h"
#include "finder/store_json.h"

namespace {

// More game keys than this are not read.
constexpr size_t maxGogGames = 20000;

struct GogKey {
  std::wstring name, program, folder, args, workingDir;
};

bool isAbsolute(const std::wstring& path) {
  // C:\Foo, C:/Foo and \\server\share are absolute; C:Foo and \Foo are not and get joined to the
  // install folder.
  return (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) || path.rfind(L"\\\\", 0) == 0;
}

std::wstring inFolder(const std::wstring& folder, const std::wstring& path) {
  // An empty path stays empty instead of becoming the folder itself, so a later source can still
  // fill it.
  if (path.empty() || isAbsolute(path)) return plainFolderPath(path);
  return plainFolderPath(joinPath(folder, path));
}

// The primary play task of goggame-<id>.info fills what the key left out.
void readInfoFile(const std::wstring& id, GogKey& game, const FinderSink& sink) {
  std::wstring file = joinPath(game.folder, L"goggame-" + id + L".info");
  // A game without an info file is no error; the values from the registry then stand alone.
  if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) return;
  std::wstring reason;
  std::optional<std::wstring> text = readStoreText(file, reason);
  // Unreadable text becomes a discarded value, so both failures meet in the one test below, with
  // the reason already set.
  nlohmann::json info = text ? parseStoreJson(*text, reason) : nlohmann::json(nlohmann::json::value_t::discarded);
  // This ends only the reading of the info file: the skip is reported, yet the game can still be
  // offered from its registry values.
  if (info.is_discarded()) return sink.skip(GameSource::Gog, file, reason);
  if (game.name.empty()) game.name = jsonText(info, "name");
  auto tasks = info.find("playTasks");
  if (tasks == info.end() || !tasks->is_array()) return;
  for (const nlohmann::json& task : *tasks) {
    if (!task.is_object() || !jsonTrue(task, "isPrimary")) continue;
    // The arguments belong to the task's program, so they are taken only along with it and not
    // added to a program named by the registry.
    if (game.program.empty()) {
      game.program = inFolder(game.folder, jsonText(task, "path"));
      if (game.args.empty()) game.args = jsonText(task, "arguments");
    }
    if (game.workingDir.empty()) game.workingDir = inFolder(game.folder, jsonText(task, "workingDir"));
    // The first primary task decides; later ones are not looked at.
    return;
  }
}

std::optional<std::wstring> keyText(HKEY key, const wchar_t* name, std::wstring& reason) {
  std::wstring why;
  std::optional<std::wstring> text = readRegistryText(key, name, why);
  // Only the first reason is kept, and a missing value gives none, so the caller can read all its
  // values and test once.
  if (!why.empty() && reason.empty()) reason = why;
  return text;
}

void readGameKey(HKEY games, const std::wstring& id, const FinderSink& sink) {
  std::wstring where = L"HKLM\\SOFTWARE\\GOG.com\\Games\\" + id;
  // The id becomes part of a key path and a file name; allowing digits only keeps separators out
  // of both.
  if (id.empty() || id.size() > 20 || !std::all_of(id.begin(), id.end(), iswdigit))
    return sink.skip(GameSource::Gog, where, L"not a game id");
  HKEY key;
  if (RegOpenKeyExW(games, id.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS)
    return sink.skip(GameSource::Gog, where, L"cannot be read");
  // Older installers write the names in capitals; value names ignore case.
  std::wstring reason;
  GogKey game;
  game.name = keyText(key, L"gameName", reason).value_or(L"");
  game.folder = plainFolderPath(keyText(key, L"path", reason).value_or(L""));
  game.program = keyText(key, L"exe", reason).value_or(L"");
  game.args = keyText(key, L"launchParam", reason).value_or(L"");
  game.workingDir = keyText(key, L"workingDir", reason).value_or(L"");
  RegCloseKey(key);
  if (!reason.empty()) return sink.skip(GameSource::Gog, where, reason);
  if (game.folder.empty() || !isFolder(game.folder)) return sink.skip(GameSource::Gog, where, L"install folder missing");
  // The folder has been checked by now, and the paths must be complete before readInfoFile, which
  // leaves fields that are already filled as they are.
  if (!game.program.empty()) game.program = inFolder(game.folder, game.program);
  if (!game.workingDir.empty()) game.workingDir = inFolder(game.folder, game.workingDir);
  readInfoFile(id, game, sink);
  DWORD attributes = game.program.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(game.program.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return sink.skip(GameSource::Gog, where, L"program missing");
  FoundGame found;
  found.source = GameSource::Gog;
  found.storeId = L"gog:" + id;
  found.programPath = game.program;
  found.name = game.name.empty() ? id : game.name;
  found.args = game.args;
  // Only a folder other than the program's own is worth storing.
  size_t separator = game.program.find_last_of(L'\\');
  std::wstring programFolder = plainFolderPath(game.program.substr(0, separator));
  if (!game.workingDir.empty() && _wcsicmp(game.workingDir.c_str(), programFolder.c_str()) != 0)
    found.workingFolder = game.workingDir;
  if (sink.found) sink.found(found);
}

}  // namespace

void findGogGames(const FinderSink& sink) {
  HKEY games;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\GOG.com\\Games", 0, KEY_READ | KEY_WOW64_32KEY, &games) !=
      ERROR_SUCCESS)
    return;
  std::vector<std::wstring> ids = registrySubkeys(games, maxGogGames);
  // The ids are sorted as text, so 10 comes before 9.
  std::sort(ids.begin(), ids.end());
  for (const std::wstring& id : ids) {
    // Leaving the loop instead of returning lets the key be closed below.
    if (sink.cancelled()) break;
    readGameKey(games, id, sink);
  }
  RegCloseKey(games);
}
