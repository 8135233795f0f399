#pragma once
// Moving between the three pages.

// Ignores pages outside 0..2 and the page already shown. Entering the Manage page drops games whose file is
// gone (not in quiet mode); entering the Launch page rescans the processes at once. Plays a page transition.
void switchPage(int page);
