#pragma once
// Noticing that launched games have ended, and reporting an end the launcher did not cause.

// One pass over trackedProcesses; nothing is polled while a popup is open.
void watchExits();
