// The Find Games checklist in a launcher window made inside this test, over a small Steam library and a folder
// of games made in the test prefix: the buttons that open it, the rows as the search hands them over, the games
// the library has already, the ticks, the keys and the wheel, and the games added with one write of games.txt.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <string>

#include "app/app_state.h"
#include "draw/game_pictures.h"
#include "draw/pictures.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/games_file.h"
#include "library/stored_files.h"
#include "support/box_points.h"
#include "support/fake_game.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/popup/choose_folder.h"
#include "ui/popup/find_games_popup.h"
#include "ui/popup/modal_window.h"

namespace {

const std::wstring root = L"C:\\zgl_checklist_tests";

std::string acf(const std::string& appId, const std::string& name) {
  return "\"AppState\"\n{\n\t\"appid\"\t\t\"" + appId + "\"\n\t\"name\"\t\t\"" + name +
         "\"\n\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"" + name + "\"\n}\n";
}

// Steam with two games (Quiet Sea with its cover), and a folder of two games and an uninstaller's folder; with
// more, a folder of games enough to scroll through.
struct ChecklistFixture {
  std::wstring steam = root + L"\\Steam", folder = root + L"\\Games", manyFolder = root + L"\\Many";
  std::wstring cover = steam + L"\\appcache\\librarycache\\20_library_600x900.jpg";
  std::wstring lanterns = steam + L"\\steamapps\\common\\Lanterns\\Lanterns.exe";
  std::wstring quietSea = steam + L"\\steamapps\\common\\Quiet Sea\\QuietSea.exe";
  std::wstring starHarbor = folder + L"\\Star Harbor\\StarHarbor.exe";
  std::wstring moonRun = folder + L"\\Moon Run\\bin\\MoonRun.exe";

  explicit ChecklistFixture(int manyGames = 0) {
    removeTree(root);
    HKEY key;
    REQUIRE(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                            nullptr) == ERROR_SUCCESS);
    std::wstring path = L"c:/zgl_checklist_tests/steam";
    RegSetValueExW(key, L"SteamPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   DWORD((path.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    writeFile(steam + L"\\steamapps\\libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"c:\\\\zgl_checklist_tests\\\\steam\"\n\t}\n}\n");
    writeFile(steam + L"\\steamapps\\appmanifest_10.acf", acf("10", "Lanterns"));
    writeFile(steam + L"\\steamapps\\appmanifest_20.acf", acf("20", "Quiet Sea"));
    placeFakeGame(lanterns);
    placeFakeGame(quietSea);
    makeFolders(cover.substr(0, cover.find_last_of(L'\\')));
    Gdiplus::Bitmap picture(20, 30, PixelFormat32bppARGB);
    {
      Gdiplus::Graphics graphics(&picture);
      graphics.Clear(Gdiplus::Color(0xFFE07A3C));
    }
    REQUIRE(savePicturePng(picture, cover));
    placeFakeGame(starHarbor);
    placeFakeGame(moonRun);
    placeFakeGame(folder + L"\\Tools\\unins000.exe");
    // Programs in name only: a folder's game needs no more, and its picture falls back to the sticker.
    for (int i = 0; i < manyGames; ++i) {
      std::wstring name = L"Game " + std::to_wstring(1000 + i);
      writeFile(manyFolder + L"\\" + name + L"\\" + name + L".exe", "MZ");
    }
  }
  ~ChecklistFixture() {
    removeTree(root);
    RegDeleteKeyExW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", 0, 0);
  }
};

HWND openWindow() {
  resetState();
  clearDataFolder();
  app.toast = Toast();
  app.page = Manage;
  HWND window = openMainWindow();
  // The texts are checked in Chinese, whatever the prefix's locale makes the first language.
  app.language = 0;
  return window;
}

// Takes the search's news as the window's own loop would, until the search ends.
void waitForSearch() {
  DWORD start = GetTickCount();
  MSG message;
  while (checklistSearching() && GetTickCount() - start < 30000) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    else MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  REQUIRE_FALSE(checklistSearching());
  UpdateWindow(app.popup.window);
}

// The open popup's button of this code, as its layout has it now.
PopupButton popupButton(int code) {
  ModalLayout layout = currentModalLayout();
  for (int i = 0; i < layout.buttonCount; ++i)
    if (layout.buttons[i].code == code) return layout.buttons[i];
  FAIL("no button with code " << code);
  return {};
}

// Presses and releases a popup button by its code, as the pointer would.
void clickPopupButton(int code) {
  Point at = centreOf(popupButton(code).box);
  clickAt(app.popup.window, at.x, at.y);
}

void clickRow(int k) {
  ChecklistRowLayout parts = checklistRowLayout(checklistLayout(currentModalLayout()), k);
  Point at = centreOf(parts.row);
  clickAt(app.popup.window, at.x, at.y);
}

int rowNamed(const std::wstring& name) {
  for (size_t k = 0; k < checklist.rows.size(); ++k)
    if (checklist.rows[k].game.name == name) return int(k);
  FAIL("no row named " << utf8(name));
  return -1;
}

void pressKey(WPARAM key) {
  SendMessageW(app.popup.window, WM_KEYDOWN, key, 0);
}

std::wstring chosenFolder;
bool answerFolderDialog(HWND, const wchar_t*, std::wstring& folder) {
  folder = chosenFolder;
  return !folder.empty();
}

void addFolderThroughDialog(const std::wstring& folder) {
  chosenFolder = folder;
  FolderChooser chooser = chooseFolder;
  chooseFolder = answerFolderDialog;
  clickPopupButton(PopupAddFolder);
  chooseFolder = chooser;
  waitForSearch();
}

int gamesFileWrites = 0;

// Writes as the system does, counting those of the temporary files that replace games.txt.
BOOL WINAPI countingWriter(HANDLE file, const void* data, DWORD size, DWORD* written) {
  wchar_t name[MAX_PATH * 2] = L"";
  GetFinalPathNameByHandleW(file, name, DWORD(std::size(name)), 0);
  std::wstring path = name;
  std::wstring end = L"\\games.txt.tmp";
  gamesFileWrites += path.size() >= end.size() && _wcsicmp(path.c_str() + path.size() - end.size(), end.c_str()) == 0;
  return WriteFile(file, data, size, written, nullptr);
}

struct CountedWrites {
  FileChunkWriter systemWriter = writeFileChunk;
  CountedWrites() {
    gamesFileWrites = 0;
    writeFileChunk = countingWriter;
  }
  ~CountedWrites() { writeFileChunk = systemWriter; }
};

}  // namespace

TEST_CASE("the checklist opens from the Manage header and the empty Launch page") {
  ChecklistFixture fixture;
  HWND window = openWindow();
  SUBCASE("the Manage header's Find Games") {
    Point at = centreOf(manageHeader(currentFrame()).findButton);
    clickAt(window, at.x, at.y);
  }
  SUBCASE("the empty library's Launch page, under its caption") {
    app.page = Launch;
    LaunchColumnLayout column = launchColumnLayout(currentFrame());
    REQUIRE(column.findButton.w > 0);
    CHECK(column.findButton.y >= column.nameLine.bottom());
    CHECK(column.findButton.bottom() < column.launchButton.y);
    Point at = centreOf(column.findButton);
    clickAt(window, at.x, at.y);
  }
  REQUIRE(app.modal);
  CHECK(app.modalKind == FindGamesPopup);
  waitForSearch();
  CHECK(checklist.rows.size() == 2);
  closeModal();
  // With games listed the Launch page has the default game to show, and no Find Games.
  listGame(L"one", fixture.lanterns);
  app.page = Launch;
  CHECK(launchColumnLayout(currentFrame()).findButton.w == 0);
  closeMainWindow();
}

TEST_CASE("the checklist: found games ticked, listed ones greyed, and the ticked ones added with one save") {
  ChecklistFixture fixture;
  openWindow();
  app.quietMode = false;
  // Lanterns is listed by its store id under another path, Star Harbor by its program.
  listGame(L"My Lanterns", L"C:\\elsewhere\\Lanterns.exe").storeId = L"steam:10";
  listGame(L"Star", fixture.starHarbor);
  REQUIRE(saveGameList());
  CountedWrites writes;

  openFindGamesPopup();
  REQUIRE(app.modalKind == FindGamesPopup);
  waitForSearch();
  REQUIRE(checklist.rows.size() == 2);
  int lanterns = rowNamed(L"Lanterns"), quietSea = rowNamed(L"Quiet Sea");
  CHECK(checklist.rows[lanterns].game.listed);
  CHECK_FALSE(checklist.rows[lanterns].checked);
  CHECK(checklist.rows[quietSea].checked);
  CHECK(checklist.rows[quietSea].game.picturePath == fixture.cover);

  // A listed row takes no tick, from a click or from Select All; a new one turns with each click.
  clickRow(lanterns);
  CHECK_FALSE(checklist.rows[lanterns].checked);
  clickRow(quietSea);
  CHECK_FALSE(checklist.rows[quietSea].checked);
  clickPopupButton(PopupSelectAll);
  CHECK_FALSE(checklist.rows[lanterns].checked);
  CHECK(checklist.rows[quietSea].checked);
  clickPopupButton(PopupSelectNone);
  CHECK(checklistCheckedCount() == 0);
  clickRow(quietSea);
  CHECK(checklist.rows[quietSea].checked);

  // A folder adds its games below; the rows found before keep their ticks, and the folder's listed game is greyed.
  clickRow(quietSea);
  addFolderThroughDialog(fixture.folder);
  REQUIRE(checklist.rows.size() == 4);
  CHECK_FALSE(checklist.rows[quietSea].checked);
  int starHarbor = rowNamed(L"Star Harbor"), moonRun = rowNamed(L"Moon Run");
  CHECK(starHarbor > quietSea);
  CHECK(checklist.rows[starHarbor].game.listed);
  CHECK(checklist.rows[moonRun].checked);
  CHECK(checklistCountsText() == L"找到 4 个，2 个是新的");
  CHECK(popupButton(PopupConfirm).text == L"添加 1 个游戏");
  app.language = 1;
  CHECK(checklistCountsText() == L"4 found, 2 new");
  CHECK(popupButton(PopupConfirm).text == L"Add 1 Game");
  clickRow(quietSea);
  CHECK(popupButton(PopupConfirm).text == L"Add 2 Games");
  app.language = 0;
  CHECK(gamesFileWrites == 0);

  clickPopupButton(PopupConfirm);
  CHECK_FALSE(app.modal);
  CHECK(gamesFileWrites == 1);
  CHECK(app.toast.text == L"已添加 2 个游戏");
  REQUIRE(app.games.size() == 4);
  // At the end of the list, in the checklist's order, with the store's id and cover.
  const GameEntry& added = app.games[2];
  CHECK(added.name == L"Quiet Sea");
  CHECK(added.path == fixture.quietSea);
  CHECK(added.storeId == L"steam:20");
  CHECK(added.iconPath == fixture.cover);
  CHECK(app.games[3].name == L"Moon Run");
  CHECK(app.games[3].path == fixture.moonRun);
  CHECK(app.games[3].storeId.empty());
  std::string stored = readBytes(dataFile(gamesFileName));
  CHECK(stored.find("\tsteam:20") != std::string::npos);
  CHECK(stored.find(utf8(fixture.moonRun)) != std::string::npos);

  // Found again, everything is listed: nothing is ticked, Enter adds nothing, Escape closes.
  openFindGamesPopup();
  waitForSearch();
  addFolderThroughDialog(fixture.folder);
  CHECK(checklist.rows.size() == 4);
  CHECK(checklistNewCount() == 0);
  CHECK(checklistCheckedCount() == 0);
  pressKey(VK_RETURN);
  CHECK(app.modal);
  pressKey(VK_ESCAPE);
  CHECK_FALSE(app.modal);
  CHECK(gamesFileWrites == 1);
  CHECK(app.games.size() == 4);
  app.quietMode = true;
  closeMainWindow();
}

TEST_CASE("Cancel and Escape add nothing, however much is ticked") {
  ChecklistFixture fixture;
  openWindow();
  app.quietMode = false;
  CountedWrites writes;
  for (bool escape : {false, true}) {
    CAPTURE(escape);
    openFindGamesPopup();
    waitForSearch();
    addFolderThroughDialog(fixture.folder);
    CHECK(checklistCheckedCount() == 4);
    if (escape) pressKey(VK_ESCAPE);
    else clickPopupButton(PopupCancel);
    CHECK_FALSE(app.modal);
    CHECK(checklist.rows.empty());
  }
  CHECK(app.games.empty());
  CHECK(gamesFileWrites == 0);
  app.quietMode = true;
  closeMainWindow();
}

TEST_CASE("a long checklist: pictures made as rows show, the wheel, the keys and a click on a scrolled row") {
  ChecklistFixture fixture(keptGamePictures + 40);
  openWindow();
  openFindGamesPopup();
  waitForSearch();
  addFolderThroughDialog(fixture.manyFolder);
  REQUIRE(checklist.rows.size() == size_t(keptGamePictures + 42));
  ChecklistLayout list = checklistLayout(currentModalLayout());
  REQUIRE(list.scrollable);
  int last = int(checklist.rows.size()) - 1;
  CHECK(checklist.rows[0].pictureMade);
  CHECK_FALSE(checklist.rows[last].pictureMade);

  // Row by row to the end: each row's picture is made as it shows, and those far behind go again.
  for (int step = 0; checklist.scroll < list.maxScroll && step < 1000; ++step) {
    SendMessageW(app.popup.window, WM_MOUSEWHEEL, WPARAM(WORD(short(-WHEEL_DELTA))) << 16, 0);
    UpdateWindow(app.popup.window);
  }
  CHECK(checklist.scroll == list.maxScroll);
  CHECK(checklist.rows[last].pictureMade);
  CHECK_FALSE(checklist.rows[0].pictureMade);
  CHECK(checklist.picturesMade <= keptGamePictures);
  CHECK(hitChecklistRow(int(list.list.x) + 10, int(list.list.bottom()) - 2) == last);
  clickRow(last);
  CHECK_FALSE(checklist.rows[last].checked);
  CHECK(checklistCheckedCount() == last);

  // Tab reaches the list after the select buttons; the arrows go through the rows and scroll to show them.
  app.popup.focus = PopupTextFocus;
  for (int i = 0; i < 3; ++i) pressKey(VK_TAB);
  CHECK(app.popup.focus == PopupListFocus);
  pressKey(VK_HOME);
  CHECK(checklist.current == 0);
  CHECK(checklist.scroll == 0);
  pressKey(VK_DOWN);
  pressKey(VK_SPACE);
  CHECK_FALSE(checklist.rows[1].checked);
  pressKey(VK_END);
  CHECK(checklist.current == last);
  CHECK(checklist.scroll == list.maxScroll);
  pressKey(VK_SPACE);
  CHECK(checklist.rows[last].checked);
  pressKey(VK_ESCAPE);
  CHECK_FALSE(app.modal);
  closeMainWindow();
}

TEST_CASE("a long folder scan shows where it reads, and Stop ends it keeping what was found") {
  ChecklistFixture fixture;
  // Enough subfolders that the scan is still reading when its first news comes; the game sorts after them all.
  // Made once and kept in the prefix's temporary folder: removing them costs more than the rest of the test.
  std::wstring slow = tempFolder() + L"zgl_checklist_slow";
  if (!fileExists(slow + L"\\zz Last\\Last.exe")) {
    for (int i = 0; i < 3000; ++i) makeFolders(slow + L"\\part" + std::to_wstring(10000 + i));
    placeFakeGame(slow + L"\\zz Last\\Last.exe");
  }
  openWindow();
  openFindGamesPopup();
  waitForSearch();
  chosenFolder = slow;
  FolderChooser chooser = chooseFolder;
  chooseFolder = answerFolderDialog;
  clickPopupButton(PopupAddFolder);
  chooseFolder = chooser;
  DWORD start = GetTickCount();
  MSG message;
  while (checklistSearching() && !checklist.readingSince && GetTickCount() - start < 30000)
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  REQUIRE(checklistSearching());
  CHECK(checklist.readingFolder.rfind(slow + L"\\part", 0) == 0);
  // The popup's timer, once the scan has taken a while (unless the news came late enough to show it already).
  SendMessageW(app.popup.window, WM_TIMER, checklistProgressTimer, 0);
  CHECK(checklist.progressShown);
  ModalLayout layout = currentModalLayout();
  CHECK(popupButton(PopupStop).box.y == layout.caption.y);
  CHECK(popupButton(PopupAddFolder).box.y > layout.caption.y);
  clickPopupButton(PopupStop);
  CHECK_FALSE(checklistSearching());
  CHECK_FALSE(checklist.progressShown);
  CHECK(checklist.rows.size() == 2);
  pressKey(VK_ESCAPE);
  closeMainWindow();
}
