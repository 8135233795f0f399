#include "draw/text_engine.h"

#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "draw/colors.h"
#include "draw/contrast_mode.h"
#include "draw/draw_state.h"
#include "draw/font_instances.h"
#include "draw/surface.h"
#include "draw/text_coverage.h"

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

// The font selected in a device context through one call. Selecting costs as much as measuring a short text, so a
// font is selected again only when another is needed, and the one that was there before comes back at the end.
struct FontSelection {
  HDC dc;
  HGDIOBJ before;
  HFONT current;
  FontSelection(HDC dc, HFONT font) : dc(dc), before(SelectObject(dc, font)), current(font) {}
  ~FontSelection() { SelectObject(dc, before); }
  FontSelection(const FontSelection&) = delete;
  FontSelection& operator=(const FontSelection&) = delete;
  void use(HFONT font) {
    if (font != current) SelectObject(dc, current = font);
  }
};

int extentOf(FontSelection& selection, HFONT font, const std::wstring& text) {
  if (!font || text.empty()) return 0;
  selection.use(font);
  SIZE size{};
  GetTextExtentPoint32W(selection.dc, text.c_str(), int(text.size()), &size);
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

// The line split into runs of its fonts, each measured: uncovered characters go to the fallback font, and spaces
// and tabs stay with the run they follow.
std::vector<FontRun> runsOf(FontSelection& selection, HFONT primary, const std::wstring& line) {
  std::vector<FontRun> runs;
  HFONT fallback = nullptr;
  selection.use(primary);
  std::vector<WORD> glyphs = glyphIndices(selection.dc, line.c_str(), int(line.size()));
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
  // The primary font's runs first, so that it is selected once for all of them, and the fallback's after.
  for (HFONT font : {primary, fallback})
    for (FontRun& run : runs)
      if (run.font == font) run.width = extentOf(selection, run.font, run.text);
  return runs;
}

std::wstring headWithEllipsisOf(FontSelection& selection, HFONT primary, const std::wstring& line, int width) {
  size_t lo = 0, hi = line.size();
  while (lo < hi) {
    size_t mid = (lo + hi + 1) / 2;
    if (runsWidth(runsOf(selection, primary, line.substr(0, mid) + ellipsis)) > width) hi = mid - 1;
    else lo = mid;
  }
  return line.substr(0, lo) + ellipsis;
}

// Chinese and the other wide scripts break between any two characters; other text only at spaces. A line never
// starts with a mark that closes a phrase.
bool isWide(wchar_t c) {
  return c >= 0x2E80;
}

bool canBreakBefore(const std::wstring& text, size_t i) {
  if (wcschr(L"，。、；：？！）》」』】〕’”…,.;:?!)]}%", text[i])) return false;
  wchar_t before = text[i - 1], at = text[i];
  return before == L' ' || at == L' ' || isWide(before) || isWide(at);
}

// The line broken into lines no wider than width, at the last break that fits; a stretch with no break in it is
// cut where it overflows. Each line keeps at least one character, and the spaces at a break are dropped.
std::vector<std::wstring> wrappedLinesOf(FontSelection& selection, HFONT primary, const std::wstring& line,
                                         int width) {
  std::vector<std::wstring> lines;
  std::wstring rest = line;
  while (rest.size() > 1 && runsWidth(runsOf(selection, primary, rest)) > width) {
    // The longest head that fits, at least one character.
    size_t lo = 1, hi = rest.size() - 1;
    while (lo < hi) {
      size_t mid = (lo + hi + 1) / 2;
      if (runsWidth(runsOf(selection, primary, rest.substr(0, mid))) > width) hi = mid - 1;
      else lo = mid;
    }
    size_t cut = lo;
    while (cut > 1 && !canBreakBefore(rest, cut)) --cut;
    if (!canBreakBefore(rest, cut)) cut = lo;
    size_t end = rest.find_last_not_of(L' ', cut - 1);
    lines.push_back(rest.substr(0, end == std::wstring::npos ? cut : end + 1));
    size_t next = rest.find_first_not_of(L' ', cut);
    rest = next == std::wstring::npos ? std::wstring() : rest.substr(next);
  }
  if (!rest.empty() || lines.empty()) lines.push_back(rest);
  return lines;
}

int ascentOf(FontSelection& selection, HFONT font) {
  selection.use(font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(selection.dc, &metrics);
  return metrics.tmAscent;
}

// One run of a laid-out text, placed from the box's left and the text block's top. Its font is the primary or
// the primary's fallback, which lives for the run (fallbackFontFor).
struct PlacedRun {
  std::wstring text;
  HFONT font;
  int x, y;
};

// How one text is drawn in one font, box width and layout: with every character covered DrawTextW lays it out at
// each draw, else the runs are placed here once, and only the block's vertical place is left to the box.
struct TextLayout {
  // What the font handle stood for when the text was measured: a deleted font's handle can come back for another.
  LOGFONTW font;
  bool covered;
  int blockHeight;
  std::vector<PlacedRun> runs;
};

// The flags that move runs within their block; the vertical ones move only the block and are applied at each draw.
constexpr UINT runLayoutFlags = DT_WORDBREAK | DT_END_ELLIPSIS | DT_CENTER | DT_RIGHT;

TextLayout layoutOf(HDC dc, HFONT primary, const LOGFONTW& description, const wchar_t* text, int boxWidth, UINT flags) {
  TextLayout layout{description, true, 0, {}};
  FontSelection selection(dc, primary);
  if (!hasUncovered(dc, text, int(wcslen(text)), L" \t\n\r") || !fallbackFontFor(primary)) return layout;
  layout.covered = false;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  int lineHeight = std::max(1, int(metrics.tmHeight));
  int ascent = metrics.tmAscent;
  std::vector<std::wstring> lines = linesOf(text);
  if ((flags & DT_WORDBREAK) && boxWidth > 0) {
    std::vector<std::wstring> broken;
    for (const std::wstring& line : lines)
      for (std::wstring& part : wrappedLinesOf(selection, primary, line, boxWidth)) broken.push_back(std::move(part));
    lines = std::move(broken);
  }
  layout.blockHeight = lineHeight * int(lines.size());
  // Each font's ascent, read once: the primary's is the line's.
  std::map<HFONT, int> ascents{{primary, ascent}};
  for (size_t i = 0; i < lines.size(); ++i) {
    std::vector<FontRun> runs = runsOf(selection, primary, lines[i]);
    int width = runsWidth(runs);
    if ((flags & DT_END_ELLIPSIS) && boxWidth > 0 && width > boxWidth) {
      runs = runsOf(selection, primary, headWithEllipsisOf(selection, primary, lines[i], boxWidth));
      width = runsWidth(runs);
    }
    int x = 0;
    if (flags & DT_CENTER)
      x = (boxWidth - width) / 2;
    else if (flags & DT_RIGHT)
      x = boxWidth - width;
    int baseline = int(i) * lineHeight + ascent;
    // Each run sits on the line's one baseline, whatever its own font's ascent.
    for (FontRun& run : runs) {
      auto known = ascents.find(run.font);
      int runAscent = known != ascents.end() ? known->second : (ascents[run.font] = ascentOf(selection, run.font));
      layout.runs.push_back({std::move(run.text), run.font, x, baseline - runAscent});
      x += run.width;
    }
  }
  return layout;
}

void drawLayout(FontSelection& selection, const TextLayout& layout, const RECT& box, UINT flags) {
  int top = box.top;
  if (flags & DT_VCENTER)
    top = box.top + (box.bottom - box.top - layout.blockHeight) / 2;
  else if (flags & DT_BOTTOM)
    top = box.bottom - layout.blockHeight;
  SetTextAlign(selection.dc, TA_LEFT | TA_TOP);
  for (const PlacedRun& run : layout.runs) {
    holdFontInstance(run.font);
    selection.use(run.font);
    TextOutW(selection.dc, box.left + run.x, top + run.y, run.text.c_str(), int(run.text.size()));
  }
}

// The laid-out text drawn into dc in its text colour.
void drawLaidOut(HDC dc, const TextLayout& layout, HFONT font, const wchar_t* text, RECT box, UINT flags) {
  // Selected first is the font drawn first, which for a mixed text may be the fallback.
  FontSelection selection(dc, layout.runs.empty() ? font : layout.runs.front().font);
  if (layout.covered) {
    // DT_NOPREFIX: an ampersand is drawn as itself.
    DrawTextW(dc, text, -1, &box, flags | DT_NOPREFIX);
  } else {
    drawLayout(selection, layout, box, flags);
  }
}

// Where a text drawn in the box can put ink: its runs are drawn unclipped, so a line's height around the box, within
// what the device context lets through.
RECT coverageArea(HDC dc, const RECT& box, const LOGFONTW& font) {
  int margin = std::abs(int(font.lfHeight));
  RECT grown{box.left - margin, box.top - margin, box.right + margin, box.bottom + margin}, clip{}, area{};
  if (GetClipBox(dc, &clip) == ERROR || !IntersectRect(&area, &grown, &clip)) return RECT{};
  return area;
}

// A text as shown (after the text table), so a change of language finds other keys, in one font, box width and
// run layout.
struct LayoutKey {
  std::wstring text;
  HFONT font;
  int boxWidth;
  UINT flags;
  bool operator==(const LayoutKey& other) const {
    return font == other.font && boxWidth == other.boxWidth && flags == other.flags && text == other.text;
  }
};

struct LayoutKeyHash {
  size_t operator()(const LayoutKey& key) const {
    size_t hash = std::hash<std::wstring>()(key.text);
    for (size_t part : {size_t(uintptr_t(key.font)), size_t(key.boxWidth), size_t(key.flags)})
      hash = hash * 1000003u ^ part;
    return hash;
  }
};

// A library of thousands of games shows thousands of names and paths, but a frame draws a few dozen texts: when the
// kept layouts reach this many (a few hundred kilobytes) they are all dropped, and the next frame measures again
// only what it shows. Dropping all needs no record of age, and happens once in hundreds of new texts.
constexpr size_t keptLayoutLimit = 512;

std::unordered_map<LayoutKey, TextLayout, LayoutKeyHash>& keptLayouts() {
  static std::unordered_map<LayoutKey, TextLayout, LayoutKeyHash> kept;
  return kept;
}

// The kept layout of the text, measured now when there is none or its font handle stands for another font.
const TextLayout& layoutFor(HDC dc, HFONT font, const wchar_t* text, int boxWidth, UINT flags) {
  LOGFONTW description{};
  GetObjectW(font, sizeof description, &description);
  LayoutKey key{text, font, boxWidth, flags & runLayoutFlags};
  auto& kept = keptLayouts();
  auto found = kept.find(key);
  if (found != kept.end() && !memcmp(&found->second.font, &description, sizeof description)) return found->second;
  TextLayout layout = layoutOf(dc, font, description, text, boxWidth, key.flags);
  if (found != kept.end()) return found->second = std::move(layout);
  if (kept.size() >= keptLayoutLimit) kept.clear();
  return kept.emplace(std::move(key), std::move(layout)).first->second;
}

// measureText with the selection's device context: the font is selected only where it is not already.
int measureWith(FontSelection& selection, HFONT font, const wchar_t* text) {
  selection.use(font);
  HDC dc = selection.dc;
  int length = int(wcslen(text));
  if (!hasUncovered(dc, text, length, L" \t")) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text, length, &size);
    return size.cx;
  }
  // One line, every character but the space tested (line feeds and tabs included).
  HFONT fallback = fallbackFontFor(font);
  std::vector<WORD> glyphs = glyphIndices(dc, text, length);
  // Runs in order, measured after the split so that each font is selected once.
  std::vector<FontRun> runs;
  HFONT current = nullptr;
  for (int i = 0; i < length; ++i) {
    HFONT charFont = text[i] == L' ' ? (!current || current == font ? font : fallback)
                                     : (isCovered(glyphs, size_t(i)) ? font : fallback);
    if (runs.empty() || charFont != current) runs.push_back({std::wstring(), charFont, 0});
    runs.back().text += text[i];
    current = charFont;
  }
  int width = 0;
  for (HFONT runFont : {font, fallback})
    for (const FontRun& run : runs)
      if (run.font == runFont) width += extentOf(selection, run.font, run.text);
  return width;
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

void forgetTextLayouts() { keptLayouts().clear(); }

std::vector<FontRun> splitIntoRuns(HDC dc, HFONT primary, const std::wstring& line) {
  FontSelection selection(dc, primary);
  return runsOf(selection, primary, line);
}

std::wstring headWithEllipsis(HDC dc, HFONT primary, const std::wstring& line, int width) {
  FontSelection selection(dc, primary);
  return headWithEllipsisOf(selection, primary, line, width);
}

std::vector<std::wstring> wrappedLines(HDC dc, HFONT primary, const std::wstring& line, int width) {
  FontSelection selection(dc, primary);
  return wrappedLinesOf(selection, primary, line, width);
}

void drawText(Gdiplus::Graphics& graphics, const wchar_t* text, HFONT font, const Box& area, uint32_t color,
              UINT flags) {
  if (!font || !text || !*text) return;
  color = paintedColor(graphics, color, ColorUse::Ink, area);
  RECT box{LONG(std::floor(area.x)), LONG(std::floor(area.y)), LONG(area.x + area.w), LONG(area.y + area.h)};
  Box clip;
  bool clipped = currentClip(graphics, clip);
  HDC dc = graphics.GetHDC();
  if (!dc) return;
  // GDI does not see the clip GDI+ keeps; the painter's clip is given to the device context as well.
  int saved = clipped ? SaveDC(dc) : 0;
  if (clipped)
    IntersectClipRect(dc, int(std::lround(clip.x)), int(std::lround(clip.y)), int(std::lround(clip.right())),
                      int(std::lround(clip.bottom())));
  holdFontInstance(font);
  const TextLayout& layout = layoutFor(dc, font, text, int(box.right - box.left), flags);
  // Dark bold text goes through its coverage, so that a dark label is as bold as a light one; light text already
  // gets that coverage from the platform, and skips the mask's cost.
  bool throughCoverage = layout.font.lfWeight >= FW_BOLD && relativeLuminance(color) < 0.5f;
  HDC mask = throughCoverage ? beginTextCoverage(coverageArea(dc, box, layout.font)) : nullptr;
  if (!mask) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF));
  }
  drawLaidOut(mask ? mask : dc, layout, font, text, box, flags);
  if (mask) blendTextCoverage(dc, color);
  if (saved) RestoreDC(dc, saved);
  graphics.ReleaseHDC(dc);
}

int measureText(HDC dc, HFONT font, const wchar_t* text) {
  if (!font || !text) return 0;
  FontSelection selection(dc, font);
  return measureWith(selection, font, text);
}

namespace {

// One memory device context for the program's life: layouts measure on every paint and pointer message, and
// making one each time costs more than the measuring.
HDC measuringDc() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

}  // namespace

int measureWidest(HFONT font, std::initializer_list<const wchar_t*> texts) {
  HDC dc = measuringDc();
  if (!dc) return 0;
  int widest = 0;
  for (const wchar_t* text : texts) widest = std::max(widest, measureText(dc, font, text));
  return widest;
}

std::wstring ellipsizeFront(Gdiplus::Graphics& graphics, HFONT font, const std::wstring& text, int maxWidth) {
  if (maxWidth <= 0 || !font) return {};
  HDC dc = graphics.GetHDC();
  if (!dc) return {};
  std::wstring best;
  {
    FontSelection selection(dc, font);
    if (measureWith(selection, font, text.c_str()) <= maxWidth) {
      best = text;
    } else {
      best = std::wstring(1, ellipsis);
      size_t lo = 0, hi = text.size();
      while (lo < hi) {
        size_t mid = (lo + hi + 1) / 2;
        std::wstring candidate = ellipsis + text.substr(text.size() - mid);
        if (measureWith(selection, font, candidate.c_str()) > maxWidth) {
          hi = mid - 1;
        } else {
          best = candidate;
          lo = mid;
        }
      }
    }
  }
  graphics.ReleaseHDC(dc);
  return best;
}

bool fontHasEveryCharacter(HFONT font, const wchar_t* text) {
  HDC dc = measuringDc();
  if (!dc || !font || !text) return true;
  FontSelection selection(dc, font);
  return !hasUncovered(dc, text, int(wcslen(text)), L" \t");
}
