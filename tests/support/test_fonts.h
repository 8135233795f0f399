#pragma once
// Font families with a particular trait, and GDI+'s own view of a family, for tests of the font choice.
#include <windows.h>
#include <gdiplus.h>

#include <memory>
#include <string>

// An installed family (not the built-in Comic Neue) that Wine's GDI+ cannot make by its name, only by walking
// its installed collection (the test setup installs such families); a family whose name GDI+'s lookup misses
// is the one most likely to trip the launcher's own. On Windows, where GDI+ finds every installed family by
// name, the first installed family; empty when there is none at all.
std::wstring familyFoundOnlyByWalking();
// Its row in the Settings page's font list (row 0 is the built-in face); -1 when it is not listed.
int fontListRow(const std::wstring& family);

// The GDI+ family of that name, as the launcher once found it: by name, else by walking the installed
// collection, else among the embedded faces; null when GDI+ has none.
std::unique_ptr<Gdiplus::FontFamily> gdiplusFamily(const std::wstring& name);

// Registers, for this process, a raster font whose only face has no outlines; its family name.
std::wstring installBitmapOnlyFamily();
// The face GDI selects for a font asked for by this name.
std::wstring selectedFaceName(const std::wstring& name);
