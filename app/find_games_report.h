#pragma once
// "--find-games FILE [FOLDER...]": what finding the installed games would offer, one TAB-separated line per game
// (source, id, name, program, launch form, "new" or "listed"), then one per entry passed over (source, "skipped",
// where, reason). Reads the stores and the library; changes nothing.
#include <string>
#include <vector>

// False when the file could not be written.
bool writeFoundGames(const std::wstring& outputPath, const std::vector<std::wstring>& folders);
