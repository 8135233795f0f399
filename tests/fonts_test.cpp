// Font families (embedded, installed, fallbacks), the interface fonts and the user's font choice.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "app/startup.h"
#include "draw/font_families.h"
#include "draw/ui_fonts.h"
#include "library/settings_file.h"
#include "library/stored_files.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/pages/settings/settings_actions.h"

namespace {

std::wstring faceOf(HFONT font) {
  LOGFONTW description{};
  GetObjectW(font, sizeof description, &description);
  return description.lfFaceName;
}

std::vector<std::wstring> embeddedFamilyNames() {
  std::vector<std::wstring> names;
  if (!app.embeddedFaces) return names;
  INT count = app.embeddedFaces->GetFamilyCount();
  std::vector<Gdiplus::FontFamily> families(size_t(std::max(count, 1)));
  INT found = 0;
  if (count > 0) app.embeddedFaces->GetFamilies(count, families.data(), &found);
  for (INT i = 0; i < found; ++i) names.push_back(fontFamilyName(&families[i]));
  return names;
}

// The Chinese family the start-up order picks from those installed (Debian's Wine has WenQuanYi Micro Hei,
// Windows its own), so that the tests hold wherever they run.
std::wstring installedCjkFamily() {
  static const std::wstring name = [] {
    chooseStartupFonts();
    return fontFamilyName(app.font_zh.get());
  }();
  return name;
}

std::wstring lowerCase(std::wstring text) {
  for (wchar_t& c : text) c = towlower(c);
  return text;
}

}  // namespace

TEST_CASE("choosing a family: the first candidate that exists, then the fallback, never none") {
  std::wstring installed = installedCjkFamily(), lower = lowerCase(installed);
  REQUIRE_FALSE(installed.empty());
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
    FontFamilyPtr family = chooseFontFamily(c.candidates.data(), int(c.candidates.size()), c.fallback);
    REQUIRE(family);
    if (c.chosen) CHECK(fontFamilyName(family.get()) == c.chosen);
  }
}

TEST_CASE("the embedded faces reach GDI and GDI+") {
  std::vector<std::wstring> before = embeddedFamilyNames();
  registerEmbeddedFont(999);  // no such resource: skipped
  CHECK(embeddedFamilyNames() == before);
  app.dpi = 96;
  chooseStartupFonts();
  CHECK(embeddedFamilyNames() == std::vector<std::wstring>{L"Comic Neue"});
  CHECK(fontFamilyName(app.font_comic.get()) == L"Comic Neue");
  CHECK(app.activeFamily == app.font_comic.get());
  CHECK_FALSE(fontFamilyName(app.font_zh.get()).empty());
  CHECK(std::wstring(app.zhFaceName) == fontFamilyName(app.font_zh.get()));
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
  createUiFonts();
  REQUIRE(app.fontTab);
  Gdiplus::Font tab(app.activeFamily, 14.666667f, Gdiplus::FontStyleBold, Gdiplus::UnitPixel);
  LOGFONTW description{};
  GetObjectW(app.fontTab, sizeof description, &description);
  CHECK(description.lfHeight == -int(std::ceil(tab.GetHeight(96.0f))));
  CHECK(description.lfWeight == FW_BOLD);
  CHECK(faceOf(app.fontTab) == L"Comic Neue");
  CHECK(createUiFont(nullptr, 11, false) == nullptr);
  deleteUiFonts();
  CHECK(app.fontTab == nullptr);
  CHECK(app.fontPanelText == nullptr);
}

TEST_CASE("the font choice") {
  installLayerHooks();
  resetState();
  clearDataFolder();
  app.activeFamily = app.font_comic.get();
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
    CHECK(readBytes(dataFile(settingsFileName)) ==
          "\xEF\xBB\xBFtheme 41 140 74\nlang en\nfont " + utf8(installedCjkFamily()) + "\n");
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
