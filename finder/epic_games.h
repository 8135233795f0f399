#pragma once
// The Epic Games launcher's installed games: its manifests, the *.item files of
// %ProgramData%\Epic\EpicGamesLauncher\Data\Manifests, each a JSON object.
#include <string>

struct FinderSink;

std::wstring epicManifestFolder();
void findEpicGames(const FinderSink& sink);
