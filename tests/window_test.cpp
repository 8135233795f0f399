// The main window's own frame, driven through its window procedure: the non-client hit test at both densities,
// maximising onto the work area with square corners, the stored place fitted onto the monitors there are, and
// stepping aside while a launched stand-in game runs.
#include <doctest/doctest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/message_loop.h"
#include "library/settings_file.h"
#include "library/stored_files.h"
#include "support/box_points.h"
#include "support/fake_game.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/shell/minimum_size.h"
#include "ui/shell/window_frame.h"
#include "ui/shell/window_place.h"

namespace {

// Opens a real main window, sends it the messages that Windows or a user would, and reads the
// result back from the window, the app state and the settings file. Points are given in client
// coordinates; hitAt turns them into the screen coordinates that WM_NCHITTEST carries, while
// inRegion takes them from the window's own corner. Each test resets the state before it opens a
// window and closes that window at its end. Quiet mode is switched off only where storing the
// place or stepping aside is tested, and back on before closing.
LRESULT hitAt(HWND window, int x, int y) {
  POINT at{x, y};
  ClientToScreen(window, &at);
  return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
}

// The work area is the monitor without the taskbar. The point 0, 0 always belongs to the primary
// monitor, and GetMonitorInfoW fails unless cbSize is filled in first.
RECT primaryWorkArea() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

// GetWindowRgn copies into a region that must already exist, hence the empty one, which is ours to
// delete. For a window without a region it stays empty and every point counts as outside, so the
// maximised checks also require that a region is set.
bool inRegion(HWND window, int x, int y) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetWindowRgn(window, region);
  bool inside = PtInRegion(region, x, y);
  DeleteObject(region);
  return inside;
}

}  // namespace

TEST_CASE("the frame's hit test: edges and corners resize, the title bar moves, never over the title buttons") {
  resetState();
  // The pairs of cases stand on both sides of each border: x 5 resizes and x 6 does not. The title
  // buttons win over the frame, so 899, 2 is client area although it lies in the top right corner,
  // and the right edge resizes only from y 46 down.
  struct Case {
    int x, y;
    LRESULT code;
  };
  // 900 x 600 at 96 dpi: edges 6 deep, corners 14 along each edge, title bar 46 high, buttons from x 762.
  const Case at96[] = {
      {0, 300, HTLEFT},
      {5, 300, HTLEFT},
      {6, 300, HTCLIENT},
      {899, 300, HTRIGHT},
      {894, 300, HTRIGHT},
      {893, 300, HTCLIENT},
      {450, 0, HTTOP},
      {450, 5, HTTOP},
      {450, 6, HTCAPTION},
      {450, 45, HTCAPTION},
      {450, 46, HTCLIENT},
      {450, 599, HTBOTTOM},
      {450, 594, HTBOTTOM},
      {450, 593, HTCLIENT},
      {2, 10, HTTOPLEFT},
      {13, 2, HTTOPLEFT},
      {14, 2, HTTOP},
      {2, 14, HTLEFT},
      {2, 590, HTBOTTOMLEFT},
      {890, 598, HTBOTTOMRIGHT},
      {897, 586, HTBOTTOMRIGHT},
      {897, 585, HTRIGHT},
      {761, 0, HTTOP},
      {762, 0, HTCLIENT},
      {761, 23, HTCAPTION},
      {785, 23, HTCLIENT},  // the "?" button
      {808, 0, HTCLIENT},
      {899, 2, HTCLIENT},
      {899, 45, HTCLIENT},
      {899, 46, HTRIGHT},
      {20, 20, HTCAPTION},
  };
  // 1200 x 900 at 144 dpi: edges 9 deep, corners 21, title bar 69 high, buttons from x 993.
  const Case at144[] = {
      {8, 450, HTLEFT},       {9, 450, HTCLIENT},         {1191, 450, HTRIGHT}, {1190, 450, HTCLIENT},
      {600, 8, HTTOP},        {600, 9, HTCAPTION},        {600, 68, HTCAPTION}, {600, 69, HTCLIENT},
      {600, 891, HTBOTTOM},   {600, 890, HTCLIENT},       {20, 3, HTTOPLEFT},   {21, 3, HTTOP},
      {3, 880, HTBOTTOMLEFT}, {992, 0, HTTOP},            {993, 0, HTCLIENT},   {1199, 5, HTCLIENT},
      {992, 34, HTCAPTION},   {1000, 34, HTCLIENT},
      {1199, 69, HTRIGHT},    {1199, 899, HTBOTTOMRIGHT},
  };
  HWND window = openMainWindow(900, 600);
  const struct {
    int dpi, width, height;
    const Case* cases;
    size_t count;
  } densities[] = {{96, 900, 600, at96, std::size(at96)}, {144, 1200, 900, at144, std::size(at144)}};
  for (const auto& density : densities) {
    CAPTURE(density.dpi);
    // Set before the resize, so that the window handles its new size at the density under test.
    app.dpi = density.dpi;
    SetWindowPos(window, nullptr, 0, 0, density.width, density.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The window procedure must have taken in the new size, or every point below would be judged
    // against the old one.
    REQUIRE(app.clientWidth == density.width);
    for (const Case& c : std::vector<Case>(density.cases, density.cases + density.count)) {
      CAPTURE(c.x);
      CAPTURE(c.y);
      CHECK(hitAt(window, c.x, c.y) == c.code);
    }
  }
  // The subcases expect the window at 900 x 600 and 96 dpi again.
  app.dpi = 96;
  SetWindowPos(window, nullptr, 0, 0, 900, 600, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SUBCASE("while a popup is open the window ignores the pointer: no edge, no title bar") {
    // Both points gave a frame code in the table above, the left edge and the title bar, so only
    // the popup can make them client area.
    app.modal = true;
    CHECK(hitAt(window, 0, 300) == HTCLIENT);
    CHECK(hitAt(window, 450, 20) == HTCLIENT);
    app.modal = false;
  }
  SUBCASE("maximised: the work area, square corners, no edges; restored: the old size and round corners") {
    // The title's double-click maximises the launcher's own way; the system's way (snap) is followed too.
    auto titleDoubleClick = [](HWND w) { SendMessageW(w, WM_NCLBUTTONDBLCLK, HTCAPTION, 0); };
    const struct {
      const char* way;
      void (*maximise)(HWND);
      void (*restore)(HWND);
    } ways[] = {{"the title's double-click", titleDoubleClick, titleDoubleClick},
                {"the system's state", [](HWND w) { ShowWindow(w, SW_MAXIMIZE); },
                 [](HWND w) { ShowWindow(w, SW_RESTORE); }}};
    for (const auto& way : ways) {
      CAPTURE(way.way);
      CHECK(inRegion(window, 450, 300));
      // The outermost corner pixel is cut off by the rounding, while the middle checked above
      // stays inside.
      CHECK_FALSE(inRegion(window, 0, 0));
      way.maximise(window);
      REQUIRE(windowMaximised(window));
      RECT work = primaryWorkArea(), client{};
      // The client area is compared with the work area, not the window's rectangle, since a
      // maximised window's frame may reach beyond the monitor.
      GetClientRect(window, &client);
      POINT origin{0, 0};
      ClientToScreen(window, &origin);
      CHECK(origin.x == work.left);
      CHECK(origin.y == work.top);
      CHECK(client.right == work.right - work.left);
      CHECK(client.bottom == work.bottom - work.top);
      CHECK(app.clientWidth == client.right);
      RECT frame{};
      GetWindowRect(window, &frame);
      // Regions are measured from the window's corner, so client points have to be shifted by the
      // frame's width and height first.
      int left = origin.x - frame.left, top = origin.y - frame.top;
      for (POINT corner : {POINT{0, 0}, POINT{client.right - 1, 0}, POINT{0, client.bottom - 1},
                           POINT{client.right - 1, client.bottom - 1}})
        CHECK(inRegion(window, left + corner.x, top + corner.y));
      CHECK_FALSE(inRegion(window, left - 1, top));  // the frame beyond the monitor's edge, if any
      CHECK(hitAt(window, 0, 300) == HTCLIENT);
      // The top row, which resizes a restored window, belongs to the title bar while maximised.
      CHECK(hitAt(window, 300, 0) == HTCAPTION);
      way.restore(window);
      CHECK_FALSE(windowMaximised(window));
      GetClientRect(window, &client);
      CHECK(client.right == 900);
      CHECK(client.bottom == 600);
      CHECK_FALSE(inRegion(window, 0, 0));
    }
  }
  closeMainWindow();
}

// The size is raised to the least size and cut to the work area, then the place is moved just far
// enough to lie inside. A window 700 wide stored at x 3000 thus ends up with its right edge on the
// work area's right edge, its y of 200 unchanged.
TEST_CASE("a stored place is fitted onto a monitor that exists, at least the smallest size") {
  resetState();
  clearDataFolder();
  HWND window = openMainWindow(900, 600);
  RECT work = primaryWorkArea();
  int minWidth = minimumClientWidth(), minHeight = minimumClientHeight();
  struct Case {
    const char* what;
    WindowPlace stored;
    RECT expected;
  } cases[] = {
      {"on the primary monitor: kept", {100, 80, 700, 650}, {100, 80, 800, 730}},
      {"on a monitor right of it that is gone", {3000, 200, 700, 650}, {work.right - 700, 200, work.right, 850}},
      {"above and left of it, gone", {-5000, -3000, 700, 650}, {work.left, work.top, work.left + 700, work.top + 650}},
      {"half over its right edge", {work.right - 300, 100, 700, 650}, {work.right - 700, 100, work.right, 750}},
      {"smaller than the smallest size", {10, 10, 100, 100}, {10, 10, 10 + minWidth, 10 + minHeight}},
      {"larger than the work area", {0, 0, 9000, 9000}, work},
      {"extreme numbers of a damaged line", {-2147483647, 2147483647, 2147483647, 2147483647}, work},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    // In the last case adding a side to its position would overflow an int, and the result must
    // still be the plain work area.
    RECT fitted = fitOntoMonitor(c.stored, minWidth, minHeight);
    CHECK(fitted.left == c.expected.left);
    CHECK(fitted.top == c.expected.top);
    CHECK(fitted.right == c.expected.right);
    CHECK(fitted.bottom == c.expected.bottom);
  }

  SUBCASE("at creation the window takes it, and a later move is stored; quiet runs take and keep nothing") {
    clearDataFolder();
    app.quietMode = false;
    // Lies beyond the monitor, so taking it must move the window to the bottom right corner of the
    // work area with its size kept.
    app.windowPlace = WindowPlace{4000, 3000, 700, 650, false};
    takeStoredPlace(window);
    RECT rect{};
    GetWindowRect(window, &rect);
    CHECK(rect.right == work.right);
    CHECK(rect.bottom == work.bottom);
    CHECK(rect.right - rect.left == 700);
    CHECK(dataFolderListing().empty());  // opening where it was writes nothing
    SetWindowPos(window, nullptr, 50, 60, 720, 660, SWP_NOZORDER | SWP_NOACTIVATE);
    // The line breaks at both ends make this match the whole line, so extra or missing numbers
    // fail.
    CHECK(readBytes(dataFile(settingsFileName)).find("\nwindow restored 50 60 720 660\n") != std::string::npos);
    // Maximised, the restored rectangle stays the one to come back to.
    ShowWindow(window, SW_MAXIMIZE);
    CHECK(readBytes(dataFile(settingsFileName)).find("\nwindow maximised 50 60 720 660\n") != std::string::npos);
    ShowWindow(window, SW_RESTORE);
    CHECK(readBytes(dataFile(settingsFileName)).find("\nwindow restored 50 60 720 660\n") != std::string::npos);

    clearDataFolder();
    app.quietMode = true;
    app.windowPlace = WindowPlace{10, 10, 700, 650, false};
    takeStoredPlace(window);
    GetWindowRect(window, &rect);
    // Still the 50 from the move above and not the stored 10, so the quiet run did not take the
    // place.
    CHECK(rect.left == 50);
    SetWindowPos(window, nullptr, 70, 60, 720, 660, SWP_NOZORDER | SWP_NOACTIVATE);
    CHECK(dataFolderListing().empty());
  }
  app.quietMode = true;
  closeMainWindow();
}

TEST_CASE("while a game runs the launcher keeps its window, or minimises and comes back after the game's exit") {
  std::wstring game = placeFakeGame(processScratchFolder() + L"\\aside\\game.exe");
  for (WhileGameRuns choice : {WhileGameRuns::KeepWindow, WhileGameRuns::Minimise}) {
    CAPTURE(int(choice));
    resetState();
    HWND window = openMainWindow(900, 600);
    app.language = 0;
    app.page = Launch;
    // The game ends by itself after 1.5 seconds, long enough to look at the window while it runs.
    app.games.push_back(GameEntry{L"aside", game, L"--sleep 1500", L"", nullptr});
    app.defaultGame = game;
    app.defaultIsAuto = false;
    app.whileGameRuns = choice;
    // Shown and not quiet, as a user's window is: quiet runs never step aside.
    app.quietMode = false;
    Point launch = centreOf(launchColumnLayout(currentFrame()).launchButton);
    clickAt(window, launch.x, launch.y);
    REQUIRE(app.trackedProcesses.size() == 1);
    CHECK(bool(IsIconic(window)) == (choice == WhileGameRuns::Minimise));
    // The handle is copied out because the entry leaves trackedProcesses once the exit is handled.
    // This wait handles no messages, so the launcher learns of the exit only in the loop below.
    HANDLE process = app.trackedProcesses[0].process;
    REQUIRE(WaitForSingleObject(process, 10000) == WAIT_OBJECT_0);
    // Handles events until the launcher drops the process, for 5 seconds at most. The unsigned
    // subtraction stays right even if the tick count wraps.
    for (DWORD start = GetTickCount(); !app.trackedProcesses.empty() && GetTickCount() - start < 5000;)
      handleNextEvents(100);
    CHECK(app.trackedProcesses.empty());
    CHECK_FALSE(IsIconic(window));
    // A minimised window has no client area, so this shows that the old size is back in app after
    // the return.
    CHECK(app.clientWidth == 900);
    app.quietMode = true;
    closeMainWindow();
  }
  // The tests after this one open their windows on a first start's files.
  clearDataFolder();
}
