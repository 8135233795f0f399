#pragma once
// default.txt: the mode word "auto" or "manual", LF, the default game's path, LF.

void loadDefaultGame();
// Rewrites default.txt; false when the file could not be written.
bool saveDefaultGame();
