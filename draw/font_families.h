#pragma once
// The embedded TrueType faces and the choice of font families, both through GDI.
#include "draw/draw_state.h"

// Registers an RCDATA TrueType resource for this process with AddFontMemResourceEx; false when the resource is
// missing or GDI takes no face from it.
bool registerEmbeddedFont(int resourceId);

// The family of that name (in any case) among the installed fonts and the embedded faces; none for a name that
// only a substitute answers to or whose face has no outlines.
FontFace findFontFamily(const wchar_t* name);

// The first candidate that exists, else the fallback, else the generic sans-serif family. Wine has no generic
// family: then Tahoma, else the first installed family, so that there is always some face to draw with.
FontFace chooseFontFamily(const wchar_t* const* candidates, int count, const wchar_t* fallbackName);
