#pragma once
// Wipes the three stored files (none in quiet mode) and returns the library and settings to their first-start
// state, the language chosen from the user's as at a first start.
// Returns false when a stored file could not be deleted, or may not be touched during this run because it
// could not be read (storedFileWritable).
bool clearAllData();
