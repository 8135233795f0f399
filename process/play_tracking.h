#pragma once
// The play time of launched games: a stretch counts from the launch to the end of the game's process, or, for a
// game still running when the launcher goes, to the launcher's own exit.
#include <string>

struct TrackedProcess;

// Counts the tracked game's stretch into the library's play time, without saving: up to the moment its process
// ended when it has, else up to now. False when nothing was counted (no listed game has its path any more).
bool countTrackedPlay(const TrackedProcess& game);
// At the launcher's exit: every tracked game's stretch is counted and saved, and the games are no longer
// tracked (their handles closed).
void stopTrackingGames();
// After the detail editor changed a game's path: tracked games of the old path count under the new one when
// their play time moved with the edit (no listed game has the old path any more).
void followEditedGame(const std::wstring& oldPath, const std::wstring& newPath);
