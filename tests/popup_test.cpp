// The popups in a launcher window made inside this test: opening and closing, the dimmed window behind them,
// the buttons of the confirmations, and the add-game wizard driven through its text box and buttons, with the
// file dialog answered by the test.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <functional>

#include "app/app_state.h"
#include "draw/pictures.h"
#include "draw/ui_text.h"
#include "library/game_library.h"
#include "library/stored_files.h"
#include "process/process_state.h"
#include "support/box_points.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/choose_file.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"

namespace {

// The wizard cases need a path the first step accepts, and the blank-name case expects "notepad"
// from its file name, so changing this path changes what they must expect.
const std::wstring notepad = L"C:\\windows\\system32\\notepad.exe";

// The fields are set after resetState and before the window opens, so it starts on the Manage page
// with no toast left from an earlier case. Each caller closes the window itself at its end.
HWND openWindow() {
  resetState();
  app.quietMode = true;
  app.page = Manage;
  app.toast = Toast();
  return openMainWindow();
}

// Reads the bitmap the window paints into, not the screen. The top byte is forced to FF, so a
// pixel can be compared with an opaque colour whatever alpha the buffer holds.
uint32_t backBufferPixel(int x, int y) {
  Gdiplus::Color color;
  app.backBuffer->GetPixel(x, y, &color);
  return color.GetValue() | 0xFF000000u;
}

// InvalidateRect only marks the window as needing paint; UpdateWindow has it painted before
// returning. Without the second call a test would read the pixels of the paint before.
void repaintMain() {
  InvalidateRect(app.mainWindow, nullptr, FALSE);
  UpdateWindow(app.mainWindow);
}

// Presses and releases a popup button by its code, as the pointer would.
void clickPopupButton(int code) {
  // The layout is asked for at each click, since the wizard's buttons change from step to step and
  // a layout kept from the last step would give the wrong places.
  ModalLayout layout = currentModalLayout();
  for (int i = 0; i < layout.buttonCount; ++i) {
    if (layout.buttons[i].code != code) continue;
    const Box& box = layout.buttons[i].box;
    Point at = centreOf(box);
    clickAt(app.popup.window, at.x, at.y);
    return;
  }
  // FAIL ends the test case, so a missing button cannot pass for a click that did nothing.
  FAIL("no button with code " << code);
}

// With press false only the release is sent, which stands for a click that began somewhere else.
void clickPicker(bool press) {
  const Box& box = currentModalLayout().picture;
  Point at = centreOf(box);
  if (press) pressAt(app.popup.window, at.x, at.y);
  releaseAt(app.popup.window, at.x, at.y);
}

// The text goes in as a whole, not key by key. The case on failing paths relies on this counting
// as an edit, since it expects the error to clear.
void typeIntoWizard(const std::wstring& text) {
  setWizardEditText(text);
}

// Notepad added through the three steps, under the name typed at the second (none: the name from the path).
void addThroughWizard(const std::wstring& name) {
  openAddGameWizard();
  typeIntoWizard(notepad);
  clickPopupButton(3);
  typeIntoWizard(name);
  clickPopupButton(3);
  // This third click, on the picture step, finishes the add without choosing a picture.
  clickPopupButton(3);
}

// The key goes straight to the text box rather than to the popup window, and SendMessageW returns
// only once it is handled, so a check may follow at once.
void pressKeyInWizard(WPARAM key) {
  SendMessageW(app.popup.edit, WM_KEYDOWN, key, 0);
}

// What the next file dialog answers; empty stands for a cancelled one. It outlives a test case, so
// a case that needs a cancelled dialog clears it first.
std::wstring chosenPath;
// Stands in for the dialog through the chooseFile hook. On a cancel it returns false and leaves
// path as it was.
bool answerDialog(HWND, const wchar_t*, bool, std::wstring& path) {
  if (chosenPath.empty()) return false;
  path = chosenPath;
  return true;
}

}  // namespace

TEST_CASE("a popup dims the window behind it on every page and takes the pointer from it") {
  openWindow();
  for (int page : {Launch, Manage, Settings}) {
    CAPTURE(page);
    app.page = page;
    repaintMain();
    uint32_t title = backBufferPixel(10, 10);
    CHECK(title == 0xFF298C4A);
    openDeleteConfirm(deleteTargetGames);
    REQUIRE(app.modal);
    repaintMain();
    // Each colour channel drops to half, fractions cut off: 0x29 to 0x14, 0x8C to 0x46, 0x4A to
    // 0x25.
    CHECK(backBufferPixel(10, 10) == 0xFF144625);
    closeModal();
    repaintMain();
    CHECK(backBufferPixel(10, 10) == title);
  }
  closeMainWindow();
}

TEST_CASE("one popup at a time; closing it empties the delete targets") {
  openWindow();
  listGame(L"one", notepad);
  listGame(L"two", notepad);
  // The targets are positions in app.games, so both games just listed are marked.
  app.delTargets = {0, 1};
  openDeleteConfirm(deleteTargetGames);
  REQUIRE(app.modal);
  CHECK(app.modalKind == DeleteConfirm);
  HWND first = app.popup.window;
  // Both calls come while the delete question is open and must leave it alone; the unchanged
  // window handle shows that it was not closed and made again.
  openCrashNotice();
  openAddGameWizard();
  CHECK(app.modalKind == DeleteConfirm);
  CHECK(app.popup.window == first);

  // doctest runs the whole case again for each subcase, so the checks below hold for either way of
  // closing, each time on a fresh window and list.
  SUBCASE("the system's close command deletes nothing") { SendMessageW(app.popup.window, WM_CLOSE, 0, 0); }
  SUBCASE("not sure deletes nothing") { clickPopupButton(1); }
  CHECK_FALSE(app.modal);
  CHECK(app.modalKind == 0);
  CHECK(app.delTargets.empty());
  CHECK(app.games.size() == 2);
  // The handle was saved while the popup was open, which lets this check ask about the old window
  // itself rather than about app.popup.
  CHECK_FALSE(IsWindow(first));
  closeMainWindow();
}

TEST_CASE("confirming a delete removes every target at once") {
  openWindow();
  for (const wchar_t* name : {L"one", L"two", L"three", L"four"}) listGame(name, notepad);
  // Positions 0, 2 and 3 leave only "two". Erasing them one by one from the front would go wrong:
  // once "one" is gone, position 2 holds "four" and position 3 is past the end.
  app.delTargets = {0, 2, 3};
  openDeleteConfirm(deleteTargetGames);
  clickPopupButton(3);
  CHECK_FALSE(app.modal);
  REQUIRE(app.games.size() == 1);
  CHECK(app.games[0].name == L"two");
  closeMainWindow();
}

TEST_CASE("a button acts only when pressed and released on it") {
  openWindow();
  listGame(L"one", notepad);
  app.delTargets = {0};
  openDeleteConfirm(deleteTargetGames);
  ModalLayout layout = currentModalLayout();
  const Box& confirm = layout.buttons[1].box;
  const Box& cancel = layout.buttons[0].box;
  // The messages are sent by hand because clickAt takes a single point, while here the press and
  // the release land on different buttons. The 4 pixels put each point inside its button.
  SendMessageW(app.popup.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(int(confirm.x + 4), int(confirm.y + 4)));
  CHECK(app.popup.pressed == PopupConfirm);
  SendMessageW(app.popup.window, WM_LBUTTONUP, 0, MAKELPARAM(int(cancel.x + 4), int(cancel.y + 4)));
  CHECK(app.modal);
  CHECK(app.games.size() == 1);
  // The release clears the pressed button even when it lands elsewhere; -1 means that none is
  // held. A code left here would let the lone release below confirm the delete.
  CHECK(app.popup.pressed == -1);
  // A release alone, with no press before it, does nothing either.
  SendMessageW(app.popup.window, WM_LBUTTONUP, 0, MAKELPARAM(int(confirm.x + 4), int(confirm.y + 4)));
  CHECK(app.modal);
  closeModal();
  closeMainWindow();
}

TEST_CASE("the popup buttons sit where the layout puts them") {
  constexpr PopupSize wizardPathStep{wizardWidth, wizardStepHeights[0]}, wizardNameStep{wizardWidth, wizardStepHeights[1]},
                      wizardPictureStep{wizardWidth, wizardStepHeights[2]};
  struct Case {
    int kind, step;
    PopupSize size;
    int button;
    // Expected places in pixels for a popup of the size beside them. The two buttons of a
    // confirmation stand 12 apart: 120 + 104 + 12 = 236, and 106 + 168 + 12 = 286.
    Box box;
  } cases[] = {
      {CrashNotice, 0, crashNoticeSize, 0, {174, 162, 112, 36}},
      {DeleteConfirm, 0, deleteConfirmSize, 0, {120, 146, 104, 36}},
      {DeleteConfirm, 0, deleteConfirmSize, 1, {236, 146, 104, 36}},
      {ClearDataConfirm, 0, clearDataConfirmSize, 0, {106, 128, 168, 36}},
      {ClearDataConfirm, 0, clearDataConfirmSize, 1, {286, 128, 96, 36}},
      {AddGameWizard, 0, wizardPathStep, 1, {144, 190, 100, 36}},
      {AddGameWizard, 0, wizardPathStep, 2, {388, 190, 100, 36}},
      {AddGameWizard, 1, wizardNameStep, 0, {32, 190, 112, 36}},
      {AddGameWizard, 2, wizardPictureStep, 0, {32, 226, 112, 36}},
  };
  for (const Case& c : cases) {
    CAPTURE(c.kind);
    CAPTURE(c.button);
    // modalLayout works from the kind, step and size it is given, so no window has to be open
    // here.
    ModalLayout layout = modalLayout(c.kind, c.step, c.size.width, c.size.height);
    const Box& box = layout.buttons[c.button].box;
    CHECK(box.x == c.box.x);
    CHECK(box.y == c.box.y);
    CHECK(box.w == c.box.w);
    CHECK(box.h == c.box.h);
  }
  ModalLayout picker = modalLayout(AddGameWizard, 2, wizardPictureStep.width, wizardPictureStep.height);
  CHECK(picker.picture.x == 212);
  CHECK(picker.picture.y == 72);
  // The line under the delete question, between it and the buttons.
  ModalLayout confirm = modalLayout(DeleteConfirm, 0, deleteConfirmSize.width, deleteConfirmSize.height);
  CHECK(confirm.subject.y >= confirm.message.bottom());
  CHECK(confirm.buttons[0].box.y - confirm.subject.bottom() == 32);
}

TEST_CASE("the name step's field stands where the path step's does, as far above the buttons") {
  for (int dpi : {96, 144}) {
    CAPTURE(dpi);
    // No window sets the scale in this case, so it is put in by hand and must agree with the sizes
    // passed to modalLayout.
    app.dpi = dpi;
    int width = MulDiv(wizardWidth, dpi, 96);
    ModalLayout path = modalLayout(AddGameWizard, 0, width, MulDiv(wizardStepHeights[0], dpi, 96));
    ModalLayout name = modalLayout(AddGameWizard, 1, width, MulDiv(wizardStepHeights[1], dpi, 96));
    CHECK(name.input.y == path.input.y);
    CHECK(name.input.h == path.input.h);
    CHECK(name.buttons[0].box.y - name.input.bottom() == path.buttons[0].box.y - path.input.bottom());
    // The gap of 46 grows with the scale: 46 at 96 dpi and 69 at 144.
    CHECK(name.buttons[0].box.y - name.input.bottom() == MulDiv(46, dpi, 96));
  }
  // app is shared by all the cases, so a scale left at 144 would move the boxes the later ones
  // expect.
  app.dpi = 96;
}

TEST_CASE("the add-game wizard through its text box and buttons") {
  openWindow();
  chooseFile = answerDialog;
  chosenPath.clear();
  openAddGameWizard();
  REQUIRE(app.popup.edit);

  SUBCASE("a quoted path is taken without its quotes") {
    typeIntoWizard(L"\"" + notepad + L"\"");
    clickPopupButton(3);
    CHECK(app.popup.wizardStep == 1);
    CHECK(app.popup.wizardPath == notepad);
  }
  SUBCASE("a path that fails: a leading quote alone, nothing, a folder") {
    // Quotes come off only as a pair, so the lone leading one stays in the path. The folder
    // exists, yet it counts as Missing because the wizard wants a file.
    for (const std::wstring& typed : {L"\"" + notepad, std::wstring(), std::wstring(L"C:\\windows")}) {
      CAPTURE(typed);
      typeIntoWizard(typed);
      clickPopupButton(3);
      CHECK(app.popup.wizardStep == 0);
      CHECK(app.popup.fileProblem == FileProblem::Missing);
    }
    // Typing again clears the error at once.
    typeIntoWizard(L"C");
    CHECK(app.popup.fileProblem == FileProblem::None);
  }
  SUBCASE("browse puts the chosen file into the text box; a cancelled dialog changes nothing") {
    typeIntoWizard(L"typed");
    // chosenPath is still empty here, so the dialog answers as cancelled and the typed text must
    // stay.
    clickPopupButton(2);
    CHECK(wizardEditText() == L"typed");
    chosenPath = notepad;
    clickPopupButton(2);
    CHECK(wizardEditText() == notepad);
  }
  SUBCASE("names: trimmed, or taken from the path when blank; going back drops a typed name") {
    typeIntoWizard(notepad);
    clickPopupButton(3);
    typeIntoWizard(L" \t 记事本 \t");
    clickPopupButton(3);
    CHECK(app.popup.wizardName == L"记事本");
    CHECK(app.popup.wizardStep == 2);
    CHECK(app.popup.wizardPicture);
    // Code 4 goes back one step. From the picture step the name is kept, while going back again,
    // from the name step to the path, drops it, so the field is empty on return.
    clickPopupButton(4);
    CHECK(wizardEditText() == L"记事本");
    clickPopupButton(4);
    CHECK(wizardEditText() == notepad);
    clickPopupButton(3);
    CHECK(wizardEditText().empty());
    typeIntoWizard(L"   ");
    clickPopupButton(3);
    // The name comes from the path without its folder and extension:
    // C:\windows\system32\notepad.exe gives "notepad".
    CHECK(app.popup.wizardName == L"notepad");
  }
  SUBCASE("Enter confirms a step and Escape closes the wizard") {
    typeIntoWizard(notepad);
    pressKeyInWizard(VK_RETURN);
    CHECK(app.popup.wizardStep == 1);
    pressKeyInWizard(VK_ESCAPE);
    CHECK_FALSE(app.modal);
    CHECK(app.games.empty());
  }
  // This runs after every subcase, also after the one where Escape has already closed the wizard,
  // so closeModal has to accept having nothing to close.
  closeModal();
  chooseFile = nullptr;
  closeMainWindow();
}

TEST_CASE("the wizard's picture step: a chosen picture is added with the game") {
  openWindow();
  chooseFile = answerDialog;
  openAddGameWizard();
  typeIntoWizard(notepad);
  clickPopupButton(3);
  typeIntoWizard(L"Game");
  clickPopupButton(3);
  REQUIRE(app.popup.wizardStep == 2);

  // A release that did not start on the picture box (the tail of a double-click in a dialog) opens nothing.
  chosenPath = L"C:\\no\\such\\picture.png";
  clickPicker(false);
  CHECK_FALSE(app.popup.customPicture);
  // A file that is no picture changes nothing.
  clickPicker(true);
  CHECK_FALSE(app.popup.customPicture);

  std::wstring picture = scratchFile(L"picture.png");
  {
    // The bitmap lives only in this block and is gone before the wizard loads the saved file.
    Gdiplus::Bitmap bitmap(8, 8, PixelFormat32bppARGB);
    REQUIRE(savePicturePng(bitmap, picture));
  }
  chosenPath = picture;
  clickPicker(true);
  CHECK(app.popup.customPicture);
  CHECK(app.popup.wizardPicturePath == picture);
  clickPopupButton(3);
  CHECK_FALSE(app.modal);
  REQUIRE(app.games.size() == 1);
  CHECK(app.games[0].name == L"Game");
  CHECK(app.games[0].path == notepad);
  // The game keeps the path of the chosen picture, and its icon is loaded as well, not left for a
  // later start.
  CHECK(app.games[0].iconPath == picture);
  CHECK(app.games[0].icon);
  chooseFile = nullptr;
  closeMainWindow();
}

TEST_CASE("a finished add says which game was added, in each language") {
  struct Case {
    int language;
    const wchar_t* toast;
  } cases[] = {{0, L"已添加《记事本》"}, {1, L"\"记事本\" added"}};
  for (const Case& c : cases) {
    CAPTURE(c.language);
    openWindow();
    app.language = c.language;
    addThroughWizard(L"记事本");
    REQUIRE(app.games.size() == 1);
    CHECK(app.toast.visible);
    CHECK_FALSE(app.toast.isError);
    CHECK(app.toast.text == c.toast);
    // Positions count characters of the toast text: the Chinese one has four before the name, the
    // opening bracket included, and the English one only its quote mark.
    CHECK(app.toast.nameStart == (c.language == 0 ? 4 : 1));  // the name is what a narrow window shortens
    CHECK(app.toast.nameLength == 3);
    app.language = 0;
    closeMainWindow();
  }
}

TEST_CASE("an add that cannot be written says why in an error toast") {
  struct Case {
    const char* what;
    std::function<HANDLE()> block;  // the other program's handle, if any
    const wchar_t* toast;
  } cases[] = {
      {"another program holds games.txt",
       [] { return CreateFileW(dataFile(L"games.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr); },
       L"存档文件被占用，稍后自动保存。"},
      {"games.txt is read-only",
       [] {
         // The file has to exist before it can be marked read-only.
         writeBytes(dataFile(L"games.txt"), "");
         SetFileAttributesW(dataFile(L"games.txt").c_str(), FILE_ATTRIBUTE_READONLY);
         return INVALID_HANDLE_VALUE;
       },
       L"存档文件是只读的，没有保存。"},
      {"a folder stands in its place",
       [] {
         CreateDirectoryW(dataFile(L"games.txt").c_str(), nullptr);
         return INVALID_HANDLE_VALUE;
       },
       L"保存失败，存档文件写不进去。"},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    clearDataFolder();
    openWindow();
    app.quietMode = false;
    // The file is blocked only after the window has opened, so opening meets an empty data folder
    // and the add is the first write to fail.
    HANDLE held = c.block();
    addThroughWizard(L"");
    // The game stays in the list although it could not be saved.
    CHECK(app.games.size() == 1);
    CHECK(app.toast.visible);
    CHECK(app.toast.isError);
    CHECK(app.toast.text == uiText(c.toast));  // in the language of the moment
    if (held != INVALID_HANDLE_VALUE) {
      // Once the other program lets go, the change is written without a word.
      CloseHandle(held);
      // The error toast is cleared first, so the check below can tell whether the retry raised one
      // of its own.
      app.toast = Toast();
      CHECK(retryOwedWrites());
      CHECK(readBytes(dataFile(L"games.txt")).find(utf8(notepad)) != std::string::npos);
      CHECK_FALSE(app.toast.visible);
    }
    // Windows does not delete a read-only file, so the mark comes off before the folder is
    // cleared. RemoveDirectoryW matters to the folder case; on a plain file it just fails.
    SetFileAttributesW(dataFile(L"games.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(dataFile(L"games.txt").c_str());
    app.quietMode = true;
    closeMainWindow();
  }
  clearDataFolder();
}

TEST_CASE("the crash notice shows the crash the exit watch recorded") {
  openWindow();
  // The record is filled in by hand, so no game has to crash.
  app.crashGameName = L"Game";
  app.crashReason = L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）";
  openCrashNotice();
  CHECK(app.modal);
  CHECK(app.modalKind == CrashNotice);
  clickPopupButton(1);
  CHECK_FALSE(app.modal);
  // Closing the notice keeps the record, unlike the delete targets, which are emptied with their
  // popup.
  CHECK(app.crashGameName == L"Game");
  closeMainWindow();
}
