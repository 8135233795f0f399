// The main window's pointer dispatch, driven with the messages the pointer sends, in a window of the
// launcher made inside this test: clicks that must not act, stop buttons, scroll thumbs, the wheel, hover,
// and the road of one launch from the Launch Game button to the stop button.
#include <doctest/doctest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app_state.h"
#include "library/game_library.h"
#include "process/exit_watch.h"
#include "process/process_scan.h"
#include "process/process_tree.h"
#include "support/box_points.h"
#include "support/fake_game.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/animation.h"
#include "ui/base/frame_layout.h"
#include "ui/base/shown_games.h"
#include "ui/base/toast.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/keys_list.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"
#include "ui/shell/main_window.h"

namespace {

// Sets the shared state these tests lean on to a known start, before the window is opened. Quiet
// mode goes on here, so a test that wants transitions to run has to switch it off afterwards. One
// test calls it again with its window open, to get back to the Launch page with no games.
void resetWindowState() {
  resetState();
  app.quietMode = true;
  app.page = Launch;
  app.selMode = false;
  app.detailOpen = false;
  app.creditsOpen = false;
  app.toast = Toast();
  app.processRows.clear();
  app.procScroll = app.manageScroll = 0;
  app.fakeProcessCount = 0;
  app.endingRows.clear();
  app.pressGuard = PressGuard();
}

ProcessRow rowOf(const ChildProcess& child) {
  ProcessRow row;
  row.pid = child.pid;
  // Pid and start time together name a process, since Windows gives a pid out again once it is
  // free. The result is used without a check, so the child's handle must be a valid one.
  row.startTime = *processStartTime(child.process);
  row.gameIndex = 0;
  row.gameName = L"game";
  return row;
}

bool running(const ChildProcess& child) {
  // A wait of zero milliseconds only asks: a process handle is signalled once the process has
  // ended, so a timeout means it still runs.
  return WaitForSingleObject(child.process, 0) == WAIT_TIMEOUT;
}

// The window as the tests use it: texts in Chinese, whatever the locale said.
HWND openWindow() {
  HWND window = openMainWindow();
  app.language = 0;
  return window;
}

}  // namespace

TEST_CASE("a press and a release on different elements do nothing") {
  resetWindowState();
  HWND window = openWindow();
  FrameLayout frame = currentFrame();
  listGame(L"游戏", scratchFile(L"pointer_game.exe"));
  LaunchColumnLayout column = launchColumnLayout(frame);
  Point launch = centreOf(column.launchButton), manage = centreOf(column.manageButton);
  Point close = centreOf(frame.closeButton), minimize = centreOf(frame.minimizeButton),
        help = centreOf(frame.helpButton);
  // tabRects is indexed by page, so 0 is the Launch tab and 2 the Settings tab. The rectangles are
  // read with the window open.
  Point launchTab = centreOf(app.tabRects[0]), settingsTab = centreOf(app.tabRects[2]);
  struct Case {
    const char* what;
    Point press, release;
  } cases[] = {
      {"Launch Game, released on Manage Game", launch, manage},
      {"Manage Game, released on the panel", manage, {600, 300}},
      {"the close button, released on minimize", close, minimize},
      {"minimize, released beside it", minimize, {700, 20}},
      {"the help button, released on minimize", help, minimize},
      {"the Launch tab, released on the Settings tab", launchTab, settingsTab},
      {"the panel, released on the Settings tab", {600, 300}, settingsTab},
  };
  // The rows share one window, so the checks after each also make sure that the next starts on the
  // Launch page with nothing pressed, tracked or open.
  for (const Case& c : cases) {
    CAPTURE(c.what);
    pressAt(window, c.press.x, c.press.y);
    releaseAt(window, c.release.x, c.release.y);
    CHECK(app.page == Launch);
    CHECK_FALSE(app.toast.visible);
    CHECK(app.trackedProcesses.empty());
    CHECK(IsWindowVisible(window));
    CHECK_FALSE(IsIconic(window));
    // A release clears the press wherever it lands. A press left standing could be completed by a
    // later release on its element.
    CHECK(app.pressLaunch == -1);
    CHECK(app.pressTitle == -1);
    CHECK_FALSE(app.modal);
  }
  // A card opens its editor, or in selection mode is ticked, only when the press went down on that card.
  listGame(L"游戏二", scratchFile(L"pointer_game2.exe"));
  app.page = Manage;
  struct CardCase {
    const char* what;
    bool selecting;
    int pressedCard;  // -1: the empty list space below the cards
  } cardCases[] = {
      {"card 0, released on card 1", false, 0},
      {"the empty list space, released on card 1", false, -1},
      {"in selection mode, card 0, released on card 1", true, 0},
      {"in selection mode, the empty list space, released on card 1", true, -1},
  };
  for (const CardCase& c : cardCases) {
    CAPTURE(c.what);
    app.selMode = c.selecting;
    // One tick per listed game; both must still be 0 after the release.
    app.selFlags.assign(2, 0);
    app.detailOpen = false;  // a case that failed leaves its editor open
    ManageLayout list = manageLayout(currentFrame());
    // With two games listed, place 2 is where a third card would lie, so its centre is empty list
    // space. The second argument is the scroll offset, 0 here.
    Point pressed = centreOf(list.card(c.pressedCard < 0 ? 2 : c.pressedCard, 0)), target = centreOf(list.card(1, 0));
    // Checks the scene before using it: if the layout changed and the point hit some other card,
    // the row would prove nothing.
    REQUIRE(hitCard(pressed.x, pressed.y) == c.pressedCard);
    pressAt(window, pressed.x, pressed.y);
    releaseAt(window, target.x, target.y);
    CHECK_FALSE(app.detailOpen);
    CHECK(app.selFlags == std::vector<uint8_t>(2, 0));
  }
  app.selMode = false;
  app.page = Launch;
  // The same tab pressed and released does act.
  clickAt(window, settingsTab.x, settingsTab.y);
  CHECK(app.page == Settings);
  closeMainWindow();
}

// Two processes of one listed game, sleeping, in a window on the Launch page; both end with the fixture.
struct TwoRunningGames {
  ChildProcess first, second;
  HWND window = nullptr;

  // The processes are started by startProgram and not through the launcher, so a test can show
  // them in rows it builds by hand or let a scan find them.
  explicit TwoRunningGames(const wchar_t* folder) {
    resetWindowState();
    std::wstring game = placeFakeGame(processScratchFolder() + L"\\" + folder + L"\\game.exe");
    first = startProgram(game, L"--sleep 30000");
    second = startProgram(game, L"--sleep 30000");
    REQUIRE(first.process);
    REQUIRE(second.process);
    window = openWindow();
    listGame(L"game", game);
  }
  // Runs when a failed REQUIRE leaves the test body too, so that the sleepers do not live on for
  // their 30 seconds. The waits make sure that both have gone before the next test places its
  // files.
  ~TwoRunningGames() {
    closeMainWindow();
    TerminateProcess(first.process, 0);
    TerminateProcess(second.process, 0);
    waitForExit(first, 5000);
    waitForExit(second, 5000);
  }
};

TEST_CASE("a stop button ends only the process it showed when pressed") {
  TwoRunningGames games(L"stop");
  ChildProcess &first = games.first, &second = games.second;
  HWND window = games.window;
  // The row is put in by hand, so the test knows which process row 0 shows. The test case runs
  // from the top for each SUBCASE, each time with two new processes.
  app.processRows = {rowOf(first)};
  Point stop = centreOf(processRowLayout(processPanelLayout(currentFrame()), 0).stopButton);

  SUBCASE("the rows were rebuilt between press and release: another process sits in the row") {
    pressAt(window, stop.x, stop.y);
    CHECK(app.pressProcess == 0);
    // Row 0 is under the pointer at the press and at the release, so comparing row numbers alone
    // would end the second process. The press has to remember the process as well.
    app.processRows = {rowOf(second)};
    releaseAt(window, stop.x, stop.y);
    // Ending a process takes a moment. Without this pause a process wrongly ended could still look
    // alive in the checks.
    Sleep(200);
    CHECK(running(first));
    CHECK(running(second));
  }
  SUBCASE("the pid was reused: same pid, another start time") {
    ProcessRow reused = rowOf(first);
    // One unit off is enough: the pid is that of a live process, but the start time no longer
    // matches it, so the stop must leave it alone.
    reused.startTime -= 1;
    app.processRows = {reused};
    clickAt(window, stop.x, stop.y);
    Sleep(200);
    CHECK(running(first));
  }
  SUBCASE("an invented row ends nothing, though its pid is real") {
    ProcessRow invented = rowOf(first);
    // Pid and start time are both right in this row, so the flag alone must keep the process from
    // being ended.
    invented.invented = true;
    app.processRows = {invented};
    clickAt(window, stop.x, stop.y);
    Sleep(200);
    CHECK(running(first));
  }
  SUBCASE("pressed and released on the same process, it ends") {
    clickAt(window, stop.x, stop.y);
    CHECK(WaitForSingleObject(first.process, 5000) == WAIT_OBJECT_0);
    CHECK(running(second));
  }
}

TEST_CASE("a double-click on a stop button ends one game; a single click ends its own") {
  TwoRunningGames games(L"double");
  ChildProcess &first = games.first, &second = games.second;
  HWND window = games.window;
  // A real scan fills the rows this time, and the test does not assume which process comes first.
  // The checks therefore ask only that exactly one of the two has ended.
  scanProcesses();
  REQUIRE(app.processRows.size() == 2);
  Point stop = centreOf(processRowLayout(processPanelLayout(currentFrame()), 0).stopButton);

  // The second click comes after the first one's process has gone and the panel was scanned again: the row
  // below would have moved up under the pointer.
  clickAt(window, stop.x, stop.y);
  Sleep(150);
  // Sends the watch's tick by hand, between the two clicks, so that the panel is surely scanned
  // again before the second one.
  SendMessageW(window, WM_TIMER, processWatchTimer, 0);
  secondClickAt(window, stop.x, stop.y);
  Sleep(300);
  // Unequal means one runs and one does not. Both ended would mean the second click hit the other
  // game; both running, that the first click did nothing.
  CHECK(running(first) != running(second));

  // Once the double-click time has passed the ended row goes, and the other game's row takes its place.
  Sleep(GetDoubleClickTime());
  SendMessageW(window, WM_TIMER, processWatchTimer, 0);
  REQUIRE(app.processRows.size() == 1);
  // The row at this place is now a live one, so a press on it counts again.
  CHECK_FALSE(app.processRows[0].ending);
  clickAt(window, stop.x, stop.y);
  // Waits on whichever process survived the double-click, since the order of the rows was left
  // open.
  CHECK(WaitForSingleObject(running(first) ? first.process : second.process, 5000) == WAIT_OBJECT_0);
}

TEST_CASE("Launch Game on a game that cannot start says why") {
  resetWindowState();
  HWND window = openWindow();
  listGame(L"丢了", processScratchFolder() + L"\\gone.exe");
  // A folder exists on disk but is no file to start, so it gets the same message and mark as a
  // missing one. The text file below is there but is not a program: another message, and no mark.
  listGame(L"文件夹", processScratchFolder());
  listGame(L"笔记", scratchFile(L"notes.txt"));
  Point launch = centreOf(launchColumnLayout(currentFrame()).launchButton);
  struct Case {
    int game;
    const wchar_t* toast;
    bool markedMissing;
  } cases[] = {
      {0, L"丢了 启动失败，找不到游戏文件", true},
      {1, L"文件夹 启动失败，找不到游戏文件", true},
      {2, L"笔记 启动失败，这不是可以启动的程序", false},
  };
  for (const Case& c : cases) {
    CAPTURE(c.toast);
    // The Launch Game button starts the default game, so each row picks its game by making it the
    // default.
    app.defaultGame = app.games[c.game].path;
    // A fresh toast for each row, so that the message of the row before cannot satisfy the checks.
    app.toast = Toast();
    clickAt(window, launch.x, launch.y);
    CHECK(app.toast.isError);
    CHECK(app.toast.text == c.toast);
    CHECK(app.games[c.game].fileMissing == c.markedMissing);
    CHECK(app.trackedProcesses.empty());
  }
  closeMainWindow();
}

TEST_CASE("a scroll thumb follows the pointer only while the button is down") {
  resetWindowState();
  HWND window = openWindow();
  // Twelve rows are more than the panel can show, which gives it a thumb. They are marked as
  // invented, so no real process stands behind them.
  app.processRows.assign(12, ProcessRow{});
  for (ProcessRow& row : app.processRows) row.invented = true;
  ProcessPanelLayout panel = processPanelLayout(currentFrame());
  REQUIRE(panel.scrollable);
  Point thumb = centreOf(panel.thumb);

  SUBCASE("a drag moves the list, a release outside the window ends it") {
    pressAt(window, thumb.x, thumb.y);
    CHECK(app.procDrag.active);
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(thumb.x, thumb.y + 40));
    int dragged = app.procScroll;
    // The thumb's free way, track height less thumb height, stands for the whole scroll range.
    // With a free way of 200 and a maxScroll of 100, for example, 40 pixels of drag would scroll
    // 40 * 100 / 200 = 20. The cast cuts the fraction off.
    CHECK(dragged == int(40.0 * panel.maxScroll / (panel.track.h - panel.thumb.h)));
    releaseAt(window, -30, -30);
    CHECK_FALSE(app.procDrag.active);
    // The pointer goes on well past the drag, now with no button down; the list must stay where
    // the release left it.
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(thumb.x, thumb.y + 200));
    CHECK(app.procScroll == dragged);
  }
  SUBCASE("a move without the button, after a release that never arrived, ends the drag") {
    pressAt(window, thumb.x, thumb.y);
    // The 0 in the message says that the left button is up. The drag must end before the move is
    // applied, or the list would jump by 40 pixels of thumb travel.
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(thumb.x, thumb.y + 40));
    CHECK_FALSE(app.procDrag.active);
    CHECK(app.procScroll == 0);
  }
  SUBCASE("losing the mouse capture ends the drag and every press") {
    pressAt(window, thumb.x, thumb.y);
    SendMessageW(window, WM_CAPTURECHANGED, 0, 0);
    CHECK_FALSE(app.procDrag.active);
    // The button is reported as down here, so only the ended drag, and not the missing button, can
    // keep the list at 0.
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(thumb.x, thumb.y + 40));
    CHECK(app.procScroll == 0);
  }
  SUBCASE("a press on the track jumps the thumb's middle there") {
    // The last pixel of the track. The thumb's middle cannot reach it, so the thumb stops at its
    // end and the scroll is exactly maxScroll.
    Point bottom{thumb.x, int(panel.track.bottom()) - 1};
    clickAt(window, bottom.x, bottom.y);
    CHECK(app.procScroll == panel.maxScroll);
    // clickAt releases as well, so the drag that a press on the track may begin is over by now.
    CHECK_FALSE(app.procDrag.active);
  }
  closeMainWindow();
}

TEST_CASE("the wheel scrolls by whole notches, from screen coordinates that may be negative") {
  resetWindowState();
  HWND window = openWindow();
  for (int i = 0; i < 20; ++i) listGame(L"game " + std::to_wstring(i), L"C:\\g\\game" + std::to_wstring(i) + L".exe");
  app.page = Manage;
  RECT placed;
  GetWindowRect(window, &placed);
  // The window has to lie left of the screen for this test: only then do the wheel's coordinates
  // go negative.
  REQUIRE(placed.left < 0);
  ManageLayout list = manageLayout(currentFrame());
  REQUIRE(list.scrollable);
  auto wheel = [&](int delta, int clientX, int clientY) {
    // A wheel message carries the turn in the high word and, unlike a mouse move, the pointer's
    // place on the screen. Both are signed 16-bit values: -120 goes through short and WORD as
    // 0xFF88 and must be read back with its sign, or the turn and the place would come out as
    // large positive numbers.
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(short(delta))),
                 MAKELPARAM(WORD(short(placed.left + clientX)), WORD(short(placed.top + clientY))));
  };
  struct Case {
    const char* what;
    // Turns are sent one message at a time and gather in wheelRemainder. With {-60, -60} the first
    // leaves -60 over and the second completes -120, one notch or 48 pixels. With {-60, 60} the
    // change of direction drops the rest. Three times -1200 is thirty notches, which the end of
    // the list cuts short.
    std::vector<int> deltas;
    int x, y, scroll;
  } cases[] = {
      {"one notch toward the user scrolls down 48", {-120}, 100, 200, 48},
      {"less than a notch does nothing", {-60}, 100, 200, 0},
      {"two half notches make one", {-60, -60}, 100, 200, 48},
      {"a turn the other way starts afresh", {-60, 60}, 100, 200, 0},
      {"outside the list nothing scrolls", {-120}, 100, 80, 0},
      {"the list stops at its end", {-1200, -1200, -1200}, 100, 200, list.maxScroll},
      // What is left after a step is less than a notch, so that each notch scrolls as far as the first.
      {"two notches scroll 96", {-120, -120}, 100, 200, 96},
      {"three notches scroll 144", {-120, -120, -120}, 100, 200, 144},
      {"a notch and a half notch scroll 48", {-120, -60}, 100, 200, 48},
      {"a notch then a notch back come back to the top", {-120, 120}, 100, 200, 0},
  };
  REQUIRE(list.maxScroll > 144);  // the rows above stop before the end
  for (const Case& c : cases) {
    CAPTURE(c.what);
    app.manageScroll = 0;
    // The rest of a turn outlives the message, so the half notch one row leaves over would
    // otherwise count in the next.
    app.wheelRemainder = 0;
    for (int delta : c.deltas) wheel(delta, c.x, c.y);
    CHECK(app.manageScroll == c.scroll);
  }
  app.manageScroll = 96;
  // A positive turn scrolls up: 96 - 48 = 48.
  wheel(120, 100, 200);
  CHECK(app.manageScroll == 48);
  closeMainWindow();
}

TEST_CASE("hover repaints only when the element under the pointer changes") {
  resetWindowState();
  HWND window = openWindow();
  Point launch = centreOf(launchColumnLayout(currentFrame()).launchButton);
  // Returns whether the move asked for a repaint. The paint before it clears the update region, so
  // whatever region is there afterwards comes from this one message.
  auto moveTo = [&](int x, int y) {
    UpdateWindow(window);  // paints and validates whatever was pending
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    return GetUpdateRect(window, nullptr, FALSE) != FALSE;
  };
  CHECK(moveTo(launch.x, launch.y));
  CHECK(app.hoverLaunch == 0);
  CHECK(app.mouseTracked);  // leaving now would have a hover to clear
  // Still inside the button: the same element is hovered, so nothing needs painting again.
  CHECK_FALSE(moveTo(launch.x + 5, launch.y + 3));
  CHECK(moveTo(600, 300));
  CHECK(app.hoverLaunch == -1);
  CHECK_FALSE(app.mouseTracked);  // over a plain part nothing asks Wine to poll the cursor
  CHECK_FALSE(moveTo(610, 310));
  // Nothing is hovered at this point, so the leave message has nothing to clear and must not cause
  // a paint.
  UpdateWindow(window);
  SendMessageW(window, WM_MOUSELEAVE, 0, 0);
  CHECK_FALSE(GetUpdateRect(window, nullptr, FALSE));
  moveTo(launch.x, launch.y);
  // Paints the hover just gained, so that the update region seen after the leave comes from
  // clearing that hover.
  UpdateWindow(window);
  SendMessageW(window, WM_MOUSELEAVE, 0, 0);
  CHECK(GetUpdateRect(window, nullptr, FALSE));
  CHECK(app.hoverLaunch == -1);
  closeMainWindow();
}

TEST_CASE("the road of one launch: the button starts the game, the panel lists it, its stop button ends it") {
  resetWindowState();
  HWND window = openWindow();
  // The path holds Chinese characters and a space, so the launch, the scan and the comparison of
  // paths all have to cope with both.
  std::wstring game = placeFakeGame(processScratchFolder() + L"\\road\\赞福 game.exe");
  listGame(L"赞福", game, L"--sleep 30000");
  app.defaultGame = game;
  Point launch = centreOf(launchColumnLayout(currentFrame()).launchButton);

  clickAt(window, launch.x, launch.y);
  REQUIRE(app.trackedProcesses.size() == 1);
  CHECK(app.toast.visible);
  CHECK_FALSE(app.toast.isError);
  CHECK(app.toast.text == L"赞福 启动成功！");
  // A tick a little before the end of its life keeps it, one a little after hides it.
  for (auto [age, visible] : {std::pair{toastLifetimeMs - 100, true}, std::pair{toastLifetimeMs + 100, false}}) {
    // Setting the start back by the age stands in for waiting. The subtraction is unsigned and
    // stays right when the tick count has wrapped.
    app.toast.startTick = GetTickCount() - age;
    SendMessageW(window, WM_TIMER, toastTimer, 0);
    CHECK(app.toast.visible == visible);
  }
  // Kept so that the panel's row can be compared with the process the button started.
  DWORD pid = app.trackedProcesses[0].pid;
  // While it runs the button says so, and a press brings it forward instead of starting a second copy.
  clickAt(window, launch.x, launch.y);
  CHECK(app.trackedProcesses.size() == 1);

  Sleep(300);
  SendMessageW(window, WM_TIMER, processWatchTimer, 0);  // the 800 ms process watch
  REQUIRE(app.processRows.size() == 1);
  // This reference points into processRows, which the next scan changes; it must not be used after
  // another watch tick.
  const ProcessRow& row = app.processRows[0];
  CHECK(row.pid == pid);
  CHECK(row.gameName == L"赞福");
  // Windows paths ignore case, and the scan may spell the path in another way than the list does.
  CHECK(_wcsicmp(row.imagePath.c_str(), game.c_str()) == 0);
  CHECK(row.memoryKiB > 0);
  CHECK(row.startTime != 0);

  Point stop = centreOf(processRowLayout(processPanelLayout(currentFrame()), 0).stopButton);
  // Copied while the process is still tracked. The wait and the exit code come before the next
  // watch tick, because that tick drops the tracked entry the handle belongs to.
  HANDLE process = app.trackedProcesses[0].process;
  clickAt(window, stop.x, stop.y);
  REQUIRE(WaitForSingleObject(process, 5000) == WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  // The exit code is not 0, and still no crash notice may follow: the last check before the
  // subcases looks for one after the watch has seen the exit.
  CHECK(code == 1);
  SendMessageW(window, WM_TIMER, processWatchTimer, 0);
  CHECK(app.trackedProcesses.empty());
  // The row keeps its place, ending, for the double-click time after the press; then it goes.
  REQUIRE(app.processRows.size() == 1);
  CHECK(app.processRows[0].ending);
  Sleep(GetDoubleClickTime());
  SendMessageW(window, WM_TIMER, processWatchTimer, 0);
  CHECK(app.processRows.empty());
  CHECK_FALSE(app.modal);  // no crash notice: the stop button ended it

  // The whole road above runs again for each subcase, so both start with the game ended and the
  // panel empty.
  SUBCASE("a game whose file is gone gives the error toast after its name") {
    DeleteFileW(game.c_str());
    clickAt(window, launch.x, launch.y);
    CHECK(app.toast.isError);
    CHECK(app.toast.text == L"赞福 启动失败，找不到游戏文件");
    CHECK(app.trackedProcesses.empty());
  }
  SUBCASE("with no game both buttons lead to the Manage page with the error toast") {
    // Both boxes are worked out once, before the first pass and so on the Launch page. The clicks
    // lead to the Manage page, which is why each pass starts with a reset.
    for (const Box& button :
         {launchColumnLayout(currentFrame()).launchButton, launchColumnLayout(currentFrame()).manageButton}) {
      resetWindowState();
      Point at = centreOf(button);
      clickAt(window, at.x, at.y);
      CHECK(app.page == Manage);
      CHECK(app.toast.isError);
      CHECK(app.toast.text == L"你还没有添加游戏，请在管理界面设置！");
    }
  }
  closeMainWindow();
}

TEST_CASE("a card's play button starts its own game, leaving the default alone; selection mode has none") {
  resetWindowState();
  HWND window = openWindow();
  std::wstring first = placeFakeGame(processScratchFolder() + L"\\cards\\first.exe");
  std::wstring second = placeFakeGame(processScratchFolder() + L"\\cards\\second.exe");
  listGame(L"first", first, L"--sleep 30000");
  listGame(L"second", second, L"--sleep 30000");
  app.defaultGame = first;
  // The default counts as chosen, not picked automatically, so starting another game has no reason
  // to move it.
  app.defaultIsAuto = false;
  app.page = Manage;
  Point play = centreOf(cardLayout(manageLayout(currentFrame()), 1).playButton);
  // Makes sure the point really lies on the second card's play button before anything is concluded
  // from the click.
  REQUIRE(hitCardPlay(play.x, play.y) == 1);

  clickAt(window, play.x, play.y);
  REQUIRE(app.trackedProcesses.size() == 1);
  // The second game runs while the default is still the first, so the card's own game was started
  // and not the default.
  CHECK(app.trackedProcesses[0].gamePath == second);
  CHECK(app.defaultGame == first);
  CHECK_FALSE(app.detailOpen);  // the card under the button did not open
  CHECK(app.toast.text == L"second 启动成功！");
  clickAt(window, play.x, play.y);  // running: brought forward, not started again
  CHECK(app.trackedProcesses.size() == 1);

  app.selMode = true;
  app.selFlags.assign(2, 0);
  // The button is gone for the hit test in selection mode, so the same point belongs to the card
  // and a click there ticks it.
  CHECK(hitCardPlay(play.x, play.y) == -1);
  clickAt(window, play.x, play.y);
  CHECK(app.trackedProcesses.size() == 1);
  CHECK(app.selFlags[1] == 1);  // the press ticked the card instead

  HANDLE process = app.trackedProcesses[0].process;
  // The game would sleep on for 30 seconds; it is ended here, before the window closes.
  TerminateProcess(process, 0);
  WaitForSingleObject(process, 5000);
  closeMainWindow();
}

namespace {

// Sleeping copies of the stand-in game, one per card, in a window of the launcher on the Launch page.
void openWindowWithGames(int count) {
  resetWindowState();
  openWindow();
  for (int i = 0; i < count; ++i) {
    std::wstring path = processScratchFolder() + L"\\once\\game" + std::to_wstring(i) + L".exe";
    listGame(L"game " + std::to_wstring(i), placeFakeGame(path), L"--sleep 30000");
  }
  app.defaultGame = app.games.back().path;
  app.defaultIsAuto = false;
  UpdateWindow(app.mainWindow);
}

// Each process is waited for after it is ended, and the list is emptied, so the window that closes
// next has no tracked game left and the next round can place the same files again.
void endStartedGames() {
  for (const TrackedProcess& tracked : app.trackedProcesses) {
    TerminateProcess(tracked.process, 0);
    WaitForSingleObject(tracked.process, 5000);
  }
  app.trackedProcesses.clear();
}

// The button is found by its code and not by its position, as popups differ in how many buttons
// they have. The point is in the popup's own coordinates, not the main window's.
Point confirmButton() {
  ModalLayout layout = currentModalLayout();
  for (int i = 0; i < layout.buttonCount; ++i)
    if (layout.buttons[i].code == PopupConfirm) return centreOf(layout.buttons[i].box);
  FAIL("no confirm button");
  return {};
}

// An element that is pressed leaves its index in its field, and -1 means none, so any value from 0
// up is a press. The picker's is a plain bool and is asked separately. A new press field has to be
// added here, or the double-click test will not see it.
bool anyPress() {
  for (int pressed : {app.pressTitle, app.pressLaunch, app.pressProcess, app.pressHeader, app.pressToolbar,
                      app.pressDetail, app.pressCredits, app.pressPlay, app.pressCard, app.pressTab,
                      app.popup.pressed})
    if (pressed >= 0) return true;
  return app.popup.pickerPressed;
}

}  // namespace

// Each scene puts one element over something else that can be clicked. The first click acts and
// changes the view, and the second lands on the same point of the screen in whatever window is
// there then. It must not press anything, so the counts stay those of a single action.
TEST_CASE("a double-click acts once where its first click changed what lies under the pointer") {
  struct Case {
    const char* what;
    // Sets the scene up and gives the point of the double-click, in the window the first click goes to.
    Point (*scene)();
    bool firstInPopup;
    size_t gamesStarted, gamesListed;
    int page;
    int wizardStep;  // of the popup left open; -1 for none
  } cases[] = {
      {"Save in the editor, which closes onto the list",
       [] {
         app.page = Manage;
         // Opens the second of the six games. Saving it closes the editor, and the point of the
         // Save button then lies over the list of cards.
         openDetailEditor(1, false);
         return centreOf(detailLayout(currentFrame()).elements[DetailSave]);
       },
       false, 0, 6, Manage, -1},
      {"a delete confirmation's confirm, which closes onto the list",
       [] {
         app.page = Manage;
         app.delTargets = {0};
         // The action to run on confirm is handed over as a function, which takes its games from
         // delTargets. One of six goes, so five must be left; a second action would show in the
         // count or in an open editor.
         openDeleteConfirm(deleteTargetGames);
         return confirmButton();
       },
       true, 0, 5, Manage, -1},
      {"the add-game wizard's OK, which moves it to its next step",
       [] {
         app.page = Manage;
         openAddGameWizard();
         setWizardEditText(fakeGamePath());
         return confirmButton();
       },
       true, 0, 6, Manage, 1},
      {"the Manage tab, which switches the page", [] { return centreOf(app.tabRects[Manage]); }, false, 0, 6, Manage,
       -1},
      {"Launch Game, which starts the default game",
       [] { return centreOf(launchColumnLayout(currentFrame()).launchButton); }, false, 1, 6, Launch, -1},
      {"a card's play button, which starts its game",
       [] {
         app.page = Manage;
         // Card 2 is not the default, so a start from here also has to leave the default as it
         // was.
         return centreOf(cardLayout(manageLayout(currentFrame()), 2).playButton);
       },
       false, 1, 6, Manage, -1},
  };
  for (const Case& c : cases) {
    std::string what = c.what;
    CAPTURE(what);
    openWindowWithGames(6);
    // On the screen, so that a popup lies over the window as it does for the user.
    SetWindowPos(app.mainWindow, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Point at = c.scene();
    HWND first = c.firstInPopup ? app.popup.window : app.mainWindow;
    REQUIRE(first);
    // The second click lands on the same point of the screen, in whichever window lies there then.
    POINT screen{at.x, at.y};
    // Turned into screen coordinates before the click, because the click may destroy the popup
    // they are relative to.
    ClientToScreen(first, &screen);
    clickAt(first, at.x, at.y);
    RECT popupRect{};
    // Asks where the second click falls now: in the popup if one is open and covers the point,
    // otherwise in the main window.
    bool overPopup = app.popup.window && GetWindowRect(app.popup.window, &popupRect) && PtInRect(&popupRect, screen);
    HWND second = overPopup ? app.popup.window : app.mainWindow;
    // Only the wizard leaves a popup open, and it must still cover the point, or the second click
    // would test the wrong window.
    REQUIRE(overPopup == (c.wizardStep >= 0));
    ScreenToClient(second, &screen);
    // The press is sent apart from its release, so that the state between the two can be checked:
    // a press that is swallowed leaves no element pressed.
    SendMessageW(second, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(screen.x, screen.y));
    CHECK_FALSE(anyPress());
    releaseAt(second, screen.x, screen.y);
    CHECK(app.trackedProcesses.size() == c.gamesStarted);
    CHECK(app.games.size() == c.gamesListed);
    CHECK(app.page == c.page);
    CHECK_FALSE(app.detailOpen);
    CHECK(app.modal == (c.wizardStep >= 0));
    if (app.modal) CHECK(app.popup.wizardStep == c.wizardStep);
    CHECK(app.defaultGame == app.games.back().path);
    if (app.modal) closeModal();
    endStartedGames();
    closeMainWindow();
  }
}

TEST_CASE("while the editor is open the title bar does not move the window, and its buttons still work") {
  openWindowWithGames(1);
  FrameLayout frame = currentFrame();
  // The hit-test message takes screen coordinates. The answer decides who gets a press: on
  // HTCAPTION Windows moves the window itself, on HTCLIENT the press reaches the launcher's own
  // code.
  auto hitCode = [&](int x, int y) {
    POINT at{x, y};
    ClientToScreen(app.mainWindow, &at);
    return SendMessageW(app.mainWindow, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  };
  // The middle of the title bar lies clear of its buttons; the first check below confirms that it
  // counts as caption while no editor is open.
  Point title{frame.width / 2, frame.titleHeight / 2};
  app.page = Manage;
  CHECK(hitCode(title.x, title.y) == HTCAPTION);
  openDetailEditor(0, false);
  CHECK(hitCode(title.x, title.y) == HTCLIENT);
  // The press there reaches the client, which leaves the window where it is.
  RECT before{}, after{};
  GetWindowRect(app.mainWindow, &before);
  clickAt(app.mainWindow, title.x, title.y);
  GetWindowRect(app.mainWindow, &after);
  CHECK(EqualRect(&before, &after));
  CHECK(app.detailOpen);
  Point minimize = centreOf(frame.minimizeButton);
  CHECK(hitCode(minimize.x, minimize.y) == HTCLIENT);
  clickAt(app.mainWindow, minimize.x, minimize.y);
  CHECK(IsIconic(app.mainWindow));
  closeMainWindow();
}

TEST_CASE("a card's play button starts the game shown on that card, under a search and in every order") {
  resetWindowState();
  HWND window = openWindow();
  // Listed as zebra, pearl, apple: each case shows another game on its card than the list's own order would.
  std::wstring zebra = placeFakeGame(processScratchFolder() + L"\\shown\\zebra.exe");
  std::wstring pearl = placeFakeGame(processScratchFolder() + L"\\shown\\pearl.exe");
  std::wstring apple = placeFakeGame(processScratchFolder() + L"\\shown\\apple.exe");
  listGame(L"zebra qq", zebra, L"--sleep 30000");
  listGame(L"pearl", pearl, L"--sleep 30000");
  listGame(L"apple qq", apple, L"--sleep 30000");
  struct Case {
    const char* what;
    const wchar_t* search;
    GameOrder order;
    int card;
    // A reference and no copy, so the paths above must outlive the table, as they do.
    const std::wstring& started;
  } cases[] = {
      {"a search that leaves the second game alone", L"pearl", GameOrder::Added, 0, pearl},
      {"a search of two, the second card", L"qq", GameOrder::Added, 1, apple},
      {"by name", L"", GameOrder::Name, 0, apple},
      {"by name, the second card", L"", GameOrder::Name, 1, pearl},
      {"by name under a search", L"qq", GameOrder::Name, 0, apple},
  };
  // The list's own order is zebra 0, pearl 1, apple 2. A search for "qq" leaves zebra and apple,
  // so card 1 is game 2 and not pearl. By name the cards run apple, pearl, zebra, so card 0 is
  // game 2. Taking the card's number for the game's would start the wrong one in each row.
  for (const Case& c : cases) {
    CAPTURE(c.what);
    app.page = Manage;
    app.gameOrder = c.order;
    setSearchText(c.search);
    // Worked out after the search and order are set, since they decide which cards there are.
    Point play = centreOf(cardLayout(manageLayout(currentFrame()), c.card).playButton);
    REQUIRE(hitCardPlay(play.x, play.y) == c.card);
    clickAt(window, play.x, play.y);
    REQUIRE(app.trackedProcesses.size() == 1);
    CHECK(app.trackedProcesses[0].gamePath == c.started);
    HANDLE process = app.trackedProcesses[0].process;
    TerminateProcess(process, 0);
    WaitForSingleObject(process, 5000);
    // The test closes the handle itself, so the tracked entry has to go at once; the launcher must
    // not use it again. The empty list also lets the next row expect exactly one process.
    CloseHandle(process);
    app.trackedProcesses.clear();
  }
  setSearchText(L"");
  app.gameOrder = GameOrder::Added;
  closeMainWindow();
}

TEST_CASE("the title bar's \"?\" button: its hit code, its hover, and a click lists the keys of the page") {
  resetWindowState();
  HWND window = openWindow();
  listGame(L"游戏", scratchFile(L"pointer_game.exe"));
  FrameLayout frame = currentFrame();
  Point help = centreOf(frame.helpButton);
  CHECK(hitTitleButtons(help.x, help.y) == HelpButton);
  // One pixel left of the button the title begins, so this pins down the button's edge.
  CHECK(hitTitleButtons(int(frame.helpButton.x) - 1, help.y) == -1);  // the title, which moves the window
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(help.x, help.y));
  CHECK(app.hoverTitle == HelpButton);
  struct Case {
    const char* what;
    int page;
    // The page alone does not decide which keys are listed: the editor lies over the Manage page
    // and the credits over the Settings page, and each has its own list.
    bool editor, credits;
    int keysPage;
  } cases[] = {
      {"the Launch page", Launch, false, false, LaunchKeys},
      {"the Manage page", Manage, false, false, ManageKeys},
      {"the editor, whose title bar moves nothing", Manage, true, false, EditorKeys},
      {"the Settings page", Settings, false, false, SettingsKeys},
      {"the credits", Settings, false, true, CreditsKeys},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    app.page = c.page;
    app.creditsOpen = c.credits;
    if (c.editor) openDetailEditor(0, false);
    // The button's place is taken once, before the loop, so every page must keep it there.
    clickAt(window, help.x, help.y);
    CHECK(app.modalKind == KeysPopup);
    CHECK(app.popup.keysPage == c.keysPage);
    CHECK(app.pressTitle == -1);
    closeModal();
    // Called after every row, also where no editor was opened, so that none is left over for the
    // next page.
    closeDetailEditor();
  }
  app.creditsOpen = false;
  closeMainWindow();
}

namespace {

// What the pointer and the text fields look like to the window: every hover and press, and each field's place,
// visibility and whether it has the focus.
struct WindowLook {
  std::vector<int> pointer;
  std::vector<std::vector<int>> fields;

  bool operator==(const WindowLook& other) const { return pointer == other.pointer && fields == other.fields; }
};

// The animation timer's tick after the transition's time: it ends.
void endTransition(HWND window) {
  app.anim.startTick = GetTickCount() - pageTransitionMs;
  SendMessageW(window, WM_TIMER, animationTimer, 0);
}

WindowLook lookAtWindow() {
  WindowLook look;
  // Walks the int fields by pointers to members, so one loop reads them all. A hover or press
  // field missing from this list could be changed by a paint without the test noticing.
  for (int UiState::*field :
       {&UiState::hoverTitle, &UiState::hoverTab, &UiState::hoverLaunch, &UiState::hoverProcess, &UiState::hoverHeader,
        &UiState::hoverCard, &UiState::hoverToolbar, &UiState::hoverDetail, &UiState::hoverCredits,
        &UiState::hoverSettings, &UiState::hoverFontRow, &UiState::hoverPlay, &UiState::pressTitle,
        &UiState::pressLaunch, &UiState::pressProcess, &UiState::pressHeader, &UiState::pressToolbar,
        &UiState::pressDetail, &UiState::pressCredits, &UiState::pressPlay, &UiState::pressCard, &UiState::pressTab})
    look.pointer.push_back(uiState.*field);
  look.pointer.push_back(uiState.mouseTracked);
  for (HWND field : {app.searchEdit, app.nameEdit, app.pathEdit, app.argsEdit}) {
    // A field that does not exist gives zeros, so its creation or removal during a paint shows as
    // a difference too.
    RECT at{};
    if (field) GetWindowRect(field, &at);
    look.fields.push_back({int(at.left), int(at.top), int(at.right), int(at.bottom), field && IsWindowVisible(field),
                           field && GetFocus() == field});
  }
  return look;
}

}  // namespace

TEST_CASE("a paint only reads: the hover and the fields are settled before it, as the content under the pointer changes") {
  resetWindowState();
  HWND window = openWindow();
  app.quietMode = false;  // transitions run, as for a user
  SetForegroundWindow(window);
  // The pointer really rests over the window: on screen, above everything else.
  SetWindowPos(window, HWND_TOPMOST, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  for (int i = 0; i < 30; ++i) listGame(L"游戏" + std::to_wstring(i), scratchFile(L"resting.exe"));
  // Moves the real cursor and also sends the move message, so the hover is set at once without a
  // message loop. The 100s are the place the window was given above and must change with it.
  auto rest = [window](Point at) {
    SetCursorPos(100 + at.x, 100 + at.y);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  };
  // The rows are steps of one story in one window: the first goes to the Manage page, the next
  // three work on its list, the fifth opens the editor and the last leaves it. They cannot be
  // reordered or run alone.
  struct Case {
    const char* what;
    void (*change)(HWND window, Point at);  // what moves the content under the resting pointer
    Point (*point)();
    int UiState::*hover;  // the hover that follows it
    int (*hit)(int x, int y);
  } cases[] = {
      {"the Manage tab switches the page, and the transition ends",
       [](HWND window, Point at) {
         clickAt(window, at.x, at.y);
         endTransition(window);
       },
       [] { return centreOf(app.tabRects[Manage]); }, &UiState::hoverTab, hitTab},
      {"a wheel notch moves the cards",
       [](HWND window, Point) {
         POINT screen;
         GetCursorPos(&screen);
         SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
       },
       [] { return centreOf(manageLayout(currentFrame()).card(2, app.manageScroll)); }, &UiState::hoverCard, hitCard},
      {"the card under the pointer is deleted",
       [](HWND window, Point at) {
         // Cards are numbered as shown, games as listed; shownGame turns the one into the other
         // before the delete.
         app.delTargets = {shownGame(hitCard(at.x, at.y))};
         deleteTargetGames();  // as the confirmation's button does, in the popup's own message
         SendMessageW(window, WM_NULL, 0, 0);  // the main window's next message, before any paint
       },
       [] { return centreOf(manageLayout(currentFrame()).card(3, app.manageScroll)); }, &UiState::hoverCard, hitCard},
      {"the window grows under the pointer",
       [](HWND window, Point) {
         // Only the size changes. The cards are laid out anew while the cursor stays where it is
         // on the screen.
         SetWindowPos(window, nullptr, 0, 0, 1100, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
       },
       [] { return centreOf(manageLayout(currentFrame()).card(4, app.manageScroll)); }, &UiState::hoverCard, hitCard},
      {"a card opens the editor, and the transition ends",
       [](HWND window, Point at) {
         clickAt(window, at.x, at.y);
         endTransition(window);
       },
       [] { return centreOf(manageLayout(currentFrame()).card(1, app.manageScroll)); }, &UiState::hoverDetail,
       hitDetail},
      {"the Settings tab leaves the editor, and the font list opens under the pointer",
       [](HWND window, Point) {
         Point back = centreOf(detailLayout(currentFrame()).elements[DetailBackButton]);
         clickAt(window, back.x, back.y);
         endTransition(window);
         Point tab = centreOf(app.tabRects[Settings]);
         clickAt(window, tab.x, tab.y);
         endTransition(window);
         Point box = centreOf(settingsLayout(currentFrame()).fontBox);
         // The row's own point was worked out before the Settings page was open, so the cursor is
         // put on the font box again, where the list then opens under it.
         SetCursorPos(100 + box.x, 100 + box.y);
         clickAt(window, box.x, box.y);
       },
       [] { return centreOf(settingsLayout(currentFrame()).fontBox); }, &UiState::hoverFontRow,
       [](int x, int y) { return hitSettings(x, y) >= fontRowCode ? hitSettings(x, y) - fontRowCode : -1; }},
  };
  HDC screen = GetDC(nullptr);
  HDC target = CreateCompatibleDC(screen);
  // Made from the screen's context, because a new memory context would give a black-and-white
  // bitmap. At 1200 by 800 it also holds the window after it has grown to 1100 by 700.
  HGDIOBJ previous = SelectObject(target, CreateCompatibleBitmap(screen, 1200, 800));
  for (const Case& c : cases) {
    std::string what = c.what;
    CAPTURE(what);
    Point at = c.point();
    rest(at);
    c.change(window, at);
    // The cursor is read again after the change, as a row may have moved it.
    POINT resting;
    GetCursorPos(&resting);
    ScreenToClient(window, &resting);
    // The expected hover is worked out by the hit test on the new content, so it must have been
    // brought up to date by the change itself. No paint has been asked for by the test yet.
    CHECK(uiState.*c.hover == c.hit(resting.x, resting.y));
    WindowLook before = lookAtWindow();
    paintWindowInto(target);
    // Hovers, presses and fields must be the same on both sides of the paint. One that settled any
    // of them while drawing would show here.
    CHECK(lookAtWindow() == before);
  }
  // A bitmap cannot be deleted while it is selected, so the old one goes back in first;
  // SelectObject then returns the test's bitmap for deletion.
  DeleteObject(SelectObject(target, previous));
  DeleteDC(target);
  ReleaseDC(nullptr, screen);
  // Transitions are needed for this test alone, so quiet mode comes back before the window is
  // moved off the screen and closed.
  app.quietMode = true;
  SetWindowPos(window, HWND_NOTOPMOST, -4000, -4000, 900, 600, SWP_NOZORDER | SWP_NOACTIVATE);
  closeMainWindow();
}
