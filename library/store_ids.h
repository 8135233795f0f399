#pragma once
// A found game's store id ("steam:<appid>", "epic:<namespace>:<item>:<app>", "gog:<id>") and what it means for
// starting the game and finding its processes.
#include <string>

struct GameEntry;

enum class GameStore { None, Steam, Epic, Gog };

GameStore storeOfId(const std::wstring& storeId);
// The store's own name, as the user knows it ("Steam", "Epic Games", "GOG").
const wchar_t* storeName(GameStore store);
// The link that asks the store to start the game; empty for a game without a store and for GOG's, which run
// without their client.
std::wstring storeLaunchLink(const std::wstring& storeId);
// The folder whose programs count as the game's: for a Steam game the library's steamapps\common\<folder>, else
// the working folder when one is stored, else the program's own folder. Ends with a backslash; empty when the
// path names no folder.
std::wstring gameInstallFolder(const GameEntry& game);
