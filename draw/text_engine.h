#pragma once
// All interface text is drawn and measured here, through GDI, exactly as given: the painters translate their own
// texts (uiText) where they write them, and what the user typed is never looked up. Characters the font lacks
// (Chinese in the built-in Latin face) are drawn with a fallback font of the same height and weight in the CJK
// face chosen at start-up, in runs that share one baseline.
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "draw/box.h"

namespace Gdiplus {
class Graphics;
}

// The box is in device pixels; only the red, green and blue of colour are used. flags are DrawTextW's DT_ values:
// with every character covered DrawTextW lays the text out; otherwise each line (split at LF, and with DT_WORDBREAK
// broken to the box width) is drawn run by run, honouring DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM and
// DT_END_ELLIPSIS, unclipped.
void drawText(Gdiplus::Graphics& graphics, const wchar_t* text, HFONT font, const Box& box, uint32_t color,
              UINT flags);
// drawText keeps the layout of each text it draws (the runs, their widths and ascents, the wrapped lines) for the
// next draw of the same shown text in the same font and box width with the same horizontal flags; a layout is
// kept with what its font handle stood for, so a font made under a deleted font's handle is measured anew. This
// drops them all: deleteUiFonts calls it, as the old fonts' layouts are never drawn again.
void forgetTextLayouts();
// The two one-line layouts of the interface's labels, both centred from top to bottom in their box.
constexpr UINT centredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT leftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
// Width in device pixels of the text as one line.
int measureText(HDC dc, HFONT font, const wchar_t* text);
// The widest of the texts as one line, measured on a memory device context of the screen's kind, for layouts
// that size their boxes by their labels; 0 when there is no such context.
int measureWidest(HFONT font, std::initializer_list<const wchar_t*> texts);
// The text, or "…" and its longest tail that fits in maxWidth device pixels (just "…" when no tail fits).
std::wstring ellipsizeFront(Gdiplus::Graphics& graphics, HFONT font, const std::wstring& text, int maxWidth);
// True when the font has a glyph for every character of the text but spaces and tabs.
bool fontHasEveryCharacter(HFONT font, const wchar_t* text);
// The CJK fallback of a primary font, made once per height and weight and kept for the run; may be null.
HFONT fallbackFontFor(HFONT font);

// One stretch of a line drawn in one font.
struct FontRun {
  std::wstring text;
  HFONT font;
  int width;
};

// The line split into runs, the primary font selected in dc: uncovered characters go to the fallback font, and
// spaces and tabs stay with the run they follow. The widths are measured.
std::vector<FontRun> splitIntoRuns(HDC dc, HFONT primary, const std::wstring& line);
// The line cut to its longest head that fits in width together with a trailing "…".
std::wstring headWithEllipsis(HDC dc, HFONT primary, const std::wstring& line, int width);
// The line broken into lines that fit in width: after the last space that fits, else between two characters, never
// before a closing mark; spaces at a break are dropped, and a line keeps at least one character.
std::vector<std::wstring> wrappedLines(HDC dc, HFONT primary, const std::wstring& line, int width);
