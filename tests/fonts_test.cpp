// Font families (embedded, installed, fallbacks), the interface fonts and the user's font choice.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "app/startup.h"
#include "draw/font_families.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "library/settings_file.h"
#include "library/stored_files.h"
#include "resources/resource_ids.h"
#include "support/canvas.h"
#include "support/test_files.h"
#include "support/test_fonts.h"
#include "support/wide_strings.h"
#include "ui/pages/settings/settings_actions.h"

namespace {

LOGFONTW descriptionOf(HFONT font) {
  LOGFONTW description{};
  GetObjectW(font, sizeof description, &description);
  return description;
}

std::wstring faceOf(HFONT font) { return descriptionOf(font).lfFaceName; }

// The Chinese family the start-up order picks from those installed (Debian's Wine has WenQuanYi Micro Hei,
// Windows its own), so that the tests hold wherever they run.
std::wstring installedCjkFamily() {
  static const std::wstring name = [] {
    chooseStartupFonts();
    return app.font_zh.name;
  }();
  return name;
}

// The width in pixels of the vertical stem of an "l" drawn in the colour on the background (their green channels
// apart): the ink of a row across it, read as coverage so that antialiased edges count by how much they cover,
// averaged over the middle third of its height.
float stemWidth(HFONT font, uint32_t color = 0xFF000000, uint32_t background = 0xFFFFFFFF) {
  Canvas canvas(96, 96, PixelFormat32bppRGB);
  canvas.graphics.Clear(Gdiplus::Color(background));
  drawText(canvas.graphics, L"l", font, Box(16, 8, 64, 80), color, DT_LEFT | DT_TOP | DT_SINGLELINE);
  auto green = [](uint32_t c) { return float((c >> 8) & 0xFF); };
  int top = 96, bottom = -1, left = 96, right = -1;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x)
      if (canvas.pixel(x, y) != (background | 0xFF000000u)) {
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
      }
  if (top > bottom) return 0;
  int third = (bottom - top) / 3, rows = 0;
  float covered = 0;
  for (int y = top + third; y <= bottom - third; ++y, ++rows)
    for (int x = left; x <= right; ++x)
      covered += (green(canvas.pixel(x, y)) - green(background)) / (green(color) - green(background));
  return rows ? covered / float(rows) : 0;
}

std::wstring lowerCase(std::wstring text) {
  for (wchar_t& c : text) c = towlower(c);
  return text;
}

}  // namespace

TEST_CASE("finding a family: in any case, never a substitute, never one without outlines") {
  std::wstring installed = installedCjkFamily(), bitmapOnly = installBitmapOnlyFamily();
  REQUIRE_FALSE(installed.empty());
  // GDI does select the raster face by its name: only its missing outlines rule it out.
  REQUIRE(selectedFaceName(bitmapOnly) == bitmapOnly);
  struct Case {
    std::wstring asked;
    std::wstring found;  // empty: none
  } cases[] = {
      {L"comic neue", L"Comic Neue"},
      {lowerCase(installed), installed},
      {L"No Such Face", L""},
      // Only a substitute answers to this name: Microsoft Sans Serif on Windows, Tahoma or another face on Wine.
      {L"MS Shell Dlg", L""},
      {bitmapOnly, L""},
  };
  for (const Case& c : cases) {
    CAPTURE(c.asked);
    FontFace face = findFontFamily(c.asked.c_str());
    CHECK(face.name == c.found);
    CHECK(bool(face) == !c.found.empty());
  }
}

TEST_CASE("choosing a family: the first candidate that exists, then the fallback, never none") {
  std::wstring installed = installedCjkFamily(), lower = lowerCase(installed);
  struct Case {
    std::vector<const wchar_t*> candidates;
    const wchar_t* fallback;
    const wchar_t* chosen;  // null: any family at all
  } cases[] = {
      {{installed.c_str(), L"Tahoma"}, L"Tahoma", installed.c_str()},
      {{L"No Such Face", lower.c_str()}, nullptr, installed.c_str()},
      {{L"No Such Face"}, installed.c_str(), installed.c_str()},
      // Wine has no generic sans-serif family: the choice still yields a face to draw with.
      {{L"No Such Face"}, L"Also Missing", nullptr},
  };
  for (const Case& c : cases) {
    CAPTURE(c.candidates[0]);
    FontFace face = chooseFontFamily(c.candidates.data(), int(c.candidates.size()), c.fallback);
    REQUIRE(face);
    if (c.chosen) CHECK(face.name == c.chosen);
  }
}

TEST_CASE("the embedded faces reach GDI") {
  CHECK_FALSE(registerEmbeddedFont(999));  // no such resource
  CHECK(registerEmbeddedFont(IDR_FONT_REGULAR));
  CHECK(registerEmbeddedFont(IDR_FONT_BOLD));
  app.dpi = 96;
  chooseStartupFonts();
  CHECK(app.font_comic.name == L"Comic Neue");
  CHECK(app.activeFace.name == app.font_comic.name);
  CHECK_FALSE(app.font_zh.name.empty());
  CHECK(std::wstring(app.zhFaceName) == app.font_zh.name);
}

TEST_CASE("the interface fonts are sized from the em size of their points") {
  struct Case {
    int dpi;
    float points, em;
  } cases[] = {{96, 11, 14.666667f}, {96, 14.5f, 19.333334f}, {144, 10, 20}, {5, 9, 1}};
  for (const Case& c : cases) {
    CAPTURE(c.points);
    app.dpi = c.dpi;
    CHECK(uiFontEmPixels(c.points) == doctest::Approx(c.em).epsilon(1e-6));
  }
  app.dpi = 96;
  CHECK(createUiFont(FontFace{}, 11, false) == nullptr);
  createUiFonts();
  REQUIRE(app.fontTab);
  deleteUiFonts();
  CHECK(app.fontTab == nullptr);
  CHECK(app.fontPanelText == nullptr);
}

// GDI+ once sized every interface font: each must keep the height it had, in the built-in family and in every
// installed one, or every text box of the window moves.
TEST_CASE("every interface font keeps the line height GDI+ gave it, in every family and density") {
  chooseStartupFonts();
  installBitmapOnlyFamily();
  app.fontsLoaded = false;
  enumerateSystemFonts();
  std::vector<std::wstring> families = app.fonts;
  families.insert(families.begin(), app.font_comic.name);
  int compared = 0;
  for (const std::wstring& family : families) {
    CAPTURE(family);
    std::unique_ptr<Gdiplus::FontFamily> reference = gdiplusFamily(family);
    FontFace face = findFontFamily(family.c_str());
    // The same families are found as GDI+ found.
    REQUIRE(bool(face) == bool(reference));
    if (!face) continue;
    CHECK(face.name == family);
    app.activeFace = face;
    for (int dpi : {96, 144}) {
      CAPTURE(dpi);
      app.dpi = dpi;
      createUiFonts();
      for (const UiFontSlot& slot : uiFontSlots) {
        CAPTURE(slot.points);
        CAPTURE(slot.bold);
        Gdiplus::Font expected(reference.get(), uiFontEmPixels(slot.points),
                               slot.bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
        REQUIRE(expected.GetLastStatus() == Gdiplus::Ok);
        LOGFONTW made = descriptionOf(app.*slot.font);
        CHECK(made.lfHeight == -int(std::ceil(expected.GetHeight(float(dpi)))));
        CHECK(made.lfWeight == (slot.bold ? FW_BOLD : FW_NORMAL));
        CHECK(std::wstring(made.lfFaceName) == family);
        ++compared;
      }
      deleteUiFonts();
    }
  }
  // The built-in face, the Chinese family and the families only a walk of GDI+'s list finds were all compared.
  CHECK(std::count(families.begin(), families.end(), installedCjkFamily()) == 1);
  CHECK(std::count(families.begin(), families.end(), familyFoundOnlyByWalking()) == 1);
  CHECK(compared >= 3 * 2 * int(uiFontSlots.size()));
  app.dpi = 96;
  app.activeFace = app.font_comic;
}

// Comic Neue's bold stem is half as wide again as its regular one (96 and 63 units of 1000); a bold that came out
// regular would measure about as wide. A bold stem is as wide in dark text as in light: Wine blends a glyph's edges
// toward a darker text much less than toward a lighter one, unless the text is drawn through its coverage.
TEST_CASE("every bold interface font draws wider stems than the regular font of its size, in any colour") {
  struct Colors {
    uint32_t text, background;
  } colors[] = {
      {0xFF000000, 0xFFFFFFFF},  // black on white
      {0xFF30363C, 0xFFF3BF37},  // Launch Game's label
      {0xFFFFFFFF, 0xFF3A80D6},  // Manage Game's
      {0xFFFFFFFF, 0xFF000000},
  };
  chooseStartupFonts();
  // An installed family with a bold face of its own, as Windows and this test setup each have one.
  const wchar_t* installedWithBold[] = {L"Segoe UI", L"Tahoma", L"Arial", L"DejaVu Sans"};
  FontFace installed = chooseFontFamily(installedWithBold, int(std::size(installedWithBold)), nullptr);
  for (const FontFace& face : {app.font_comic, installed}) {
    CAPTURE(face.name);
    REQUIRE(face);
    for (int dpi : {96, 144}) {
      CAPTURE(dpi);
      app.dpi = dpi;
      for (const UiFontSlot& slot : uiFontSlots) {
        if (!slot.bold) continue;
        CAPTURE(slot.points);
        HFONT regular = createUiFont(face, slot.points, false), bold = createUiFont(face, slot.points, true);
        // Regular text keeps the platform's blend, which widens light stems: the regular stem is the dark one.
        float regularStem = stemWidth(regular), whiteBoldStem = stemWidth(bold, 0xFFFFFFFF, 0xFF000000);
        CAPTURE(regularStem);
        CHECK(regularStem > 0.5f);
        for (const Colors& c : colors) {
          CAPTURE(c.text);
          float boldStem = stemWidth(bold, c.text, c.background);
          CAPTURE(boldStem);
          CHECK(boldStem >= 1.25f * regularStem);
          CHECK(boldStem >= 0.85f * whiteBoldStem);
        }
        DeleteObject(regular);
        DeleteObject(bold);
      }
    }
  }
  app.dpi = 96;
}

TEST_CASE("the font choice") {
  installLayerHooks();
  resetState();
  clearDataFolder();
  app.activeFace = app.font_comic;
  createUiFonts();

  SUBCASE("a family that is not installed changes nothing and saves nothing") {
    HFONT before = app.fontTab;
    CHECK_FALSE(switchFontFamily(false, L"No Such Face"));
    CHECK(app.fontIsAuto);
    CHECK(app.fontTab == before);
    CHECK(dataFolderListing().empty());
    // Nor does one stored in settings.txt, which stays as it was.
    std::string stored = "\xEF\xBB\xBFtheme 41 140 74\nlang zh\nfont No Such Face\n";
    writeBytes(dataFile(settingsFileName), stored);
    loadSettings();
    applyStoredFontChoice();
    CHECK(app.fontIsAuto);
    CHECK(app.fontTab == before);
    CHECK(readBytes(dataFile(settingsFileName)) == stored);
  }
  SUBCASE("an installed family, then the built-in one again") {
    REQUIRE(switchFontFamily(false, installedCjkFamily()));
    CHECK_FALSE(app.fontIsAuto);
    CHECK(app.fontName == installedCjkFamily());
    CHECK(faceOf(app.fontTab) == installedCjkFamily());
    REQUIRE(switchFontFamily(true, L""));
    CHECK(app.fontIsAuto);
    CHECK(app.fontName.empty());
    CHECK(faceOf(app.fontTab) == L"Comic Neue");
  }
  SUBCASE("a stored installed family is applied when the settings are read") {
    writeBytes(dataFile(settingsFileName), "font " + utf8(installedCjkFamily()) + "\nlang en\n");
    loadSettings();
    applyStoredFontChoice();
    CHECK(app.fontName == installedCjkFamily());
    CHECK(faceOf(app.fontBody) == installedCjkFamily());
    CHECK(readBytes(dataFile(settingsFileName)) == "\xEF\xBB\xBFtheme 41 140 74\nlang en\nfont " +
                                                       utf8(installedCjkFamily()) + "\nsort added\nwhile-game keep\n");
    switchFontFamily(true, L"");
  }
  deleteUiFonts();
}

TEST_CASE("the installed families for the font list") {
  enumerateSystemFonts();
  const std::vector<std::wstring>& fonts = app.fonts;
  CHECK(app.fontsLoaded);
  CHECK(std::is_sorted(fonts.begin(), fonts.end()));
  CHECK(std::adjacent_find(fonts.begin(), fonts.end()) == fonts.end());
  CHECK(std::none_of(fonts.begin(), fonts.end(), [](const std::wstring& name) { return name[0] == L'@'; }));
  CHECK(std::count(fonts.begin(), fonts.end(), L"Comic Neue") == 1);  // the embedded face and the installed one
  CHECK(std::count(fonts.begin(), fonts.end(), installedCjkFamily()) == 1);
  app.fonts.push_back(L"kept");
  enumerateSystemFonts();  // made once per run
  CHECK(app.fonts.back() == L"kept");
}
