/*
 * Works out from a game's store id which store it belongs to, how that store is asked to start it,
 * and which folder holds its programs. Both the link and the folder depend on storeOfId, which
 * looks only at the prefix in lower case. Nothing here touches the disk or keeps state.
 */
#include "library/store_ids.h"

#include <cwchar>

#include "library/library_state.h"

namespace {

bool startsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

std::wstring withBackslash(std::wstring folder) {
  for (wchar_t& c : folder)
    if (c == L'/') c = L'\\';
  // An empty folder stays empty instead of becoming "\", the root of the current drive.
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder;
}

std::wstring programFolder(const std::wstring& path) {
  size_t separator = path.find_last_of(L"\\/");
  // For "C:\game.exe" the cut leaves "C:", which withBackslash turns into "C:\".
  return separator == std::wstring::npos ? std::wstring() : withBackslash(path.substr(0, separator));
}

// The part of a Steam game's path up to its folder under steamapps\common, when the path has one.
std::wstring steamGameFolder(const std::wstring& path) {
  // The folded copy serves only for searching. Each replacement is one character for one, so
  // positions found in it also fit path: "D:/Steam/steamapps/common/Half/bin/x.exe" gives
  // "D:\Steam\steamapps\common\Half\", with its case kept.
  std::wstring folded = withBackslash(path);
  for (wchar_t& c : folded) c = wchar_t(towlower(c));
  const std::wstring marker = L"\\steamapps\\common\\";
  size_t at = folded.find(marker);
  if (at == std::wstring::npos) return std::wstring();
  size_t end = folded.find(L'\\', at + marker.size());
  if (end == std::wstring::npos) return std::wstring();
  return withBackslash(path.substr(0, end));
}

}  // namespace

GameStore storeOfId(const std::wstring& storeId) {
  if (startsWith(storeId, L"steam:")) return GameStore::Steam;
  if (startsWith(storeId, L"epic:")) return GameStore::Epic;
  if (startsWith(storeId, L"gog:")) return GameStore::Gog;
  return GameStore::None;
}

const wchar_t* storeName(GameStore store) {
  switch (store) {
    case GameStore::Steam:
      return L"Steam";
    case GameStore::Epic:
      return L"Epic Games";
    case GameStore::Gog:
      return L"GOG";
    case GameStore::None:
      break;
  }
  return L"";
}

std::wstring storeLaunchLink(const std::wstring& storeId) {
  size_t colon = storeId.find(L':');
  // Cuts at the first colon only, so the colons inside an Epic id remain for the step below.
  std::wstring rest = colon == std::wstring::npos ? std::wstring() : storeId.substr(colon + 1);
  switch (storeOfId(storeId)) {
    case GameStore::Steam:
      return L"steam://rungameid/" + rest;
    case GameStore::Epic: {
      // The launcher takes namespace, item and app name joined by an escaped colon.
      std::wstring joined;
      // "epic:a:b:c" arrives here as "a:b:c" and becomes "a%3Ab%3Ac".
      for (wchar_t c : rest) joined += c == L':' ? std::wstring(L"%3A") : std::wstring(1, c);
      return L"com.epicgames.launcher://apps/" + joined + L"?action=launch&silent=true";
    }
    case GameStore::Gog:
    case GameStore::None:
      break;
  }
  return std::wstring();
}

std::wstring gameInstallFolder(const GameEntry& game) {
  if (storeOfId(game.storeId) == GameStore::Steam) {
    // Tried before the working folder, which may lie deeper inside the game's folder; a path
    // outside steamapps\common falls through to the rules below.
    std::wstring folder = steamGameFolder(game.path);
    if (!folder.empty()) return folder;
  }
  if (!game.workingFolder.empty()) return withBackslash(game.workingFolder);
  return programFolder(game.path);
}
