#pragma once
// The Manage page's selection of games: one flag per game, index-aligned with the library.

// The set flags among those that belong to a listed game.
int selCount();
