#include "library/clear_data.h"

#include <windows.h>

#include "library/games_file.h"
#include "library/library_state.h"
#include "library/picture_cache_file.h"
#include "library/settings_file.h"
#include "library/stored_files.h"

bool clearAllData() {
  // A game list that could not be read is not wiped unseen: it is read first, or nothing is cleared.
  retryGameList();
  if (storedFileUnread(gamesFileName)) {
    libraryState.lastSaveFailure = SaveFailure::Refused;
    return false;
  }
  // Like the writers, quiet mode (captures, self-checks) touches no file: the wiped state is shown, no more.
  std::wstring folder = libraryState.quietMode ? std::wstring() : dataFolderPath();
  bool cleared = true;
  // A file the user marked read-only is left as it is, as the writers leave it.
  auto deleteStored = [&](const wchar_t* name) {
    if (folder.empty()) return;
    std::wstring path = folder + L"\\" + name;
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return;
    bool readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    if (!readOnly && !storedFileUnread(name) && DeleteFileW(path.c_str())) return;
    libraryState.lastSaveFailure = readOnly ? SaveFailure::ReadOnly : SaveFailure::Refused;
    cleared = false;
  };
  for (const wchar_t* name : {gamesFileName, defaultFileName, settingsFileName, playtimeFileName}) deleteStored(name);
  // The pictures kept of the games go with them; a cache that cannot be removed is only a cache.
  if (!libraryState.quietMode) {
    std::wstring cache = pictureCachePath();
    if (!cache.empty()) DeleteFileW(cache.c_str());
  }
  libraryState.owedWrites.clear();

  libraryState.games.clear();
  libraryState.unreadableGameLines.clear();
  libraryState.playTimes.clear();
  libraryState.unreadablePlayTimeLines.clear();
  libraryState.selFlags.clear();
  libraryState.defaultGame.clear();
  libraryState.defaultIsAuto = true;
  // As at a first start, which is what the next start will be.
  libraryState.language = firstStartLanguage();
  libraryState.themeColor = defaultThemeColor;
  libraryState.fontName.clear();
  libraryState.fontIsAuto = true;
  libraryState.gameOrder = GameOrder::Added;
  return cleared;
}
