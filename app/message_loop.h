#pragma once
// The main loop. Besides the messages it waits for the ends of the games the launcher started, so that a game
// that crashes is reported at once on whatever page is shown, and nothing is polled while the window is idle.
#include <windows.h>

// Handles the messages in the queue (or, when there are none, one step of the idle work), then waits up to
// timeoutMs for the next message or the end of a tracked game, which the exit watch then judges. False once the
// quit message has come.
bool handleNextEvents(DWORD timeoutMs);
// Until the quit message.
void runMessageLoop();
