// The launcher's own executable, run as a child process in the test prefix: the I/O self-check end to end,
// a first start on an empty profile, a start at a stored place, maximising and restoring through real presses on
// the title, a second start handing over to the first, and the version it prints and carries.
#include <doctest/doctest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "resources/version.h"
#include "resources/window_classes.h"
#include "support/child_process.h"
#include "support/test_density.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/frame_layout.h"

namespace {

const std::string bom = "\xEF\xBB\xBF";

// Runs "--iotest" and returns its output lines (the file must start with a byte order mark).
std::vector<std::wstring> runIoCheck() {
  std::wstring output = tempFolder() + L"zgl_iotest_out.txt";
  DeleteFileW(output.c_str());
  REQUIRE(runProgram(launcherPath(), L"--iotest \"" + output + L"\"") == 0);
  std::string bytes = readBytes(output);
  REQUIRE(bytes.compare(0, 3, bom) == 0);
  std::vector<std::wstring> lines = splitLines(utf8ToWide(bytes.substr(3)));
  REQUIRE(lines.back().empty());  // every line ends in LF
  lines.pop_back();
  return lines;
}

std::vector<std::wstring> expectedIoCheckLines(bool hadGames, bool hadDefault) {
  std::wstring a = tempFolder() + L"zgl_test_a.txt", b = tempFolder() + L"zgl_test_b.txt";
  // The deleted file's game stays listed (shown as missing): no game is dropped behind the user's back.
  size_t gamesBytes = 3 + utf8(L"测试条目甲\t" + a + L"\t-arg1\t\n测试条目乙\t" + b + L"\t\t\n").size();
  return {
      L"data_file=" + dataFile(gamesFileName),
      L"old3_count=1 old3_args_empty=1",
      L"new4_count=1 new4_args=[-windowed --fast]",
      L"reload_after_add=2",
      L"  item0 name=[测试条目甲] path=[" + a + L"] args=[-arg1]",
      L"  item1 name=[测试条目乙] path=[" + b + L"] args=[]",
      L"reload_after_delete=2",
      L"lines_in_file=2 bytes=" + std::to_wstring(gamesBytes),
      L"default_roundtrip=1 default_value=C:\\Windows\\System32\\notepad.exe",
      L"default_manual_kept=1 auto_flag=0",
      L"default_after_delete=C:\\Windows\\System32\\mspaint.exe second_newest_ok=1",
      L"default_empty_auto=1 path_empty=1",
      hadDefault ? L"default_old_restored=1" : L"default_test_removed=1",
      hadGames ? L"old_data_restored=1" : L"test_data_removed=1",
  };
}

RECT primaryWorkArea() {
  MONITORINFO primary{};
  primary.cbSize = sizeof primary;
  GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary);
  return primary.rcWork;
}

// A press and release of the left button at a screen point, as the user's hand gives them: input the system
// routes to whichever window is under the pointer, so that a press on the title runs the system's move loop.
void clickAt(POINT at) {
  SetCursorPos(at.x, at.y);
  INPUT press[2]{};
  press[0].type = press[1].type = INPUT_MOUSE;
  press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(2, press, sizeof(INPUT));
}

// The launcher's window once it shows and its opening animation has run, ready for the pointer.
HWND settledWindow(const ChildProcess& launcher) {
  HWND window = waitForWindow(launcher.pid, mainWindowClass);
  for (DWORD start = GetTickCount(); window && !IsWindowVisible(window) && GetTickCount() - start < 10000;) Sleep(20);
  Sleep(600);
  return window;
}

void doubleClickAt(POINT at) {
  clickAt(at);
  Sleep(60);
  clickAt(at);
}

// A point of the title bar away from its buttons, in screen pixels.
POINT onTitle(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return {frame.left + scaled(300), frame.top + scaled(20)};
}

bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string rectText(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

// Waits up to 5 s for the window to reach the rectangle, and says where it is.
std::string waitForRect(HWND window, const RECT& wanted) {
  RECT now{};
  for (DWORD start = GetTickCount(); GetTickCount() - start < 5000; Sleep(20)) {
    GetWindowRect(window, &now);
    if (sameRect(now, wanted)) break;
  }
  return rectText(now);
}

// What the screen shows at a point, as the display has it (not the window's own idea of itself).
COLORREF screenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  COLORREF color = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return color;
}

bool greenish(COLORREF color) { return int(GetGValue(color)) > int(GetRValue(color)) + 40; }

// "window restored X Y W H" in logical pixels, as settings.txt keeps a window's rectangle in screen pixels.
std::string windowLine(const char* state, const RECT& r) {
  auto logical = [](long value) { return std::to_string(MulDiv(int(value), 96, expectedDpi())); };
  return std::string("\nwindow ") + state + " " + logical(r.left) + " " + logical(r.top) + " " +
         logical(r.right - r.left) + " " + logical(r.bottom - r.top) + "\n";
}

void checkLines(const std::vector<std::wstring>& actual, const std::vector<std::wstring>& expected) {
  REQUIRE(actual.size() == expected.size());
  for (size_t i = 0; i < actual.size(); ++i) CHECK(actual[i] == expected[i]);
}

}  // namespace

TEST_CASE("the I/O self-check on an empty profile") {
  clearDataFolder();
  // Start-up writes default.txt before the check runs, so the check finds one and puts it back.
  checkLines(runIoCheck(), expectedIoCheckLines(false, true));
  CHECK(dataFolderListing() == std::vector<std::wstring>{L"default.txt"});
  CHECK(readBytes(dataFile(defaultFileName)) == bom + "auto\n\n");
  CHECK_FALSE(fileExists(tempFolder() + L"zgl_test_a.txt"));
  CHECK_FALSE(fileExists(tempFolder() + L"zgl_test_b.txt"));
}

TEST_CASE("the I/O self-check puts existing files back byte for byte") {
  std::wstring exe = scratchFile(L"zgl_game.exe");
  for (const char* mode : {"manual", "auto"}) {
    CAPTURE(mode);
    clearDataFolder();
    std::string games = bom + utf8(L"我的游戏\t" + exe + L"\t-x\t\nSecond\t" + exe + L"\t\tC:\\p.png\n");
    std::string defaults = bom + mode + "\n" + utf8(exe) + "\n";
    writeBytes(dataFile(gamesFileName), games);
    writeBytes(dataFile(defaultFileName), defaults);
    checkLines(runIoCheck(), expectedIoCheckLines(true, true));
    CHECK(readBytes(dataFile(gamesFileName)) == games);
    CHECK(readBytes(dataFile(defaultFileName)) == defaults);
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"default.txt", L"games.txt"});
  }
}

namespace {

bool processHasModule(DWORD pid, const wchar_t* name) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid);
  REQUIRE(snapshot != INVALID_HANDLE_VALUE);
  MODULEENTRY32W entry{};
  entry.dwSize = sizeof entry;
  bool found = false, listed = false;
  for (BOOL more = Module32FirstW(snapshot, &entry); more; more = Module32NextW(snapshot, &entry)) {
    listed = true;
    found = found || lstrcmpiW(entry.szModule, name) == 0;
  }
  CloseHandle(snapshot);
  REQUIRE(listed);
  return found;
}

}  // namespace

TEST_CASE("a first start on an empty profile") {
  clearDataFolder();
  ChildProcess launcher = startProgram(launcherPath(), L"");
  HWND window = waitForWindow(launcher.pid, mainWindowClass);
  REQUIRE(window);

  SUBCASE("writes only default.txt, in automatic mode with no game") {
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"default.txt"});
    CHECK(readBytes(dataFile(defaultFileName)) == bom + "auto\n\n");
  }
  SUBCASE("shows a 900 x 600 window centred in the work area, with rounded corners") {
    RECT work, frame, client;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    CHECK(client.right == 900);
    CHECK(client.bottom == 600);
    CHECK(frame.left == work.left + (work.right - work.left - 900) / 2);
    CHECK(frame.top == work.top + (work.bottom - work.top - 600) / 2);
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    CHECK(GetWindowRgn(window, region) == COMPLEXREGION);
    CHECK_FALSE(PtInRegion(region, 0, 0));
    CHECK(PtInRegion(region, 450, 300));
    DeleteObject(region);
  }
  SUBCASE("takes dropped files without the shell's library, which nothing of a start needs") {
    // Answered once start-up has reached the message loop.
    DWORD_PTR answer = 0;
    REQUIRE(SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &answer));
    CHECK((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0);
    CHECK(processHasModule(launcher.pid, L"user32.dll"));
    CHECK_FALSE(processHasModule(launcher.pid, L"shell32.dll"));
  }
  PostMessageW(window, WM_CLOSE, 0, 0);
  CHECK(waitForExit(launcher, 10000) == 0);
}

TEST_CASE("a start at the place settings.txt names, on a monitor that is gone, opens on the primary one") {
  clearDataFolder();
  // Logical pixels: at 144 dpi the window opens half as large again, moved back onto the monitor.
  std::string settings = bom +
                         "theme 41 140 74\nlang en\nfont \nsort added\nwindow restored 5000 300 700 640\n"
                         "while-game keep\n";
  const RECT work = primaryWorkArea();
  const int width = scaled(700), height = scaled(640);
  const int top = std::min(scaled(300), int(work.bottom) - height);
  for (bool maximised : {false, true}) {
    CAPTURE(maximised);
    std::string stored = maximised ? bom + "window maximised -5000 300 700 640\n" : settings;
    writeBytes(dataFile(settingsFileName), stored);
    ChildProcess launcher = startProgram(launcherPath(), L"");
    HWND window = settledWindow(launcher);
    REQUIRE(window);
    // Opening where it was stored changes nothing stored.
    CHECK(readBytes(dataFile(settingsFileName)) == stored);
    RECT normal{maximised ? work.left : work.right - width, top, 0, 0};
    normal.right = normal.left + width;
    normal.bottom = normal.top + height;
    if (maximised) {
      CHECK(waitForRect(window, work) == rectText(work));
      RECT client{};
      GetClientRect(window, &client);
      CHECK(client.right == work.right - work.left);
      CHECK(client.bottom == work.bottom - work.top);
      // Restored, it comes back to the fitted place, which is stored from then on.
      doubleClickAt(onTitle(window));
    }
    CHECK(waitForRect(window, normal) == rectText(normal));
    if (maximised) CHECK(readBytes(dataFile(settingsFileName)).find(windowLine("restored", normal)) != std::string::npos);
    PostMessageW(window, WM_CLOSE, 0, 0);
    CHECK(waitForExit(launcher, 10000) == 0);
  }
  clearDataFolder();
}

TEST_CASE("a double-click on the title maximises the window over the work area, a second one restores it") {
  clearDataFolder();
  ChildProcess launcher = startProgram(launcherPath(), L"");
  HWND window = settledWindow(launcher);
  REQUIRE(window);
  RECT restored{}, work = primaryWorkArea();
  GetWindowRect(window, &restored);
  // A first start opens within the work area, at any density.
  CHECK(restored.left >= work.left);
  CHECK(restored.right <= work.right);
  doubleClickAt(onTitle(window));
  CHECK(waitForRect(window, work) == rectText(work));
  RECT client{};
  GetClientRect(window, &client);
  CHECK(client.right == work.right - work.left);
  CHECK(client.bottom == work.bottom - work.top);
  CHECK(readBytes(dataFile(settingsFileName)).find(windowLine("maximised", restored)) != std::string::npos);
  // Square corners, nothing cut: every corner of the window is in its region.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetWindowRgn(window, region);
  for (POINT corner : {POINT{0, 0}, POINT{client.right - 1, 0}, POINT{0, client.bottom - 1},
                       POINT{client.right - 1, client.bottom - 1}})
    CHECK(PtInRegion(region, corner.x, corner.y));
  DeleteObject(region);
  // The display shows the whole window: the title bar's theme colour reaches the monitor's right edge.
  Sleep(500);
  CHECK(greenish(screenPixel(work.right - scaled(120), work.top + scaled(4))));

  SUBCASE("restored, it is back where it was, and stored so") {
    doubleClickAt(onTitle(window));
    CHECK(waitForRect(window, restored) == rectText(restored));
    CHECK(readBytes(dataFile(settingsFileName)).find(windowLine("restored", restored)) != std::string::npos);
    PostMessageW(window, WM_CLOSE, 0, 0);
    CHECK(waitForExit(launcher, 10000) == 0);
  }
  SUBCASE("its close button is where the frame's layout puts it for the whole work area") {
    app.dpi = expectedDpi();
    FrameLayout frame = frameLayout(client.right, client.bottom);
    const Box& close = frame.closeButton;
    clickAt({work.left + int(close.x + close.w / 2), work.top + int(close.y + close.h / 2)});
    CHECK(waitForExit(launcher, 10000) == 0);
  }
  clearDataFolder();
}

TEST_CASE("a second start hands over to the running copy") {
  clearDataFolder();
  ChildProcess first = startProgram(launcherPath(), L"");
  HWND window = waitForWindow(first.pid, mainWindowClass);
  REQUIRE(window);
  ShowWindow(window, SW_MINIMIZE);
  REQUIRE(IsIconic(window));
  // A default that names no game: a copy that loaded the stored files would rewrite it.
  std::string defaults = bom + "manual\nC:\\no\\such.exe\n";
  writeBytes(dataFile(defaultFileName), defaults);

  CHECK(runProgram(launcherPath(), L"", 15000) == 0);
  CHECK_FALSE(IsIconic(window));
  CHECK(IsWindowVisible(window));
  CHECK(readBytes(dataFile(defaultFileName)) == defaults);
  CHECK(dataFolderListing() == std::vector<std::wstring>{L"default.txt"});
  CHECK(WaitForSingleObject(first.process, 0) == WAIT_TIMEOUT);

  PostMessageW(window, WM_CLOSE, 0, 0);
  CHECK(waitForExit(first, 10000) == 0);
}

namespace {

// What the program writes to its standard output, given a file as that output.
std::string standardOutputOf(const std::wstring& arguments) {
  std::wstring path = tempFolder() + L"zgl_stdout.txt";
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
  REQUIRE(file != INVALID_HANDLE_VALUE);
  std::wstring commandLine = L"\"" + launcherPath() + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = file;
  PROCESS_INFORMATION info{};
  REQUIRE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &info));
  CloseHandle(file);
  CHECK(WaitForSingleObject(info.hProcess, 30000) == WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(info.hProcess, &code);
  CHECK(code == 0);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  std::string bytes = readBytes(path);
  DeleteFileW(path.c_str());
  return bytes;
}

// A text of the executable's version resource, from its US English block.
std::wstring versionText(const std::vector<char>& info, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return L"<none>";
  return static_cast<const wchar_t*>(value);
}

}  // namespace

TEST_CASE("the version: printed by --version, carried in the executable's version resource") {
  CHECK(standardOutputOf(L"--version") == "Zanfu Game Launcher " ZGL_VERSION_TEXT "\n");

  DWORD size = GetFileVersionInfoSizeW(launcherPath().c_str(), nullptr);
  REQUIRE(size > 0);
  std::vector<char> info(size);
  REQUIRE(GetFileVersionInfoW(launcherPath().c_str(), 0, size, info.data()));
  CHECK(versionText(info, L"ProductName") == L"Zanfu Game Launcher");
  CHECK(versionText(info, L"FileDescription") == L"Zanfu Game Launcher");
  CHECK(versionText(info, L"CompanyName") != L"<none>");
  CHECK(versionText(info, L"FileVersion") == ZGL_VERSION_WIDE);
  CHECK(versionText(info, L"ProductVersion") == ZGL_VERSION_WIDE);
  CHECK(versionText(info, L"LegalCopyright").find(L"SIL Open Font License") != std::wstring::npos);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  REQUIRE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  CHECK(fixed->dwFileVersionMS == DWORD(ZGL_VERSION_MAJOR << 16 | ZGL_VERSION_MINOR));
  CHECK(fixed->dwFileVersionLS == DWORD(ZGL_VERSION_PATCH << 16));
}
