#include "library/clear_data.h"

#include <windows.h>

#include "library/library_state.h"
#include "library/settings_file.h"
#include "library/stored_files.h"

bool clearAllData() {
  // Like the writers, quiet mode (captures, self-checks) touches no file: the wiped state is shown, no more.
  std::wstring folder = libraryState.quietMode ? std::wstring() : dataFolderPath();
  // A file that could not be read at start-up is not touched during the run, not even to delete it.
  auto deleteStored = [&folder](const wchar_t* name) {
    if (!folder.empty() && storedFileWritable(name)) DeleteFileW((folder + L"\\" + name).c_str());
  };
  for (const wchar_t* name : {gamesFileName, defaultFileName, settingsFileName}) deleteStored(name);

  libraryState.games.clear();
  libraryState.unreadableGameLines.clear();
  libraryState.selFlags.clear();
  libraryState.defaultGame.clear();
  libraryState.defaultIsAuto = true;
  libraryHooks.resetInterface();
  // As at a first start, which is what the next start will be.
  libraryState.language = firstStartLanguage();
  libraryState.themeColor = defaultThemeColor;
  // Returning to the built-in font saves the settings, so settings.txt is deleted once more afterwards.
  libraryHooks.applyFontChoice(true, L"");
  deleteStored(settingsFileName);
  libraryHooks.repaint();

  bool nothingLeft = true;
  for (const wchar_t* name : {gamesFileName, defaultFileName, settingsFileName})
    if (!folder.empty() && GetFileAttributesW((folder + L"\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES)
      nothingLeft = false;
  return nothingLeft;
}
