#pragma once
// COM is joined when something first needs it rather than at start-up: under Wine joining takes about 40 ms,
// most of what the launcher spends before its first paint, and an empty Launch page needs none of it.

// Joins this thread to a single-threaded apartment the first time; later calls do nothing. Every user of COM
// (WIC, shell icons, file dialogs, ShellExecute) calls it first. False when COM could not be started.
bool ensureComApartment();
// True once ensureComApartment has joined.
bool comApartmentJoined();
// Leaves the apartment at shutdown, when it was joined.
void leaveComApartment();
