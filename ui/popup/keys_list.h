#pragma once
// What the keys popup lists: the keys and pointer gestures that work on the page it was opened on, then those
// that every page shares. Each text is Chinese, looked up where it is drawn; the README's list says the same.
#include <vector>

// The lists there are, by what the window shows.
enum KeysPage { LaunchKeys = 0, ManageKeys = 1, EditorKeys = 2, SettingsKeys = 3, CreditsKeys = 4 };
constexpr int keysPageCount = 5;

// A key or gesture and what it does; a line with no keys is the heading of the lines under it.
struct KeyLine {
  const wchar_t* keys;
  const wchar_t* what;
};

// The KeysPage of what the window shows now.
int shownKeysPage();
// The page's own lines under its name, then the keys of every page and the pointer's gestures, each under its
// heading; a key that does nothing on the page (Ctrl+Tab in the editor, say) is left out.
std::vector<KeyLine> keyLines(int keysPage);
