#pragma once
// What the Settings page's elements do when pressed, and the font choice the settings file names.

// What a press on an element does; false for a code that is none of the page's, so that the press goes on
// to the rest of the window.
bool settingsPressAction(int code);
// Scrolls the open font list by whole rows, within its length.
void scrollFontList(int rows);
// The number of rows of the font list, the built-in face's first.
int fontListRows();
// Scrolls the open font list as little as it takes to show the row.
void showFontRow(int row);

// What the clear-data confirmation does: wipes the stored data and returns the interface to a first start's.
void clearDataConfirmed();

// Switches to the family the settings name (loadSettings records it) and saves the settings, or records the
// built-in choice, saving nothing, when the system has no family of that name.
void applyStoredFontChoice();
