#pragma once
// While a stored file waits (games.txt could not be read at start-up, or a write is owed to a file another
// program held), the main window tries again every few seconds without a word, and for a last few seconds when
// it closes.
#include <windows.h>

// Starts the retries when something waits for one.
void watchStoredFiles();
// Timer 5: one try at what waits; the retries stop when nothing does.
void storedFileTick();
// Tries again and again until nothing waits or timeoutMs have passed (the window is closing).
void settleStoredFiles(DWORD timeoutMs);
