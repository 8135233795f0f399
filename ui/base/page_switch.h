#pragma once
// Moving between the three pages.

// Ignores pages outside 0..2 and the page already shown. Entering the Manage page checks the games' files again
// (a game whose file is gone is marked, never removed); entering the Launch page rescans the processes at once.
// Plays a page transition.
void switchPage(int page);
