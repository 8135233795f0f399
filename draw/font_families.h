#pragma once
// The embedded TrueType faces and the choice of GDI+ font families.
#include "draw/draw_state.h"

// Registers an RCDATA TrueType resource for GDI (AddFontMemResourceEx) and for GDI+ (the embedded collection).
// A missing resource is skipped.
void registerEmbeddedFont(int resourceId);

// The family of that name among the installed fonts or the embedded faces, or null.
FontFamilyPtr findFontFamily(const wchar_t* name);

// The first candidate that exists, else the fallback, else a copy of the generic sans-serif family. Wine has no
// generic family: then Tahoma, else the first installed family, so that there is always some face to draw with.
FontFamilyPtr chooseFontFamily(const wchar_t* const* candidates, int count, const wchar_t* fallbackName);

// The family's language-neutral name, empty for a null family.
std::wstring fontFamilyName(const Gdiplus::FontFamily* family);
