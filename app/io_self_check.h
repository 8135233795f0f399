#pragma once
// "--iotest": exercises the stored files and the default-game rules on the real data folder, writes one
// finding per line to the output file, and puts the user's games.txt and default.txt back as they were.
#include <string>

void runIoSelfCheck(const std::wstring& outputPath);
