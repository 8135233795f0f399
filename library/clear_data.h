#pragma once
// Wipes the four stored files and the picture cache (none in quiet mode) and returns the library and settings records
// to their first-start state, the language chosen from the user's as at a first start; the interface follows them.
// Returns false (lastSaveFailure says why) when a stored file could not be deleted, is read-only, or could not
// be read; an unread games.txt is read first, and while it cannot be, nothing at all is cleared.
bool clearAllData();
