#pragma once
// The game library and the settings record: the part of the launcher's one state record that this layer owns.
#include <cstdint>
#include <cwchar>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "library/picture.h"

// A game's name and path folded for finding (lower case, half width) and its name's sort key in the user's
// locale, with the texts they were made from.
struct GameSearchKeys {
  std::wstring madeFromName, madeFromPath;
  std::wstring foldedName, foldedPath;
  std::string nameSortKey;
};

struct GameEntry {
  std::wstring name;
  std::wstring path;
  std::wstring args;
  std::wstring iconPath;
  Picture icon;
  // Where a store's game came from ("steam:<appid>", "epic:<namespace>:<item>:<app>", "gog:<id>"); empty for a
  // game added by hand. Such a game starts through its store's link, and its processes are those inside its
  // install folder.
  std::wstring storeId{};
  // The folder the game starts in when it is not the program's own; empty means the program's folder.
  std::wstring workingFolder{};
  // The icon is still to be made from iconPath and path: games read from the file get theirs when first shown,
  // and a picture not shown for long is dropped and made again when shown.
  bool iconPending = false;
  unsigned pictureUse = 0;  // when its picture was last asked for, in the drawing state's count of asks
  // The last file check found no file at path (checked when the list is loaded and the Manage page is entered).
  // Such a game stays in the list, shown as missing, until the user deletes or mends it.
  bool fileMissing = false;
  // What finding and sorting need of name and path, made again whenever they no longer match (searchKeysOf).
  mutable GameSearchKeys searchKeys{};
};

// Paths are one game's identity as findGameByPath compares them: ignoring letter case.
inline bool samePath(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }
struct PathOrder {
  bool operator()(const std::wstring& a, const std::wstring& b) const { return _wcsicmp(a.c_str(), b.c_str()) < 0; }
};

// How long a game's process ran in all, and when it last ended. Kept per path: two entries on one executable
// share it.
struct PlayTime {
  uint64_t seconds = 0;
  int64_t lastEnded = 0;  // local time, in minutes since 1601; 0 before the first play
};

using PlayTimes = std::map<std::wstring, PlayTime, PathOrder>;

struct GameLibrary {
  std::vector<GameEntry> games;
  std::wstring defaultGame;
  bool defaultIsAuto = true;
  // Lines of games.txt that name a game whose path could not be read (it holds a NUL after decoding). They are
  // not shown, but every save writes them back as they were read, after the games, so none is lost.
  std::vector<std::wstring> unreadableGameLines;
  // Play time by game path (playtime.txt), and that file's lines that could not be read, written back as they were.
  PlayTimes playTimes;
  std::vector<std::wstring> unreadablePlayTimeLines;
};

constexpr uint32_t defaultThemeColor = 0xFF298C4A;

// The order of the shown games: as added (the list's order), by name, or the last played first.
enum class GameOrder { Added, Name, Played };

// Where the main window was: its restored rectangle in screen pixels, and whether it was maximised over it.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  bool maximised = false;
};
inline bool operator==(const WindowPlace& a, const WindowPlace& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.maximised == b.maximised;
}

// What the launcher does with its window while a game it started runs.
enum class WhileGameRuns { KeepWindow, Minimise };

struct AppSettings {
  uint32_t themeColor = defaultThemeColor;
  int language = 0;  // 0 Chinese, anything else English
  std::wstring fontName;
  bool fontIsAuto = true;
  GameOrder gameOrder = GameOrder::Added;
  // None until a place was stored: the window then opens centred.
  std::optional<WindowPlace> windowPlace;
  WhileGameRuns whileGameRuns = WhileGameRuns::KeepWindow;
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
