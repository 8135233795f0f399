#pragma once
// Installed font families with a particular trait, for tests of the font choice.
#include <string>

// An installed family (not the built-in Comic Neue) that Wine's GDI+ cannot make by its name, so that only
// walking the installed collection's list finds it (the test setup installs such families). On Windows, where
// GDI+ finds every installed family by name, the first installed family; empty when there is none at all.
std::wstring familyFoundOnlyByWalking();
// Its row in the Settings page's font list (row 0 is the built-in face); -1 when it is not listed.
int fontListRow(const std::wstring& family);
