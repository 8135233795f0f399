// The Settings page and the credits page in a launcher window made inside this test, driven through their real
// hit tests with the messages the pointer sends: choices on the press and their saving, the font list, clearing
// the data end to end, and the credits with the website opener answered by the test.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "draw/pictures.h"
#include "draw/ui_fonts.h"
#include "draw/ui_text.h"
#include "library/settings_file.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "support/box_points.h"
#include "support/child_process.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/test_fonts.h"
#include "support/wide_strings.h"
#include "ui/base/animation.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/credits/open_website.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/modal_layout.h"
#include "ui/shell/frame_painter.h"

namespace {

// The checks on settings.txt compare raw bytes, so this mark is part of the expected content, and
// the files the tests write by hand begin with it too.
const std::string bom = "\xEF\xBB\xBF";
// The Chinese wording is what uiText is given, so a check passes this through uiText and compares
// with the wording of the language in force at that moment.
const std::wstring saveFailed = L"保存失败，存档文件写不进去。";

// The Settings page of a window with the default settings and the built-in face, in Chinese, nothing open.
HWND openSettingsPage(int width = 900, int height = 600) {
  resetState();
  HWND window = openMainWindow(width, height);
  switchFontFamily(true, L"");
  app.language = 0;
  app.page = Settings;
  app.creditsOpen = app.fontDrop = app.modal = app.selMode = app.detailOpen = false;
  app.fontScroll = 0;
  app.toast = Toast();
  // -1 stands for no element, the value the hover checks below expect over an empty part of the
  // page.
  app.hoverSettings = app.hoverFontRow = app.hoverCredits = app.pressCredits = -1;
  // The fields above are set directly, without the page's own handlers, so the window has to be
  // marked for repainting here; UpdateWindow then paints at once instead of waiting for the
  // message queue.
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  return window;
}

// Returns a copy worked out from the current frame. A test that keeps it across several presses
// relies on the boxes staying where they were.
SettingsLayout layoutNow() {
  return settingsLayout(currentFrame());
}

// Gives the middle of a row of the open list, counting the built-in face as row 0. With fontScroll
// 4, row 5 is the second visible one and its point lies one and a half row heights below the
// list's top. Nothing checks the range: a row scrolled out of view gives a point outside the list,
// so callers set the scroll first.
Point fontRowPoint(int row) {
  SettingsLayout layout = layoutNow();
  int visible = row - app.fontScroll;
  return {int(layout.fontList.x) + 40, int(layout.fontList.y) + visible * layout.rowHeight + layout.rowHeight / 2};
}

// Leaves the button down, so the caller has to send the release itself before the next press.
void pressBox(HWND window, const Box& box) {
  Point at = centreOf(box);
  pressAt(window, at.x, at.y);
}

void clickBox(HWND window, const Box& box) {
  Point at = centreOf(box);
  clickAt(window, at.x, at.y);
}

std::string storedSettings() {
  return readBytes(dataFile(settingsFileName));
}

// GetObjectW returns the description the font was created with, so this tells which family was
// asked for, not which one GDI may have substituted when drawing.
std::wstring faceOf(HFONT font) {
  LOGFONTW description{};
  GetObjectW(font, sizeof description, &description);
  return description.lfFaceName;
}

// The client area as its painter draws it now.
std::vector<uint32_t> paintedPixels() {
  // Rendered afresh off screen, so the result does not depend on what has reached the window.
  // Pixel (x, y) lands at index y * clientWidth + x, and two results can be compared only if the
  // client size stayed the same.
  Picture picture = renderOffscreen(app.clientWidth, app.clientHeight);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < app.clientHeight; ++y)
    for (int x = 0; x < app.clientWidth; ++x) {
      Gdiplus::Color color;
      picture->GetPixel(x, y, &color);
      pixels.push_back(color.GetValue());
    }
  return pixels;
}

// Presses and releases a popup button by its code, as the pointer would.
void clickPopupButton(int code) {
  // The popup is a window of its own: its boxes are in its client coordinates and the messages go
  // to it, not to the launcher window. It must therefore be open before this is called.
  ModalLayout layout = currentModalLayout();
  for (int i = 0; i < layout.buttonCount; ++i) {
    if (layout.buttons[i].code != code) continue;
    Point at = centreOf(layout.buttons[i].box);
    LPARAM lParam = MAKELPARAM(at.x, at.y);
    SendMessageW(app.popup.window, WM_MOUSEMOVE, 0, lParam);
    SendMessageW(app.popup.window, WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    SendMessageW(app.popup.window, WM_LBUTTONUP, 0, lParam);
    return;
  }
  // FAIL ends the test case, so a wrong code cannot pass as a click that merely had no effect.
  FAIL("no button with code " << code);
}

}  // namespace

TEST_CASE("the swatches and language buttons act on the press and save at once") {
  HWND window = openSettingsPage();
  clearDataFolder();
  // Quiet mode stores nothing, so it has to be off for the presses below to write settings.txt.
  app.quietMode = false;
  SettingsLayout layout = layoutNow();
  // The cases run in order and build on each other: the third changes only the language and
  // expects the colour of the second, and the fourth expects the English of the third. The colour
  // is the stored triple in hexadecimal, so 200 60 60 is C8 3C 3C. The elements are references
  // into layout, which has to outlive the table.
  struct Case {
    const Box& element;
    uint32_t theme;
    int language;
    const char* stored;
  } cases[] = {
      {layout.swatches[3], 0xFFC83C3C, 0, "theme 200 60 60\nlang zh\nfont \nsort added\nwhile-game keep\n"},
      {layout.swatches[7], 0xFF464E58, 0, "theme 70 78 88\nlang zh\nfont \nsort added\nwhile-game keep\n"},
      {layout.english, 0xFF464E58, 1, "theme 70 78 88\nlang en\nfont \nsort added\nwhile-game keep\n"},
      {layout.swatches[1], 0xFF2D6EC8, 1, "theme 45 110 200\nlang en\nfont \nsort added\nwhile-game keep\n"},
      {layout.chinese, 0xFF2D6EC8, 0, "theme 45 110 200\nlang zh\nfont \nsort added\nwhile-game keep\n"},
  };
  for (const Case& c : cases) {
    CAPTURE(std::string(c.stored));
    pressBox(window, c.element);  // no release: the press alone acts
    CHECK(app.themeColor == c.theme);
    CHECK(app.language == c.language);
    CHECK(storedSettings() == bom + c.stored);
    releaseAt(window, 0, 0);
  }

  // The swatch already chosen is saved again, and nothing on the page changes.
  std::vector<uint32_t> before = paintedPixels();
  // With the file gone, finding it again after the click proves a new save; otherwise the content
  // left by the last case would satisfy the check.
  DeleteFileW(dataFile(settingsFileName).c_str());
  clickBox(window, layout.swatches[1]);
  CHECK(storedSettings() == bom + "theme 45 110 200\nlang zh\nfont \nsort added\nwhile-game keep\n");
  CHECK(paintedPixels() == before);
  CHECK_FALSE(app.toast.visible);
  // Quiet again before the window closes, so that nothing is stored while it goes down.
  app.quietMode = true;
  closeMainWindow();
  clearDataFolder();
}

TEST_CASE("a choice whose settings.txt cannot be written applies for this run and says so") {
  HWND window = openSettingsPage();
  clearDataFolder();
  app.quietMode = false;
  // A folder stands where the file should be.
  REQUIRE(CreateDirectoryW(dataFile(settingsFileName).c_str(), nullptr));
  std::wstring family = familyFoundOnlyByWalking();
  REQUIRE_FALSE(family.empty());

  // doctest runs the whole test case again for each SUBCASE, so the window, the blocking folder
  // and the cleanup at the end are made anew for each choice, and the toast checks after the
  // subcases apply to all three.
  SUBCASE("a theme") {
    pressBox(window, layoutNow().swatches[2]);
    CHECK(app.themeColor == 0xFF7850BE);
  }
  SUBCASE("a language") {
    pressBox(window, layoutNow().english);
    CHECK(app.language == 1);
  }
  SUBCASE("a font") {
    clickBox(window, layoutNow().fontBox);
    // Scrolls so that the wanted row is the second visible one: row 7 gives scroll 6 and visible
    // position 1. The max keeps the scroll at 0 for the first rows.
    app.fontScroll = std::max(0, fontListRow(family) - 1);
    Point row = fontRowPoint(fontListRow(family));
    pressAt(window, row.x, row.y);
    CHECK(app.fontName == family);
    CHECK(faceOf(app.fontButton) == family);
  }
  CHECK(app.toast.visible);
  CHECK(app.toast.isError);
  // Looked up after the choice, so in the language subcase the expected wording is already that of
  // the newly chosen language.
  CHECK(app.toast.text == uiText(saveFailed.c_str()));
  releaseAt(window, 0, 0);
  app.quietMode = true;
  closeMainWindow();
  RemoveDirectoryW(dataFile(settingsFileName).c_str());
  clearDataFolder();
}

TEST_CASE("the font list: open, choose, the built-in face again, close, scroll") {
  HWND window = openSettingsPage();
  clearDataFolder();
  // Wine's GDI+ makes this family only when its installed list is walked and compared by name.
  std::wstring family = familyFoundOnlyByWalking();
  REQUIRE_FALSE(family.empty());
  int row = fontListRow(family);
  // Row 0 is the built-in face, so an installed family can only be at row 1 or below.
  REQUIRE(row >= 1);
  SettingsLayout layout = layoutNow();

  clickBox(window, layout.fontBox);
  REQUIRE(app.fontDrop);
  CHECK(app.fontsLoaded);
  CHECK(app.fontScroll == 0);
  // One more than the installed families, for the built-in face. There must be more rows than the
  // list shows at once, or the wheel subcase would have nothing to scroll.
  int rows = int(app.fonts.size()) + 1;
  REQUIRE(rows > settingsFontRows);

  SUBCASE("a row chooses its family, row 0 the built-in face") {
    app.fontScroll = std::max(0, row - 1);
    Point at = fontRowPoint(row);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    CHECK(app.hoverFontRow == row);
    // A row of the open list is reported through hoverFontRow alone; the page's own elements count
    // as not hovered meanwhile.
    CHECK(app.hoverSettings == -1);
    clickAt(window, at.x, at.y);
    CHECK_FALSE(app.fontDrop);
    CHECK_FALSE(app.fontIsAuto);
    CHECK(app.fontName == family);
    CHECK(faceOf(app.fontTab) == family);
    CHECK(dataFolderListing().empty());  // quiet mode stores nothing

    clickBox(window, layout.fontBox);
    REQUIRE(app.fontDrop);
    // This point is inside the list only if opening it again has put the scroll back to 0. With
    // the scroll left from the choice above, row 0 would lie above the list's top whenever that
    // scroll was not 0.
    Point builtIn = fontRowPoint(0);
    clickAt(window, builtIn.x, builtIn.y);
    CHECK_FALSE(app.fontDrop);
    CHECK(app.fontIsAuto);
    CHECK(app.fontName.empty());
    CHECK(faceOf(app.fontTab) == L"Comic Neue");
  }
  SUBCASE("a press elsewhere closes the list and chooses nothing") {
    // The second point is the font box itself, so a click on it with the list open has to close
    // the list, not open it anew. The click at the end of each round opens it again for the next.
    for (Point elsewhere : {Point{600, 300}, centreOf(layout.fontBox)}) {
      clickAt(window, elsewhere.x, elsewhere.y);
      CHECK_FALSE(app.fontDrop);
      CHECK(app.fontIsAuto);
      clickBox(window, layout.fontBox);
    }
  }
  SUBCASE("with the list open a swatch still acts and the list stays open") {
    clickBox(window, layout.swatches[4]);
    CHECK(app.themeColor == 0xFFE68C28);
    CHECK(app.fontDrop);
  }
  SUBCASE("the wheel scrolls whole rows until the last family is the sixth row") {
    RECT placed;
    GetWindowRect(window, &placed);
    // Wheel messages carry screen coordinates, unlike the button and move messages, hence the
    // window's own position is added. The delta is a signed value in the high word of wParam, 120
    // for each notch and negative for scrolling down.
    auto wheel = [&](int delta) {
      SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(delta))),
                   MAKELPARAM(WORD(short(placed.left + 100)), WORD(short(placed.top + 400))));
    };
    wheel(-120);
    CHECK(app.fontScroll == 1);
    // Far more notches than needed, to show that the scroll stops. With 20 rows and 6 visible it
    // stays at 14, where rows 14 to 19 are shown.
    for (int i = 0; i < rows; ++i) wheel(-120);
    CHECK(app.fontScroll == rows - settingsFontRows);
    Point last = fontRowPoint(rows - 1);
    CHECK(hitSettings(last.x, last.y) == fontRowCode + rows - 1);
    // A single message worth more notches than there are rows has to stop at 0 as well.
    wheel(120 * (rows + 3));
    CHECK(app.fontScroll == 0);
  }
  closeMainWindow();
}

TEST_CASE("the while-a-game-runs choices act on the press and save at once") {
  HWND window = openSettingsPage();
  clearDataFolder();
  app.quietMode = false;
  SettingsLayout layout = layoutNow();
  // The first case is a real change only if the window starts out with the other choice.
  CHECK(app.whileGameRuns == WhileGameRuns::KeepWindow);
  // The second case repeats the first: pressing the choice already in force keeps it and leaves
  // the same file.
  const struct {
    const Box& element;
    WhileGameRuns chosen;
    const char* stored;
  } cases[] = {
      {layout.minimiseWindow, WhileGameRuns::Minimise,
       "theme 41 140 74\nlang zh\nfont \nsort added\nwhile-game minimise\n"},
      {layout.minimiseWindow, WhileGameRuns::Minimise,
       "theme 41 140 74\nlang zh\nfont \nsort added\nwhile-game minimise\n"},
      {layout.keepWindow, WhileGameRuns::KeepWindow, "theme 41 140 74\nlang zh\nfont \nsort added\nwhile-game keep\n"},
  };
  for (const auto& c : cases) {
    CAPTURE(std::string(c.stored));
    pressBox(window, c.element);
    CHECK(app.whileGameRuns == c.chosen);
    CHECK(storedSettings() == bom + c.stored);
    releaseAt(window, 0, 0);
  }
  app.quietMode = true;
  clearDataFolder();
  closeMainWindow();
}

TEST_CASE("on a short window the tab strip covers the lowest elements, and a press there is the tab's") {
  // 420 pixels high: the content area ends at 376, above the clear-data button and inside the open list.
  HWND window = openSettingsPage(620, 420);
  FrameLayout frame = currentFrame();
  SettingsLayout layout = layoutNow();
  // Checks that the window really is short enough for the strip to cover the button; without that
  // the rest would prove nothing.
  REQUIRE(layout.clearData.y >= frame.tabStripTop());
  Point clear = centreOf(layout.clearData);
  CHECK(hitSettings(clear.x, clear.y) == -1);
  clickAt(window, clear.x, clear.y);
  CHECK_FALSE(app.modal);

  clickBox(window, layout.fontBox);
  REQUIRE(app.fontDrop);
  Point launchTab = centreOf(app.tabRects[Launch]);
  // The point lies in the open list and on the tab at once, so the click shows which of them gets
  // it. The font staying automatic proves that no row was chosen.
  REQUIRE(layout.fontList.contains(float(launchTab.x), float(launchTab.y)));
  clickAt(window, launchTab.x, launchTab.y);
  CHECK(app.fontIsAuto);
  CHECK_FALSE(app.fontDrop);
  CHECK(app.page == Launch);
  closeMainWindow();
}

TEST_CASE("hover on the page's elements") {
  HWND window = openSettingsPage();
  SettingsLayout layout = layoutNow();
  struct Case {
    const Box& element;
    int code;
  } cases[] = {{layout.swatches[5], swatchCode + 5}, {layout.english, englishCode}, {layout.fontBox, fontBoxCode},
               {layout.clearData, clearDataCode},    {layout.credits, creditsCode}};
  for (const Case& c : cases) {
    CAPTURE(c.code);
    Point at = centreOf(c.element);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    CHECK(app.hoverSettings == c.code);
  }
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(600, 300));
  CHECK(app.hoverSettings == -1);
  closeMainWindow();
}

TEST_CASE("clearing the data through the page and its confirmation") {
  HWND window = openSettingsPage();
  clearDataFolder();
  app.quietMode = false;
  std::wstring family = familyFoundOnlyByWalking();
  REQUIRE_FALSE(family.empty());
  writeBytes(dataFile(gamesFileName), bom + "name=记事本\npath=C:\\windows\\system32\\notepad.exe\n");
  writeBytes(dataFile(defaultFileName), bom + "C:\\windows\\system32\\notepad.exe\nmanual\n");
  // Only three settings are written, each different from its default, so that the clearing has
  // something to undo.
  writeBytes(dataFile(settingsFileName), bom + "theme 120 80 190\nlang en\nfont " + utf8(family) + "\n");
  loadSettings();
  // The game is put straight into the launcher's state to match the files written above, as only
  // the settings are loaded from disk here.
  GameEntry game;
  game.name = L"记事本";
  game.path = L"C:\\windows\\system32\\notepad.exe";
  app.games.push_back(std::move(game));
  app.defaultGame = app.games[0].path;
  app.defaultIsAuto = false;
  REQUIRE(app.language == 1);
  REQUIRE(app.fontName == family);

  clickBox(window, layoutNow().clearData);
  REQUIRE(app.modal);
  CHECK(app.modalKind == ClearDataConfirm);

  SUBCASE("confirmed: nothing stored is left and the settings are those of a first start") {
    // Code 3 is the button that carries out the clearing, and code 1, used further down, the one
    // that leaves everything alone.
    clickPopupButton(3);
    CHECK_FALSE(app.modal);
    CHECK(dataFolderListing().empty());
    CHECK(app.games.empty());
    CHECK(app.defaultGame.empty());
    CHECK(app.defaultIsAuto);
    CHECK(app.themeColor == 0xFF298C4A);
    // The language of a first start: the user's own (English under the tests' locale), said in an ordinary toast.
    CHECK(app.language == firstStartLanguage());
    CHECK(app.fontIsAuto);
    CHECK(faceOf(app.fontTab) == L"Comic Neue");
    CHECK(app.page == Settings);
    CHECK(app.toast.visible);
    CHECK_FALSE(app.toast.isError);
    CHECK(app.toast.text == uiText(L"数据已清除"));
  }
  SUBCASE("a file that cannot be deleted gives the error toast") {
    // Another program holds games.txt open and does not share its deletion.
    HANDLE held = CreateFileW(dataFile(gamesFileName).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    REQUIRE(held != INVALID_HANDLE_VALUE);
    clickPopupButton(3);
    // Closed before the checks, so that the file can be deleted by the cleanup at the end even
    // when one of them fails.
    CloseHandle(held);
    CHECK(app.toast.visible);
    CHECK(app.toast.isError);
    CHECK(app.toast.text == uiText(saveFailed.c_str()));
    // The list in memory is emptied although its file could not be deleted.
    CHECK(app.games.empty());
  }
  SUBCASE("not confirmed: everything stays") {
    clickPopupButton(1);
    CHECK(dataFolderListing().size() == 3);
    CHECK(app.language == 1);
  }
  app.quietMode = true;
  closeMainWindow();
  clearDataFolder();
}

namespace {

// The tab line of the dump of a capture run of the launcher with these arguments: the tabs are as wide as
// their labels, so it tells the language.
std::wstring capturedTabs(const std::wstring& arguments) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring png = std::wstring(temp) + L"zgl_settings.png", dump = std::wstring(temp) + L"zgl_settings.txt";
  // Without this, a run that wrote no dump would be judged by the dump of an earlier run.
  DeleteFileW(dump.c_str());
  runProgram(launcherPath(), L"--capture \"" + png + L"\" --dbg \"" + dump + L"\" " + arguments, 60000);
  for (const std::wstring& line : splitLines(utf8ToWide(readBytes(dump))))
    if (line.find(L"tabRects:") != std::wstring::npos) return line;
  return L"<no tab line>";
}

}  // namespace

// Run by ctest under a Chinese and an English user locale, with the language it expects.
TEST_CASE("after clearing the data the next start takes the language from the user's locale") {
  const char* expected = std::getenv("ZGL_EXPECTED_LANGUAGE");
  // Without the variable there is no expected language, and the test passes without checking
  // anything. Its value is 0 for Chinese and 1 for English.
  if (!expected) return;
  HWND window = openSettingsPage();
  clearDataFolder();
  app.quietMode = false;
  // The stored language is the other one.
  writeBytes(dataFile(settingsFileName), bom + (std::atoi(expected) == 0 ? "lang en\n" : "lang zh\n"));
  clickBox(window, layoutNow().clearData);
  REQUIRE(app.modal);
  clickPopupButton(3);
  app.quietMode = true;
  closeMainWindow();
  REQUIRE(dataFolderListing().empty());
  std::wstring next = capturedTabs(L"");
  CHECK(next == capturedTabs(L"--lang " + utf8ToWide(expected)));
  // The two languages must give different tab lines, or the check above would prove nothing. This
  // also catches runs that produced no dump, since they all return the same placeholder text.
  CHECK(next != capturedTabs(L"--lang " + std::wstring(std::atoi(expected) == 0 ? L"1" : L"0")));
}

namespace {

std::vector<std::wstring> opened;
void recordOpen(const wchar_t* verb, const wchar_t* address) {
  opened.push_back(std::wstring(verb) + L" " + address);
}

}  // namespace

TEST_CASE("the credits page: its websites, back, and the tabs that close it") {
  HWND window = openSettingsPage();
  // Kept so that the real opener can be put back at the end; until then a click on a website
  // button only adds to the record.
  AddressOpener shell = openAddress;
  openAddress = recordOpen;
  opened.clear();
  clickBox(window, layoutNow().credits);
  REQUIRE(app.creditsOpen);
  CreditsLayout credits = creditsLayout(currentFrame());

  SUBCASE("each Website button opens its entry's address, and only on a release over it") {
    for (int i = 0; i < 2; ++i) {
      Point at = centreOf(credits.website[i]);
      SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
      CHECK(app.hoverCredits == 10 + i);
      clickAt(window, at.x, at.y);
    }
    // The press lands on the button but the release does not, so the record must still hold just
    // the two addresses of the full clicks.
    pressBox(window, credits.website[0]);
    CHECK(app.pressCredits == 10);
    releaseAt(window, 600, 400);
    REQUIRE(opened.size() == 2);
    for (int i = 0; i < 2; ++i) {
      CHECK(opened[i] == std::wstring(L"open ") + creditEntries[i].website);
      CHECK(std::wstring(creditEntries[i].website).rfind(L"https://", 0) == 0);
    }
    CHECK(opened[0] != opened[1]);
    CHECK(app.creditsOpen);
  }
  SUBCASE("a picture that could not be loaded leaves the grey placeholder") {
    auto pixelAt = [](const Box& box) {
      Point at = centreOf(box);
      Gdiplus::Color color;
      renderOffscreen(app.clientWidth, app.clientHeight)->GetPixel(at.x, at.y, &color);
      return color.GetValue();
    };
    stopAnimation();  // the page transition of opening the credits would blend the Settings page in
    // Shows that the picture is drawn to begin with, so that the grey found below comes from its
    // absence.
    REQUIRE(pixelAt(credits.picture[0]) != 0xFFF4F7FA);
    embeddedPicture(&DrawingState::creditPicture0);  // tried once, so it is not loaded again
    app.creditPicture0.reset();
    CHECK(pixelAt(credits.picture[0]) == 0xFFF4F7FA);
    CHECK(pixelAt(credits.picture[1]) != 0xFFF4F7FA);
    releaseEmbeddedPictures();
  }
  SUBCASE("back returns to the Settings page") {
    clickBox(window, credits.back);
    CHECK_FALSE(app.creditsOpen);
    CHECK(app.page == Settings);
    CHECK(opened.empty());
  }
  SUBCASE("the Settings tab closes the credits; another tab closes them and switches") {
    clickBox(window, app.tabRects[Settings]);
    CHECK_FALSE(app.creditsOpen);
    clickBox(window, layoutNow().credits);
    REQUIRE(app.creditsOpen);
    // Leaves the credits by another tab and then returns: the Settings tab has to show the page
    // itself, not the credits that were open before.
    clickBox(window, app.tabRects[Launch]);
    CHECK(app.page == Launch);
    clickBox(window, app.tabRects[Settings]);
    CHECK(app.page == Settings);
    CHECK_FALSE(app.creditsOpen);
  }
  openAddress = shell;
  closeMainWindow();
}
