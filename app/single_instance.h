#pragma once
// One interactive copy per user session: a second start hands over to the first and exits.

// True when another interactive copy already runs; its window has then been brought to the front.
// Otherwise this copy now holds the session's claim until it exits.
bool handOverToRunningCopy();
