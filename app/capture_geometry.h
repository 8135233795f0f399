#pragma once
// The capture dump's lines of geometry: every page's layout at the window's size and density, where the text
// fields are and where the popup is. Two windows that show the same thing give the same lines, whatever way
// each came to its density.
#include <string>
#include <vector>

std::vector<std::wstring> geometryLines();
