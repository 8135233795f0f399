#pragma once
// Adding, changing and deleting games, and checking their files (the default game's rules are default_game.h).
// Operations that save return false when a stored file could not be written (lastSaveFailure says why). A change
// of both games.txt and default.txt writes games.txt first: a start after a kill between the two writes finds
// the games as changed and repairs the default by its rules.
#include <string>
#include <vector>

#include "library/picture.h"

struct GameEntry;

// Appends a game as given, with its selection flag, and saves nothing: for callers that stage a list (the
// self-checks and tests) and for addGame.
GameEntry& listGame(const std::wstring& name, const std::wstring& path, const std::wstring& args = L"");
// Appends a game; in automatic mode it becomes the default. An empty name is made from the path; without an icon
// the game's picture is made when first shown.
bool addGame(const std::wstring& name, const std::wstring& path, Picture icon, const std::wstring& iconPath,
             const std::wstring& args);
// A game to add without a picture made yet: the picture is made from iconPath (else its file) when first shown.
// A game found in a store's files also has its store id and, when its store starts it elsewhere than its
// program's folder, its working folder.
struct NewGame {
  std::wstring name, path, args;
  std::wstring iconPath{}, storeId{}, workingFolder{};
};
// Appends the games in their order as addGame does, with one write of each stored file however many they are.
bool addGames(const std::vector<NewGame>& games);
// Replaces a game's name, path, arguments and picture path (TAB, CR and LF become spaces; an empty name is made
// from the path). When the game is the default one, the default follows its path, and so does its play time
// while no other game has the old path. Its picture is the caller's.
bool updateGame(int index, const std::wstring& name, const std::wstring& path, const std::wstring& args,
                const std::wstring& iconPath);
// Removes the games listed in delTargets, and the play time of the paths no game has any more.
bool deleteGames();
// Checks every game's file again and marks the games whose file is not there (fileMissing); removes none.
// True when some mark changed.
bool checkGameFiles();
// The same for one game; false for an index that names none.
bool checkGameFile(int index);
