#include "draw/text_engine.h"

#include <gdiplus.h>

#include <cmath>
#include <map>

#include "draw/draw_state.h"
#include "draw/font_instances.h"
#include "draw/surface.h"
#include "draw/ui_text.h"

namespace {

constexpr wchar_t ellipsis = L'\u2026';

// Glyph indices of the text in the font selected in dc, one call for the whole text; empty when the call fails.
std::vector<WORD> glyphIndices(HDC dc, const wchar_t* text, int length) {
  std::vector<WORD> glyphs(size_t(length > 0 ? length : 0));
  if (length > 0 && GetGlyphIndicesW(dc, text, length, glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    glyphs.clear();
  return glyphs;
}

bool isCovered(const std::vector<WORD>& glyphs, size_t i) {
  return i < glyphs.size() && glyphs[i] != 0xFFFF;
}

// True when a character other than those skipped lacks a glyph in the selected font.
bool hasUncovered(HDC dc, const wchar_t* text, int length, const wchar_t* skipped) {
  std::vector<WORD> glyphs = glyphIndices(dc, text, length);
  for (int i = 0; i < length; ++i)
    if (!wcschr(skipped, text[i]) && !isCovered(glyphs, size_t(i))) return true;
  return false;
}

int extentOf(HDC dc, HFONT font, const std::wstring& text) {
  if (!font || text.empty()) return 0;
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
  SelectObject(dc, previous);
  return size.cx;
}

int runsWidth(const std::vector<FontRun>& runs) {
  int width = 0;
  for (const FontRun& run : runs) width += run.width;
  return width;
}

std::vector<std::wstring> linesOf(const wchar_t* text) {
  std::vector<std::wstring> lines(1);
  for (const wchar_t* p = text; *p; ++p) {
    if (*p == L'\n') lines.emplace_back();
    else if (*p != L'\r') lines.back() += *p;
  }
  return lines;
}

struct Box {
  int left, top, right, bottom;
};

void drawRuns(HDC dc, HFONT primary, const wchar_t* text, const Box& box, UINT flags) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  int lineHeight = std::max(1, int(metrics.tmHeight));
  int ascent = metrics.tmAscent;
  std::vector<std::wstring> lines = linesOf(text);
  int blockHeight = lineHeight * int(lines.size());
  int top = box.top;
  if (flags & DT_VCENTER) top = box.top + (box.bottom - box.top - blockHeight) / 2;
  else if (flags & DT_BOTTOM) top = box.bottom - blockHeight;
  int boxWidth = box.right - box.left;
  SetTextAlign(dc, TA_LEFT | TA_TOP);

  for (size_t i = 0; i < lines.size(); ++i) {
    std::wstring line = lines[i];
    if ((flags & DT_END_ELLIPSIS) && boxWidth > 0 && runsWidth(splitIntoRuns(dc, primary, line)) > boxWidth)
      line = headWithEllipsis(dc, primary, line, boxWidth);
    std::vector<FontRun> runs = splitIntoRuns(dc, primary, line);
    int width = runsWidth(runs);
    int x = box.left;
    if (flags & DT_CENTER) x = box.left + (boxWidth - width) / 2;
    else if (flags & DT_RIGHT) x = box.right - width;
    int baseline = top + int(i) * lineHeight + ascent;
    // Each run sits on the line's one baseline, whatever its own font's ascent.
    for (const FontRun& run : runs) {
      SelectObject(dc, run.font);
      TEXTMETRICW runMetrics{};
      GetTextMetricsW(dc, &runMetrics);
      TextOutW(dc, x, baseline - runMetrics.tmAscent, run.text.c_str(), int(run.text.size()));
      x += run.width;
    }
    SelectObject(dc, primary);
  }
}

}  // namespace

HFONT fallbackFontFor(HFONT font) {
  LOGFONTW description{};
  if (!font || !GetObjectW(font, sizeof description, &description)) return nullptr;
  // Only height and boldness matter: fonts of other faces share a fallback, and a change of family reuses them.
  static std::map<uint32_t, HFONT> cache;
  uint32_t key = (uint32_t(description.lfHeight) << 3) ^ (description.lfWeight >= FW_BOLD ? 1u : 0u);
  auto cached = cache.find(key);
  if (cached != cache.end()) return cached->second;
  lstrcpynW(description.lfFaceName, drawState.zhFaceName, LF_FACESIZE);
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfQuality = ANTIALIASED_QUALITY;
  HFONT fallback = CreateFontIndirectW(&description);
  cache[key] = fallback;
  return fallback;
}

std::vector<FontRun> splitIntoRuns(HDC dc, HFONT primary, const std::wstring& line) {
  std::vector<FontRun> runs;
  HFONT fallback = nullptr;
  std::vector<WORD> glyphs = glyphIndices(dc, line.c_str(), int(line.size()));
  HFONT current = nullptr;
  std::wstring text;
  for (size_t i = 0; i < line.size(); ++i) {
    wchar_t c = line[i];
    HFONT font;
    if (c == L' ' || c == L'\t') {
      font = current && current != primary ? current : primary;
    } else if (isCovered(glyphs, i)) {
      font = primary;
    } else {
      if (!fallback) fallback = fallbackFontFor(primary);
      font = fallback;
    }
    if (!text.empty() && font != current) {
      runs.push_back({text, current, 0});
      text.clear();
    }
    text += c;
    current = font;
  }
  if (!text.empty()) runs.push_back({text, current, 0});
  for (FontRun& run : runs) run.width = extentOf(dc, run.font, run.text);
  return runs;
}

std::wstring headWithEllipsis(HDC dc, HFONT primary, const std::wstring& line, int width) {
  size_t lo = 0, hi = line.size();
  while (lo < hi) {
    size_t mid = (lo + hi + 1) / 2;
    if (runsWidth(splitIntoRuns(dc, primary, line.substr(0, mid) + ellipsis)) > width) hi = mid - 1;
    else lo = mid;
  }
  return line.substr(0, lo) + ellipsis;
}

void drawText(Gdiplus::Graphics& graphics, const wchar_t* text, HFONT font, float x, float y, float w, float h,
              uint32_t colour, UINT flags) {
  if (!font || !text || !*text) return;
  text = uiText(text);
  RECT box{LONG(std::floor(x)), LONG(std::floor(y)), LONG(x + w), LONG(y + h)};
  ClipBox clip;
  bool clipped = currentClip(graphics, clip);
  HDC dc = graphics.GetHDC();
  if (!dc) return;
  // GDI does not see the clip GDI+ keeps; the painter's clip is given to the device context as well.
  int saved = clipped ? SaveDC(dc) : 0;
  if (clipped)
    IntersectClipRect(dc, int(std::lround(clip.left)), int(std::lround(clip.top)), int(std::lround(clip.right)),
                      int(std::lround(clip.bottom)));
  holdFontInstance(font);
  HGDIOBJ previous = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF));
  if (hasUncovered(dc, text, int(wcslen(text)), L" \t\n\r") && fallbackFontFor(font)) {
    holdFontInstance(fallbackFontFor(font));
    drawRuns(dc, font, text, {box.left, box.top, box.right, box.bottom}, flags);
  } else {
    // DT_NOPREFIX: an ampersand is drawn as itself.
    DrawTextW(dc, text, -1, &box, flags | DT_NOPREFIX);
  }
  SelectObject(dc, previous);
  if (saved) RestoreDC(dc, saved);
  graphics.ReleaseHDC(dc);
}

int measureText(HDC dc, HFONT font, const wchar_t* text) {
  if (!font || !text) return 0;
  text = uiText(text);
  HGDIOBJ previous = SelectObject(dc, font);
  int length = int(wcslen(text));
  int width = 0;
  if (!hasUncovered(dc, text, length, L" \t")) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    width = size.cx;
  } else {
    // One line, every character but the space tested (line feeds and tabs included).
    HFONT fallback = fallbackFontFor(font);
    std::vector<WORD> glyphs = glyphIndices(dc, text, length);
    HFONT current = nullptr;
    std::wstring run;
    auto closeRun = [&] {
      width += extentOf(dc, current, run);
      run.clear();
    };
    for (int i = 0; i < length; ++i) {
      HFONT charFont = text[i] == L' ' ? (!current || current == font ? font : fallback)
                                       : (isCovered(glyphs, size_t(i)) ? font : fallback);
      if (!run.empty() && charFont != current) closeRun();
      run += text[i];
      current = charFont;
    }
    closeRun();
  }
  SelectObject(dc, previous);
  return width;
}

std::wstring ellipsizeFront(Gdiplus::Graphics& graphics, HFONT font, const std::wstring& text, int maxWidth) {
  if (maxWidth <= 0 || !font) return {};
  HDC dc = graphics.GetHDC();
  if (!dc) return {};
  std::wstring best;
  if (measureText(dc, font, text.c_str()) <= maxWidth) {
    best = text;
  } else {
    best = std::wstring(1, ellipsis);
    size_t lo = 0, hi = text.size();
    while (lo < hi) {
      size_t mid = (lo + hi + 1) / 2;
      std::wstring candidate = ellipsis + text.substr(text.size() - mid);
      if (measureText(dc, font, candidate.c_str()) > maxWidth) {
        hi = mid - 1;
      } else {
        best = candidate;
        lo = mid;
      }
    }
  }
  graphics.ReleaseHDC(dc);
  return best;
}
