#pragma once
// GOG's installed games: one key per game under the 32-bit view's SOFTWARE\GOG.com\Games, and the
// goggame-<id>.info file in the game's folder for what the key lacks.
struct FinderSink;

void findGogGames(const FinderSink& sink);
