#include "draw/font_families.h"

#include <windows.h>

#include <cstdint>
#include <initializer_list>

#include "draw/embedded_resource.h"

namespace {

// GetFontData names a table by its tag's four characters read as a little-endian number.
constexpr DWORD horizontalHeaderTag = 'h' | 'h' << 8 | 'e' << 16 | 'a' << 24;

int bigEndianShort(const BYTE* bytes) { return int16_t(bytes[0] << 8 | bytes[1]); }

// Lines are spaced by the horizontal header's ascender, descender and line gap, as GDI+ spaces them, not by the
// Windows metrics that tmHeight follows (Comic Neue's differ by a fifth of an em), so that the interface fonts
// keep the heights they always had. Zero when the face has no such header.
int lineSpacingOf(HDC dc) {
  BYTE header[10];
  if (GetFontData(dc, horizontalHeaderTag, 0, header, sizeof header) != sizeof header) return 0;
  return bigEndianShort(header + 4) - bigEndianShort(header + 6) + bigEndianShort(header + 8);
}

// The font selected into dc, when it is the family asked for by that name.
FontFace describeSelectedFace(HDC dc, const wchar_t* name) {
  // For a name it does not have, GDI selects a substitute under another name.
  wchar_t selected[LF_FACESIZE] = L"";
  if (!GetTextFaceW(dc, LF_FACESIZE, selected) || _wcsicmp(selected, name) != 0) return {};
  OUTLINETEXTMETRICW outline{};
  if (!GetOutlineTextMetricsW(dc, sizeof outline, &outline)) return {};  // a bitmap font
  FontFace face{selected, int(outline.otmEMSquare), lineSpacingOf(dc)};
  if (face.emSquare <= 0 || face.lineSpacing <= 0) return {};
  return face;
}

int CALLBACK stopAtFirstFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM found) {
  if (font->lfFaceName[0] == L'@') return 1;
  FontFace& face = *reinterpret_cast<FontFace*>(found);
  face = findFontFamily(font->lfFaceName);
  return face ? 0 : 1;
}

FontFace firstInstalledFamily() {
  FontFace face;
  HDC screen = GetDC(nullptr);
  if (!screen) return face;
  LOGFONTW every{};
  every.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(screen, &every, stopAtFirstFamily, reinterpret_cast<LPARAM>(&face), 0);
  ReleaseDC(nullptr, screen);
  return face;
}

}  // namespace

bool registerEmbeddedFont(int resourceId) {
  ResourceBytes face = embeddedResource(resourceId);
  if (!face.data) return false;
  DWORD installed = 0;
  return AddFontMemResourceEx(const_cast<void*>(face.data), face.size, nullptr, &installed) && installed > 0;
}

FontFace findFontFamily(const wchar_t* name) {
  LOGFONTW description{};
  description.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(description.lfFaceName, name, LF_FACESIZE);
  HDC screen = GetDC(nullptr);
  if (!screen) return {};
  HFONT font = CreateFontIndirectW(&description);
  HGDIOBJ previous = SelectObject(screen, font);
  FontFace face = describeSelectedFace(screen, description.lfFaceName);
  SelectObject(screen, previous);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return face;
}

FontFace chooseFontFamily(const wchar_t* const* candidates, int count, const wchar_t* fallbackName) {
  for (int i = 0; i < count; ++i)
    if (FontFace face = findFontFamily(candidates[i])) return face;
  if (fallbackName)
    if (FontFace face = findFontFamily(fallbackName)) return face;
  // Microsoft Sans Serif is the generic sans-serif family of Windows (GDI+'s GenericSansSerif); without it (Wine
  // has none) any readable face beats an interface without text.
  for (const wchar_t* lastResort : {L"Microsoft Sans Serif", L"Tahoma"})
    if (FontFace face = findFontFamily(lastResort)) return face;
  return firstInstalledFamily();
}
