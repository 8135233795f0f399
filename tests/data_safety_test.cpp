// Nothing the user stored is lost: the launcher's own executable, started in the test prefix on prepared data
// folders (an interrupted self-check's copies, UTF-16 and lone-CR files, a game on an absent drive, a games.txt
// held by another program), and writers and self-checks killed at random moments.
//
// ZGL_KILL_SEED repeats the kill tests' moments; each run picks new ones otherwise and prints its seed.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/app_state.h"
#include "app/startup.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "library/game_library.h"
#include "library/game_names.h"
#include "library/games_file.h"
#include "library/playtime_file.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "resources/window_classes.h"
#include "support/box_points.h"
#include "support/child_process.h"
#include "support/random.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "support/writer_lists.h"
#include "ui/base/frame_layout.h"
#include "ui/base/ui_state.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/modal_layout.h"

using namespace std::string_literals;

namespace {

const std::string bom = "\xEF\xBB\xBF";

struct StoredFile {
  std::wstring name;
  std::string bytes;
};
using Files = std::vector<StoredFile>;

std::string utf8File(const std::wstring& text) {
  return bom + utf8(text);
}

void writeFiles(const Files& files) {
  for (const StoredFile& file : files) writeBytes(dataFile(file.name.c_str()), file.bytes);
}

// The data folder holds exactly these files with exactly these bytes.
void checkFiles(const Files& expected) {
  std::vector<std::wstring> names;
  for (const StoredFile& file : expected) names.push_back(file.name);
  std::sort(names.begin(), names.end());
  CHECK(dataFolderListing() == names);
  for (const StoredFile& file : expected) {
    CAPTURE(file.name);
    CHECK(readBytes(dataFile(file.name.c_str())) == file.bytes);
  }
}

// Messages to the launcher's windows, given up on if it stops answering.
void sendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 10000, &result);
}

void clickIn(HWND window, const Box& box) {
  LPARAM at = pointParam(centreOf(box));
  sendTo(window, WM_MOUSEMOVE, 0, at);
  sendTo(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  sendTo(window, WM_LBUTTONUP, 0, at);
}

enum class Ending {
  Close,  // as the user does, and the launcher must end with exit code 0
  // Ended at once. The launcher writes nothing at shutdown, so the start-up's work on the stored files is done
  // once its window shows; closing a window costs two seconds under Wine without a window manager, which waits
  // that long to hear that the window was withdrawn.
  Kill,
};

// Starts the launcher as the user does, runs whileOpen once its window shows, then ends it.
void startLauncher(Ending ending, const std::function<void(HWND)>& whileOpen = nullptr) {
  ChildProcess launcher = startProgram(launcherPath(), L"");
  HWND window = waitForWindow(launcher.pid, mainWindowClass);
  CHECK(window);
  auto end = [&launcher] {
    TerminateProcess(launcher.process, 9);
    waitForExit(launcher, 5000);
  };
  try {
    if (window && whileOpen) whileOpen(window);
  } catch (...) {
    end();  // a failed REQUIRE must not leave the launcher running
    throw;
  }
  if (ending == Ending::Kill || !window) return end();
  PostMessageW(window, WM_CLOSE, 0, 0);
  CHECK(waitForExit(launcher, 10000) == 0);
}

// "--iotest"; its output lines.
std::vector<std::wstring> runIoCheck() {
  std::wstring output = tempFolder() + L"zgl_safety_iotest.txt";
  DeleteFileW(output.c_str());
  // It takes about a second; a machine busy with other Wine programs has been seen to hold a start back for
  // tens of seconds, which is no fault of the check.
  CHECK(runProgram(launcherPath(), L"--iotest \"" + output + L"\"", 90000) == 0);
  std::string bytes = readBytes(output);
  DeleteFileW(output.c_str());
  return bytes.compare(0, 3, bom) == 0 ? splitLines(utf8ToWide(bytes.substr(3))) : std::vector<std::wstring>{};
}

bool contains(const std::vector<std::wstring>& lines, const wchar_t* line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The launcher's layouts, worked out here as it works them out: 96 dots per inch in the test prefix, and the
// interface in Chinese (the held case's settings.txt says so), whose labels the header buttons are measured by.
void prepareLayouts() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  app.dpi = 96;
  app.language = 0;
  chooseStartupFonts();
  createUiFonts();
}

// The popup window the launcher has open, waiting up to the timeout.
HWND launcherPopup(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return waitForWindow(pid, popupWindowClass, 5000);
}

// A tab of the strip at the foot of the window (0 Launch, 1 Manage, 2 Settings), which opens its page.
void pressTab(HWND window, int tab) {
  prepareLayouts();
  Box items[3];
  tabItems(frameLayout(900, 600), items);
  clickIn(window, items[tab]);
}

// Adds the game through the Manage page's add-game wizard: its path, Enter; its name, Enter; then OK under the
// picture.
void addThroughWizard(HWND window, const std::wstring& exe) {
  pressTab(window, 1);
  clickIn(window, manageHeader(frameLayout(900, 600)).addButton);
  HWND popup = launcherPopup(window);
  REQUIRE(popup);
  HWND edit = FindWindowExW(popup, nullptr, L"EDIT", nullptr);
  REQUIRE(edit);
  sendTo(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(exe.c_str()));
  sendTo(edit, WM_KEYDOWN, VK_RETURN, 0);
  sendTo(edit, WM_KEYDOWN, VK_RETURN, 0);
  RECT client;
  GetClientRect(popup, &client);
  ModalLayout picture = modalLayout(AddGameWizard, 2, client.right, client.bottom);
  for (int i = 0; i < picture.buttonCount; ++i)
    if (picture.buttons[i].code == PopupConfirm) clickIn(popup, picture.buttons[i].box);
}

// Whether the launcher's error toast, a red banner at the foot of the page, shows on the screen within the
// timeout.
bool errorToastShows(HWND window, DWORD timeoutMs) {
  FrameLayout frame = frameLayout(900, 600);
  RECT placed;
  GetWindowRect(window, &placed);
  // Inside the banner's rounded left end, left of its text.
  int x = placed.left + dpiScale(20) + dpiScale(12);
  int y = placed.top + frame.contentTop + frame.contentHeight - dpiScale(16) - dpiScale(19);
  HDC screen = GetDC(nullptr);
  bool red = false;
  for (DWORD start = GetTickCount(); !red && GetTickCount() - start < timeoutMs; Sleep(20)) {
    COLORREF color = GetPixel(screen, x, y);
    red = GetRValue(color) > 200 && GetGValue(color) < 150 && GetBValue(color) < 150;
  }
  ReleaseDC(nullptr, screen);
  return red;
}

// Waits until the file's bytes are no longer these; false after the timeout.
bool waitForChange(const std::wstring& path, const std::string& bytes, DWORD timeoutMs = 5000) {
  DWORD start = GetTickCount();
  while (readBytes(path) == bytes) {
    if (GetTickCount() - start > timeoutMs) return false;
    Sleep(20);
  }
  return true;
}

uint64_t killSeed() {
  const char* text = std::getenv("ZGL_KILL_SEED");
  return text && *text ? std::strtoull(text, nullptr, 0) : (uint64_t(GetTickCount()) << 32) ^ GetCurrentProcessId();
}

}  // namespace

TEST_CASE("what the launcher used to lose, each kept through a start of the launcher itself") {
  std::wstring exe = scratchFile(L"zgl_game.exe"), exe2 = scratchFile(L"zgl_game2.exe");
  std::wstring missing = L"C:\\no\\such\\game.exe";
  std::wstring absent = absentDriveRoot() + L"USB games\\away.exe";
  REQUIRE(absent.size() > 3);
  std::wstring checkScratch = tempFolder() + L"zgl_test_a.txt";
  std::wstring doomed = scratchFile(L"zgl_doomed.exe");
  std::wstring userGames = L"我的游戏\t" + exe + L"\t-x\t\nSecond\t" + exe2 + L"\t\tC:\\p.png\n";
  std::string manualDefault = utf8File(L"manual\n" + exe + L"\n");
  std::string chineseSettings = utf8File(L"theme 41 140 74\nlang zh\nfont \n");
  // Five games, one of them missing: start-up keeps them all and writes nothing.
  std::wstring mixed = L"甲\t" + exe + L"\t-a\tC:\\p.png\r\n乙\t" + missing + L"\t\t\r\nSecond\t" + exe2 + L"\t\t\r\n丙\t" +
                       exe + L"\t\t\r\n中文名字\t" + exe2 + L"\t--z\t\r\n";
  // Sixty games, one of them gone, one on an absent drive and one whose file goes while the launcher runs.
  std::wstring sixty;
  for (int i = 0; i < 60; ++i) {
    const std::wstring& path = i == 17 ? missing : i == 31 ? absent : i == 45 ? doomed : exe;
    sixty += L"游戏 " + std::to_wstring(i) + L"\t" + path + L"\t\t\n";
  }
  auto withLineEnd = [](std::wstring text, const wchar_t* lineEnd) {
    for (size_t at; (at = text.find(L"\r\n")) != std::wstring::npos;) text.replace(at, 2, lineEnd);
    return text;
  };

  struct Case {
    const char* what;
    Files before;
    bool holdGames;  // games.txt is held open without sharing during the first start
    std::function<void(HWND)> whileOpen;
    Files after;
    Files afterSecondStart;  // none: the same as after
  } cases[] = {
      {"an interrupted check's copies come back at the next start, its leftovers go",
       {{L"games.txt", utf8File(L"测试条目甲\t" + checkScratch + L"\t-arg1\t\n")},
        {L"games.txt.bak", utf8File(userGames)},
        {L"default.txt", utf8File(L"auto\n" + checkScratch + L"\n")},
        {L"default.txt.bak", manualDefault},
        {L"games.txt.tmp", "half a wri"},
        {L"games.txt.bak.tmp", "half a cop"},
        {L"zgl3F2A.tmp", "an earlier writer's"}},
       false, nullptr, {{L"games.txt", utf8File(userGames)}, {L"default.txt", manualDefault}}, {}},
      {"UTF-16 LE with a byte order mark keeps all its games, unwritten",
       {{L"games.txt", utf16Bytes(mixed, false, true)}, {L"default.txt", manualDefault}}, false, nullptr,
       {{L"games.txt", utf16Bytes(mixed, false, true)}, {L"default.txt", manualDefault}}, {}},
      {"UTF-16 BE with a byte order mark keeps all its games",
       {{L"games.txt", utf16Bytes(withLineEnd(mixed, L"\n"), true, true)}, {L"default.txt", manualDefault}}, false,
       nullptr, {{L"games.txt", utf16Bytes(withLineEnd(mixed, L"\n"), true, true)}, {L"default.txt", manualDefault}}, {}},
      {"UTF-16 LE without a byte order mark keeps all its games",
       {{L"games.txt", utf16Bytes(mixed, false, false)}, {L"default.txt", manualDefault}}, false, nullptr,
       {{L"games.txt", utf16Bytes(mixed, false, false)}, {L"default.txt", manualDefault}}, {}},
      {"lone CR line ends keep all their games",
       {{L"games.txt", utf8File(withLineEnd(mixed, L"\r"))}, {L"default.txt", manualDefault}}, false, nullptr,
       {{L"games.txt", utf8File(withLineEnd(mixed, L"\r"))}, {L"default.txt", manualDefault}}, {}},
      {"a line whose path holds a NUL is kept",
       {{L"games.txt", utf8File(L"甲\t" + missing + L"\t\t\n坏\tC:\\a\0b.exe\t-x\t\n丙\t"s + exe + L"\t\t\n")},
        {L"default.txt", manualDefault}},
       false, nullptr,
       {{L"games.txt", utf8File(L"甲\t" + missing + L"\t\t\n坏\tC:\\a\0b.exe\t-x\t\n丙\t"s + exe + L"\t\t\n")},
        {L"default.txt", manualDefault}},
       {}},
      {"no game is dropped by the start, the Manage page or a save, whatever its file's state",
       {{L"games.txt", utf8File(sixty)}, {L"default.txt", manualDefault}, {L"settings.txt", chineseSettings}}, false,
       [&](HWND window) {
         CHECK(readBytes(dataFile(gamesFileName)) == utf8File(sixty));
         REQUIRE(DeleteFileW(doomed.c_str()));
         addThroughWizard(window, exe2);  // which enters the Manage page first
         CHECK(waitForChange(dataFile(gamesFileName), utf8File(sixty)));
       },
       {{L"games.txt", utf8File(sixty + L"zgl_game2\t" + exe2 + L"\t\t\n")},
        {L"default.txt", manualDefault},
        {L"settings.txt", chineseSettings}},
       {}},
      {"a games.txt held by another program is not overwritten by an add, which reports the failure",
       {{L"games.txt", utf8File(userGames + L"乙\t" + missing + L"\t\t\n")},
        {L"default.txt", manualDefault},
        {L"settings.txt", chineseSettings}},
       true,
       [&](HWND window) {
         addThroughWizard(window, exe2);
         CHECK(errorToastShows(window, 5000));
       },
       {{L"games.txt", utf8File(userGames + L"乙\t" + missing + L"\t\t\n")},
        {L"default.txt", manualDefault},
        {L"settings.txt", chineseSettings}},
       {}},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    clearDataFolder();
    writeFiles(c.before);
    scratchFile(L"zgl_doomed.exe");
    writeBytes(checkScratch, "x");
    {
      HeldFile held(c.holdGames ? dataFile(gamesFileName) : L"");
      REQUIRE(held.held() == c.holdGames);
      startLauncher(Ending::Close, c.whileOpen);
    }
    checkFiles(c.after);
    // Start-up removes the scratch files an interrupted check left in the temporary folder.
    CHECK_FALSE(fileExists(checkScratch));
    // A second start changes nothing more.
    startLauncher(Ending::Kill);
    checkFiles(c.afterSecondStart.empty() ? c.after : c.afterSecondStart);
  }
}

TEST_CASE("a stored file held by another program for a moment costs nothing the user did") {
  std::wstring exe = scratchFile(L"zgl_game.exe"), exe2 = scratchFile(L"zgl_game2.exe");
  std::wstring userGames = L"我的游戏\t" + exe + L"\t-x\t\nSecond\t" + exe + L"\t\tC:\\p.png\n";
  std::wstring added = L"zgl_game2\t" + exe2 + L"\t\t\n";
  std::string manualDefault = utf8File(L"manual\n" + exe + L"\n");
  std::string redSettings = utf8File(L"theme 200 60 60\nlang zh\nfont \nsort added\nwhile-game keep\n");
  struct Case {
    const char* what;
    bool heldAtStart;  // else held around the add
  } cases[] = {{"games.txt held for 3 s at start: an add and a theme then", true},
               {"games.txt held for 2 s around an add", false}};
  for (const Case& c : cases) {
    CAPTURE(c.what);
    clearDataFolder();
    writeFiles({{L"games.txt", utf8File(userGames)},
                {L"default.txt", manualDefault},
                {L"settings.txt", utf8File(L"theme 41 140 74\nlang zh\nfont \n")}});
    auto held = std::make_unique<HeldFile>(c.heldAtStart ? dataFile(gamesFileName) : L"");
    DWORD heldSince = GetTickCount();
    startLauncher(Ending::Close, [&](HWND window) {
      if (!c.heldAtStart) {
        held = std::make_unique<HeldFile>(dataFile(gamesFileName));
        heldSince = GetTickCount();
      }
      REQUIRE(held->held());
      addThroughWizard(window, exe2);
      // The change waits for the file, and the toast says so.
      CHECK(errorToastShows(window, 3000));
      if (c.heldAtStart) {
        // The other files are not held: the theme is saved at once.
        pressTab(window, 2);
        clickIn(window, settingsLayout(frameLayout(900, 600)).swatches[3]);
        CHECK(waitForChange(dataFile(settingsFileName), utf8File(L"theme 41 140 74\nlang zh\nfont \n")));
      }
      DWORD holdMs = c.heldAtStart ? 3000 : 2000;
      while (GetTickCount() - heldSince < holdMs) Sleep(20);
      held->release();
      // Free again: within a few seconds the list is read (or the owed write made) and the change is in.
      CHECK(waitForChange(dataFile(gamesFileName), utf8File(userGames), 8000));
    });
    Files after{{L"games.txt", utf8File(userGames + added)},
                {L"default.txt", manualDefault},
                {L"settings.txt", c.heldAtStart ? redSettings : utf8File(L"theme 41 140 74\nlang zh\nfont \n")}};
    checkFiles(after);
    startLauncher(Ending::Kill);
    checkFiles(after);
  }
  clearDataFolder();
}

namespace {

// The names of the libraries the program imports at load, read from its import table, in lower case.
std::vector<std::string> importedLibraries(const std::wstring& exe) {
  std::string image = readBytes(exe);
  auto at = [&image](size_t offset, auto& value) {
    if (offset + sizeof value <= image.size()) std::memcpy(&value, image.data() + offset, sizeof value);
  };
  IMAGE_DOS_HEADER dos{};
  at(0, dos);
  IMAGE_NT_HEADERS64 nt{};
  at(size_t(dos.e_lfanew), nt);
  size_t sections = size_t(dos.e_lfanew) + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader;
  auto fileOffset = [&](DWORD rva) -> size_t {
    for (WORD i = 0; i < nt.FileHeader.NumberOfSections; ++i) {
      IMAGE_SECTION_HEADER section{};
      at(sections + i * sizeof section, section);
      if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.SizeOfRawData)
        return rva - section.VirtualAddress + section.PointerToRawData;
    }
    return image.size();
  };
  std::vector<std::string> names;
  DWORD table = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (size_t entry = fileOffset(table); entry + sizeof(IMAGE_IMPORT_DESCRIPTOR) <= image.size();
       entry += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    IMAGE_IMPORT_DESCRIPTOR import{};
    at(entry, import);
    if (!import.Name) break;
    std::string name = image.c_str() + std::min(fileOffset(import.Name), image.size());
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    names.push_back(name);
  }
  return names;
}

// Starts the program in a working folder of its own, with the window the test waits for.
ChildProcess startIn(const std::wstring& exe, const std::wstring& arguments, const std::wstring& folder) {
  std::wstring commandLine = L"\"" + exe + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  ChildProcess child;
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                     &info)) {
    CloseHandle(info.hThread);
    child = {info.hProcess, info.dwProcessId};
  }
  return child;
}

}  // namespace

TEST_CASE("libraries planted beside the program or in its working folder are never loaded") {
  // At load the launcher takes only libraries Windows always takes from its own folder; the rest come later,
  // from the system folder.
  std::vector<std::string> imported = importedLibraries(launcherPath());
  CHECK_FALSE(imported.empty());
  for (const std::string& name : imported) {
    CAPTURE(name);
    CHECK((name == "kernel32.dll" || name == "user32.dll" || name == "gdi32.dll" || name == "msvcrt.dll"));
  }

  std::wstring folder = tempFolder() + L"zgl planted", work = tempFolder() + L"zgl planted work";
  CreateDirectoryW(folder.c_str(), nullptr);
  CreateDirectoryW(work.c_str(), nullptr);
  std::wstring exe = folder + L"\\ZanfuGameLauncher.exe";
  REQUIRE(CopyFileW(launcherPath().c_str(), exe.c_str(), FALSE));
  // Every library the launcher's own code or import table names, and those the system loads for it.
  for (const wchar_t* name : {L"kernel32", L"user32", L"gdi32", L"msvcrt", L"gdiplus", L"ole32", L"shell32",
                              L"comdlg32", L"ntdll", L"shcore", L"windowscodecs", L"propsys", L"uxtheme", L"version",
                              L"comctl32", L"shlwapi", L"oleaut32", L"advapi32", L"imm32", L"winspool.drv"})
    for (const std::wstring& where : {folder, work}) {
      std::wstring planted = where + L"\\" + name + (wcschr(name, L'.') ? L"" : L".dll");
      CopyFileW((programFolder() + L"\\zgl_marker.dll").c_str(), planted.c_str(), FALSE);
    }
  std::wstring log = tempFolder() + L"zgl_markers.txt";
  DeleteFileW(log.c_str());
  SetEnvironmentVariableW(L"ZGL_MARKER_LOG", log.c_str());

  // A normal start with a game that has a picture file (WIC decodes it) and an icon (the shell makes it), the
  // add-game wizard's file dialog, then a capture.
  clearDataFolder();
  std::wstring picture = tempFolder() + L"zgl_tests\\planted.png";
  Gdiplus::Bitmap square(16, 16, PixelFormat32bppARGB);
  REQUIRE(savePicturePng(square, picture));
  writeFiles({{L"games.txt", utf8File(L"记事本\tC:\\windows\\system32\\notepad.exe\t\t" + picture + L"\n")},
              {L"settings.txt", utf8File(L"theme 41 140 74\nlang zh\nfont \n")}});
  ChildProcess launcher = startIn(exe, L"", work);
  HWND window = waitForWindow(launcher.pid, mainWindowClass);
  REQUIRE(window);
  Sleep(1500);
  pressTab(window, 1);
  clickIn(window, manageHeader(frameLayout(900, 600)).addButton);
  HWND popup = launcherPopup(window);
  REQUIRE(popup);
  ModalLayout wizard = modalLayout(AddGameWizard, 0, 520, 256);
  for (int i = 0; i < wizard.buttonCount; ++i) {
    if (wizard.buttons[i].code != 2) continue;
    // Posted: the dialog runs its own loop until it is closed.
    const Box& browse = wizard.buttons[i].box;
    LPARAM centre = pointParam(centreOf(browse));
    PostMessageW(popup, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageW(popup, WM_LBUTTONUP, 0, centre);
  }
  HWND dialog = waitForWindow(launcher.pid, L"#32770", 10000);
  CHECK(dialog);
  if (dialog) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  Sleep(500);
  TerminateProcess(launcher.process, 0);
  waitForExit(launcher, 5000);
  ChildProcess capture = startIn(exe, L"--capture \"" + tempFolder() + L"zgl_planted.png\" --demo 1 --page 1", work);
  CHECK(waitForExit(capture, 30000) == 0);

  SetEnvironmentVariableW(L"ZGL_MARKER_LOG", nullptr);
  CHECK(readBytes(log) == "<missing>");  // no marker ever ran
  clearDataFolder();
}

TEST_CASE("a change killed between its two files: the next start repairs it into the change") {
  std::wstring a = scratchFile(L"zgl_game_a.exe"), b = scratchFile(L"zgl_game_b.exe"),
               c = scratchFile(L"zgl_game_c.exe");
  auto line = [](const std::wstring& path) {
    return gameNameFromPath(path) + L"\t" + path + L"\t\t\n";
  };
  struct Case {
    const char* what;
    std::wstring games, defaults;  // before
    std::wstring change, path;
    std::wstring gamesAfter, defaultsAfter;  // after the next start
  } cases[] = {
      // The deleted game must not come back.
      {"the manual default deleted", line(a) + line(b) + line(c), L"manual\n" + b + L"\n", L"delete", L"",
       line(a) + line(c), L"auto\n" + c + L"\n"},
      {"the first game added", L"", L"auto\n\n", L"add", a, line(a), L"auto\n" + a + L"\n"},
      {"a game added after another, in automatic mode", line(a), L"auto\n" + a + L"\n", L"add", b, line(a) + line(b),
       L"auto\n" + a + L"\n"},
      // The edit is kept; the default, which named the old file, falls back by the rules.
      {"the default game's file edited", line(a) + line(b), L"manual\n" + a + L"\n", L"edit", c,
       L"zgl_game_a\t" + c + L"\t\t\n" + line(b), L"auto\n" + b + L"\n"},
  };
  for (const Case& k : cases) {
    CAPTURE(k.what);
    clearDataFolder();
    if (!k.games.empty()) writeBytes(dataFile(gamesFileName), utf8File(k.games));
    writeBytes(dataFile(defaultFileName), utf8File(k.defaults));
    std::wstring writer = programFolder() + L"\\zgl_stored_writer.exe";
    CHECK(runProgram(writer, L"change " + k.change + L" \"" + k.path + L"\"") == 9);  // killed, not ended
    startLauncher(Ending::Kill);
    checkFiles({{L"games.txt", utf8File(k.gamesAfter)}, {L"default.txt", utf8File(k.defaultsAfter)}});
  }
  clearDataFolder();
}

TEST_CASE("the self-check with a games.txt held by another program changes nothing") {
  std::wstring exe = scratchFile(L"zgl_game.exe");
  clearDataFolder();
  Files files{{L"games.txt", utf8File(L"甲\t" + exe + L"\t\t\n")}, {L"default.txt", utf8File(L"manual\n" + exe + L"\n")}};
  writeFiles(files);
  {
    HeldFile held(dataFile(gamesFileName));
    REQUIRE(held.held());
    std::vector<std::wstring> lines = runIoCheck();
    REQUIRE(lines.size() >= 2);
    CHECK(lines[1] == L"stored_files_unreadable=1");
  }
  checkFiles(files);
}

TEST_CASE("a writer killed at random moments leaves the old or the new file whole") {
  std::wstring exe = scratchFile(L"zgl_game.exe");
  struct Case {
    const wchar_t* file;
    std::wstring writerArgument;
    std::string versions[2];
    int kills;
  } cases[] = {
      {gamesFileName,
       L"\"" + exe + L"\"",
       {gamesFileBytes(writerList(0, exe), {}), gamesFileBytes(writerList(1, exe), {})},
       24},
      // Fewer kills for the second file: each kill costs two process starts, and under Wine about one start in a
      // few hundred failed here (ERROR_INTERNAL_ERROR).
      {playtimeFileName,
       L"playtime",
       {playTimesFileBytes(writerPlayTimes(0), {}), playTimesFileBytes(writerPlayTimes(1), {})},
       12},
  };
  uint64_t seed = killSeed();
  Random random{seed};
  MESSAGE("kill seed " << seed);
  std::wstring writer = programFolder() + L"\\zgl_stored_writer.exe";
  HANDLE firstSave = CreateEventW(nullptr, TRUE, FALSE, L"ZglStoredWriterFirstSave");
  REQUIRE(firstSave);
  for (const Case& c : cases) {
    CAPTURE(c.file);
    const std::wstring file = c.file, temporary = temporaryFileFor(file);
    clearDataFolder();
    writeBytes(dataFile(c.file), c.versions[1]);
    int leftTemporary = 0;
    for (int kill = 0; kill < c.kills; ++kill) {
      CAPTURE(kill);
      ResetEvent(firstSave);
      ChildProcess child = startProgram(writer, c.writerArgument + L" ZglStoredWriterFirstSave");
      INFO("CreateProcess error " << GetLastError());
      REQUIRE(child.process);
      REQUIRE(WaitForSingleObject(firstSave, 10000) == WAIT_OBJECT_0);
      Sleep(DWORD(random.below(40)));
      TerminateProcess(child.process, 9);
      waitForExit(child, 5000);

      std::string bytes = readBytes(dataFile(c.file));
      CHECK((bytes == c.versions[0] || bytes == c.versions[1]));
      std::vector<std::wstring> listing = dataFolderListing();
      if (listing == std::vector<std::wstring>{file, temporary})
        ++leftTemporary;
      else
        CHECK(listing == std::vector<std::wstring>{file});

      // The next start (a self-check's, which repairs first as every start does) removes the temporary file and
      // leaves the file as it is.
      std::vector<std::wstring> check = runIoCheck();
      CHECK(contains(check, file == gamesFileName ? L"old_data_restored=1" : L"test_data_removed=1"));
      CHECK(readBytes(dataFile(c.file)) == bytes);
      CHECK_FALSE(fileExists(dataFile(temporary.c_str())));
      DeleteFileW(dataFile(defaultFileName).c_str());
      if (c.file != gamesFileName) DeleteFileW(dataFile(gamesFileName).c_str());
    }
    MESSAGE(c.kills << " kills, " << leftTemporary << " left the writer's temporary file");
  }
  CloseHandle(firstSave);
  clearDataFolder();
}

TEST_CASE("a self-check killed at random moments loses nothing") {
  std::wstring exe = scratchFile(L"zgl_game.exe"), exe2 = scratchFile(L"zgl_game2.exe");
  Files user{{L"games.txt", utf8File(L"我的游戏\t" + exe + L"\t-x\t\nSecond\t" + exe2 + L"\t\tC:\\p.png\n")},
             {L"default.txt", utf8File(L"manual\n" + exe2 + L"\n")}};
  uint64_t seed = killSeed() ^ 0x5A5A;
  Random random{seed};
  MESSAGE("kill seed " << seed);
  std::wstring output = tempFolder() + L"zgl_killed_iotest.txt";
  int leftCopies = 0;
  const int kills = 10;
  for (int kill = 0; kill < kills; ++kill) {
    CAPTURE(kill);
    clearDataFolder();
    writeFiles(user);
    DeleteFileW(output.c_str());
    ChildProcess check = startProgram(launcherPath(), L"--iotest \"" + output + L"\"");
    REQUIRE(check.process);
    // The output file appears as the check begins; it takes its copies right after.
    for (DWORD start = GetTickCount(); !fileExists(output) && GetTickCount() - start < 10000;) Sleep(1);
    Sleep(DWORD(random.below(40)));
    TerminateProcess(check.process, 9);
    waitForExit(check, 5000);
    if (fileExists(dataFile(L"games.txt.bak"))) {
      ++leftCopies;
      CHECK(readBytes(dataFile(L"games.txt.bak")) == user[0].bytes);
    }

    // The next start puts the user's files back, and a check after it restores them again.
    startLauncher(Ending::Kill);
    checkFiles(user);
    CHECK(contains(runIoCheck(), L"old_data_restored=1"));
    checkFiles(user);
  }
  MESSAGE(kills << " kills, " << leftCopies << " left the check's copy of games.txt");
  DeleteFileW(output.c_str());
  clearDataFolder();
}
