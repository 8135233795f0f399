// The launcher's capture mode, run as a child process: the picture it saves (read back pixel by pixel), the
// metadata file beside it and the state dump, for the presets that exist.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/demo_games.h"
#include "draw/colors.h"
#include "draw/ui_fonts.h"
#include "library/file_system.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "support/child_process.h"
#include "support/fake_game.h"
#include "support/test_files.h"
#include "support/test_density.h"
#include "support/test_fonts.h"
#include "support/wide_strings.h"
#include "ui/base/selection.h"
#include "ui/popup/modal_layout.h"

namespace {

const std::string bom = "\xEF\xBB\xBF";

// The lines of a file the launcher wrote: a byte order mark, then LF-ended lines.
std::vector<std::wstring> reportLines(const std::wstring& path) {
  std::string bytes = readBytes(path);
  if (bytes.compare(0, 3, bom) != 0) return {L"<no byte order mark>"};
  std::vector<std::wstring> lines = splitLines(utf8ToWide(bytes.substr(3)));
  if (lines.empty() || !lines.back().empty()) return {L"<last line without LF>"};
  lines.pop_back();
  return lines;
}

// A picture decoded from a copy of the file's bytes: GDI+ keeps a file it decodes open for the picture's life,
// which would stop the next capture from writing it.
std::unique_ptr<Gdiplus::Bitmap> loadPicture(const std::wstring& path) {
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) return nullptr;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes->size());
  memcpy(GlobalLock(memory), bytes->data(), bytes->size());
  GlobalUnlock(memory);
  IStream* stream = nullptr;
  CreateStreamOnHGlobal(memory, TRUE, &stream);
  std::unique_ptr<Gdiplus::Bitmap> decoded(Gdiplus::Bitmap::FromStream(stream));
  std::unique_ptr<Gdiplus::Bitmap> copy;
  if (decoded && decoded->GetLastStatus() == Gdiplus::Ok) {
    copy.reset(new Gdiplus::Bitmap(int(decoded->GetWidth()), int(decoded->GetHeight()), PixelFormat32bppARGB));
    Gdiplus::Graphics graphics(copy.get());
    graphics.DrawImage(decoded.get(), 0, 0, int(decoded->GetWidth()), int(decoded->GetHeight()));
  }
  decoded.reset();
  stream->Release();
  return copy;
}

struct Capture {
  long exitCode = -1;
  std::unique_ptr<Gdiplus::Bitmap> picture;
  std::vector<std::wstring> metadata, dump;

  uint32_t pixel(int x, int y) const {
    if (!picture) return 0;  // a capture that saved nothing reads as black instead of crashing the test
    Gdiplus::Color color;
    picture->GetPixel(x, y, &color);
    return color.GetValue() | 0xFF000000u;
  }
  // A line of the dump; a capture that ended early (killed at its time limit, say) wrote fewer lines or none.
  std::wstring dumpLine(size_t i) const {
    return i < dump.size() ? dump[i] : L"<no dump line " + std::to_wstring(i) + L">";
  }
  // The value after "key=" in the dump.
  std::wstring dumped(const std::wstring& key) const {
    for (const std::wstring& line : dump) {
      size_t at = line.find(key + L"=");
      if (at != std::wstring::npos && (at == 0 || line[at - 1] == L' ')) {
        size_t start = at + key.size() + 1;
        return line.substr(start, line.find(L' ', start) - start);
      }
    }
    return L"<none>";
  }
};

Capture capture(const std::wstring& arguments) {
  std::wstring png = tempFolder() + L"zgl_capture.png", dump = tempFolder() + L"zgl_capture_dump.txt";
  for (const std::wstring& file : {png, png + L".txt", dump}) DeleteFileW(file.c_str());
  Capture result;
  result.exitCode =
      runProgram(launcherPath(), L"--capture \"" + png + L"\" --dbg \"" + dump + L"\" " + arguments, 60000);
  result.picture = loadPicture(png);
  result.metadata = reportLines(png + L".txt");
  result.dump = reportLines(dump);
  return result;
}

int channelDistance(uint32_t a, uint32_t b) {
  int most = 0;
  for (int shift : {16, 8, 0}) most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
  return most;
}

bool greenish(uint32_t color) {
  return int((color >> 8) & 0xFF) > int((color >> 16) & 0xFF) + 40;
}

}  // namespace

TEST_CASE("a capture neither takes nor keeps the window's stored place") {
  clearDataFolder();
  std::string settings = "\xEF\xBB\xBFlang en\nwindow maximised 10 20 700 640\n";
  writeBytes(dataFile(L"settings.txt"), settings);
  Capture shot = capture(L"");
  REQUIRE(shot.metadata.size() == 4);
  CHECK(shot.metadata[0].rfind(L"size=" + std::to_wstring(scaled(900)) + L"," + std::to_wstring(scaled(600)) + L" ",
                               0) == 0);
  CHECK(shot.metadata[1] == L"rgn_type=3 corner_tl=0 corner_tr=0 center=1");  // round: not maximised
  CHECK(readBytes(dataFile(L"settings.txt")) == settings);
  clearDataFolder();
}

TEST_CASE("a capture at the screen's density: the Launch page of an empty library, and its metadata") {
  clearDataFolder();
  Capture shot = capture(L"");
  int width = scaled(900), height = scaled(600);
  CHECK(shot.exitCode == 0);
  REQUIRE(shot.picture);
  CHECK(int(shot.picture->GetWidth()) == width);
  CHECK(int(shot.picture->GetHeight()) == height);
  REQUIRE(shot.metadata.size() == 4);
  CHECK(shot.metadata[0] == L"size=" + std::to_wstring(width) + L"," + std::to_wstring(height) +
                                L" dpi=" + std::to_wstring(expectedDpi()) + L" saved=1");
  CHECK(shot.metadata[1] == L"rgn_type=3 corner_tl=0 corner_tr=0 center=1");
  CHECK(shot.metadata[2].rfind(L"font_comic=Comic Neue font_zh=", 0) == 0);
  CHECK(shot.metadata[3] == L"sticker=1 emptyicon=1");

  CHECK(shot.pixel(scaled(10), scaled(10)) == 0xFF298C4A);              // title bar, default theme
  CHECK(shot.pixel(scaled(10), scaled(45)) == 0xFF1F6D39);              // its bottom edge
  CHECK(shot.pixel(scaled(10), height - scaled(10)) == 0xFF298C4A);     // tab strip
  CHECK(shot.pixel(scaled(10), scaled(300)) == 0xFFD9D9D9);             // the left column
  CHECK(shot.pixel(scaled(335), scaled(300)) == 0xFFC7C7C7);            // its divider
  CHECK(shot.pixel(scaled(600), scaled(100)) == 0xFFFFFFFF);            // the empty process panel
  CHECK(shot.pixel(scaled(60), scaled(401)) == 0xFFF3BF37);             // Launch Game
  CHECK(shot.pixel(scaled(60), scaled(455)) == 0xFF3A80D6);             // Manage Game
  // The empty-library picture, 122 pixels square around the 104-pixel picture box.
  int inked = 0;
  for (int y = scaled(93); y < scaled(215); y += 4)
    for (int x = scaled(107); x < scaled(229); x += 4) inked += shot.pixel(x, y) != 0xFFD9D9D9;
  CHECK(inked > 50);
  CHECK(shot.dumped(L"page") == L"0");
  CHECK(shot.dumped(L"saved") == L"1");
  // Nothing was stored.
  CHECK(dataFolderListing().empty());
}

// The ink of a label in a box of one fill: each pixel counts by how far it goes from the fill toward the label's
// colour, on the channel where the two differ most.
float labelInk(const Capture& shot, const Box& box, uint32_t fill, uint32_t label) {
  int shift = 0;
  for (int s : {16, 8}) shift = channelDistance(fill >> s & 0xFF, label >> s & 0xFF) >
                                         channelDistance(fill >> shift & 0xFF, label >> shift & 0xFF)
                                     ? s
                                     : shift;
  float from = float(fill >> shift & 0xFF), to = float(label >> shift & 0xFF), ink = 0;
  for (int y = int(box.y); y < int(box.bottom()); ++y)
    for (int x = int(box.x); x < int(box.right()); ++x)
      ink += std::clamp((float(shot.pixel(x, y) >> shift & 0xFF) - from) / (to - from), 0.0f, 1.0f);
  return ink;
}

TEST_CASE("a bold label in dark text is as bold as one in white: Launch Game beside Manage Game") {
  clearDataFolder();
  Capture shot = capture(L"--lang 1");
  REQUIRE(shot.picture);
  // Inside the two buttons, clear of their rounded edges; the labels have as many letters and share "Game".
  Box launch(float(scaled(50)), float(scaled(386)), float(scaled(236)), float(scaled(28)));
  Box manage(launch.x, float(scaled(440)), launch.w, launch.h);
  REQUIRE(shot.pixel(int(launch.x), int(launch.y)) == 0xFFF3BF37);
  REQUIRE(shot.pixel(int(manage.x), int(manage.y)) == 0xFF3A80D6);
  float dark = labelInk(shot, launch, 0xFFF3BF37, 0xFF30363C), white = labelInk(shot, manage, 0xFF3A80D6, 0xFFFFFFFF);
  CAPTURE(dark);
  CAPTURE(white);
  CHECK(white > 100);
  CHECK(dark >= 0.85f * white);
  CHECK(dark <= 1.15f * white);
  clearDataFolder();
}

TEST_CASE("presets of the capture, read back from the dump") {
  struct Case {
    std::wstring arguments, key, value;
  } cases[] = {
      {L"--page 1", L"page", L"1"},
      {L"--page 2", L"page", L"2"},
      {L"--page 5", L"page", L"0"},
      {L"--page -1", L"page", L"0"},
      {L"--page x", L"page", L"0"},
      {L"--demo 1", L"defaultGame", L"C:\\Windows\\System32\\mspaint.exe"},
      {L"--demo 1 --defidx 0", L"defaultGame", L"C:\\Windows\\System32\\notepad.exe"},
      {L"--demo 1 --defidx 10", L"defaultGame", L"C:\\Windows\\System32\\mspaint.exe"},
      {L"--defidx 0", L"defaultGame", L""},
      {L"", L"hitTabAtClick", L"-1"},
      {L"", L"hitSettings", L"-1"},
  };
  for (const Case& c : cases) {
    CAPTURE(c.arguments);
    Capture shot = capture(c.arguments);
    CHECK(shot.exitCode == 0);
    CHECK(shot.dumped(c.key) == c.value);
    CHECK(shot.dumped(L"saved") == L"1");
  }
}

TEST_CASE("the capture's pictures of its presets") {
  SUBCASE("--fakeproc 3 lists three rows") {
    Capture shot = capture(L"--fakeproc 3");
    REQUIRE(shot.picture);
    for (int k = 0; k < 4; ++k) {
      CAPTURE(k);
      uint32_t face = shot.pixel(400, 64 + 108 * k + 8);
      CHECK(face == (k < 3 ? 0xFFF6F9FC : 0xFFFFFFFF));
    }
    CHECK(shot.pixel(876, 100) == 0xFFF6F9FC);  // three rows need no scroll bar: the cards are full width
    Capture many = capture(L"--fakeproc 6");
    CHECK(many.pixel(876, 100) == 0xFFBEC7D3);  // six do: the thumb at the top of its track
    CHECK(many.pixel(866, 100) == 0xFFFFFFFF);
  }
  SUBCASE("--lang 1 shows the English labels, --lang 0 the Chinese ones") {
    Capture english = capture(L"--lang 1"), chinese = capture(L"--lang 0");
    CHECK(english.dumpLine(2) != chinese.dumpLine(2));  // the tab items are as wide as their labels
    int differing = 0;
    for (int x = 40; x < 300; x += 2) differing += english.pixel(x, 401) != chinese.pixel(x, 401);
    CHECK(differing > 10);
  }
  SUBCASE("--toast shows the banner above the tab strip, in the theme colour") {
    Capture plain = capture(L""), toast = capture(L"--toast");
    CHECK(plain.pixel(120, 505) == 0xFFD9D9D9);
    CHECK(greenish(toast.pixel(120, 505)));
  }
  SUBCASE("--phase freezes a page transition: invisible at its start, at rest at its end") {
    Capture start = capture(L"--toast --phase 0"), end = capture(L"--toast --phase 1000");
    // The live page under the transition has no toast; the rising copy has it, fading in from nothing.
    CHECK(channelDistance(start.pixel(120, 505), 0xFFD9D9D9) < 48);
    CHECK(greenish(end.pixel(120, 505)));
    CHECK(end.pixel(10, 10) == 0xFF298C4A);
  }
  SUBCASE("the theme colour of settings.txt colours the title bar and the tab strip") {
    clearDataFolder();
    std::string settings = bom + "theme 200 60 60\nlang zh\nfont \n";
    writeBytes(dataFile(settingsFileName), settings);
    Capture shot = capture(L"");
    CHECK(shot.pixel(10, 10) == 0xFFC83C3C);
    CHECK(shot.pixel(10, 590) == 0xFFC83C3C);
    CHECK(shot.pixel(10, 556) == 0xFF9C2E2E);  // the strip's top edge, 22 % darker
    CHECK(readBytes(dataFile(settingsFileName)) == settings);
    clearDataFolder();
  }
  SUBCASE("on the orange theme the title and the tab labels are dark, the inactive ones too") {
    clearDataFolder();
    const uint32_t orange = 0xFFE68C28;
    writeBytes(dataFile(settingsFileName), bom + "theme 230 140 40\nlang en\nfont \n");
    Capture shot = capture(L"");
    REQUIRE(shot.picture);
    float launch[4] = {}, manage[4] = {};
    for (const std::wstring& line : shot.dump)
      swscanf(line.c_str(), L"tabRects: %f,%f %fx%f | %f,%f %fx%f", &launch[0], &launch[1], &launch[2], &launch[3],
              &manage[0], &manage[1], &manage[2], &manage[3]);
    REQUIRE(launch[2] > 0);
    struct Band {
      std::string what;
      int left, top, right, bottom;
    } bands[] = {
        {"title", scaled(10), scaled(2), scaled(400), scaled(44)},
        {"active tab", int(launch[0]), int(launch[1]) + 2, int(launch[0] + launch[2]), int(launch[1] + launch[3])},
        {"inactive tab", int(manage[0]), int(manage[1]) + 2, int(manage[0] + manage[2]), int(manage[1] + manage[3])},
    };
    for (const Band& band : bands) {
      CAPTURE(band.what);
      // White or pale labels would leave pixels lighter than the theme; dark ones leave the theme and darker.
      float lightest = 0, darkest = 1;
      for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x) {
          float luminance = relativeLuminance(shot.pixel(x, y));
          lightest = std::max(lightest, luminance);
          darkest = std::min(darkest, luminance);
        }
      CHECK(lightest <= relativeLuminance(orange) + 0.01f);
      CHECK((relativeLuminance(orange) + 0.05f) / (darkest + 0.05f) >= 3.0f);
    }
    clearDataFolder();
  }
}

TEST_CASE("clicks of the capture reach the window") {
  std::wstring tabs = capture(L"").dumpLine(2);  // "tabRects: x,y wxh | x,y wxh"
  size_t second = tabs.find(L"| ") + 2;
  int x = std::stoi(tabs.substr(second)) + 10, y = 578;
  Capture shot = capture(L"--cx " + std::to_wstring(x) + L" --cy " + std::to_wstring(y));
  CHECK(shot.dumped(L"hitTabAtClick") == L"1");
  CHECK(shot.dumped(L"page") == L"1");
  // A press on the title bar would drag the window; a capture run must not hang there.
  Capture title = capture(L"--cx 100 --cy 20");
  CHECK(title.exitCode == 0);
  CHECK(title.dumped(L"page") == L"0");
  CHECK(title.dumped(L"saved") == L"1");
}

TEST_CASE("a capture never blocks, nor claims a picture it could not take") {
  // The editor's Browse and picture box would open the file dialog, which waits for a user.
  for (const wchar_t* click : {L"--demo 1 --detail 0 --cx 838 --cy 272", L"--demo 1 --detail 0 --cx 832 --cy 104"}) {
    CAPTURE(click);
    Capture shot = capture(click);
    CHECK(shot.exitCode == 0);
    CHECK(shot.picture);
    CHECK(shot.dumped(L"saved") == L"1");
  }
  // Minimised, the window has no client area to picture.
  Capture minimised = capture(L"--cx 831 --cy 23");
  CHECK(minimised.exitCode == 0);
  CHECK_FALSE(minimised.picture);
  CHECK(minimised.dumped(L"saved") == L"0");
  // Far more invented rows than a panel shows are taken as the most there may be.
  DWORD start = GetTickCount();
  Capture many = capture(L"--fakeproc 2000000000");
  CHECK(GetTickCount() - start < 10000);
  CHECK(many.exitCode == 0);
  CHECK(many.dumped(L"saved") == L"1");
}

TEST_CASE("entering the Manage page marks the cards of games whose file is gone") {
  std::wstring tabs = capture(L"--demo 1").dumpLine(2);
  size_t second = tabs.find(L"| ") + 2;
  int x = std::stoi(tabs.substr(second)) + 10, y = 578;
  Capture shot = capture(L"--demo 1 --cx " + std::to_wstring(x) + L" --cy " + std::to_wstring(y));
  CHECK(shot.dumped(L"page") == L"1");
  int missing = 0;
  for (const DemoGame& demo : demoGames) missing += !isExistingFile(demo.path);
  CHECK(shot.dumped(L"missingGames") == std::to_wstring(missing));
  // The second game's path does not exist: its card says so in red where the path would be.
  int red = 0;
  for (int py = 226; py < 246; ++py)
    for (int px = 90; px < 400; ++px) {
      uint32_t color = shot.pixel(px, py);
      int r = int((color >> 16) & 0xFF), g = int((color >> 8) & 0xFF), b = int(color & 0xFF);
      red += r > g + 60 && r > b + 60;
    }
  CHECK(red > 20);
}

namespace {

// Pixels of the box (client pixels of the picture) that are near the colour.
int pixelsNear(const Capture& shot, int x, int y, int w, int h, uint32_t color, int tolerance = 40) {
  int found = 0;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) found += channelDistance(shot.pixel(px, py), color) <= tolerance;
  return found;
}

struct PopupShot {
  const wchar_t* arguments;
  int kind;
  PopupSize size;
};

constexpr PopupSize wizardPathStep{wizardWidth, wizardStepHeights[0]}, wizardPictureStep{wizardWidth, wizardStepHeights[2]};

}  // namespace

TEST_CASE("the capture's popups, composited with rounded corners over the dimmed window") {
  const PopupShot shots[] = {
      {L"--modal 0", 0, wizardPathStep},       {L"--modal 1", 0, wizardPathStep},
      {L"--modal 2", 0, wizardPictureStep},    {L"--modal 3", 0, wizardPathStep},
      {L"--modal 4", 3, clearDataConfirmSize}, {L"--modal 5", 1, deleteConfirmSize},
      {L"--crash 1", 2, crashNoticeSize},      {L"--crash 2 --lang 1", 2, crashNoticeSize},
      {L"--crash 1 --lang 1", 2, crashNoticeSize},
  };
  for (const PopupShot& c : shots) {
    CAPTURE(c.arguments);
    Capture shot = capture(c.arguments);
    REQUIRE(shot.picture);
    CHECK(shot.dumped(L"modal") == L"1");
    CHECK(shot.dumped(L"modalKind") == std::to_wstring(c.kind));
    int left = (scaled(900) - scaled(c.size.width)) / 2, top = (scaled(600) - scaled(c.size.height)) / 2;
    CHECK(shot.pixel(scaled(10), scaled(10)) == 0xFF144625);                   // the title bar, dimmed
    CHECK(channelDistance(shot.pixel(left, top), 0xFFFFFFFF) > 100);           // a cut corner shows the window
    CHECK(shot.pixel(left + scaled(c.size.width) / 2, top) == 0xFFD6DDE5);     // the one-pixel frame
    CHECK(shot.pixel(left + scaled(c.size.width) / 2, top + scaled(8)) == 0xFFFFFFFF);
  }
}

TEST_CASE("what the capture's popups show") {
  int left = (scaled(900) - scaled(wizardWidth)) / 2;
  SUBCASE("the name step's text field shows the text put into it") {
    Capture shot = capture(L"--modal 1");
    int top = (scaled(600) - scaled(wizardStepHeights[1])) / 2;
    CHECK(pixelsNear(shot, left + scaled(44), top + scaled(108), scaled(200), scaled(28), 0xFF2B3138, 60) > 20);
  }
  SUBCASE("the name step's blank field shows, greyed, the name it stands for, in each language") {
    for (const wchar_t* language : {L" --lang 0", L" --lang 1"}) {
      CAPTURE(utf8(language));
      Capture blank = capture(std::wstring(L"--modal 6") + language);
      int top = (scaled(600) - scaled(wizardStepHeights[1])) / 2;
      int x = left + scaled(44), y = top + scaled(108), w = scaled(200), h = scaled(28);
      CHECK(pixelsNear(blank, x, y, w, h, 0xFFA0A0A0, 40) > 20);
      CHECK(pixelsNear(blank, x, y, w, h, 0xFF2B3138, 60) == 0);  // no typed text
    }
  }
  SUBCASE("the delete confirmation's line: the ticked game's name, under the question") {
    Capture none = capture(L"--demo 1 --modal 5"), one = capture(L"--demo 1 --sel --selcheck 0 --modal 5");
    int confirmLeft = (scaled(900) - scaled(deleteConfirmSize.width)) / 2;
    int top = (scaled(600) - scaled(deleteConfirmSize.height)) / 2;
    int x = confirmLeft + scaled(32), y = top + scaled(92), w = scaled(396), h = scaled(22);
    CHECK(one.dumped(L"delTargets") == L"1");
    CHECK(pixelsNear(one, x, y, w, h, 0xFF5B6572, 60) > 20);
    CHECK(pixelsNear(none, x, y, w, h, 0xFF5B6572, 60) == 0);
  }
  SUBCASE("the path step's error: the red frame and line, and the grey Fine button") {
    Capture shot = capture(L"--modal 3");
    int top = (scaled(600) - scaled(wizardStepHeights[0])) / 2;
    CHECK(shot.pixel(left + scaled(200), top + scaled(100)) == 0xFFE0453C);
    CHECK(pixelsNear(shot, left + scaled(32), top + scaled(150), scaled(300), scaled(22), 0xFFE0453C, 60) > 10);
    CHECK(pixelsNear(shot, scaled(wizardWidth) - scaled(132) + left, top + scaled(190), scaled(100), scaled(36), 0xFF3A80D6,
                     20) == 0);
  }
  SUBCASE("the picture step with the pointer over the picture: veil and blue caption") {
    Capture plain = capture(L"--modal 2"), hot = capture(L"--modal 2 --iconhot 1");
    int top = (scaled(600) - scaled(wizardStepHeights[2])) / 2;
    int pictureX = left + (scaled(wizardWidth) - scaled(96)) / 2, pictureY = top + scaled(72);
    CHECK(pixelsNear(hot, pictureX, pictureY, scaled(96), scaled(96), 0xFF12161C, 60) >
          pixelsNear(plain, pictureX, pictureY, scaled(96), scaled(96), 0xFF12161C, 60) + 100);
    int captionY = top + scaled(178);
    CHECK(pixelsNear(hot, left + scaled(32), captionY, scaled(456), scaled(22), 0xFF3A80D6, 50) > 10);
    CHECK(pixelsNear(plain, left + scaled(32), captionY, scaled(456), scaled(22), 0xFF3A80D6, 50) == 0);
  }
  SUBCASE("the crash notice: its title and the reason in red, in each language") {
    Capture chinese = capture(L"--crash 1 --lang 0"), english = capture(L"--crash 1 --lang 1");
    int noticeLeft = (scaled(900) - scaled(crashNoticeSize.width)) / 2;
    int top = (scaled(600) - scaled(crashNoticeSize.height)) / 2;
    for (const Capture* shot : {&chinese, &english}) {
      CHECK(pixelsNear(*shot, noticeLeft + scaled(32), top + scaled(88), scaled(396), scaled(60), 0xFFE0453C) > 30);
      CHECK(pixelsNear(*shot, noticeLeft + scaled(32), top + scaled(20), scaled(396), scaled(36), 0xFF2B3138) > 30);
    }
    CHECK(pixelsNear(chinese, noticeLeft + scaled(32), top + scaled(88), scaled(396), scaled(60), 0xFFE0453C) !=
          pixelsNear(english, noticeLeft + scaled(32), top + scaled(88), scaled(396), scaled(60), 0xFFE0453C));
  }
}

TEST_CASE("F1 and the \"?\" button list the keys of the page shown, in each language, at the screen's density") {
  clearDataFolder();
  // The "?" button, left of minimise in the title bar.
  std::wstring helpClick = L"--cx " + std::to_wstring(scaled(900) - 3 * scaled(46) + scaled(23)) + L" --cy " +
                           std::to_wstring(scaled(23));
  struct Case {
    std::wstring arguments;
    const wchar_t* list;  // the dump's keysList: the KeysPage, -1 for no keys popup
  } cases[] = {
      {L"", L"-1"},
      {L"--f1", L"0"},
      {helpClick, L"0"},
      {L"--f1 --page 1", L"1"},
      {L"--f1 --demo 1 --detail 0", L"2"},
      {helpClick + L" --demo 1 --detail 0", L"2"},
      {L"--f1 --page 2", L"3"},
      {L"--f1 --page 2 --about 1", L"4"},
  };
  for (const Case& c : cases) {
    CAPTURE(utf8(c.arguments));
    Capture shot = capture(c.arguments);
    CHECK(shot.dumped(L"keysList") == c.list);
    CHECK(shot.dumped(L"modal") == (c.arguments.empty() ? L"0" : L"1"));
  }

  SUBCASE("the popup: its title, its list with a scroll bar, its close button, in each language") {
    // The Launch page's list is taller than the window allows: the popup takes the whole room, 24 pixels from each
    // edge of a 600-pixel window, at its widest.
    int width = scaled(640), height = scaled(552);
    int left = (scaled(900) - width) / 2, top = (scaled(600) - height) / 2;
    Capture chinese = capture(L"--f1 --lang 0"), english = capture(L"--f1 --lang 1");
    auto titleInk = [&](const Capture& shot) {
      return pixelsNear(shot, left + scaled(32), top + scaled(20), width - scaled(64), scaled(36), 0xFF2B3138, 60);
    };
    auto listInk = [&](const Capture& shot) {
      return pixelsNear(shot, left + scaled(32), top + scaled(64), width - scaled(64), height - scaled(144),
                        0xFF5B6572, 60);
    };
    for (const Capture* shot : {&chinese, &english}) {
      REQUIRE(shot->picture);
      CHECK(shot->pixel(left + width / 2, top) == 0xFFD6DDE5);  // the one-pixel frame
      CHECK(titleInk(*shot) > scaled(100));
      CHECK(listInk(*shot) > scaled(1000));
      // The thumb at the top of its track, at the list's right.
      CHECK(shot->pixel(left + width - scaled(32) - scaled(3), top + scaled(64) + scaled(10)) == 0xFFBEC7D3);
      // The close button's blue outline, centred under the list.
      CHECK(pixelsNear(*shot, left + (width - scaled(112)) / 2, top + height - scaled(66), scaled(112), scaled(36),
                       0xFF3A80D6, 30) > scaled(100));
    }
    CHECK(listInk(chinese) != listInk(english));
  }
  SUBCASE("the title bar's \"?\": a ring with the mark in it, in the title's colour") {
    Capture shot = capture(L"");
    int x = scaled(900) - 3 * scaled(46), side = scaled(46);
    CHECK(pixelsNear(shot, x, 0, side, side, 0xFFFFFFFF, 30) > scaled(40));
    CHECK(pixelsNear(shot, x - side, 0, side, side, 0xFFFFFFFF, 30) == 0);  // the title's end, left of it, is bare
  }
  CHECK(dataFolderListing().empty());
}

TEST_CASE("the Manage page's presets: cards, selection mode, scrolled, empty") {
  clearDataFolder();
  uint32_t theme = 0xFF298C4A, face = 0xFFF6F9FC, white = 0xFFFFFFFF;
  Capture cards = capture(L"--page 1 --demo 1");
  CHECK(cards.dumped(L"selMode") == L"0");
  CHECK(cards.pixel(850, 122) == face);
  // The second game's path is too long for its line: it is drawn to its very end.
  int tail = 0;
  for (int y = 226; y < 246; ++y)
    for (int x = 760; x < 846; ++x) tail += cards.pixel(x, y) != face;
  CHECK(tail > 20);

  Capture selected = capture(L"--demo 1 --sel --selcheck 1");
  CHECK(selected.dumped(L"selMode") == L"1");
  CHECK(selected.dumped(L"selCount") == L"1");
  CHECK(selected.pixel(25, 122) == white);  // the list moved right, the check boxes took its place
  CHECK(selected.pixel(70, 122) == face);
  CHECK(selected.pixel(35, 144) == white);  // the first game's box, empty in its grey border
  CHECK(selected.pixel(29, 150) == 0xFFC7D0DA);
  CHECK(selected.pixel(35, 218) == theme);  // the second game's, ticked
  CHECK(selected.pixel(290, 566) == white);  // Deselect All, enabled

  Capture scrolled = capture(L"--demo 1 --sel --scroll 200");
  CHECK(scrolled.dumped(L"selCount") == L"0");
  CHECK(scrolled.pixel(876, 200) == 0xFFE8EDF3);  // the track above the thumb
  CHECK(scrolled.pixel(876, 300) == 0xFFBEC7D3);
  CHECK(scrolled.pixel(400, 120) == face);  // the third card, cut by the top of the list
  CHECK(scrolled.pixel(400, 110) == white);

  Capture emptyPage = capture(L"--page 1"), emptySelection = capture(L"--sel");
  for (const Capture* empty : {&emptyPage, &emptySelection}) {
    CHECK(empty->pixel(400, 125) == white);
    int ink = 0;
    for (int y = 300; y < 360; ++y)
      for (int x = 350; x < 550; ++x) ink += empty->pixel(x, y) != white;
    CHECK(ink > 50);  // the empty-list text, in the middle of the list
  }
  CHECK(emptySelection.dumped(L"selMode") == L"1");
  CHECK(emptySelection.pixel(290, 566) != white);  // Select All, disabled without games
  CHECK(dataFolderListing().empty());
}

namespace {

// The client point at the middle of the logical rectangle, as "--cx X --cy Y" (or "--cx2", "--cy2").
std::wstring clickAt(int x, int y, int w, int h, const wchar_t* suffix = L"") {
  return std::wstring(L" --cx") + suffix + L" " + std::to_wstring(scaled(x) + scaled(w) / 2) + L" --cy" + suffix +
         L" " + std::to_wstring(scaled(y) + scaled(h) / 2);
}

// The Settings page's elements, at a content top of 46.
std::wstring clickSwatch(int i) {
  return clickAt(32 + i * 50, 144, 36, 36);
}
const std::wstring clickChinese = clickAt(32, 238, 92, 34), clickEnglish = clickAt(134, 238, 104, 34);
const std::wstring clickFontBox = clickAt(32, 326, 320, 36), clickClearData = clickAt(32, 426, 120, 36);
// Beside the language buttons, after the 92 pixels of the keep choice in Chinese (--lang 0).
const std::wstring clickMinimiseWindow = clickAt(372, 238, 60, 34);
std::wstring clickFontRow(int row) {
  return clickAt(32, 366 + 28 * row, 320, 28, L"2");
}

int installedFamilyCount() {
  enumerateSystemFonts();
  return int(app.fonts.size());
}

}  // namespace

TEST_CASE("the Settings page's presses through the capture's clicks") {
  clearDataFolder();
  std::wstring plainTabs = capture(L"--page 2 --lang 0").dumpLine(2);
  struct Case {
    std::wstring arguments, key, value;
  } cases[] = {
      {L"--page 2" + clickSwatch(3), L"hitSettings", L"103"},
      {L"--page 2" + clickEnglish, L"hitSettings", L"201"},
      {L"--page 2" + clickFontBox, L"fontDrop", L"1"},
      {L"--page 2" + clickFontBox, L"fonts", std::to_wstring(installedFamilyCount())},
      {L"--page 2" + clickFontBox + L" --cx2 600 --cy2 300", L"fontDrop", L"0"},
      {L"--page 2" + clickClearData, L"hitSettings", L"500"},
      {L"--page 2" + clickClearData, L"modalKind", L"3"},
      {L"--page 2", L"whileGame", L"0"},
      {L"--page 2 --lang 0" + clickMinimiseWindow, L"hitSettings", L"211"},
      {L"--page 2 --lang 0" + clickMinimiseWindow, L"whileGame", L"1"},
  };
  for (const Case& c : cases) {
    CAPTURE(c.arguments);
    CHECK(capture(c.arguments).dumped(c.key) == c.value);
  }

  SUBCASE("a swatch recolours the window; in capture mode nothing is stored") {
    Capture shot = capture(L"--page 2" + clickSwatch(3));
    CHECK(shot.pixel(10, 10) == 0xFFC83C3C);
    CHECK(shot.pixel(10, 590) == 0xFFC83C3C);
    CHECK(dataFolderListing().empty());
  }
  SUBCASE("the swatch already chosen changes nothing visible") {
    Capture plain = capture(L"--page 2"), again = capture(L"--page 2" + clickSwatch(0));
    int differing = 0;
    for (int y = 0; y < 600; y += 2)
      for (int x = 0; x < 900; x += 2) differing += plain.pixel(x, y) != again.pixel(x, y);
    CHECK(differing == 0);
  }
  SUBCASE("the language buttons switch every text") {
    std::wstring englishTabs = capture(L"--page 2 --lang 1").dumpLine(2);
    REQUIRE(englishTabs != plainTabs);
    CHECK(capture(L"--page 2 --lang 0" + clickEnglish).dumpLine(2) == englishTabs);
    CHECK(capture(L"--page 2 --lang 1" + clickChinese).dumpLine(2) == plainTabs);
  }
  SUBCASE("a row chooses its family, and row 0 the built-in face again") {
    // A family Wine's GDI+ finds only by walking its list.
    std::wstring family = familyFoundOnlyByWalking();
    int row = fontListRow(family);
    REQUIRE(row >= 1);
    REQUIRE(row < 6);
    Capture chosen = capture(L"--page 2 --lang 0" + clickFontBox + clickFontRow(row));
    CHECK(chosen.dumped(L"fontDrop") == L"0");
    CHECK(chosen.dumpLine(2) != plainTabs);  // the tab labels are measured in the new face

    // Start-up applies a stored family; row 0 goes back to the built-in face, and nothing is stored.
    std::string stored = bom + "theme 41 140 74\nlang zh\nfont " + utf8(family) + "\n";
    writeBytes(dataFile(settingsFileName), stored);
    CHECK(capture(L"--page 2").dumpLine(2) == chosen.dumpLine(2));
    CHECK(capture(L"--page 2" + clickFontBox + clickFontRow(0)).dumpLine(2) == plainTabs);
    CHECK(readBytes(dataFile(settingsFileName)) == stored);
    clearDataFolder();
  }
}

TEST_CASE("the Settings and credits pages as captured at the screen's density") {
  clearDataFolder();
  uint32_t green = 0xFF298C4A, white = 0xFFFFFFFF;
  int swatchTop = scaled(144), swatchSize = scaled(36);
  auto swatchX = [](int i) { return scaled(32 + i * 50); };
  // White inside a swatch, away from its rounded corners: the check mark.
  auto checkInk = [&](const Capture& shot, int i) {
    return pixelsNear(shot, swatchX(i) + scaled(6), swatchTop + scaled(6), scaled(24), scaled(24), white, 30);
  };

  SUBCASE("the chosen swatch has its ring and check mark, the others neither") {
    Capture shot = capture(L"--page 2");
    int middle = swatchTop + swatchSize / 2;
    CHECK(shot.pixel(swatchX(0) - scaled(2), middle) == green);  // the ring around the first swatch
    CHECK(checkInk(shot, 0) > scaled(10));
    CHECK(shot.pixel(swatchX(1) - scaled(2), middle) == white);
    CHECK(checkInk(shot, 1) == 0);
  }
  SUBCASE("a theme that is no preset shows no ring and no check mark") {
    writeBytes(dataFile(settingsFileName), bom + "theme 200 60 61\nlang zh\nfont \n");
    Capture shot = capture(L"--page 2");
    CHECK(shot.pixel(scaled(10), scaled(10)) == 0xFFC83C3D);
    for (int i = 0; i < 8; ++i) {
      CAPTURE(i);
      CHECK(shot.pixel(swatchX(i) - scaled(2), swatchTop + swatchSize / 2) == white);
      CHECK(checkInk(shot, i) == 0);
    }
    clearDataFolder();
  }
  SUBCASE("the open font list: more than six rows, the current one filled, and the scroll indicator") {
    int rows = installedFamilyCount() + 1;
    REQUIRE(rows > 6);
    Capture shot = capture(L"--page 2" + clickFontBox);
    int listX = scaled(32), listY = scaled(46) + scaled(320), listWidth = scaled(320);
    CHECK(shot.pixel(listX + scaled(200), listY + scaled(14)) == 0xFFD8EADE);  // row 0, the built-in face
    CHECK(shot.pixel(listX + scaled(200), listY + scaled(28) + scaled(14)) == white);
    int track = 6 * scaled(28) - scaled(12), thumb = track * 6 / rows;
    int barX = listX + listWidth - scaled(7) + 1, barTop = listY + scaled(6);
    CHECK(shot.pixel(barX, barTop + thumb / 2) == 0xFFBEC7D3);
    CHECK(shot.pixel(barX, barTop + track - scaled(3)) == 0xFFECF0F5);
    // The list covers the clear-data button.
    CHECK(pixelsNear(shot, scaled(32), scaled(426), scaled(120), scaled(36), 0xFFC93A3F, 10) == 0);
  }
  SUBCASE("the credits in both languages: the first name stays, the second is translated") {
    Capture chinese = capture(L"--page 2 --about 1 --lang 0"), english = capture(L"--page 2 --about 1 --lang 1");
    auto nameBoxDiffers = [&](int entry) {
      int top = scaled(46 + 76 + 124 * entry + 18), differing = 0;
      for (int y = top; y < top + scaled(26); ++y)
        for (int x = scaled(132); x < scaled(400); ++x) differing += chinese.pixel(x, y) != english.pixel(x, y);
      return differing;
    };
    CHECK(nameBoxDiffers(0) == 0);
    CHECK(nameBoxDiffers(1) > 20);
    for (const Capture* shot : {&chinese, &english})
      for (int entry = 0; entry < 2; ++entry) {
        int top = scaled(46 + 76 + 124 * entry);
        CHECK(shot->pixel(scaled(740), top + scaled(77)) == green);  // the Website button
        // The portrait, not the grey placeholder.
        CHECK(pixelsNear(*shot, scaled(50), top + scaled(20), scaled(64), scaled(64), 0xFFF4F7FA, 2) <
              scaled(64) * scaled(64) / 2);
        CHECK(shot->pixel(scaled(32), top + scaled(52)) != white);  // the card's outline
      }
  }
  SUBCASE("the Launch tab closes the credits") {
    std::wstring tabs = capture(L"--page 2 --about 1").dumpLine(2);
    float x = 0, y = 0, w = 0, h = 0;
    REQUIRE(swscanf(tabs.c_str(), L"tabRects: %f,%f %fx%f", &x, &y, &w, &h) == 4);
    Capture shot = capture(L"--page 2 --about 1 --cx " + std::to_wstring(int(x + w / 2)) + L" --cy " +
                           std::to_wstring(int(y + h / 2)));
    CHECK(shot.dumped(L"page") == L"0");
    CHECK(shot.pixel(scaled(10), scaled(300)) == 0xFFD9D9D9);  // the Launch page's left column
  }
  CHECK(dataFolderListing().empty());
}

namespace {

// The longest stretch of one row of the picture in exactly the colour: a one-pixel outline drawn across pixel
// edges has none, its colour spread over two rows at half strength.
int longestRunOf(const Capture& shot, uint32_t color) {
  int longest = 0;
  int width = int(shot.picture->GetWidth()), height = int(shot.picture->GetHeight());
  for (int y = 0; y < height; ++y)
    for (int x = 0, run = 0; x < width; ++x) {
      run = shot.pixel(x, y) == color ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  return longest;
}

}  // namespace

TEST_CASE("one-pixel outlines are one pixel in their colour, and the tab strip has no pale edge") {
  clearDataFolder();
  Capture missingFile = capture(L"--demo 1 --detail 1"), cards = capture(L"--page 1 --demo 1");
  REQUIRE(missingFile.picture);
  REQUIRE(cards.picture);
  CHECK(longestRunOf(missingFile, 0xFFE0453C) > scaled(300));  // the file field's red frame
  CHECK(longestRunOf(cards, 0xFFE2E8EF) > scaled(600));        // a card's outline
  for (const Capture* shot : {&missingFile, &cards})
    for (int y = scaled(560); y < scaled(580); ++y) {
      CAPTURE(y);
      CHECK(shot->pixel(0, y) == shot->pixel(1, y));
    }
}

TEST_CASE("Manage Game goes from the Launch page straight to the editor, never by the card list") {
  clearDataFolder();
  // The Manage page's Add Game button, green where the editor has nothing.
  int buttonX = scaled(610), buttonY = scaled(66), buttonW = scaled(110), buttonH = scaled(30);
  Capture list = capture(L"--page 1 --demo 1");
  REQUIRE(list.picture);
  REQUIRE(pixelsNear(list, buttonX, buttonY, buttonW, buttonH, 0xFF298C4A) > 100);
  std::wstring manageGame = L"--demo 1 --cx " + std::to_wstring(scaled(168)) + L" --cy " + std::to_wstring(scaled(455));
  for (int phase : {0, 150, 400, 700, 1000}) {
    CAPTURE(phase);
    Capture frame = capture(manageGame + L" --phase " + std::to_wstring(phase));
    REQUIRE(frame.picture);
    CHECK(frame.dumped(L"page") == L"1");
    CHECK(pixelsNear(frame, buttonX, buttonY, buttonW, buttonH, 0xFF298C4A, 120) == 0);
  }
}

TEST_CASE(
    "the library's search, order, play buttons and badge, and the Launch page's play time, at the screen's density") {
  clearDataFolder();
  uint32_t theme = 0xFF298C4A, quiet = 0xFF8A94A0;
  for (int language : {0, 1}) {
    CAPTURE(language);
    std::wstring lang = L" --lang " + std::to_wstring(language);
    Capture found = capture(L"--page 1 --demo 1 --search 命令" + lang);
    REQUIRE(found.picture);
    CHECK(found.dumped(L"shownGames") == L"1");
    CHECK(found.dumped(L"firstShown") == L"2");
    // The typed text in the field at the header's left.
    CHECK(pixelsNear(found, scaled(50), scaled(70), scaled(200), scaled(26), 0xFF30363C, 60) > scaled(20));

    Capture played = capture(L"--page 1 --demo 1 --played --sort 2 --defidx 2" + lang);
    REQUIRE(played.picture);
    CHECK(played.dumped(L"order") == L"2");
    CHECK(played.dumped(L"firstShown") == L"0");  // played last of all
    int cardTop = scaled(118), nameY = cardTop + scaled(10);
    // The first card's play button, a pale disc of the theme left of its triangle; the play time before it.
    CHECK(pixelsNear(played, scaled(816), cardTop + scaled(28), scaled(6), scaled(8), mixWithWhite(theme, 0.86f), 12) >
          0);
    CHECK(pixelsNear(played, scaled(560), nameY, scaled(240), scaled(24), quiet, 60) > scaled(10));
    // The default game's badge after its name: the third demo game, fourth by last played (the two entries on
    // notepad share its time).
    int badge =
        pixelsNear(played, scaled(80), nameY + scaled(3 * 74), scaled(700), scaled(24), mixWithWhite(theme, 0.84f), 6);
    CHECK(badge > scaled(100));

    Capture launch = capture(L"--demo 1 --played --defidx 0" + lang);
    REQUIRE(launch.picture);
    CHECK(pixelsNear(launch, scaled(18), scaled(250), scaled(300), scaled(20), quiet, 60) > scaled(10));
  }
}

TEST_CASE("the focus ring of the capture's keys: the theme colour mixed toward white, round the focused element") {
  clearDataFolder();
  const uint32_t ring = 0xFF89BF9B;  // the default green, 45 % of the way to white
  auto ringPixels = [&](const Capture& shot) {
    int count = 0;
    for (int y = 0; y < int(shot.picture->GetHeight()); ++y)
      for (int x = 0; x < int(shot.picture->GetWidth()); ++x) count += shot.pixel(x, y) == ring;
    return count;
  };
  // With games listed, so that the empty library's Find Games does not come first.
  Capture plain = capture(L"--demo 1");
  REQUIRE(plain.picture);
  CHECK(plain.dumped(L"focusShown") == L"0");
  // Launch Game, the first element in reading order.
  Capture focused = capture(L"--demo 1 --tabs 1");
  REQUIRE(focused.picture);
  CHECK(focused.dumped(L"focus") == L"3,0");
  CHECK(focused.dumped(L"focusShown") == L"1");
  // Two pixels wide along the button's 260 x 40 outline, less the rounded corners.
  CHECK(ringPixels(focused) - ringPixels(plain) > scaled(2) * scaled(2 * 250));
  // The button itself is untouched, and so is the page beyond the ring.
  CHECK(focused.pixel(scaled(60), scaled(401)) == 0xFFF3BF37);
  CHECK(focused.pixel(scaled(10), scaled(300)) == 0xFFD9D9D9);
}

namespace {

// The density a process reads when it starts: Wine takes LogPixels then, so the launchers started while this
// lives see it, and the value before is put back after them.
class ChildrenDensity {
 public:
  explicit ChildrenDensity(DWORD dpi) {
    DWORD size = sizeof before_;
    had_ = RegGetValueW(HKEY_CURRENT_USER, keyPath, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &before_, &size) ==
           ERROR_SUCCESS;
    RegSetKeyValueW(HKEY_CURRENT_USER, keyPath, L"LogPixels", REG_DWORD, &dpi, sizeof dpi);
  }
  ~ChildrenDensity() {
    if (had_)
      RegSetKeyValueW(HKEY_CURRENT_USER, keyPath, L"LogPixels", REG_DWORD, &before_, sizeof before_);
    else
      RegDeleteKeyValueW(HKEY_CURRENT_USER, keyPath, L"LogPixels");
  }

 private:
  static constexpr const wchar_t* keyPath = L"Control Panel\\Desktop";
  DWORD before_ = 96;
  bool had_ = false;
};

// The dump's geometry: every line from the frame's on (the lines before count paints and such).
std::vector<std::wstring> geometryOf(const Capture& shot) {
  auto first = std::find_if(shot.dump.begin(), shot.dump.end(),
                            [](const std::wstring& line) { return line.rfind(L"frame:", 0) == 0; });
  return {first, shot.dump.end()};
}

// How many pixels of the two pictures differ; all of them when their sizes do.
long differingPixels(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b) {
  int width = int(a.GetWidth()), height = int(a.GetHeight());
  if (width != int(b.GetWidth()) || height != int(b.GetHeight())) return long(width) * height + 1;
  Gdiplus::Rect all(0, 0, width, height);
  Gdiplus::BitmapData pixelsA, pixelsB;
  a.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &pixelsA);
  b.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &pixelsB);
  long differing = 0;
  for (int y = 0; y < height; ++y) {
    auto rowA = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixelsA.Scan0) + y * pixelsA.Stride);
    auto rowB = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixelsB.Scan0) + y * pixelsB.Stride);
    for (int x = 0; x < width; ++x) differing += rowA[x] != rowB[x];
  }
  a.UnlockBits(&pixelsA);
  b.UnlockBits(&pixelsB);
  return differing;
}

}  // namespace

TEST_CASE("a window told it moved from 96 to 144 dpi is the window started at 144") {
  clearDataFolder();
  // Lengths in the arguments are logical pixels, given to each run at its density. A game's picture comes from
  // the shell's icon, which the system makes at its own density (32 pixels at 96, 48 at 144): where one shows,
  // the pictures differ and only the geometry is compared.
  struct Case {
    const wchar_t* arguments;
    int scroll, clickX, clickY;
    bool showsGamePictures;
  } cases[] = {
      {L"--fakeproc 6", 0, -1, -1, false},
      {L"--demo 1 --page 1", 200, -1, -1, true},
      {L"--demo 1 --detail 0", 0, -1, -1, true},
      {L"--page 2", 0, 50, 340, false},  // the font list, opened by a press on the font box
      {L"--page 2 --about 1", 0, -1, -1, false},
      {L"--modal 1", 0, -1, -1, false},
      {L"--demo 1 --modal 2", 0, -1, -1, true},
      {L"--demo 1 --modal 5 --sel --selcheck 1", 0, -1, -1, true},
      {L"--crash 1", 0, -1, -1, false},
      {L"--f1 --lang 1", 0, -1, -1, false},
  };
  auto argumentsAt = [](const Case& c, int dpi) {
    std::wstring arguments = c.arguments;
    if (c.scroll > 0) arguments += L" --scroll " + std::to_wstring(MulDiv(c.scroll, dpi, 96));
    if (c.clickX >= 0)
      arguments += L" --cx " + std::to_wstring(MulDiv(c.clickX, dpi, 96)) + L" --cy " +
                   std::to_wstring(MulDiv(c.clickY, dpi, 96));
    return arguments;
  };
  for (const Case& c : cases) {
    CAPTURE(argumentsAt(c, 96));
    Capture moved = capture(argumentsAt(c, 96) + L" --dpichange 144");
    Capture started;
    {
      ChildrenDensity at144(144);
      started = capture(argumentsAt(c, 144));
    }
    REQUIRE(started.metadata.size() == 4);
    CHECK(started.metadata[0] == L"size=1350,900 dpi=144 saved=1");
    CHECK(moved.metadata == started.metadata);
    std::vector<std::wstring> geometry = geometryOf(started);
    CHECK(geometry.size() >= 9);
    CHECK(geometryOf(moved) == geometry);
    REQUIRE(moved.picture);
    REQUIRE(started.picture);
    if (!c.showsGamePictures) CHECK(differingPixels(*moved.picture, *started.picture) == 0);
  }
  CHECK(dataFolderListing().empty());
}

namespace {

uint32_t systemColorNow(int index) {
  COLORREF rgb = GetSysColor(index);
  return 0xFF000000u | uint32_t(GetRValue(rgb)) << 16 | uint32_t(GetGValue(rgb)) << 8 | GetBValue(rgb);
}

int pixelsOf(const Capture& shot, uint32_t color) {
  int count = 0;
  for (int y = 0; y < int(shot.picture->GetHeight()); ++y)
    for (int x = 0; x < int(shot.picture->GetWidth()); ++x) count += shot.pixel(x, y) == color;
  return count;
}

// The smallest box holding every pixel near the colour within the area; empty when none is.
Box boxOfPixelsNear(const Capture& shot, const Box& area, uint32_t color, int tolerance) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = int(area.y); y < int(area.bottom()); ++y)
    for (int x = int(area.x); x < int(area.right()); ++x)
      if (channelDistance(shot.pixel(x, y), color) <= tolerance) {
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
  return left > right ? Box() : Box(float(left), float(top), float(right - left), float(bottom - top));
}

// Animations switched off for the launchers started while this lives, as the system's setting; put back after.
class AnimationsOff {
 public:
  AnimationsOff() {
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &before_, 0);
    SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void*>(FALSE), SPIF_UPDATEINIFILE);
  }
  ~AnimationsOff() {
    SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void*>(uintptr_t(before_)),
                          SPIF_UPDATEINIFILE);
  }

 private:
  BOOL before_ = TRUE;
};

}  // namespace

TEST_CASE("in high contrast the pages paint in the system's colours, outlined, with the ring in the highlight") {
  clearDataFolder();
  uint32_t window = systemColorNow(COLOR_WINDOW), text = systemColorNow(COLOR_WINDOWTEXT);
  const wchar_t* pages[] = {L"", L"--demo 1 --page 1", L"--demo 1 --page 1 --detail 1", L"--page 2",
                            L"--page 2 --about 1"};
  for (const wchar_t* page : pages)
    for (const wchar_t* language : {L" --lang 0", L" --lang 1"}) {
      CAPTURE(std::wstring(page) + language);
      Capture shot = capture(std::wstring(page) + language + L" --high-contrast");
      REQUIRE(shot.picture);
      // The title bar and the tab strip, in the theme colour otherwise, and the outline between bar and page.
      CHECK(shot.pixel(scaled(450), scaled(4)) == window);
      CHECK(shot.pixel(scaled(10), int(shot.picture->GetHeight()) - scaled(4)) == window);
      CHECK(shot.pixel(scaled(450), scaled(45)) == text);
    }
  Capture plain = capture(L"--demo 1 --high-contrast");
  Capture focused = capture(L"--demo 1 --high-contrast --tabs 1");
  REQUIRE(focused.picture);
  uint32_t highlight = systemColorNow(COLOR_HIGHLIGHT);
  // Two pixels wide along Launch Game's 260 x 40 outline, less the rounded corners.
  CHECK(pixelsOf(focused, highlight) - pixelsOf(plain, highlight) > scaled(2) * scaled(2 * 250));
  clearDataFolder();
}

TEST_CASE("at 150 % text Launch Game's label grows and stays inside its button") {
  clearDataFolder();
  const uint32_t fill = 0xFFF3BF37, label = 0xFF30363C;
  Box column(0, float(scaled(300)), float(scaled(330)), float(scaled(250)));
  auto labelWidth = [&](const wchar_t* arguments) {
    Capture shot = capture(arguments);
    REQUIRE(shot.picture);
    Box button = boxOfPixelsNear(shot, column, fill, 0);
    Box ink = boxOfPixelsNear(shot, column, label, 40);
    CHECK(ink.w > 0);
    CHECK(ink.x > button.x);
    CHECK(ink.y > button.y);
    CHECK(ink.right() < button.right());
    CHECK(ink.bottom() < button.bottom());
    return ink.w;
  };
  float normal = labelWidth(L"--lang 1"), larger = labelWidth(L"--lang 1 --text-scale 150");
  CHECK(larger >= 1.35f * normal);
  clearDataFolder();
}

TEST_CASE("with animations off a page switch shows its final frame at once") {
  clearDataFolder();
  AnimationsOff off;
  Capture still = capture(L"--demo 1 --page 1");
  Capture switching = capture(L"--demo 1 --page 1 --phase 300");
  REQUIRE(still.picture);
  REQUIRE(switching.picture);
  CHECK(differingPixels(*still.picture, *switching.picture) == 0);
  clearDataFolder();
}

TEST_CASE("the Find Games checklist captured in both languages at the screen's density") {
  clearDataFolder();
  std::wstring folder = tempFolder() + L"zgl_checklist_capture";
  placeFakeGame(folder + L"\\Star Harbor\\StarHarbor.exe");
  placeFakeGame(folder + L"\\Moon Run\\bin\\MoonRun.exe");
  placeFakeGame(folder + L"\\Tools\\unins000.exe");
  for (int language : {0, 1}) {
    CAPTURE(language);
    Capture shot = capture(L"--page 1 --lang " + std::to_wstring(language) + L" --findgames --findfolder \"" + folder +
                           L"\"");
    REQUIRE(shot.picture);
    CHECK(shot.dumped(L"modalKind") == L"5");
    std::vector<std::wstring> rows;
    for (const std::wstring& line : shot.dump)
      if (line.rfind(L"checklist=", 0) == 0) rows.push_back(line.substr(10));
    // The folder's games after whatever the stores of the prefix hold, each new and ticked; no uninstaller.
    REQUIRE(rows.size() >= 2);
    CHECK(rows[rows.size() - 2] == L"Moon Run\tfolder\t0\t1");
    CHECK(rows[rows.size() - 1] == L"Star Harbor\tfolder\t0\t1");
    // The first row's check box, ticked in the theme colour, at its place in the popup centred over the window.
    int popupLeft = (scaled(900) - scaled(600)) / 2, popupTop = (scaled(600) - scaled(440)) / 2;
    int listTop = popupTop + scaled(60) + scaled(30) + scaled(12);
    int boxX = popupLeft + scaled(24) + scaled(14), boxY = listTop + (scaled(52) - scaled(20)) / 2;
    CHECK(shot.pixel(boxX + scaled(5), boxY + scaled(5)) == 0xFF298C4A);
    // The popup's own white beside its title, over the dimmed page.
    CHECK(shot.pixel(popupLeft + scaled(580), popupTop + scaled(30)) == 0xFFFFFFFF);
    CHECK(shot.pixel(popupLeft - scaled(10), popupTop + scaled(30)) != 0xFFFFFFFF);
  }
}
