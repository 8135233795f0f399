#pragma once
// Steam's installed games: its folder from the registry, its libraries from libraryfolders.vdf, and each
// library's appmanifest_<appid>.acf.
#include <string>

struct FinderSink;

// The install folder Steam recorded (HKCU SteamPath, else the 32-bit HKLM InstallPath); empty without one.
std::wstring steamFolder(const FinderSink& sink);
void findSteamGames(const FinderSink& sink);
