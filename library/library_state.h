#pragma once
// The game library and the settings record: the part of the launcher's one state record that this layer owns.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "library/picture.h"

struct GameEntry {
  std::wstring name;
  std::wstring path;
  std::wstring args;
  std::wstring iconPath;
  Picture icon;
  // The icon is still to be made from iconPath and path: games read from the file get theirs when first shown,
  // and a picture not shown for long is dropped and made again when shown.
  bool iconPending = false;
  unsigned pictureUse = 0;  // when its picture was last asked for, in the drawing state's count of asks
  // The last file check found no file at path (checked when the list is loaded and the Manage page is entered).
  // Such a game stays in the list, shown as missing, until the user deletes or mends it.
  bool fileMissing = false;
};

struct GameLibrary {
  std::vector<GameEntry> games;
  std::wstring defaultGame;
  bool defaultIsAuto = true;
  // Lines of games.txt that name a game whose path could not be read (it holds a NUL after decoding). They are
  // not shown, but every save writes them back as they were read, after the games, so none is lost.
  std::vector<std::wstring> unreadableGameLines;
};

constexpr uint32_t defaultThemeColor = 0xFF298C4A;

struct AppSettings {
  uint32_t themeColor = defaultThemeColor;
  int language = 0;  // 0 Chinese, anything else English
  std::wstring fontName;
  bool fontIsAuto = true;
};

enum class SaveFailure {
  None,
  Refused,   // the file cannot be written (a folder in its place, a full disk, an unreadable games.txt...)
  InUse,     // another program holds it: the change is written when it is free
  ReadOnly,  // the user marked it read-only: it is left as it is
};

struct LibraryState : GameLibrary, AppSettings {
  // One selection flag per game for the Manage page; the library keeps it the length of games.
  std::vector<uint8_t> selFlags;
  // Games the delete confirmation removes.
  std::vector<int> delTargets;
  // Capture and self-check runs: the stored-file writers write nothing, games start without a window,
  // and crashes are not reported.
  bool quietMode = false;
  // Stored files that exist but could not be read when they were loaded (held by another program, after the
  // retries). Such a file is not written until it has been read: its writer refuses instead of replacing what
  // could not be seen. games.txt is read again (retryGameList) while it is one of them.
  std::vector<std::wstring> unreadableFiles;
  // Writes that could not replace their file because another program held it: the file's name and the bytes it
  // is to get, written as soon as the file is free (retryOwedWrites). A later write of the file replaces them.
  std::map<std::wstring, std::string> owedWrites;
  // Why the last write that failed did not happen, for the message the user gets.
  SaveFailure lastSaveFailure = SaveFailure::None;
};

// The library's slice of the state record; bound to the record itself by the application.
extern LibraryState& libraryState;

// What the library asks of the layers above it. Each hook does nothing until start-up installs it,
// so the library runs on its own in tests.
struct LibraryHooks {
  // A picture is about to be freed: copies made of it for drawing must go too.
  void (*pictureFreed)(const Gdiplus::Bitmap* picture) = [](const Gdiplus::Bitmap*) {};
};

extern LibraryHooks libraryHooks;
