#pragma once
// The texts a game entry is made of: the name made from a path, and fields fit for one line of games.txt.
#include <string>

// The file name without its extension, or "未命名游戏" when that is empty.
std::wstring gameNameFromPath(const std::wstring& path);

// A TAB, CR or LF would split the game's line in games.txt; each becomes a space.
std::wstring withoutLineBreaks(std::wstring text);
