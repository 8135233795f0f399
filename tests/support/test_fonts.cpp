#include <windows.h>
#include <gdiplus.h>

#include <algorithm>

#include "draw/draw_state.h"
#include "draw/font_families.h"
#include "draw/ui_fonts.h"
#include "support/test_fonts.h"

std::wstring familyFoundOnlyByWalking() {
  enumerateSystemFonts();
  std::wstring firstFound;
  for (const std::wstring& name : drawState.fonts) {
    if (name == L"Comic Neue" || !findFontFamily(name.c_str())) continue;
    Gdiplus::FontFamily byName(name.c_str());
    bool direct = byName.IsAvailable() && byName.GetLastStatus() == Gdiplus::Ok;
    if (!direct) return name;
    if (firstFound.empty()) firstFound = name;
  }
  bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine ? std::wstring() : firstFound;
}

int fontListRow(const std::wstring& family) {
  enumerateSystemFonts();
  const std::vector<std::wstring>& fonts = drawState.fonts;
  auto found = std::find(fonts.begin(), fonts.end(), family);
  return found == fonts.end() ? -1 : int(found - fonts.begin()) + 1;
}
