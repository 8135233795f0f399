// The main window's geometry as tables of values worked out from its formulas, at 96 and 144 dots per inch,
// and the hit tests that answer from it.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include "app/app_state.h"
#include "app/startup.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "draw/ui_text.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/shell/frame_painter.h"
#include "ui/shell/minimum_size.h"

namespace {

// Sets the density, client size, lists and modes in the shared app state, calls the layout
// functions, and compares the boxes they return with numbers worked out by hand. Layouts take
// their size from the frame built by frameLayout and their scale from app.dpi, while the hit tests
// get only a point, so size, page and mode must be in app before they are called. App outlives
// each test, so tests put back what they changed, mostly 96 dpi, the Launch page and empty lists.
// Two layouts also write to app: the Manage list and the process panel clamp their stored scroll
// positions.
struct Rect {
  float x, y, w, h;
};

// Compares floats exactly on purpose: every expected side is a whole pixel, so a box that lands on
// a half pixel fails here. The captured name tells the boxes apart in a failure message, since all
// of them are checked on these same lines.
void checkBox(const char* what, const Box& box, Rect expected) {
  CAPTURE(what);
  CHECK(box.x == expected.x);
  CHECK(box.y == expected.y);
  CHECK(box.w == expected.w);
  CHECK(box.h == expected.h);
}

// Hit tests such as hitCard take no frame, so the size they work with has to be stored in app. It
// must agree with the size a test passes to frameLayout, or the boxes and the answers describe
// different windows.
void useWindow(int dpi, int width, int height) {
  app.dpi = dpi;
  app.clientWidth = width;
  app.clientHeight = height;
}

// Starts from a reset state, so count is the whole list and not an addition to the previous one. A
// test that needs a certain scroll position sets it after this call.
void listGames(int count) {
  resetState();
  for (int i = 0; i < count; ++i) {
    GameEntry game;
    game.name = L"game " + std::to_wstring(i);
    game.path = L"C:\\games\\game" + std::to_wstring(i) + L".exe";
    app.games.push_back(std::move(game));
  }
}

// Replaces the rows with blank ones, because the panel's geometry is tested by the number of rows
// and not by what they show.
void listRows(int count) {
  app.processRows.assign(size_t(count), ProcessRow{});
}

}  // namespace

// The content lies between a title bar of 46 and a tab strip of 44, so 600 - 46 - 44 gives 510,
// and 765 at 144 dpi. Things centred in the column drop the half pixel: in a column 465 wide the
// 390 wide button starts at 37, not 37.5, and the picture at 154. The title ends 8 before the
// three buttons: 762 - 8 - 20 is 734.
TEST_CASE("the frame at both densities, down to the smallest window") {
  struct Case {
    int dpi, width, height;
    int contentTop, contentHeight, column;
    Rect picture, nameLine, launch, manage, help, minimize, close, title;
  } cases[] = {
      {96, 900, 600, 46, 510, 336, {116, 102, 104, 104}, {18, 220, 300, 30}, {38, 381, 260, 40}, {38, 435, 260, 40},
       {762, 0, 46, 46}, {808, 0, 46, 46}, {854, 0, 46, 46}, {20, 0, 734, 46}},
      {96, 620, 458, 46, 368, 310, {103, 102, 104, 104}, {18, 220, 274, 30}, {25, 275, 260, 40}, {25, 329, 260, 40},
       {482, 0, 46, 46}, {528, 0, 46, 46}, {574, 0, 46, 46}, {20, 0, 454, 46}},
      {144, 1350, 900, 69, 765, 504, {174, 153, 156, 156}, {27, 330, 450, 45}, {57, 572, 390, 60},
       {57, 653, 390, 60}, {1143, 0, 69, 69}, {1212, 0, 69, 69}, {1281, 0, 69, 69}, {30, 0, 1101, 69}},
      // Each constant is scaled on its own: 2 x 46 is 2 x 69, not 138 rounded once.
      {144, 930, 630, 69, 495, 465, {154, 153, 156, 156}, {27, 330, 411, 45}, {37, 369, 390, 60}, {37, 450, 390, 60},
       {723, 0, 69, 69}, {792, 0, 69, 69}, {861, 0, 69, 69}, {30, 0, 681, 69}},
  };
  for (const Case& c : cases) {
    CAPTURE(c.dpi);
    CAPTURE(c.width);
    // The density alone is enough here, since both layouts get their size through the frame and no
    // hit test is asked.
    app.dpi = c.dpi;
    FrameLayout frame = frameLayout(c.width, c.height);
    CHECK(frame.contentTop == c.contentTop);
    CHECK(frame.contentHeight == c.contentHeight);
    // The strip has to start exactly where the content ends, with neither a gap nor an overlap.
    CHECK(frame.tabStripTop() == c.contentTop + c.contentHeight);
    LaunchColumnLayout column = launchColumnLayout(frame);
    CHECK(column.width == c.column);
    checkBox("picture", column.picture, c.picture);
    checkBox("name line", column.nameLine, c.nameLine);
    checkBox("launch button", column.launchButton, c.launch);
    checkBox("manage button", column.manageButton, c.manage);
    checkBox("help", frame.helpButton, c.help);
    checkBox("minimize", frame.minimizeButton, c.minimize);
    checkBox("close", frame.closeButton, c.close);
    checkBox("title", frame.titleText, c.title);
  }
  // Later tests that do not set a density themselves would otherwise be measured at 144.
  app.dpi = 96;
}

// A tab is its label plus 48 wide, so 40 gives 88 and 50 gives 98, with 8 between tabs: 88 + 98 +
// 108 + 16 is 310, and (900 - 310) / 2 puts the first at 295. Toolbar buttons have least widths of
// 88, 132 and 88 with 12 between them: 332 in all, starting at 284. A label of 80 needs 80 + 24,
// so the first button grows to 104 and the row moves left to 276.
TEST_CASE("the tab items and the selection toolbar") {
  // The last case's first label is too wide for its least width: it gets its padding of 12 on both sides, and
  // the row stays centred.
  struct Case {
    int dpi, width, height;
    int labels[3];
    Rect tabs[3], toolbar[3];
  } cases[] = {
      {96,
       900,
       600,
       {40, 50, 60},
       {{295, 556, 88, 44}, {391, 556, 98, 44}, {497, 556, 108, 44}},
       {{284, 563, 88, 30}, {384, 563, 132, 30}, {528, 563, 88, 30}}},
      {144,
       1350,
       900,
       {60, 75, 90},
       {{442, 834, 132, 66}, {586, 834, 147, 66}, {745, 834, 162, 66}},
       {{426, 844, 132, 45}, {576, 844, 198, 45}, {792, 844, 132, 45}}},
      {96,
       900,
       600,
       {80, 50, 60},
       {{275, 556, 128, 44}, {411, 556, 98, 44}, {517, 556, 108, 44}},
       {{276, 563, 104, 30}, {392, 563, 132, 30}, {536, 563, 88, 30}}},
  };
  for (const Case& c : cases) {
    CAPTURE(c.dpi);
    app.dpi = c.dpi;
    FrameLayout frame = frameLayout(c.width, c.height);
    Box tabs[3], toolbar[3];
    // The label widths are handed in as plain numbers, so the expected boxes do not depend on
    // which fonts the machine has.
    tabItemsLayout(frame, c.labels, tabs);
    toolbarItemsLayout(frame, c.labels, toolbar);
    for (int i = 0; i < 3; ++i) {
      CAPTURE(i);
      checkBox("tab", tabs[i], c.tabs[i]);
      checkBox("toolbar", toolbar[i], c.toolbar[i]);
    }
  }
  app.dpi = 96;
}

TEST_CASE("the tab strip answers only from its last paint, and the toolbar in selection mode") {
  useWindow(96, 900, 600);
  app.selMode = false;
  // Puts the strip in the state before its first paint. An empty box must contain no point, not
  // even its own corner at 0, 0.
  for (Box& item : app.tabRects) item = Box();
  CHECK(hitTab(0, 0) == -1);
  CHECK(hitTab(450, 578) == -1);
  int labels[3] = {40, 50, 60};
  // Does the painter's part by filling app.tabRects, which is where hitTab looks for the tabs
  // outside selection mode.
  tabItemsLayout(frameLayout(900, 600), labels, app.tabRects);
  CHECK(hitTab(300, 578) == 0);
  CHECK(hitTab(400, 578) == 1);
  CHECK(hitTab(390, 578) == -1);  // the gap between two items
  app.selMode = true;
  CHECK(hitTab(300, 578) == 0);  // the toolbar's first button, where the first tab was painted
  CHECK(hitTab(450, 578) == 1);
  // This point lies inside the second tab as it was painted, 391 to 489 across and from y 556
  // down. The answer of -1 shows that selection mode uses the toolbar's boxes, which start at 563,
  // and not app.tabRects.
  CHECK(hitTab(450, 560) == -1);  // above the buttons
  app.selMode = false;
}

// A card is 64 high with a gap of 10, so n cards take 74n - 10: five take 360 and six take 434.
// The list's viewport runs from 118 to 540, which is 422, so the sixth card makes it scroll by 12.
TEST_CASE("the Manage card list: its clamp, its scroll bar, and the places that hit no card") {
  // Doctest runs the test case again from the top for each subcase, so this set-up holds at the
  // start of every one of them.
  useWindow(96, 900, 600);
  app.page = Manage;
  app.detailOpen = false;
  app.selMode = false;

  SUBCASE("five cards fit; six scroll by the 12 pixels they overflow") {
    listGames(5);
    ManageLayout fits = manageLayout(frameLayout(900, 600));
    CHECK(fits.listX == 20);
    CHECK(fits.listY == 118);
    CHECK(fits.viewportHeight == 422);
    CHECK(fits.contentHeight == 360);
    CHECK_FALSE(fits.scrollable);
    CHECK(fits.cardWidth == 860);

    listGames(6);
    // Deliberately too far and set before the layout call, because manageLayout itself brings the
    // stored position back into range.
    app.manageScroll = 100;
    ManageLayout list = manageLayout(frameLayout(900, 600));
    CHECK(list.maxScroll == 12);
    CHECK(app.manageScroll == 12);  // clamped and stored back
    // The scroll bar takes 18 from the cards: 8 for the track and 10 between the two.
    CHECK(list.cardWidth == 842);
    checkBox("track", list.track, {872, 118, 8, 422});
    // The thumb has the share of the track that is visible: 422 x 422 / 434 is 410 after dropping
    // the fraction. Scrolled to the end it sits the remaining 12 below the track's top, at 130.
    checkBox("thumb", list.thumb, {872, 130, 8, 410});
    // Unscrolled the second card starts at 118 + 74 = 192, and the scroll of 12 lifts it to 180.
    checkBox("card 1", list.card(1, app.manageScroll), {20, 180, 842, 64});
  }
  SUBCASE("one card is 64 high, none is 0 and nothing scrolls") {
    listGames(1);
    CHECK(manageLayout(frameLayout(900, 600)).contentHeight == 64);
    listGames(0);
    ManageLayout empty = manageLayout(frameLayout(900, 600));
    // The empty list is a case of its own: 74n - 10 would give -10 for no cards.
    CHECK(empty.contentHeight == 0);
    CHECK_FALSE(empty.scrollable);
    CHECK(hitCard(100, 150) == -1);
  }
  SUBCASE("the thumb is never shorter than 36 pixels, and 54 at 144 dpi") {
    // Seventy cards take 5170, which would leave a thumb of 34, so the least height of 36 applies.
    listGames(70);
    CHECK(manageLayout(frameLayout(900, 600)).thumb.h == 36);
    useWindow(144, 1350, 900);
    // At 144 dpi a card is 96 and a gap 15, so six cards take 6 x 111 - 15 = 651 against a
    // viewport of 633. That gives the scroll of 18 and a thumb of 633 x 633 / 651, cut to 615.
    listGames(6);
    app.manageScroll = 0;
    ManageLayout list = manageLayout(frameLayout(1350, 900));
    CHECK(list.listY == 177);
    CHECK(list.viewportHeight == 633);
    CHECK(list.maxScroll == 18);
    CHECK(list.cardWidth == 1263);
    checkBox("track", list.track, {1308, 177, 12, 633});
    CHECK(list.thumb.h == 615);
    listGames(70);
    CHECK(manageLayout(frameLayout(1350, 900)).thumb.h == 54);
    useWindow(96, 900, 600);
  }
  SUBCASE("gaps, the scroll bar and the check boxes hit no card") {
    listGames(6);
    app.manageScroll = 0;
    // Boxes include their first pixel and exclude their end: card 0 covers y 118 to 181, the gap
    // 182 to 191, and card 1 starts at 192. Across, the cards end before 862. The sixth card would
    // reach down to 552, but the viewport cuts it at 540, so 539 hits it and 540 does not.
    struct Probe {
      int x, y, card;
    } probes[] = {{100, 150, 0}, {100, 181, 0}, {100, 182, -1}, {100, 191, -1}, {100, 192, 1}, {861, 150, 0},
                  {862, 150, -1}, {875, 150, -1}, {19, 150, -1}, {100, 117, -1}, {100, 539, 5}, {100, 540, -1}};
    for (const Probe& p : probes) {
      CAPTURE(p.y);
      CAPTURE(p.x);
      CHECK(hitCard(p.x, p.y) == p.card);
    }
    app.manageScroll = 10;  // the list moves up: the first gap does too
    CHECK(hitCard(100, 172) == -1);
    CHECK(hitCard(100, 182) == 1);
    app.selMode = true;
    app.manageScroll = 0;
    CHECK(hitCard(40, 150) == -1);  // the check box column
    CHECK(hitCard(70, 150) == 0);
    app.selMode = false;
    // The same point that hit card 0 above must miss while the detail editor covers the list, and
    // again when another page is shown.
    app.detailOpen = true;
    CHECK(hitCard(100, 150) == -1);
    app.detailOpen = false;
    app.page = Launch;
    CHECK(hitCard(100, 150) == -1);
  }
  resetState();
  app.page = Launch;
}

// The buttons' widths depend on the fonts found, so their places are checked from one button to
// the next, starting at the right edge: 900 - 20 is 880. Only the least width of 104 and the
// vertical place are fixed numbers.
TEST_CASE("the Manage header's buttons end 20 pixels from the right, 10 apart") {
  app.dpi = 96;
  // The fonts have to be chosen, then created, before manageHeader is called, and the density set
  // before both, since the header's widths come from measured labels.
  chooseStartupFonts();
  createUiFonts();
  useWindow(96, 900, 600);
  for (bool selecting : {false, true}) {
    CAPTURE(selecting);
    app.selMode = selecting;
    ManageHeader header = manageHeader(frameLayout(900, 600));
    CHECK(header.selectButton.right() == 880);
    CHECK(header.addButton.right() == header.selectButton.x - 10);
    CHECK(header.findButton.right() == header.addButton.x - 10);
    CHECK(header.sortButton.right() == header.findButton.x - 10);
    CHECK(header.selectButton.w >= 104);
    CHECK(header.addButton.w >= 104);
    CHECK(header.selectButton.y == 66);
    CHECK(header.selectButton.h == 34);
  }
  app.selMode = false;
  app.page = Manage;
  // Laid out again after leaving selection mode, because the select button's label changes with
  // the mode and the places to its left depend on its width.
  ManageHeader header = manageHeader(frameLayout(900, 600));
  // One pixel inside the left edge, so that cutting a fractional x to an int cannot land outside
  // the button. Add answers 0, select 1 and find FindGamesButton.
  CHECK(hitManageHeader(int(header.addButton.x) + 1, 70) == 0);
  CHECK(hitManageHeader(int(header.findButton.x) + 1, 70) == FindGamesButton);
  CHECK(hitManageHeader(879, 70) == 1);
  CHECK(hitManageHeader(881, 70) == -1);
  app.page = Launch;
  CHECK(hitManageHeader(879, 70) == -1);
  deleteUiFonts();
}

// A row's card is 96 high with a gap of 12, so n rows take 108n - 12. Four rows take 420, exactly
// the panel's height in a 544 window, and must not scroll. Five take 528, which scrolls by 108 and
// leaves a thumb of 420 x 420 / 528, cut to 334. A hundred rows would leave 21, so the least
// height of 36 applies.
TEST_CASE("the process panel: rows that fit exactly, and one row too many") {
  struct Case {
    int dpi, width, height, rows;
    Rect panel;
    bool scrollable;
    float rowWidth;
    int maxScroll;
    float thumbHeight;
  } cases[] = {
      {96, 900, 544, 4, {356, 64, 524, 420}, false, 524, 0, 0},
      {96, 900, 544, 5, {356, 64, 524, 420}, true, 506, 108, 334},
      {96, 900, 600, 100, {356, 64, 524, 476}, true, 506, 10788 - 476, 36},
      {144, 1350, 900, 4, {534, 96, 786, 714}, false, 786, 0, 0},
      {144, 1350, 900, 5, {534, 96, 786, 714}, true, 759, 78, 643},
  };
  for (const Case& c : cases) {
    CAPTURE(c.dpi);
    CAPTURE(c.rows);
    useWindow(c.dpi, c.width, c.height);
    listRows(c.rows);
    // The panel's layout keeps its scroll position in app, so each case has to begin from the top
    // again.
    app.procScroll = 0;
    ProcessPanelLayout panel = processPanelLayout(frameLayout(c.width, c.height));
    checkBox("panel", panel.panel, c.panel);
    CHECK(panel.scrollable == c.scrollable);
    CHECK(panel.rowWidth == c.rowWidth);
    CHECK(panel.maxScroll == c.maxScroll);
    if (c.scrollable) {
      // The track stands flush with the panel's right edge, 8 wide at 96 dpi and 12 at 144. It is
      // checked only where the panel scrolls.
      CHECK(panel.track.x == c.panel.x + c.panel.w - (c.dpi == 96 ? 8 : 12));
      CHECK(panel.thumb.h == c.thumbHeight);
    }
  }
  useWindow(96, 900, 544);
  listRows(5);
  // Past the end on purpose: the layout clamps it to 108, and the row boxes below are placed by
  // that clamped value.
  app.procScroll = 500;
  ProcessPanelLayout panel = processPanelLayout(frameLayout(900, 544));
  CHECK(app.procScroll == 108);
  ProcessRowLayout last = processRowLayout(panel, 4);
  // Fully scrolled, the fifth card starts at 388 and ends at 484, exactly on the panel's bottom
  // edge.
  checkBox("last card", last.card, {356, 64 + 4 * 108 - 108, 506, 96});
  // The button is 34 square, 16 from the card's right edge and centred in its height: (96 - 34) /
  // 2 is 31. The picture is centred the same way, with (96 - 56) / 2 = 20.
  checkBox("its stop button", last.stopButton, {356 + 506 - 16 - 34, 388 + 31, 34, 34});
  checkBox("its picture", last.picture, {372, 388 + 20, 56, 56});
  CHECK(last.nameLine.x == 356 + 16 + 56 + 14);
  // The 86 is what comes before the name: 16 of margin, the picture's 56 and a gap of 14. The line
  // therefore ends at 812, where the stop button begins, and a long name cannot run under it.
  CHECK(last.nameLine.w == 506 - 86 - 34 - 16);
}

TEST_CASE("stop buttons answer only on visible rows of the Launch page without a popup") {
  useWindow(96, 900, 544);
  listRows(5);
  app.page = Launch;
  app.modal = false;
  app.procScroll = 0;
  ProcessPanelLayout panel = processPanelLayout(frameLayout(900, 544));
  Box stop = processRowLayout(panel, 1).stopButton;
  // The centre of the second row's button is used for all the checks below, so each -1 comes from
  // the changed state and not from a missed box.
  int x = int(stop.x + stop.w / 2), y = int(stop.y + stop.h / 2);
  CHECK(hitProcessButton(x, y) == 1);
  CHECK(hitProcessButton(x, int(stop.y) - 1) == -1);
  // The fifth row reaches below the panel: its button there is clipped away and cannot be hit.
  Box hidden = processRowLayout(panel, 4).stopButton;
  CHECK(hidden.y > panel.panel.bottom());
  CHECK(hitProcessButton(x, int(hidden.y) + 5) == -1);
  app.modal = true;
  CHECK(hitProcessButton(x, y) == -1);
  app.modal = false;
  app.page = Manage;
  CHECK(hitProcessButton(x, y) == -1);
  app.page = Launch;
  // Takes the blank rows out again so that later tests do not find them in app.
  listRows(0);
}

// The first row moves by half of any change in height: 300 more pixels move it from 188 to 338.
// Going down to 458 would put it at 117, so the lower limit of 164 holds there instead.
TEST_CASE("the detail editor's rows: at their lowest on short windows, centred on tall ones") {
  struct Case {
    int width, height, firstRow;
  } cases[] = {{620, 458, 164}, {900, 600, 188}, {900, 900, 338}};
  for (const Case& c : cases) {
    CAPTURE(c.height);
    useWindow(96, c.width, c.height);
    DetailLayout detail = detailLayout(frameLayout(c.width, c.height));
    const Box* e = detail.elements;
    // The buttons' row hangs from the bottom of the content, 58 above the tab strip, and the
    // fields are stretched to a right margin of 24.
    int right = c.width - 24, bottom = 46 + (c.height - 90) - 58;
    checkBox("name field", e[DetailNameField], {112, float(c.firstRow), float(right - 112), 40});
    // The rows are 64 apart. The file field gives up 86 at its right end for the browse button's
    // 76 and a gap of 10.
    checkBox("file field", e[DetailFileField], {112, float(c.firstRow + 64), float(right - 112 - 86), 40});
    checkBox("browse", e[DetailBrowse], {float(right - 76), float(c.firstRow + 64), 76, 40});
    checkBox("args label", e[DetailArgsLabel], {24, float(c.firstRow + 140), 76, 16});
    checkBox("delete", e[DetailDelete], {24, float(bottom), 128, 38});
    checkBox("save", e[DetailSave], {float(right - 104), float(bottom), 104, 38});
    // The error text gets the space left between delete and save, starting 20 after the one and
    // ending 16 before the other.
    checkBox("error", e[DetailError], {172, float(bottom), float(right - 104 - 16 - 172), 38});
  }
  useWindow(96, 900, 600);
  app.detailOpen = true;
  // The answers number the buttons: 2 is browse, 3 delete and 4 save, as the boxes checked above
  // show for a 900 x 600 window.
  CHECK(hitDetail(30, 70) == 0);
  CHECK(hitDetail(800, 70) == 1);
  CHECK(hitDetail(820, 260) == 2);
  CHECK(hitDetail(30, 500) == 3);
  CHECK(hitDetail(820, 500) == 4);
  CHECK(hitDetail(300, 200) == -1);  // the name field is the EDIT control's, not a button
  app.detailOpen = false;
  CHECK(hitDetail(30, 70) == -1);
}

TEST_CASE("the smallest window is as tall as the detail editor's bottom row needs, at both densities") {
  struct Case {
    int dpi, height;
  } cases[] = {{96, 458}, {144, 687}};
  for (const Case& c : cases) {
    CAPTURE(c.dpi);
    app.dpi = c.dpi;
    CHECK(detailEditorMinimumHeight() == c.height);
    int width = MulDiv(620, c.dpi, 96);
    // The least height is tried together with one pixel less. The two must differ, which proves
    // that the limit is exact and not merely large enough.
    for (int height : {c.height, c.height - 1}) {
      DetailLayout detail = detailLayout(frameLayout(width, height));
      float hintBottom = detailHintBox(detail).bottom();
      CHECK(detail.elements[DetailArgsField].bottom() < hintBottom);
      // Compares two conditions, so it fails both if the button overlaps the hint at the least
      // height and if it still clears the hint one pixel below it.
      CHECK((detail.elements[DetailSave].y >= hintBottom) == (height == c.height));
      CHECK((detail.elements[DetailDelete].y >= hintBottom) == (height == c.height));
    }
  }
  app.dpi = 96;
}

TEST_CASE("every measured label fits its box with its padding, at both densities in both languages") {
  chooseStartupFonts();
  for (int dpi : {96, 144}) {
    for (int language : {0, 1}) {
      CAPTURE(dpi);
      CAPTURE(language);
      app.dpi = dpi;
      app.language = language;
      // Runs after the density and language are set, since both are part of what is being
      // measured. The fonts are deleted at the end of each round before the next set is made.
      createUiFonts();
      FrameLayout frame = frameLayout(MulDiv(620, dpi, 96), MulDiv(600, dpi, 96));
      Box toolbar[3], tabs[3];
      // Unlike toolbarItemsLayout and tabItemsLayout, these two are given no widths, so they have
      // to work with the real labels.
      toolbarLayout(frame, toolbar);
      tabItems(frame, tabs);
      app.selMode = false;
      ManageHeader header = manageHeader(frame);
      // The select button carries a different label in selection mode, so its box is taken from a
      // header laid out in that mode.
      app.selMode = true;
      ManageHeader selecting = manageHeader(frame);
      app.selMode = false;
      DetailLayout detail = detailLayout(frame);
      const Box* e = detail.elements;
      SettingsLayout settings = settingsLayout(frame);
      // The while-a-game-runs choices sit beside the language buttons and end inside the smallest window.
      CHECK(settings.minimiseWindow.right() + MulDiv(32, dpi, 96) <= float(frame.width));
      CHECK(settings.keepWindow.x >= settings.english.right());
      // Buttons keep 12 logical pixels on each side of their label; a field label fills its box at most, and
      // its field begins 12 beyond it.
      struct Label {
        const wchar_t* text;
        HFONT font;
        Box box;
        int padding;
      } labels[] = {
          {toolbarLabels[0][0], app.fontTab, toolbar[0], 12},
          {toolbarLabels[0][1], app.fontTab, toolbar[0], 12},
          {toolbarLabels[1][0], app.fontTab, toolbar[1], 12},
          {toolbarLabels[2][0], app.fontTab, toolbar[2], 12},
          {tabLabels[0], app.fontTab, tabs[0], 12},
          {tabLabels[1], app.fontTab, tabs[1], 12},
          {tabLabels[2], app.fontTab, tabs[2], 12},
          {L"添加游戏", app.fontPageButton, header.addButton, 12},
          {L"查找游戏", app.fontPageButton, header.findButton, 12},
          {L"保持窗口", app.fontButton, settings.keepWindow, 12},
          {L"最小化", app.fontButton, settings.minimiseWindow, 12},
          {L"选择游戏", app.fontPageButton, header.selectButton, 12},
          {L"退出选择", app.fontPageButton, selecting.selectButton, 12},
          {detailFieldLabels[0], app.fontLabel, e[DetailNameLabel], 0},
          {detailFieldLabels[1], app.fontLabel, e[DetailFileLabel], 0},
          {detailFieldLabels[2], app.fontLabel, e[DetailArgsLabel], 0},
      };
      // A memory device context is enough to measure text, so no window is needed.
      HDC dc = CreateCompatibleDC(nullptr);
      for (const Label& label : labels) {
        // Measured as the painter draws it: in the language of the moment.
        const wchar_t* shown = uiText(label.text);
        CAPTURE(utf8(shown));
        int width = measureText(dc, label.font, shown);
        // A measurement that failed with 0 would pass the fit check below without testing
        // anything.
        CHECK(width > 0);
        CHECK(float(width) <= label.box.w - 2 * MulDiv(label.padding, dpi, 96));
      }
      DeleteDC(dc);
      // Relies on the order of DetailElement: row + 1 must be the field that belongs to the label.
      for (DetailElement row : {DetailNameLabel, DetailFileLabel, DetailArgsLabel})
        CHECK(e[row + 1].x - e[row].right() == MulDiv(12, dpi, 96));
      deleteUiFonts();
    }
  }
  app.dpi = 96;
  app.language = 0;
}

TEST_CASE("at the smallest window every page's lowest row ends above the tab strip") {
  // Six of each are more than fit at this height, so the list and the panel are checked in their
  // scrolling form.
  listGames(6);
  listRows(6);
  for (int dpi : {96, 144}) {
    CAPTURE(dpi);
    app.dpi = dpi;
    int width = minimumClientWidth(), height = minimumClientHeight();
    CHECK(width == MulDiv(620, dpi, 96));
    CHECK(height == MulDiv(594, dpi, 96));
    // At the least height the font list must just fit, and one pixel lower it must not. The other
    // pages need only fit, so the shorter round ends after that one check.
    for (int shorter : {0, 1}) {
      CAPTURE(shorter);
      useWindow(dpi, width, height - shorter);
      FrameLayout frame = frameLayout(width, height - shorter);
      float strip = float(frame.tabStripTop()), margin = float(MulDiv(contentBottomMargin, dpi, 96));
      SettingsLayout settings = settingsLayout(frame);
      // The open font list is the Settings page's lowest element, and sets the height.
      CHECK((settings.fontList.bottom() + margin <= strip) == (shorter == 0));
      if (shorter) continue;
      CHECK(settings.credits.bottom() + margin <= strip);
      CHECK(settings.description.bottom() + margin <= strip);
      LaunchColumnLayout column = launchColumnLayout(frame);
      CHECK(column.manageButton.bottom() + margin <= strip);
      // The empty page's caption keeps the room from the buttons that the Manage page's header keeps from its list.
      CHECK(column.launchButton.y - column.caption.bottom() >= MulDiv(18, dpi, 96));
      ProcessPanelLayout panel = processPanelLayout(frame);
      CHECK(panel.panel.bottom() + margin <= strip);
      ManageLayout list = manageLayout(frame);
      CHECK(list.viewport().bottom() + margin <= strip);
      DetailLayout detail = detailLayout(frame);
      CHECK(detail.elements[DetailSave].bottom() + margin <= strip);
      CHECK(detail.elements[DetailDelete].y >= detailHintBox(detail).bottom());
      CreditsLayout credits = creditsLayout(frame);
      CHECK(credits.card[1].bottom() + margin <= strip);
    }
  }
  app.dpi = 96;
  listRows(0);
  resetState();
}

TEST_CASE("the credits page's elements answer only while it is shown") {
  useWindow(96, 900, 600);
  // The cards are 104 high and 124 apart, so the second card and its website button both lie 124
  // below the first. Picture and button keep 18 from the card's sides.
  CreditsLayout credits = creditsLayout(frameLayout(900, 600));
  checkBox("back", credits.back, {32, 60, 40, 40});
  checkBox("card 1", credits.card[1], {32, 246, 836, 104});
  checkBox("picture 0", credits.picture[0], {50, 142, 64, 64});
  checkBox("website 0", credits.website[0], {730, 182, 120, 34});
  checkBox("website 1", credits.website[1], {730, 306, 120, 34});
  app.page = Settings;
  app.creditsOpen = true;
  // The back button answers 0, and a website button 10 plus its card's index. Both the Settings
  // page and the open flag are needed, as the last checks show by taking one away at a time.
  CHECK(hitCredits(40, 70) == 0);
  CHECK(hitCredits(740, 190) == 10);
  CHECK(hitCredits(740, 310) == 11);
  app.creditsOpen = false;
  CHECK(hitCredits(40, 70) == -1);
  app.page = Launch;
  app.creditsOpen = true;
  CHECK(hitCredits(40, 70) == -1);  // the credits' places are no buttons on other pages
  app.creditsOpen = false;
}

TEST_CASE("rendering off screen paints the whole frame at the client size") {
  resetState();
  // Smaller than the title bar is high, so any pixel away from the text and buttons shows the
  // bar's colour.
  Picture snapshot = renderOffscreen(40, 20);
  // Ends the test here if there is no picture, since the lines below dereference it.
  REQUIRE(snapshot);
  CHECK(snapshot->GetWidth() == 40);
  CHECK(snapshot->GetHeight() == 20);
  CHECK(snapshot->GetPixelFormat() == PixelFormat32bppRGB);
  Gdiplus::Color corner;
  snapshot->GetPixel(5, 5, &corner);
  CHECK(corner.GetValue() == 0xFF298C4A);  // the title bar, in the theme colour
  // A size without area yields an empty picture instead of one that cannot be drawn on.
  CHECK_FALSE(renderOffscreen(0, 20));
}
