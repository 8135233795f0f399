#pragma once
// games.txt: one line per game, name TAB path TAB args TAB icon path, in list order.

// Appends the stored games to the library; drops games whose executable is gone and then rewrites the file.
void loadGameList();
// Rewrites games.txt from the library; false when the file could not be written.
bool saveGameList();
