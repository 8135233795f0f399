#pragma once
// Noticing that launched games have ended, and reporting an end the launcher did not cause.

// One pass over trackedProcesses; nothing is polled while a popup is open. A game has ended when its process
// handle is signalled (a wait that does not block), whatever its exit code, even 259 (STILL_ACTIVE). The message
// loop runs it as soon as a tracked game's handle is signalled, on every page.
void watchExits();
