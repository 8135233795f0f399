// The text engine drawing into real bitmaps with the built-in Latin face and the CJK fallback face.
#include <doctest/doctest.h>

#include <cstring>
#include <cwctype>
#include <memory>

#include "app/app_state.h"
#include "app/startup.h"
#include "draw/font_instances.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "support/canvas.h"
#include "support/wide_strings.h"

namespace {

// Opaque black as alpha, red, green, blue. GDI's own colour value for black is plain 0.
const uint32_t black = 0xFF000000;

// The interface fonts as the main window makes them: the embedded Comic Neue, with the CJK family the start-up
// order picked from those installed.
void useInterfaceFonts() {
  // Each test case calls this first, and whichever runs first makes the fonts, so a case can also
  // run on its own.
  static bool made = false;
  if (made) return;
  made = true;
  app.dpi = 96;
  chooseStartupFonts();
  createUiFonts();
}

// A GDI device context on a small canvas, for calls that only measure. The canvas is declared
// before dc because members are made in that order and GetHDC needs its graphics; the destructor
// gives the context back while the canvas still exists.
struct DeviceContext {
  Canvas canvas{8, 8, PixelFormat32bppRGB};
  HDC dc = canvas.graphics.GetHDC();
  ~DeviceContext() { canvas.graphics.ReleaseHDC(dc); }
};

// Compares two canvases byte by byte; different sizes count as different. Both are flushed first
// so that drawing still pending reaches the bitmaps before they are locked.
bool samePixels(Canvas& a, Canvas& b) {
  a.graphics.Flush(Gdiplus::FlushIntentionSync);
  b.graphics.Flush(Gdiplus::FlushIntentionSync);
  int width = int(a.bitmap.GetWidth()), height = int(a.bitmap.GetHeight());
  if (width != int(b.bitmap.GetWidth()) || height != int(b.bitmap.GetHeight())) return false;
  Gdiplus::Rect all(0, 0, width, height);
  Gdiplus::BitmapData pixelsA{}, pixelsB{};
  a.bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &pixelsA);
  b.bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &pixelsB);
  bool same = true;
  // Rows are found through each bitmap's own stride, and only width * 4 bytes of a row are
  // compared. The loop ends at the first difference, yet both bitmaps are still unlocked below.
  for (int y = 0; y < height && same; ++y)
    same = !memcmp(static_cast<char*>(pixelsA.Scan0) + y * pixelsA.Stride,
                   static_cast<char*>(pixelsB.Scan0) + y * pixelsB.Stride, size_t(width) * 4);
  a.bitmap.UnlockBits(&pixelsA);
  b.bitmap.UnlockBits(&pixelsB);
  return same;
}

// The text drawn with whatever layout is kept, and then measured anew: the same pixels.
bool drawsAsMeasured(const wchar_t* text, HFONT font, const Box& box, UINT flags) {
  Canvas kept(240, 200, PixelFormat32bppRGB), measured(240, 200, PixelFormat32bppRGB);
  drawText(kept.graphics, text, font, box, black, flags);
  // Forgetting comes between the two drawings: done earlier, it would leave no kept layout to
  // compare with.
  forgetTextLayouts();
  drawText(measured.graphics, text, font, box, black, flags);
  return samePixels(kept, measured);
}

std::vector<std::wstring> runTexts(const std::vector<FontRun>& runs) {
  std::vector<std::wstring> texts;
  for (const FontRun& run : runs) texts.push_back(run.text);
  return texts;
}

}  // namespace

TEST_CASE("the interface fonts come from the embedded face, and Chinese from the CJK face") {
  useInterfaceFonts();
  CHECK(app.font_comic.name == L"Comic Neue");
  CHECK(std::wstring(app.zhFaceName) == app.font_zh.name);
  REQUIRE(app.fontTab);
  LOGFONTW tab{};
  // GetObjectW returns the face and weight the font was asked for, not the face GDI mapped it to,
  // so these checks are about how the font was made.
  GetObjectW(app.fontTab, sizeof tab, &tab);
  CHECK(std::wstring(tab.lfFaceName) == L"Comic Neue");
  CHECK(tab.lfWeight == FW_BOLD);
}

TEST_CASE("lines are split into runs by glyph coverage") {
  useInterfaceFonts();
  DeviceContext context;
  // The expected font of each run is one of these two handles, so the case cannot go on without a
  // fallback.
  HFONT primary = app.fontBody, fallback = fallbackFontFor(primary);
  REQUIRE(fallback);
  SelectObject(context.dc, primary);
  struct Case {
    std::wstring line;
    std::vector<std::wstring> runs;
    std::vector<bool> inFallback;
  } cases[] = {
      {L"Launch Game", {L"Launch Game"}, {false}},
      {L"启动游戏", {L"启动游戏"}, {true}},
      // A space stays with the run it follows and never starts a fallback run on its own.
      {L"Play 游戏", {L"Play ", L"游戏"}, {false, true}},
      {L"游戏 Play", {L"游戏 ", L"Play"}, {true, false}},
      {L" 游戏 ", {L" ", L"游戏 "}, {false, true}},
      {L"游\t戏", {L"游\t戏"}, {true}},
      {L"a&b 内存 12 MB", {L"a&b ", L"内存 ", L"12 MB"}, {false, true, false}},
  };
  for (const Case& c : cases) {
    CAPTURE(c.line);
    std::vector<FontRun> runs = splitIntoRuns(context.dc, primary, c.line);
    CHECK(runTexts(runs) == c.runs);
    // The loop below indexes inFallback by run, so a wrong number of runs has to stop the case
    // here; the check on the texts alone would let it go on.
    REQUIRE(runs.size() == c.inFallback.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      CHECK(runs[i].font == (c.inFallback[i] ? fallback : primary));
      CHECK(runs[i].width > 0);
    }
  }
}

TEST_CASE("measuring a mixed text adds up its runs") {
  useInterfaceFonts();
  DeviceContext context;
  HFONT primary = app.fontBody;
  // One mixed text, one all in the fallback font and one all in the primary font, so the sum is
  // checked with one run and with more.
  for (const wchar_t* text : {L"Play 游戏", L"启动游戏", L"Launch Game"}) {
    CAPTURE(text);
    SelectObject(context.dc, primary);
    int sum = 0;
    for (const FontRun& run : splitIntoRuns(context.dc, primary, text)) sum += run.width;
    CHECK(measureText(context.dc, primary, text) == sum);
  }
  // A null font or a null text measures 0.
  CHECK(measureText(context.dc, nullptr, L"x") == 0);
  CHECK(measureText(context.dc, primary, nullptr) == 0);
}

TEST_CASE("mixed runs share one baseline") {
  useInterfaceFonts();
  HFONT primary = app.fontGameTitle, fallback = fallbackFontFor(primary);
  Canvas drawn(200, 60, PixelFormat32bppRGB), reference(200, 60, PixelFormat32bppRGB);
  // The text starts and ends with Latin letters around the Chinese ones, so the font changes in
  // both directions within the line.
  drawText(drawn.graphics, L"Hg游戏yH", primary, Box(10, 10, 180, 40), black, 0);

  // The same runs placed by GDI's own baseline alignment.
  HDC dc = reference.graphics.GetHDC();
  // With an opaque background each run would paint over whatever ink of its neighbour reaches into
  // its cell.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, 0);
  SelectObject(dc, primary);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // With TA_BASELINE the y given to TextOutW is the baseline itself, whichever font is selected.
  // The expected picture thus needs only the primary font's ascent: the box top, 10, plus
  // tmAscent.
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  int x = 10, baseline = 10 + metrics.tmAscent;
  for (const FontRun& run : splitIntoRuns(dc, primary, L"Hg游戏yH")) {
    SelectObject(dc, run.font);
    TextOutW(dc, x, baseline, run.text.c_str(), int(run.text.size()));
    x += run.width;
  }
  // The device context goes back before the comparison, since GDI+ cannot use the graphics while
  // it is out.
  reference.graphics.ReleaseHDC(dc);
  REQUIRE(fallback);
  // Two blank canvases would also be equal, so the drawing must have left ink.
  CHECK(inkBounds(drawn, 0, 0, 200, 60).any());
  CHECK(samePixels(drawn, reference));
}

TEST_CASE("vertical centring on the mixed path counts a trailing line feed") {
  useInterfaceFonts();
  HFONT font = app.fontGameTitle;
  Canvas one(200, 120, PixelFormat32bppRGB), two(200, 120, PixelFormat32bppRGB);
  drawText(one.graphics, L"游戏", font, Box(0, 0, 200, 120), black, DT_VCENTER | DT_SINGLELINE);
  drawText(two.graphics, L"游戏\n", font, Box(0, 0, 200, 120), black, DT_VCENTER | DT_SINGLELINE);
  // Both canvases show the same two characters, so the gap between a line's top and its ink is the
  // same in each and cancels out when the tops are subtracted.
  InkBounds single = inkBounds(one, 0, 0, 200, 120), withFeed = inkBounds(two, 0, 0, 200, 120);
  REQUIRE(single.any());
  REQUIRE(withFeed.any());
  HDC dc = one.graphics.GetHDC();
  SelectObject(dc, font);
  TEXTMETRICW metrics{};
  // With a line height of 30, for example, one line starts at (120 - 30) / 2 = 45 and two lines
  // start at (120 - 60) / 2 = 30, so the ink must sit 15 pixels higher.
  GetTextMetricsW(dc, &metrics);
  one.graphics.ReleaseHDC(dc);
  // The block is one line taller, so its first line sits half a line higher.
  CHECK(single.top - withFeed.top == (120 - metrics.tmHeight) / 2 - (120 - 2 * metrics.tmHeight) / 2);
}

TEST_CASE("an ampersand is drawn as itself") {
  useInterfaceFonts();
  HFONT font = app.fontBody;
  // One text is all Latin and the other mixes in Chinese, so the ampersand is tried with one font
  // and with two.
  for (const wchar_t* text : {L"R&D", L"游&戏"}) {
    CAPTURE(text);
    Canvas drawn(200, 40, PixelFormat32bppRGB);
    drawText(drawn.graphics, text, font, Box(0, 0, 200, 40), black, 0);
    HDC dc = drawn.graphics.GetHDC();
    int width = measureText(dc, font, text);
    drawn.graphics.ReleaseHDC(dc);
    // The ink can be a little narrower than the measured width, because glyphs may have blank
    // margins at the ends of the text; the check allows 4 pixels for that.
    InkBounds ink = inkBounds(drawn, 0, 0, 200, 40);
    // With the ampersand taken as a prefix the text would be narrower by its width.
    CHECK(ink.right - ink.left + 1 >= width - 4);
  }
}

TEST_CASE("shortening: the end ellipsis keeps the longest head, the front ellipsis the longest tail") {
  useInterfaceFonts();
  DeviceContext context;
  HFONT font = app.fontSmall;
  SelectObject(context.dc, font);
  auto width = [&](const std::wstring& text) { return measureText(context.dc, font, text.c_str()); };

  std::wstring line = L"一个名字特别特别长的游戏 with a Latin tail";
  for (int box : {40, 90, 150}) {
    CAPTURE(box);
    std::wstring head = headWithEllipsis(context.dc, font, line, box);
    // The last character must be the ellipsis, since the count of kept characters is taken as the
    // size less one.
    REQUIRE(head.back() == L'\u2026');
    size_t kept = head.size() - 1;
    CHECK(line.compare(0, kept, head, 0, kept) == 0);
    CHECK(width(head) <= box);
    // One more character of the line would no longer fit, which proves that the head is the
    // longest possible and not merely short enough.
    CHECK(width(line.substr(0, kept + 1) + L"\u2026") > box);
  }
  CHECK(headWithEllipsis(context.dc, font, line, 1) == L"\u2026");  // narrower than the ellipsis itself

  Canvas canvas(8, 8, PixelFormat32bppRGB);
  std::wstring path = L"C:\\Users\\Public\\Games\\Some Long Folder\\游戏目录\\TheGame.exe";
  // The boxes are derived from the measured width, so the edge is met exactly: full fits, and full
  // - 1 is the widest box that forces shortening.
  int full = width(path);
  CHECK(ellipsizeFront(canvas.graphics, font, path, full) == path);  // an exact fit is unchanged
  for (int box : {full - 1, full / 2, 60}) {
    CAPTURE(box);
    std::wstring tail = ellipsizeFront(canvas.graphics, font, path, box);
    REQUIRE(tail.front() == L'\u2026');
    size_t kept = tail.size() - 1;
    // Past the ellipsis, the shortened text must equal the last kept characters of the path.
    CHECK(path.compare(path.size() - kept, kept, tail, 1, kept) == 0);
    CHECK(width(tail) <= box);
    // Taking one more character from the front of the tail must overflow the box.
    CHECK(width(L"\u2026" + path.substr(path.size() - kept - 1)) > box);
  }
  // A box of 1 still gives the bare ellipsis, though it does not fit; a box of 0 or a null font
  // gives an empty text.
  CHECK(ellipsizeFront(canvas.graphics, font, path, 1) == L"\u2026");
  CHECK(ellipsizeFront(canvas.graphics, font, path, 0).empty());
  CHECK(ellipsizeFront(canvas.graphics, nullptr, path, 100).empty());
}

TEST_CASE("a wrapped mixed text breaks to its box: between Chinese characters, at spaces, never before a closing mark") {
  useInterfaceFonts();
  DeviceContext context;
  HFONT font = app.fontBody;
  SelectObject(context.dc, font);
  auto width = [&](const std::wstring& text) { return measureText(context.dc, font, text.c_str()); };
  struct Case {
    std::wstring line;
    int box;
  } cases[] = {
      {L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）", 200},
      {L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）", 396},
      {L"游戏 Launch the game with its arguments 游戏", 120},
      {L"一二三四五六七八九十，", 0},  // narrower than one character: one character a line
      {L"短", 300},
  };
  for (const Case& c : cases) {
    CAPTURE(c.line);
    CAPTURE(c.box);
    std::vector<std::wstring> lines = wrappedLines(context.dc, font, c.line, c.box);
    // Position in the source text, moved along line by line. It skips the spaces at a break and
    // must reach the end of the text once all lines are seen.
    size_t at = 0;
    for (const std::wstring& line : lines) {
      CAPTURE(line);
      REQUIRE(!line.empty());
      // A single character may be wider than its box, because a line cannot be made any shorter.
      CHECK((width(line) <= c.box || line.size() == 1));
      // Left out for the box of 0, where each character has a line to itself and the closing comma
      // therefore has to begin one.
      if (c.box > 0) CHECK(std::wstring(L"，）").find(line.front()) == std::wstring::npos);
      CHECK(line.front() != L' ');
      CHECK(line.back() != L' ');
      // The lines are the text in order, less the spaces at the breaks, and no Latin word is cut.
      at = c.line.find_first_not_of(L' ', at);
      REQUIRE(c.line.compare(at, line.size(), line) == 0);
      at += line.size();
      // A break at a space leaves at on that space, which is no letter, so it passes; a break
      // inside Launch would have letters on both sides and fail. iswalpha can also hold for
      // Chinese characters, so the test for 0x80 limits this to lines ending in a Latin letter.
      if (at < c.line.size()) CHECK(!(iswalpha(line.back()) && iswalpha(c.line[at]) && line.back() < 0x80));
    }
    CHECK(at == c.line.size());
    // A line that fits is not broken; one that does not is broken no further than needed.
    if (width(c.line) <= c.box) CHECK(lines.size() == 1);
    else CHECK(lines.size() > 1);
  }

  // Drawn with DT_WORDBREAK the ink stays in the box, on as many lines as the breaking gives.
  Canvas drawn(420, 120, PixelFormat32bppRGB);
  const wchar_t* reason = L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）";
  drawText(drawn.graphics, reason, font, Box(10, 10, 200, 100), black, DT_WORDBREAK);
  InkBounds ink = inkBounds(drawn, 0, 0, 420, 120);
  REQUIRE(ink.any());
  // The box starts at 10 and is 200 wide, so its right edge is 210.
  CHECK(ink.right < 210);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context.dc, &metrics);
  size_t count = wrappedLines(context.dc, font, reason, 200).size();
  // The ink is shorter than the full block but reaches into the last line. With three lines of 20
  // pixels, for example, its height must lie between 40 and 60.
  CHECK(ink.bottom - ink.top > int(count - 1) * metrics.tmHeight);
  CHECK(ink.bottom - ink.top < int(count) * metrics.tmHeight);
}

TEST_CASE("one fallback font per height and weight") {
  useInterfaceFonts();
  HFONT a = CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Comic Neue");
  // This font differs from the first only in its family, which must not matter to the choice of
  // fallback; the next two differ in weight and in height, and each of those must matter.
  HFONT b = CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma");
  HFONT bold = CreateFontW(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Comic Neue");
  HFONT taller = CreateFontW(-21, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Comic Neue");
  HFONT fallback = fallbackFontFor(a);
  REQUIRE(fallback);
  // Asking again for the same font must return the same handle, not an equal new font.
  CHECK(fallbackFontFor(a) == fallback);
  CHECK(fallbackFontFor(b) == fallback);
  CHECK(fallbackFontFor(bold) != fallback);
  CHECK(fallbackFontFor(taller) != fallback);
  LOGFONTW made{};
  GetObjectW(fallback, sizeof made, &made);
  CHECK(std::wstring(made.lfFaceName) == std::wstring(app.zhFaceName));
  CHECK(made.lfHeight == -20);
  CHECK(fallbackFontFor(nullptr) == nullptr);
  // Only the four fonts made here are deleted; the fallback fonts come from the engine and are
  // left alone.
  for (HFONT font : {a, b, bold, taller}) DeleteObject(font);
}

TEST_CASE("a kept layout draws what measuring anew draws, in any box and layout of the same text") {
  useInterfaceFonts();
  struct Case {
    const wchar_t* text;
    UINT flags;
  } cases[] = {
      {L"启动游戏 Launch Game", leftLine},
      {L"启动游戏 Launch Game", centredLine},
      {L"Hg游戏yH\n第二行 second line", DT_RIGHT | DT_BOTTOM},
      {L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）", DT_WORDBREAK | DT_VCENTER},
      {L"一个名字特别特别长的游戏 with a Latin tail", DT_END_ELLIPSIS | DT_SINGLELINE},
      {L"Launch Game", centredLine},
  };
  // The second box moves and resizes the first; the third is narrower.
  const Box boxes[] = {Box(10, 10, 180, 60), Box(30, 50, 180, 90), Box(10, 10, 120, 120)};
  // Every text in every box with nothing kept, then all of them twice more in that order keeping what they lay out.
  std::vector<std::unique_ptr<Canvas>> measured;
  for (const Case& c : cases)
    for (const Box& box : boxes) {
      forgetTextLayouts();
      // The canvases are held by pointer, so a growing vector moves the pointers and not the
      // bitmaps.
      measured.push_back(std::make_unique<Canvas>(240, 200, PixelFormat32bppRGB));
      drawText(measured.back()->graphics, c.text, app.fontBody, box, black, c.flags);
      // A blank reference would match a drawing that failed in the same way, so each one must show
      // ink.
      REQUIRE(inkBounds(*measured.back(), 0, 0, 240, 200).any());
    }
  forgetTextLayouts();
  // In the first round a text meets only what its earlier boxes left; in the second it also meets
  // what the whole first round laid out.
  for (int round = 0; round < 2; ++round) {
    size_t at = 0;
    for (const Case& c : cases)
      for (const Box& box : boxes) {
        CAPTURE(c.text);
        CAPTURE(c.flags);
        CAPTURE(box.y);
        CAPTURE(box.w);
        Canvas drawn(240, 200, PixelFormat32bppRGB);
        drawText(drawn.graphics, c.text, app.fontBody, box, black, c.flags);
        // The loops nest as they did when the references were made, so a running index finds the
        // matching one among the 6 * 3 = 18.
        CHECK(samePixels(drawn, *measured[at++]));
      }
  }
}

TEST_CASE("a new font is laid out anew: after a family switch, and when it takes a deleted font's handle") {
  useInterfaceFonts();
  const wchar_t* text = L"启动游戏 Launch Game";
  const Box box(10, 10, 220, 60);
  Canvas builtIn(240, 200, PixelFormat32bppRGB), chosen(240, 200, PixelFormat32bppRGB);
  drawText(builtIn.graphics, text, app.fontBody, box, black, centredLine);
  // The CJK family covers the whole text, so it is drawn in one font where the built-in face needed two.
  REQUIRE(switchFontFamily(false, app.font_zh.name));
  drawText(chosen.graphics, text, app.fontBody, box, black, centredLine);
  // The pictures must differ, or the switch had no visible effect and the check after it would
  // prove nothing.
  CHECK_FALSE(samePixels(builtIn, chosen));
  CHECK(drawsAsMeasured(text, app.fontBody, box, centredLine));
  // Goes back to the built-in face, which the other test cases expect, and checks the switch in
  // this direction too.
  REQUIRE(switchFontFamily(true, L""));
  CHECK(drawsAsMeasured(text, app.fontBody, box, centredLine));

  HFONT deleted = CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Comic Neue");
  Canvas before(240, 200, PixelFormat32bppRGB);
  // Draws once so that the engine has met the text under this handle before the font goes.
  drawText(before.graphics, text, deleted, box, black, centredLine);
  // The engine is told while the handle still names this font; after DeleteObject the same value
  // may stand for another one.
  releaseFontInstance(deleted);
  DeleteObject(deleted);
  // GDI gives a freed handle out again once the reuse count in its upper bits wraps.
  HFONT reused = nullptr;
  for (int i = 0; i < 4096 && !reused; ++i) {
    // The new font is larger and bold, so a layout left over from the old one would show in the
    // pixels. Fonts with another handle are deleted at once, which frees their place for the next
    // try.
    HFONT font = CreateFontW(-32, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Comic Neue");
    if (font == deleted)
      reused = font;
    else
      DeleteObject(font);
  }
  // If the handle has not come round within 4096 tries the case fails here, as there is nothing to
  // test without it.
  REQUIRE(reused);
  CHECK(drawsAsMeasured(text, reused, box, centredLine));
  releaseFontInstance(reused);
  DeleteObject(reused);
}

TEST_CASE("a text is drawn and measured as given, in either language") {
  useInterfaceFonts();
  // A game named like a tab keeps its name in English: the painters look up their own texts, not the engine.
  Canvas chinese(240, 40, PixelFormat32bppRGB);
  app.language = 0;
  drawText(chinese.graphics, L"设置", app.fontBody, Box(0, 0, 240, 40), black, leftLine);
  int chineseWidth = measureWidest(app.fontBody, {L"设置"});
  REQUIRE(inkBounds(chinese, 0, 0, 240, 40).any());
  app.language = 1;
  Canvas english(240, 40, PixelFormat32bppRGB);
  drawText(english.graphics, L"设置", app.fontBody, Box(0, 0, 240, 40), black, leftLine);
  CHECK(samePixels(chinese, english));
  CHECK(measureWidest(app.fontBody, {L"设置"}) == chineseWidth);
  // The two words have different widths, so the check before this one would notice if the engine
  // had swapped one for the other.
  CHECK(measureWidest(app.fontBody, {L"设置"}) != measureWidest(app.fontBody, {L"Settings"}));
  // The language is shared by the whole program, so it is put back for the cases that follow.
  app.language = 0;
  Canvas blank(240, 40, PixelFormat32bppRGB), empty(240, 40, PixelFormat32bppRGB);
  drawText(empty.graphics, L"", app.fontBody, Box(0, 0, 240, 40), black, leftLine);
  // An empty text must leave the canvas as it was made.
  CHECK(samePixels(blank, empty));
}
