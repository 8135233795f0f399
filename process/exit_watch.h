#pragma once
// Noticing that launched games have ended, and reporting an end the launcher did not cause.

struct ExitWatch {
  bool ended = false;    // some tracked game has ended (and the panel was scanned again)
  bool crashed = false;  // one of them ended abnormally: crashGameName and crashReason tell of it
};

// One pass over trackedProcesses. A game has ended when its process handle is signalled (a wait that does not
// block), whatever its exit code, even 259 (STILL_ACTIVE); its stretch of play is counted and saved. The message loop
// runs it as soon as a tracked game's handle is signalled, on every page; while a popup is open nobody runs it, and
// ended games wait.
ExitWatch watchExits();
