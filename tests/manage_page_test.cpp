// The Manage page in a window of the launcher made inside this test, driven through its real hit tests with
// the messages the pointer sends: selection mode and its toolbar, and the cards as they are painted.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "draw/pictures.h"
#include "library/game_library.h"
#include "library/stored_files.h"
#include "process/launch.h"
#include "support/box_points.h"
#include "support/fake_game.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/frame_layout.h"
#include "ui/base/page_switch.h"
#include "ui/base/selection.h"
#include "ui/base/window_requests.h"
#include "ui/base/shown_games.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/manage/search_field.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"
#include "ui/popup/popup_input.h"
#include "ui/shell/frame_painter.h"
#include "ui/shell/main_window.h"
#include "ui/shell/page_actions.h"

namespace {

// The Manage page of a window showing these games, in Chinese, with nothing hovered, pressed or selected.
HWND openManagePage(int games) {
  resetState();
  HWND window = openMainWindow();
  app.language = 0;
  app.page = Manage;
  app.selMode = app.detailOpen = app.modal = false;
  app.toast = Toast();
  app.manageScroll = 0;
  app.hoverCard = app.hoverHeader = app.hoverToolbar = app.pressToolbar = -1;
  for (int i = 0; i < games; ++i)
    listGame(L"游戏" + std::to_wstring(i), L"C:\\games\\game" + std::to_wstring(i) + L".exe");
  return window;
}

void clickBox(HWND window, const Box& box) {
  Point at = centreOf(box);
  clickAt(window, at.x, at.y);
}

void clickSelectButton(HWND window) {
  clickBox(window, manageHeader(currentFrame()).selectButton);
}

void clickToolbar(HWND window, int button) {
  Box buttons[3];
  toolbarLayout(currentFrame(), buttons);
  clickBox(window, buttons[button]);
}

void clickCard(HWND window, int k) {
  clickBox(window, manageLayout(currentFrame()).card(k, app.manageScroll));
}

std::vector<uint8_t> flags(std::initializer_list<uint8_t> values) {
  return values;
}

// The window's client area as its painter draws it now.
struct Shot {
  Picture picture = renderOffscreen(app.clientWidth, app.clientHeight);

  uint32_t pixel(int x, int y) const {
    Gdiplus::Color color;
    picture->GetPixel(x, y, &color);
    return color.GetValue() | 0xFF000000u;
  }
  // The pixels of a box, row by row.
  std::vector<uint32_t> pixels(const Box& box) const {
    std::vector<uint32_t> all;
    for (int y = int(box.y); y < int(box.bottom()); ++y)
      for (int x = int(box.x); x < int(box.right()); ++x) all.push_back(pixel(x, y));
    return all;
  }
  int inked(const Box& box, uint32_t background) const {
    int count = 0;
    for (uint32_t color : pixels(box)) count += color != background;
    return count;
  }
};

}  // namespace

TEST_CASE("selection mode: entering and leaving it, select all or none, ticking cards") {
  HWND window = openManagePage(12);
  ManageLayout list = manageLayout(currentFrame());
  REQUIRE(list.scrollable);
  app.manageScroll = 100;
  clickSelectButton(window);
  REQUIRE(app.selMode);
  CHECK(app.manageScroll == 0);
  CHECK(manageLayout(currentFrame()).listX == list.listX + 46);

  clickToolbar(window, 0);
  CHECK(selCount() == 12);
  clickToolbar(window, 0);
  CHECK(selCount() == 0);
  clickCard(window, 1);
  clickCard(window, 3);
  CHECK(app.selFlags == flags({0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  clickCard(window, 3);
  CHECK(selCount() == 1);
  // With one game ticked the same button deselects every game.
  clickToolbar(window, 0);
  CHECK(selCount() == 0);

  SUBCASE("a flag list shorter than the library is brought to its length first") {
    app.selFlags.resize(5);
    clickToolbar(window, 0);
    CHECK(app.selFlags.size() == 12);
    CHECK(selCount() == 12);
  }
  SUBCASE("leaving clears every flag and keeps the scroll offset") {
    clickCard(window, 0);
    app.manageScroll = 60;
    clickSelectButton(window);
    CHECK_FALSE(app.selMode);
    CHECK(selCount() == 0);
    CHECK(app.manageScroll == 60);
    // Outside selection mode a card opens the editor; it ticks nothing.
    clickCard(window, 2);
    CHECK(selCount() == 0);
  }
  SUBCASE("with no games the mode can still be entered, and select all selects nothing") {
    closeMainWindow();
    window = openManagePage(0);
    clickSelectButton(window);
    CHECK(app.selMode);
    clickToolbar(window, 0);
    CHECK(app.selFlags.empty());
  }
  closeMainWindow();
}

TEST_CASE("set as default acts with exactly one game ticked") {
  HWND window = openManagePage(4);
  clickSelectButton(window);
  app.defaultGame = app.games[3].path;
  struct Case {
    const char* what;
    std::vector<uint8_t> ticked;
    int language;
    int expectedDefault;
  } cases[] = {
      {"none ticked: nothing", {0, 0, 0, 0}, 0, 3},
      {"two ticked: nothing", {0, 1, 1, 0}, 0, 3},
      {"one ticked", {0, 0, 1, 0}, 0, 2},
      {"one ticked, in English", {0, 1, 0, 0}, 1, 1},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    app.defaultGame = app.games[3].path;
    app.defaultIsAuto = true;
    app.toast = Toast();
    app.language = c.language;
    app.selFlags = c.ticked;
    clickToolbar(window, 1);
    CHECK(app.defaultGame == app.games[c.expectedDefault].path);
    CHECK(app.selMode);
    CHECK(app.selFlags == c.ticked);
    if (c.expectedDefault == 3) {
      CHECK(app.defaultIsAuto);
      CHECK_FALSE(app.toast.visible);
      continue;
    }
    CHECK_FALSE(app.defaultIsAuto);
    CHECK(app.toast.visible);
    CHECK_FALSE(app.toast.isError);
    CHECK(app.toast.text ==
          app.games[c.expectedDefault].name + (c.language ? L" is now the default game" : L" 已设为默认游戏"));
  }
  closeMainWindow();
}

TEST_CASE("set as default writes default.txt, and says so when it cannot") {
  HWND window = openManagePage(2);
  clickSelectButton(window);
  app.quietMode = false;
  clearDataFolder();
  app.selFlags = {0, 1};

  SUBCASE("written") {
    clickToolbar(window, 1);
    CHECK(readBytes(dataFile(defaultFileName)) == "\xEF\xBB\xBFmanual\nC:\\games\\game1.exe\n");
    CHECK_FALSE(app.toast.isError);
  }
  SUBCASE("a folder stands where the file should be: the error toast, the choice kept in memory") {
    CreateDirectoryW(dataFile(defaultFileName).c_str(), nullptr);
    clickToolbar(window, 1);
    RemoveDirectoryW(dataFile(defaultFileName).c_str());
    CHECK(app.toast.isError);
    CHECK(app.toast.text == L"保存失败，存档文件写不进去。");
    CHECK(app.defaultGame == L"C:\\games\\game1.exe");
    CHECK_FALSE(app.defaultIsAuto);
  }
  app.quietMode = true;
  closeMainWindow();
}

TEST_CASE("delete lists the ticked games for the confirmation") {
  HWND window = openManagePage(5);
  clickSelectButton(window);

  SUBCASE("several ticked: their indices in ascending order, then the confirmation removes them all") {
    clickCard(window, 3);
    clickCard(window, 0);
    clickCard(window, 4);
    clickToolbar(window, 2);
    CHECK(app.delTargets == std::vector<int>{0, 3, 4});
    CHECK(app.modal);
    CHECK(app.modalKind == DeleteConfirm);
    modalButtonAction(PopupConfirm);  // the confirmation's Confirm
    CHECK_FALSE(app.modal);
    REQUIRE(app.games.size() == 2);
    CHECK(app.games[0].name == L"游戏1");
    CHECK(app.games[1].name == L"游戏2");
    CHECK(app.selFlags == flags({0, 0}));
    CHECK(app.selMode);
  }
  SUBCASE("nothing ticked: targets left from before are dropped, and nothing opens") {
    app.delTargets = {1};
    clickToolbar(window, 2);
    CHECK(app.delTargets.empty());
    CHECK_FALSE(app.modal);
  }
  SUBCASE("while a popup is open the targets it was opened with stay") {
    app.selFlags = {1, 1, 0, 0, 0};
    app.delTargets = {4};
    app.modal = true;
    toolbarAction(2);
    CHECK(app.delTargets == std::vector<int>{4});
    app.modal = false;
  }
  closeMainWindow();
}

TEST_CASE("the cards as painted") {
  HWND window = openManagePage(0);
  // Long names and paths that share their beginnings or their ends.
  std::wstring folder = L"\\Games";
  for (int i = 0; i < 8; ++i) folder += L"\\A long folder name " + std::to_wstring(i);
  std::wstring name(60, L'长');
  listGame(L"开头甲" + name, L"C:" + folder + L"\\Alpha.exe");
  listGame(L"开头甲" + name + L"尾乙", L"C:" + folder + L"\\Omega.exe");
  listGame(L"另一个开头" + name, L"D:\\Other" + folder + L"\\Alpha.exe");
  listGame(L"短", L"C:\\short.exe");
  // The default game's badge stands after its name: on the short one, out of the way of the lines compared.
  app.defaultGame = L"C:\\short.exe";
  app.defaultIsAuto = false;
  ManageLayout list = manageLayout(currentFrame());
  auto nameLine = [&](int k) { return cardLayout(list, k).nameLine; };
  auto pathLine = [&](int k) { return cardLayout(list, k).pathLine; };

  SUBCASE("a text too long for its line loses its beginning, never its end") {
    Shot shot;
    uint32_t face = 0xFFF6F9FC;
    for (int k = 0; k < 3; ++k) {
      CAPTURE(k);
      CHECK(shot.inked(nameLine(k), face) > 100);
      CHECK(shot.inked(pathLine(k), face) > 100);
    }
    CHECK(shot.pixels(nameLine(0)) == shot.pixels(nameLine(2)));
    CHECK(shot.pixels(nameLine(0)) != shot.pixels(nameLine(1)));
    CHECK(shot.pixels(pathLine(0)) == shot.pixels(pathLine(2)));
    CHECK(shot.pixels(pathLine(0)) != shot.pixels(pathLine(1)));
    // A short path is drawn from its beginning: only the left of its line has ink.
    Box shortPath = pathLine(3);
    Box rightHalf{shortPath.x + shortPath.w / 2, shortPath.y, shortPath.w / 2, shortPath.h};
    CHECK(shot.inked(shortPath, face) > 20);
    CHECK(shot.inked(rightHalf, face) == 0);
  }
  SUBCASE("card faces, hovered or not, and the page behind them") {
    app.hoverCard = 1;
    Shot shot;
    CHECK(shot.pixel(list.card(0, 0).right() - 8, int(list.card(0, 0).y) + 4) == 0xFFF6F9FC);
    CHECK(shot.pixel(list.card(1, 0).right() - 8, int(list.card(1, 0).y) + 4) == 0xFFF0F6FC);
    CHECK(shot.pixel(400, int(list.card(0, 0).bottom()) + 5) == 0xFFFFFFFF);  // the gap between cards
  }
  SUBCASE("selection mode: the list moves right, a check box beside each card, ticked in the theme colour") {
    clickSelectButton(window);
    clickCard(window, 1);
    ManageLayout shifted = manageLayout(currentFrame());
    Shot shot;
    CHECK(shot.pixel(int(list.listX) + 5, int(list.listY) + 30) == 0xFFFFFFFF);
    CHECK(shot.pixel(int(shifted.listX) + 5, int(shifted.listY) + 30) == 0xFFF6F9FC);
    for (int k = 0; k < 3; ++k) {
      CAPTURE(k);
      Box card = shifted.card(k, 0);
      Point box{int(card.x) - 36, int(card.y) + 21};  // the check box's top left
      CHECK(shot.pixel(box.x + 5, box.y + 5) == (k == 1 ? app.themeColor : 0xFFFFFFFF));
      CHECK(shot.pixel(box.x + 3, box.y + 17) == (k == 1 ? app.themeColor : 0xFFFFFFFF));
      if (k == 1) CHECK(shot.pixel(box.x + 11, box.y + 13) == 0xFFFFFFFF);  // the check mark
      else CHECK(shot.pixel(box.x - 1, box.y + 11) == 0xFFC7D0DA);
    }
  }
  closeMainWindow();
}

namespace {

// Handles the window's messages until every game's mark is as wanted, or for at most 30 s.
void handleMessagesUntilMarked(const std::vector<bool>& missing) {
  auto marked = [&] {
    for (size_t i = 0; i < missing.size(); ++i)
      if (app.games[i].fileMissing != missing[i]) return false;
    return true;
  };
  for (DWORD start = GetTickCount(); !marked() && GetTickCount() - start < 30000;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
}

}  // namespace

TEST_CASE("the games' files are checked beside the window; each mark shows on its own card, nothing moves") {
  openManagePage(0);
  // More games than one batch of results, every third one missing.
  std::wstring present = scratchFile(L"zgl_game.exe");
  writeBytes(present, "MZ");
  std::vector<bool> missing;
  for (int i = 0; i < 1500; ++i) {
    missing.push_back(i % 3 == 1);
    listGame(L"游戏" + std::to_wstring(i), missing.back() ? L"C:\\no\\such\\game" + std::to_wstring(i) + L".exe" : present);
  }
  ManageLayout list = manageLayout(currentFrame());
  auto checkAside = [] {
    app.quietMode = false;
    recheckGameFiles();
    app.quietMode = true;
  };

  SUBCASE("the marks come to the cards of the missing games, and only there") {
    Shot before;
    checkAside();
    // Taken on the window's thread only: nothing is marked before its messages are handled.
    CHECK_FALSE(app.games[1].fileMissing);
    handleMessagesUntilMarked(missing);
    for (size_t i = 0; i < missing.size(); ++i) REQUIRE(app.games[i].fileMissing == missing[i]);
    Shot after;
    int changed = 0, strays = 0;
    for (int y = 0; y < app.clientHeight; ++y)
      for (int x = 0; x < app.clientWidth; ++x) {
        if (before.pixel(x, y) == after.pixel(x, y)) continue;
        ++changed;
        bool onMissingCard = false;
        for (int k = 1; k < 8; k += 3) onMissingCard = onMissingCard || list.card(k, 0).contains(float(x), float(y));
        strays += !onMissingCard;
      }
    CHECK(changed > 100);
    CHECK(strays == 0);
    CHECK(manageLayout(currentFrame()).card(4, app.manageScroll).y == list.card(4, 0).y);
  }
  SUBCASE("a game that moved in the list while its file was checked is checked again") {
    checkAside();
    app.games.erase(app.games.begin());
    app.selFlags.erase(app.selFlags.begin());
    missing.erase(missing.begin());
    handleMessagesUntilMarked(missing);
    for (size_t i = 0; i < missing.size(); ++i) REQUIRE(app.games[i].fileMissing == missing[i]);
  }
  closeMainWindow();
}

TEST_CASE("the scroll bar and the empty list as painted") {
  HWND window = openManagePage(12);
  ManageLayout list = manageLayout(currentFrame());
  REQUIRE(list.scrollable);
  Point track = centreOf(list.track);

  SUBCASE("scrolled: the first cards have left, the thumb has moved down its track") {
    Shot top;
    CHECK(top.pixel(track.x, int(list.thumb.y) + 2) == 0xFFBEC7D3);
    CHECK(top.pixel(track.x, int(list.track.bottom()) - 4) == 0xFFE8EDF3);
    app.manageScroll = list.maxScroll;
    list = manageLayout(currentFrame());
    Shot end;
    CHECK(end.pixel(track.x, int(list.track.y) + 4) == 0xFFE8EDF3);
    CHECK(end.pixel(track.x, int(list.track.bottom()) - 4) == 0xFFBEC7D3);
    // The last card ends at the bottom of the viewport; nothing is painted above the list.
    Box last = list.card(11, app.manageScroll);
    CHECK(last.bottom() == list.listY + list.viewportHeight);
    CHECK(end.pixel(400, int(last.bottom()) - 4) == 0xFFF6F9FC);
    CHECK(end.pixel(400, int(list.listY) - 3) == 0xFFFFFFFF);
  }
  SUBCASE("the thumb darkens while dragged") {
    Point thumb = centreOf(list.thumb);
    pressAt(window, thumb.x, thumb.y);
    REQUIRE(app.manageDrag.active);
    CHECK(Shot().pixel(thumb.x, thumb.y) == 0xFF949EAC);
    releaseAt(window, thumb.x, thumb.y);
    CHECK(Shot().pixel(thumb.x, thumb.y) == 0xFFBEC7D3);
  }
  SUBCASE("with no games, only the header and the empty-list text") {
    app.games.clear();
    app.selFlags.clear();
    list = manageLayout(currentFrame());
    Shot shot;
    Box viewport = list.viewport();
    int ink = shot.inked(viewport, 0xFFFFFFFF);
    Box middle{viewport.x + viewport.w / 3, viewport.y + viewport.h / 3, viewport.w / 3, viewport.h / 3};
    CHECK(ink > 50);
    CHECK(shot.inked(middle, 0xFFFFFFFF) == ink);
  }
  closeMainWindow();
}

TEST_CASE("the hover follows the content under a resting pointer, and the dead tabs show none") {
  HWND window = openManagePage(30);
  // The pointer really rests over the window: on screen, above everything else.
  SetWindowPos(window, HWND_TOPMOST, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  UpdateWindow(window);
  ManageLayout list = manageLayout(currentFrame());
  Point card = centreOf(list.card(2, 0));
  SetCursorPos(100 + card.x, 100 + card.y);
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(card.x, card.y));
  CHECK(app.hoverCard == 2);
  // One notch down moves the list by less than a card: the pointer now rests on the next one.
  SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(100 + card.x, 100 + card.y));
  REQUIRE(app.manageScroll > 0);
  UpdateWindow(window);
  CHECK(app.hoverCard == hitCard(card.x, card.y));
  CHECK(app.hoverCard != 2);

  // With the editor open the tabs do nothing, so the pointer over one lights nothing.
  openDetailEditor(0, false);
  Box tab = app.tabRects[Launch];
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(int(tab.x + tab.w / 2), int(tab.y + tab.h / 2)));
  CHECK(app.hoverTab == -1);
  closeDetailEditor();
  SetWindowPos(window, HWND_NOTOPMOST, -4000, -4000, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  closeMainWindow();
}

TEST_CASE("by last played, a game's end moves no card under a resting pointer until it leaves or the list moves") {
  HWND window = openManagePage(0);
  std::wstring game = placeFakeGame(processScratchFolder() + L"\\order\\game.exe");
  // The pointer really rests over the window: on screen, above everything else.
  SetWindowPos(window, HWND_TOPMOST, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  auto pointTo = [window](Point at) {
    SetCursorPos(100 + at.x, 100 + at.y);
    SendMessageW(window, WM_MOUSEMOVE, 0, pointParam(at));
  };
  struct Case {
    const char* what;
    bool restsOnCards;
    void (*release)(HWND window);  // what shows the new order; none when it shows at once
  } cases[] = {
      {"the pointer rests on the header: at once", false, nullptr},
      {"the pointer leaves the cards",
       true,
       [](HWND window) {
         Point header = centreOf(manageHeader(currentFrame()).sortButton);
         SetCursorPos(100 + header.x, 100 + header.y);
         SendMessageW(window, WM_MOUSEMOVE, 0, pointParam(header));
       }},
      {"the wheel scrolls the list",
       true,
       [](HWND window) {
         POINT at;
         GetCursorPos(&at);
         SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(at.x, at.y));
       }},
      {"the page is entered again",
       true,
       [](HWND) {
         switchPage(Launch);
         switchPage(Manage);
       }},
      {"a game is added", true, [](HWND) { listGame(L"新游戏", L"C:\\games\\new.exe"); }},
  };
  for (const Case& c : cases) {
    std::string what = c.what;
    CAPTURE(what);
    resetState();
    app.page = Manage;
    app.manageScroll = 0;
    app.gameOrder = GameOrder::Played;
    // Enough cards to scroll; the sixth is the one that is played.
    for (int i = 0; i < 12; ++i)
      listGame(L"游戏" + std::to_wstring(i), i == 5 ? game : L"C:\\games\\game" + std::to_wstring(i) + L".exe");
    // As long as the last case's list, in the same memory: another list all the same.
    forgetShownGames();
    ManageLayout list = manageLayout(currentFrame());
    Point card = centreOf(list.card(0, 0));
    pointTo(c.restsOnCards ? card : centreOf(manageHeader(currentFrame()).sortButton));
    UpdateWindow(window);
    REQUIRE(shownGame(0) == 0);

    REQUIRE(launchGame(5) == LaunchResult::Started);
    waitUntilEnded(app.trackedProcesses.back().process);
    REQUIRE(answerGameExits().ended);
    UpdateWindow(window);
    if (c.release) {
      // The card under the pointer is the one it was on, painted and hit alike.
      CHECK(shownGame(0) == 0);
      CHECK(shownGame(hitCard(card.x, card.y)) == 0);
      CHECK(app.hoverCard == 0);
      c.release(window);
    }
    CHECK(shownGame(0) == 5);
  }
  SetWindowPos(window, HWND_NOTOPMOST, -4000, -4000, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  closeMainWindow();
}

TEST_CASE("the search field finds cards by name or path, the selection acts on the cards shown, the sort turns") {
  HWND window = openManagePage(0);
  listGame(L"Beta", L"C:\\games\\beta.exe");
  listGame(L"alpha", L"C:\\games\\first.exe");
  listGame(L"Gamma", L"C:\\ALPHA\\gamma.exe");
  app.gameOrder = GameOrder::Added;
  showSearchField();
  REQUIRE(app.searchEdit);
  auto type = [](const wchar_t* text) { SetWindowTextW(app.searchEdit, text); };
  struct Case {
    const wchar_t* typed;
    std::vector<int> shown;
  } cases[] = {
      {L"alpha", {1, 2}},       // a name, and a path, in any case
      {L"ＡＬＰＨＡ", {1, 2}},  // full-width letters
      {L"zzz", {}},
      {L"", {0, 1, 2}},
  };
  for (const Case& c : cases) {
    CAPTURE(std::string(utf8(c.typed)));
    type(c.typed);
    CHECK(app.searchText == c.typed);
    CHECK(shownGames() == c.shown);
  }
  type(L"alpha");
  SendMessageW(app.searchEdit, WM_KEYDOWN, VK_ESCAPE, 0);  // Escape empties the field
  CHECK(app.searchText.empty());
  CHECK(shownGameCount() == 3);

  clickSelectButton(window);
  clickCard(window, 0);  // Beta, ticked before the search hides it
  type(L"alpha");
  CHECK(selCount() == 0);
  clickToolbar(window, SelectAllButton);
  CHECK(app.selFlags == flags({0, 1, 1}));
  clickToolbar(window, DeleteSelectedButton);
  CHECK(app.delTargets == std::vector<int>{1, 2});
  closeModal();
  clickSelectButton(window);
  type(L"");

  Point sort = centreOf(manageHeader(currentFrame()).sortButton);
  std::vector<std::vector<int>> orders = {{1, 0, 2}, {0, 1, 2}, {0, 1, 2}};  // by name, by last played, as added
  for (const std::vector<int>& order : orders) {
    clickAt(window, sort.x, sort.y);
    CHECK(shownGames() == order);
  }
  CHECK(app.gameOrder == GameOrder::Added);
  closeMainWindow();
}
