#pragma once
// "--iotest": exercises the stored files and the default-game rules on the real data folder, writes one
// finding per line to the output file, and puts the user's games.txt and default.txt back as they were.
#include <windows.h>

#include <string>

// A named mutex, held by every start while it repairs and loads the stored files and, in "--iotest", until the
// check has put its copies back: a start waits for a running check (up to 15 s), so it neither moves a copy
// back under a running check nor loads the check's test data. A check that was killed leaves the mutex
// abandoned, which the next start takes over. Returns the handle to give to releaseStoredFiles; null when the
// mutex could not be made, and then nothing is waited for.
HANDLE holdStoredFiles();
void releaseStoredFiles(HANDLE hold);

// Removes the scratch files an interrupted check left in the temporary folder.
void removeIoCheckLeftovers();

// Runs the check; the caller holds the stored files (holdStoredFiles) and has repaired and loaded them. The
// copies are taken only now, after start-up moved back any copy an interrupted check left. The check does
// nothing when a stored file could not be read, or when a copy is already there.
void runIoSelfCheck(const std::wstring& outputPath);
