#pragma once
// settings.txt: "theme R G B", "lang zh" or "lang en", and "font " followed by the chosen family.

// Reads the settings; without a language line the user's locale decides. Applies a stored font choice.
void loadSettings();
// Rewrites settings.txt; false when the file could not be written.
bool saveSettings();
