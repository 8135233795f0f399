#pragma once
// Finding the running processes of listed games, whoever started them.
#include <string>

// Rebuilds processRows from a process snapshot (or the invented rows of "--fakeproc"). A process belongs to
// the first game whose stored path equals its image path, ignoring the case of A to Z.
void scanProcesses();
