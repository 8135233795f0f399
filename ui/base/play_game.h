#pragma once
// Starting a game from the interface, as the Launch Game button and each card's play button do.
#include "library/store_ids.h"
#include "process/launch.h"

// True while a process the launcher started for the game (its executable) still runs.
bool gameRunning(int index);
// A running game is brought to the front instead of being started again; any other is launched, with the toast
// of the outcome, and a file found gone marks the game missing at once.
void playGame(int index);
// The launch toast's text after the game's name (Chinese, looked up when raised): started, or why not.
const wchar_t* launchOutcomeSuffix(LaunchResult result, GameStore store);
