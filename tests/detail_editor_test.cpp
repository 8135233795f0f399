// The game detail editor in a window of the launcher made inside this test, driven through its hit tests, its
// EDIT controls and the open-file dialog's stand-in; and its capture presets, run as the launcher itself.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <shellapi.h>

#include <cstdlib>
#include <memory>

#include "app/app_state.h"
#include "draw/pictures.h"
#include "draw/text_engine.h"
#include "library/default_game.h"
#include "library/game_library.h"
#include "library/stored_files.h"
#include "support/box_points.h"
#include "support/child_process.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/animation.h"
#include "ui/base/edit_placement.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/manage/search_field.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/choose_file.h"
#include "ui/popup/dropped_files.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"
#include "ui/popup/popup_input.h"
#include "ui/shell/frame_painter.h"

namespace {

// Both files exist on a normal Windows installation, and the paths are compared exactly, letter
// for letter. The lower-case folder names matter: the tests that make a typed path absolute expect
// just this spelling back.
const std::wstring notepad = L"C:\\windows\\system32\\notepad.exe";
const std::wstring cmd = L"C:\\windows\\system32\\cmd.exe";

// The open-file dialog's stand-in: answers with `answer` (cancels when it is empty) and notes the question.
struct Chooser {
  std::wstring answer, title;
  bool images = false;
  int calls = 0;
} chooser;

// The path is overwritten even on a cancel, with the empty answer, so a caller that ignored the
// return value would lose its old path and a test would see it.
bool standInChooser(HWND, const wchar_t* title, bool images, std::wstring& path) {
  ++chooser.calls;
  chooser.title = title;
  chooser.images = images;
  path = chooser.answer;
  return !chooser.answer.empty();
}

// A fresh library of two games and the window on the Manage page, in Chinese, in quiet mode.
HWND openEditorWindow() {
  // State is reset before the window is made, and the games are added last, so their indexes are
  // fixed: 0 is notepad with the arguments "-old", 1 is cmd without arguments. Most tests below
  // name games by these indexes.
  resetState();
  app.page = Manage;
  app.detailOpen = false;
  app.toast = Toast();
  app.modal = false;
  chooser = Chooser();
  chooseFile = standInChooser;
  HWND window = openMainWindow();
  app.language = 0;
  addGame(L"旧名字", notepad, Picture(), L"", L"-old");
  addGame(L"第二个", cmd, Picture(), L"", L"");
  return window;
}

// Stops a running animation before its window goes, and turns quiet mode on again because several
// tests switch it off to reach the disk or the page transition.
void closeEditorWindow() {
  stopAnimation();
  closeMainWindow();
  app.quietMode = true;
}

// The layout is worked out afresh at each click, so the point is right after the window has
// changed size. The click passes through the window's own hit test, not straight to an action.
void clickElement(HWND window, DetailElement element) {
  const Box& box = detailLayout(currentFrame()).elements[element];
  clickAt(window, centreOf(box).x, centreOf(box).y);
}

// Only the key-down is sent, straight to the field. No message loop translates it, so no WM_CHAR
// follows; characters have to be sent with type().
void key(HWND field, WPARAM virtualKey) {
  SendMessageW(field, WM_KEYDOWN, virtualKey, 0);
}

// Types a character at the end of the field's text.
void type(HWND field, wchar_t character) {
  // Both ends lie far beyond the text, and the control clamps them to its length. That leaves the
  // caret at the end with nothing selected, so the character is appended and replaces nothing.
  SendMessageW(field, EM_SETSEL, 0x7FFF, 0x7FFF);
  SendMessageW(field, WM_CHAR, character, 0);
}

// Saves a solid 16 x 16 picture as a PNG file.
std::wstring writePng(const std::wstring& name, uint32_t color) {
  // The colour is ARGB, so it needs 0xFF in its top byte to be opaque.
  std::wstring path = scratchFile(name);
  Gdiplus::Bitmap picture(16, 16, PixelFormat32bppARGB);
  {
    // The inner block ends the Graphics object before the bitmap is saved, so all drawing has
    // reached the pixels by then.
    Gdiplus::Graphics graphics(&picture);
    graphics.Clear(Gdiplus::Color(color));
  }
  savePicturePng(picture, path);
  return path;
}

// Outside the picture GetPixel fails and leaves the colour at its default, opaque black. Such a
// point counts as dark, never as red or green.
uint32_t pixelOf(Gdiplus::Bitmap& picture, int x, int y) {
  Gdiplus::Color color;
  picture.GetPixel(x, y, &color);
  return color.GetValue();
}

// Pixels of the box (grown by a pixel on every side) that the test says yes to.
template <typename Test>
int countPixels(Gdiplus::Bitmap& picture, const Box& box, Test test) {
  int count = 0;
  // With y = 10 and a height of 20 the rows run from 9 to 30: the box's own 10 to 29 and one more
  // on each side. The extra pixel takes in a frame drawn just on the edge.
  for (int y = int(box.y) - 1; y <= int(box.bottom()); ++y)
    for (int x = int(box.x) - 1; x <= int(box.right()); ++x) count += test(pixelOf(picture, x, y));
  return count;
}

// Colours are packed as ARGB: shift 16 gives red, 8 green and 0 blue. For 0xFFFF0000 the results
// are 255, 0 and 0.
int channel(uint32_t color, int shift) {
  return int((color >> shift) & 0xFF);
}

// Compares red with the other two channels instead of asking for a level, so the paler pixels at
// the edges of red text count too, while white, grey and black, whose channels are equal, do not.
bool reddish(uint32_t color) {
  return channel(color, 16) - channel(color, 8) > 40 && channel(color, 16) - channel(color, 0) > 40;
}

// The window as the frame painter draws it (the EDIT controls are child windows and not part of it).
Picture paintedWindow() {
  return renderOffscreen(app.clientWidth, app.clientHeight);
}

// Returned by value for the window's present size; fetch it again after a resize.
Box element(DetailElement which) {
  return detailLayout(currentFrame()).elements[which];
}

// Text as the fields paint it, normal or dimmed; not their white or grey background, nor the frames.
bool inked(uint32_t color) {
  // The limit lies between text and background: the text colours 0x30363C and, dimmed, 0x181B1E
  // are below 0x60 in every channel, the backgrounds 0xFFFFFF and 0x808080 above it.
  return channel(color, 16) < 0x60 && channel(color, 8) < 0x60 && channel(color, 0) < 0x60;
}

// Blue is not looked at. White and grey have a difference of 0 between green and red and so fail.
bool greenish(uint32_t color) {
  return channel(color, 8) > channel(color, 16) + 40;
}

// Takes the inset off all four sides: a box of 100 x 30 with an inset of 4 becomes 92 x 22, which
// keeps the frame's lines out of a count of text pixels.
Box inside(const Box& box, float inset) {
  return {box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset};
}

// The exit code stays -1 until the program has run, and the picture is null when the capture gave
// no readable PNG; check the picture before using it.
struct EditorCapture {
  long exitCode = -1;
  std::unique_ptr<Gdiplus::Bitmap> picture;
  std::string dump;
};

// A capture of the demo library in Chinese. The decoded picture keeps its file open: let the result go before
// the next capture.
EditorCapture captureEditor(const std::wstring& arguments) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring png = std::wstring(temp) + L"zgl_editor.png", dump = png + L".dump";
  // Every capture uses the same file names. The old files go first, so a run that writes nothing
  // cannot pass on the results of the one before. Deleting fails while a picture still holds its
  // file open.
  for (const std::wstring& file : {png, png + L".txt", dump}) DeleteFileW(file.c_str());
  EditorCapture result;
  std::wstring files = L"--capture \"" + png + L"\" --dbg \"" + dump + L"\" ";
  result.exitCode = runProgram(launcherPath(), files + L"--lang 0 --demo 1 " + arguments, 60000);
  result.picture.reset(Gdiplus::Bitmap::FromFile(png.c_str()));
  // FromFile hands back an object even when the file is missing or cannot be decoded, and only its
  // status tells. Turning that into null lets the caller test the pointer alone.
  if (result.picture && result.picture->GetLastStatus() != Gdiplus::Ok) result.picture.reset();
  result.dump = readBytes(dump);
  return result;
}

}  // namespace

// Each row gets a fresh window and library, so an edit saved by one cannot reach the next. A
// refused save is checked from both sides: the game is unchanged, and the editor stays open with
// the typed text.
TEST_CASE("saving the editor: the fields go into the game, unless the file field names no file") {
  struct Case {
    const char* what;
    std::wstring name, path, args;
    bool saves;
    // Looked at only when the row saves. Every TAB, CR or LF turns into one space of its own, so
    // "x TAB y CR LF z" is stored with one space after x and two after y.
    std::wstring savedName, savedArgs;
  } cases[] = {
      {"name, file and arguments are taken", L"新名字", cmd, L"-w 1", true, L"新名字", L"-w 1"},
      {"an empty name comes from the file", L"", scratchFile(L"Foo.exe"), L"", true, L"Foo", L""},
      {"TAB, CR and LF become spaces", L"a\tb\nc", cmd, L"x\ty\r\nz", true, L"a b c", L"x y  z"},
      {"a missing file saves nothing", L"x", L"C:\\no\\such\\game.exe", L"", false, L"", L""},
      {"an empty file field saves nothing", L"x", L"", L"", false, L"", L""},
      {"a folder saves nothing", L"x", L"C:\\windows", L"", false, L"", L""},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    HWND window = openEditorWindow();
    openDetailEditor(0, false);
    // The fields exist only once the editor has been opened, so the handle is required before text
    // is sent to it.
    REQUIRE(app.nameEdit);
    setFieldText(app.nameEdit, c.name);
    setFieldText(app.pathEdit, c.path);
    setFieldText(app.argsEdit, c.args);
    clickElement(window, DetailSave);
    const GameEntry& game = app.games[0];
    if (c.saves) {
      CHECK_FALSE(app.detailOpen);
      CHECK_FALSE(IsWindowVisible(app.nameEdit));
      CHECK(app.page == Manage);
      CHECK(game.name == c.savedName);
      CHECK(game.path == c.path);
      CHECK(game.args == c.savedArgs);
      CHECK(app.toast.text == c.savedName + L" 修改成功！");
      CHECK_FALSE(app.toast.isError);
    } else {
      CHECK(app.detailOpen);
      // This holds for the empty field as well. While typing, an empty field is no problem (see
      // the test of the file field below); only the attempt to save makes it Missing.
      CHECK(app.fileProblem == FileProblem::Missing);
      CHECK(fieldText(app.nameEdit) == c.name);  // what was typed stays
      CHECK(game.name == L"旧名字");
      CHECK(game.path == notepad);
      CHECK(game.args == L"-old");
      CHECK_FALSE(app.toast.visible);
      Picture shown = paintedWindow();
      REQUIRE(shown);
      Box file = element(DetailFileField);
      // One horizontal line of red gives about as many pixels as the field is wide. More than that
      // needs further sides of the frame, and a few stray red pixels are not enough.
      CHECK(countPixels(*shown, file, reddish) > int(file.w));        // the red frame
      CHECK(countPixels(*shown, element(DetailError), reddish) > 20);  // the error line
    }
    closeEditorWindow();
  }
}

TEST_CASE("a found game's editor says where it came from, and an edit keeps its store and working folder") {
  HWND window = openEditorWindow();
  GameEntry& found = app.games[1];
  // Set directly, because neither value is passed to addGame nor has a field in the editor. Saving
  // must therefore carry them over from the old entry.
  found.storeId = L"gog:1207658924";
  found.workingFolder = L"C:\\GOG Games\\Example";
  // Looks at the red channel only. The range from 0x61 to 0xBF leaves out the white page above it
  // and dark text below it.
  auto grey = [](uint32_t color) { return channel(color, 16) < 0xC0 && channel(color, 16) > 0x60; };
  // Its line beside the back button; a game added by hand has none.
  openDetailEditor(0, false);
  Picture plain = paintedWindow();
  REQUIRE(plain);
  Box source = detailSourceBox(detailLayout(currentFrame()));
  // The zero gives the later count its meaning: the same box is blank for a game added by hand, so
  // the grey found there for the other game comes from the source line alone.
  CHECK(countPixels(*plain, source, grey) == 0);
  closeDetailEditor();
  openDetailEditor(1, false);
  Picture shown = paintedWindow();
  REQUIRE(shown);
  CHECK(countPixels(*shown, source, grey) > 20);

  // Only the name changes; the file field keeps cmd's path, so the entry still describes the same
  // program when its store and folder are checked.
  setFieldText(app.nameEdit, L"改过的名字");
  clickElement(window, DetailSave);
  REQUIRE_FALSE(app.detailOpen);
  CHECK(app.games[1].name == L"改过的名字");
  CHECK(app.games[1].storeId == L"gog:1207658924");
  CHECK(app.games[1].workingFolder == L"C:\\GOG Games\\Example");
  closeEditorWindow();
}

TEST_CASE("the picture box and the browse button ask the open-file dialog") {
  HWND window = openEditorWindow();
  // doctest runs the whole test again from the top for each SUBCASE, so every one below starts
  // with a new window, a new red picture and an open editor on game 0, and ends by closing the
  // window.
  std::wstring red = writePng(L"editor_red.png", 0xFFFF0000);
  openDetailEditor(0, false);

  SUBCASE("a chosen picture survives a change of the game's file") {
    chooser.answer = red;
    clickElement(window, DetailPicture);
    CHECK(chooser.calls == 1);
    CHECK(chooser.title == L"选择图标图片");
    CHECK(chooser.images);
    REQUIRE(app.chosenIcon);
    CHECK(app.games[0].iconPath.empty());  // the game changes only when saved
    chooser.answer = cmd;
    clickElement(window, DetailBrowse);
    CHECK(chooser.title == L"选择游戏文件");
    CHECK_FALSE(chooser.images);
    CHECK(fieldText(app.pathEdit) == cmd);
    clickElement(window, DetailSave);
    const GameEntry& game = app.games[0];
    CHECK(game.path == cmd);
    CHECK(game.iconPath == red);
    REQUIRE(game.icon);
    // The middle is found from the icon's own size, so the check does not depend on the size at
    // which the icon is kept. The source is one solid colour, so its centre must be exactly that
    // red.
    CHECK(pixelOf(*game.icon, int(game.icon->GetWidth()) / 2, int(game.icon->GetHeight()) / 2) == 0xFFFF0000);
    // Opened again and saved with yet another file, the picture stays.
    openDetailEditor(0, false);
    setFieldText(app.pathEdit, notepad);
    key(app.nameEdit, VK_RETURN);
    CHECK(app.games[0].iconPath == red);
  }
  SUBCASE("without a chosen picture the game takes its new file's icon") {
    // The game was added with an empty picture, so an icon found after the save can only have come
    // with the new file.
    REQUIRE_FALSE(app.games[0].icon);
    chooser.answer = cmd;
    clickElement(window, DetailBrowse);
    clickElement(window, DetailSave);
    CHECK(app.games[0].iconPath.empty());
    CHECK(app.games[0].icon);
  }
  SUBCASE("a file that is no picture, or a cancelled dialog, changes nothing") {
    std::wstring noPicture = scratchFile(L"not_a_picture.png");
    // The first answer is an existing file with a picture's extension but no picture in it; the
    // second, empty, is a cancel. The chooser keeps the empty answer for the browse click that
    // follows.
    for (const std::wstring& answer : {noPicture, std::wstring()}) {
      chooser.answer = answer;
      clickElement(window, DetailPicture);
      CHECK_FALSE(app.chosenIcon);
      CHECK(app.chosenIconPath.empty());
    }
    // A cancelled browse leaves the file field as it was.
    clickElement(window, DetailBrowse);
    CHECK(fieldText(app.pathEdit) == notepad);
    // Two clicks on the picture box and one on browse: each did reach the dialog, so the unchanged
    // fields are not due to missed clicks.
    CHECK(chooser.calls == 3);
  }
  // Three sequences that are no click on the picture: a release alone, a press on the back button
  // released on the picture, and a press on the picture released elsewhere. The second must not
  // act as a click on back either, hence the check that the editor is still open.
  SUBCASE("the picture box acts only on a release whose press went down on it") {
    chooser.answer = red;
    Box picture = element(DetailPicture), back = element(DetailBack);
    int x = int(picture.x + picture.w / 2), y = int(picture.y + picture.h / 2);
    releaseAt(window, x, y);  // as the dialog's double-click leaves one behind
    pressAt(window, int(back.x) + 5, int(back.y) + 5);
    releaseAt(window, x, y);
    pressAt(window, x, y);
    releaseAt(window, 400, 450);
    CHECK(chooser.calls == 0);
    CHECK(app.detailOpen);
  }
  SUBCASE("a picture chosen but not saved is dropped when the editor closes") {
    chooser.answer = red;
    clickElement(window, DetailPicture);
    REQUIRE(app.chosenIcon);
    key(app.pathEdit, VK_ESCAPE);
    CHECK_FALSE(app.chosenIcon);
    // Opening and saving once more shows that the dropped picture does not come back through state
    // left over from the first visit.
    openDetailEditor(0, false);
    key(app.pathEdit, VK_RETURN);
    CHECK(app.games[0].iconPath.empty());
  }
  closeEditorWindow();
}

TEST_CASE("Enter saves from every field, Escape and back leave the editor") {
  HWND window = openEditorWindow();
  app.page = Launch;
  // The default game is what the Launch page's button opens in the editor. cmd is the second game,
  // hence the detailIndex of 1 below.
  app.defaultGame = cmd;
  const Box& manage = launchColumnLayout(currentFrame()).manageButton;
  // Sets the page each time, because the loop below calls it three times and every save leaves the
  // user on the Manage page.
  auto openFromLaunch = [&] {
    app.page = Launch;
    clickAt(window, centreOf(manage).x, centreOf(manage).y);
    REQUIRE(app.detailOpen);
    CHECK(app.detailIndex == 1);
    CHECK(app.detailFromLaunch);
    CHECK(app.page == Manage);
  };

  SUBCASE("Enter in any field saves, inserting nothing; the user stays on the Manage page") {
    // Pointers to members are used so that each handle is read from app only after the editor is
    // open.
    for (HWND UiState::*field : {&UiState::nameEdit, &UiState::pathEdit, &UiState::argsEdit}) {
      openFromLaunch();
      HWND edit = app.*field;
      std::wstring before = fieldText(edit);
      // The plain character goes in first to show that the field does take typing; without that,
      // the unchanged text after CR and LF would prove nothing. The old text is then put back, as
      // the save needs a valid path and the toast the old name.
      type(edit, L'x');
      CHECK(fieldText(edit) == before + L"x");
      setFieldText(edit, before);
      type(edit, L'\r');
      type(edit, L'\n');
      CHECK(fieldText(edit) == before);
      key(edit, VK_RETURN);
      CHECK_FALSE(app.detailOpen);
      CHECK(app.page == Manage);
      CHECK(app.toast.text == L"第二个 修改成功！");
    }
  }
  // Escape and the back button differ on purpose here: from the same start on the Launch page,
  // Escape ends on Manage and back ends on Launch.
  SUBCASE("Escape leaves for the Manage page, even when the editor was opened from the Launch page") {
    openFromLaunch();
    setFieldText(app.nameEdit, L"不保存");
    key(app.argsEdit, VK_ESCAPE);
    CHECK_FALSE(app.detailOpen);
    CHECK(app.page == Manage);
    CHECK(app.games[1].name == L"第二个");
    CHECK_FALSE(app.toast.visible);
  }
  SUBCASE("back returns to the page the editor was opened from") {
    openFromLaunch();
    clickElement(window, DetailBack);
    CHECK_FALSE(app.detailOpen);
    CHECK(app.page == Launch);
    CHECK_FALSE(app.detailFromLaunch);
    // The second visit starts from the Manage page, to show that the memory of having come from
    // the Launch page does not outlive the first one.
    app.page = Manage;
    openDetailEditor(0, false);
    clickElement(window, DetailBack);
    CHECK_FALSE(app.detailOpen);
    CHECK(app.page == Manage);
  }
  closeEditorWindow();
}

TEST_CASE("the file field is checked as it changes") {
  HWND window = openEditorWindow();
  std::wstring gone = scratchFile(L"gone_game.exe");
  addGame(L"没了", gone, Picture(), L"", L"");
  // The file exists while the game is added and is gone before the editor opens, so the problem
  // must be found on opening and not taken from the entry.
  DeleteFileW(gone.c_str());
  openDetailEditor(2, false);
  CHECK(app.fileProblem == FileProblem::Missing);  // at once, without typing
  Picture shown = paintedWindow();
  REQUIRE(shown);
  CHECK(countPixels(*shown, element(DetailError), reddish) > 20);
  // The error is marked at the field and in its own line; the Save button must stay without red.
  CHECK(countPixels(*shown, element(DetailSave), reddish) == 0);

  std::wstring text = scratchFile(L"notes.txt");
  // Nothing is saved here; setting the text alone must bring the result. Each row expects another
  // problem than the one before it, starting from Missing, so a check that did not run would show.
  // The empty field counts as no problem while it is being edited.
  struct Case {
    std::wstring text;
    FileProblem problem;
  } cases[] = {{notepad, FileProblem::None},
               {L"C:\\no\\such.exe", FileProblem::Missing},
               {L"", FileProblem::None},
               {L"C:\\windows", FileProblem::Missing},
               {text, FileProblem::NotAProgram}};
  for (const Case& c : cases) {
    CAPTURE(c.text);
    setFieldText(app.pathEdit, c.text);
    CHECK(app.fileProblem == c.problem);
  }
  // Picking a file with browse clears the error.
  setFieldText(app.pathEdit, L"C:\\no\\such.exe");
  chooser.answer = cmd;
  clickElement(window, DetailBrowse);
  CHECK(app.fileProblem == FileProblem::None);
  closeEditorWindow();
}

// Run once for each mode, since a default chosen automatically and one set by hand must both
// follow the file without turning into the other.
TEST_CASE("the default game follows an edit of its file, keeping its mode, on the disk too") {
  for (bool automatic : {true, false}) {
    CAPTURE(automatic);
    clearDataFolder();
    HWND window = openEditorWindow();
    // Saves reach the disk only with quiet mode off, and the files are read back below.
    app.quietMode = false;
    if (!automatic) setDefaultGame(0);
    int edited = automatic ? 1 : 0;  // in automatic mode the last game added is the default
    // scratchFile makes a real file, which the save needs: a path that names nothing would be
    // refused.
    std::wstring other = scratchFile(L"edited_default.exe");
    openDetailEditor(edited, false);
    setFieldText(app.pathEdit, other);
    clickElement(window, DetailSave);
    CHECK(app.defaultGame == other);
    CHECK(app.defaultIsAuto == automatic);
    CHECK(defaultGameIndex() == edited);  // the Launch page shows the edited game
    std::string mode = automatic ? "auto" : "manual";
    // The file holds a UTF-8 byte order mark, a line with the mode and a line with the path. The
    // comparison is of the whole file, so the LF line ends count too.
    CHECK(readBytes(dataFile(defaultFileName)) == "\xEF\xBB\xBF" + mode + "\n" + utf8(other) + "\n");
    CHECK(readBytes(dataFile(gamesFileName)).find(utf8(other)) != std::string::npos);
    // Editing another game leaves the default alone.
    openDetailEditor(1 - edited, false);
    // With only indexes 0 and 1 in the list, 1 - edited is always the other game.
    setFieldText(app.pathEdit, scratchFile(L"edited_other.exe"));
    key(app.nameEdit, VK_RETURN);
    CHECK(app.defaultGame == other);
    closeEditorWindow();
  }
  clearDataFolder();
}

TEST_CASE("two entries on one executable: editing the one that is not the default leaves the default alone") {
  clearDataFolder();
  HWND window = openEditorWindow();
  app.quietMode = false;
  // The default is kept as a path, and now both entries have that path. An edit that compared
  // paths alone would take game 1 for the default and move the default along with it.
  app.games[1].path = notepad;  // the same game kept twice, with other arguments
  setDefaultGame(0);
  openDetailEditor(1, false);
  setFieldText(app.pathEdit, scratchFile(L"second_copy.exe"));
  clickElement(window, DetailSave);
  CHECK(app.defaultGame == notepad);
  CHECK_FALSE(app.defaultIsAuto);
  CHECK(defaultGameIndex() == 0);
  CHECK(readBytes(dataFile(defaultFileName)) == "\xEF\xBB\xBF" "manual\n" + utf8(notepad) + "\n");
  closeEditorWindow();
  clearDataFolder();
}

namespace {

// A shell shortcut made as Explorer makes one, through the shell's link object.
std::wstring makeShortcut(const std::wstring& name, const std::wstring& target, const std::wstring& args) {
  std::wstring path = tempFolder() + L"zgl_tests\\" + name;
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  REQUIRE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                     reinterpret_cast<void**>(&link))));
  link->SetPath(target.c_str());
  link->SetArguments(args.c_str());
  // The link object is filled in through one interface and written to disk through the other. Each
  // holds a reference of its own, so both are released.
  REQUIRE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
  CHECK(SUCCEEDED(file->Save(path.c_str(), TRUE)));
  file->Release();
  link->Release();
  return path;
}

// A drop of these files as the shell hands it to a window: a DROPFILES block of wide, NUL-separated paths.
HDROP makeDrop(const std::vector<std::wstring>& paths) {
  // Starts at 1 for the extra NUL that ends the list; each path then adds its length and its own
  // NUL. For "a" and "bc" that makes 1 + 2 + 3 = 6 characters.
  size_t chars = 1;
  for (const std::wstring& path : paths) chars += path.size() + 1;
  // GHND gives movable memory filled with zeros. The zeros supply the list's closing NUL, which
  // the loop does not write, and the header members that are left unset.
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
  // The offset of the list from the start of the block; the paths follow directly behind the
  // header.
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  auto* at = reinterpret_cast<wchar_t*>(header + 1);
  for (const std::wstring& path : paths) {
    wcscpy(at, path.c_str());
    at += path.size() + 1;
  }
  GlobalUnlock(memory);
  // The block's handle is itself the HDROP. Nothing here frees it: by the shell's convention the
  // receiver of WM_DROPFILES does so with DragFinish.
  return static_cast<HDROP>(memory);
}

}  // namespace

TEST_CASE("files dropped on the window: one opens the wizard at its name, several are added, none into a popup") {
  HWND window = openEditorWindow();  // two games listed
  std::wstring notes = scratchFile(L"dropped notes.txt");
  std::wstring lone = scratchFile(L"lone game.exe");
  std::wstring shortcut = makeShortcut(L"拖入的链接.lnk", lone, L"/k echo");
  // SendMessage returns only when the window has handled the drop, so the checks after these small
  // drops can follow at once.
  auto drop = [&](const std::vector<std::wstring>& paths) {
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop(paths)), 0);
  };
  struct Case {
    const char* what;
    std::wstring file, path, args, name;
  } singles[] = {
      {"a program", lone, lone, L"", L"lone game"},
      {"a shortcut, resolved as the path step resolves it", shortcut, lone, L"/k echo", L"拖入的链接"},
  };
  for (const Case& c : singles) {
    CAPTURE(c.what);
    drop({c.file});
    REQUIRE(app.modal);
    CHECK(app.modalKind == AddGameWizard);
    // Step 0 asks for the path, which the drop has already given, so the wizard opens one step
    // further on.
    CHECK(app.popup.wizardStep == 1);
    CHECK(_wcsicmp(app.popup.wizardPath.c_str(), c.path.c_str()) == 0);
    CHECK(app.popup.wizardArgs == c.args);
    // For the shortcut the proposed name comes from the link file, not from its target "lone
    // game.exe".
    CHECK(app.popup.wizardProposedName == c.name);
    // The wizard has only been opened; no game joins the list until it is finished. It is closed
    // before the next round because a drop onto an open popup is refused.
    CHECK(app.games.size() == 2);
    closeModal();
  }

  // One file of each kind: no program, new, and already listed. The toast counts them apart, and
  // only the new one makes the list longer.
  drop({notes, scratchFile(L"dropped one.exe"), cmd});
  CHECK_FALSE(app.modal);
  REQUIRE(app.games.size() == 3);
  CHECK(app.games[2].name == L"dropped one");
  CHECK(app.toast.text == L"已添加 1 个游戏，1 个文件不是程序，1 个文件已在列表中");
  drop({notes, notes});
  CHECK(app.games.size() == 3);
  CHECK(app.toast.isError);

  openAddGameWizard();
  // Two new programs, which would be added at once if no popup were open, so the unchanged count
  // shows the refusal. The wizard must also stay at its first step.
  drop({scratchFile(L"dropped two.exe"), scratchFile(L"dropped three.exe")});
  CHECK(app.games.size() == 3);
  CHECK(app.popup.wizardStep == 0);
  CHECK(app.toast.text == L"请先关闭弹窗，再拖入文件");
  closeModal();
  closeEditorWindow();
}

TEST_CASE("a dropped file already listed is not added again, in any form of its path, and the toast counts it") {
  HWND window = openEditorWindow();  // notepad and cmd listed
  app.language = 1;
  auto drop = [&](const std::vector<std::wstring>& paths) {
    SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop(paths)), 0);
  };
  std::wstring first = scratchFile(L"drop first.exe"), second = scratchFile(L"drop second.exe");
  std::wstring third = scratchFile(L"drop third.exe"), notes = scratchFile(L"drop notes.txt");
  std::wstring other = scratchFile(L"drop other.txt");
  struct Case {
    const char* what;
    std::vector<std::wstring> files;
    std::vector<std::wstring> added;
    std::wstring toast;
    // A drop of several files that adds nothing is an error, which is the default here. A single
    // file that is already listed gets a plain notice naming the game, and one added game is
    // enough to make the toast no error.
    bool error = true;
  } cases[] = {
      {"one listed program, plain", {notepad}, {}, L"\"旧名字\" is already listed", false},
      {"in the \\\\?\\ form", {L"\\\\?\\" + notepad}, {}, L"\"旧名字\" is already listed", false},
      {"in the \\\\.\\ form and other letter case", {L"\\\\.\\C:\\WINDOWS\\System32\\CMD.EXE"}, {},
       L"\"第二个\" is already listed", false},
      {"programs and a file that is none", {first, notes, second}, {first, second},
       L"2 games added, 1 file is not a program", false},
      {"nothing new", {L"\\\\?\\" + first, notes, second, other}, {},
       L"2 files are not programs, 2 files are already listed"},
      {"a file twice in one drop, once as \\\\?\\", {L"\\\\?\\" + third, third}, {third},
       L"1 game added, 1 file is already listed", false},
      {"only listed files", {first, notepad}, {}, L"All the dropped files are already listed"},
  };
  // The rows share one library and depend on their order: the two files added by the fourth row
  // are the already listed ones of the fifth, and the last row uses one of them again. Sizes are
  // therefore compared with the count just before each drop.
  for (const Case& c : cases) {
    CAPTURE(c.what);
    size_t before = app.games.size();
    drop(c.files);
    CHECK_FALSE(app.modal);
    REQUIRE(app.games.size() == before + c.added.size());
    for (size_t i = 0; i < c.added.size(); ++i) CHECK(app.games[before + i].path == c.added[i]);
    CHECK(app.toast.text == c.toast);
    CHECK(app.toast.isError == c.error);
  }
  closeEditorWindow();
}

namespace {

// Count calls of the writer, not files, so a file written in two chunks would count as 2.
int gamesFileWrites = 0, defaultFileWrites = 0;

// Writes as the system does, counting those of the temporary files that replace games.txt and default.txt.
BOOL WINAPI countingWriter(HANDLE file, const void* data, DWORD size, DWORD* written) {
  // Stays empty if the handle's path cannot be had; the write then counts for neither file but
  // still takes place.
  wchar_t name[MAX_PATH * 2] = L"";
  GetFinalPathNameByHandleW(file, name, DWORD(std::size(name)), 0);
  std::wstring path = name;
  auto endsWith = [&](const std::wstring& end) {
    return path.size() >= end.size() && _wcsicmp(path.c_str() + path.size() - end.size(), end.c_str()) == 0;
  };
  // The name is compared with its leading backslash, so a longer file name with the same ending
  // does not match. The result of the comparison adds 0 or 1.
  gamesFileWrites += endsWith(L"\\games.txt.tmp");
  defaultFileWrites += endsWith(L"\\default.txt.tmp");
  return WriteFile(file, data, size, written, nullptr);
}

}  // namespace

TEST_CASE("a drop of many files is examined while the window answers, added whole and saved once") {
  HWND window = openEditorWindow();
  // Emptied while quiet mode is still on, then quiet mode goes off, so what the folder holds
  // afterwards comes from the drop.
  clearDataFolder();
  app.quietMode = false;
  std::vector<std::wstring> files;
  for (int i = 0; i < 400; ++i) files.push_back(scratchFile(L"many " + std::to_wstring(i) + L".exe"));
  files.push_back(scratchFile(L"many notes.txt"));
  // Kept so that the real writer can be put back after the drop.
  const FileChunkWriter systemWriter = writeFileChunk;
  writeFileChunk = countingWriter;
  gamesFileWrites = defaultFileWrites = 0;
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop(files)), 0);
  // The window's own timer carries the rest of the drop; the deadline only keeps a broken drop from hanging.
  DWORD start = GetTickCount();
  MSG message;
  // Subtracting unsigned tick counts gives the right span even when the counter wraps round to 0
  // in between.
  while (droppedFilesWaiting() && GetTickCount() - start < 60000) {
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    else MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  // Put back before the checks, since a failing REQUIRE leaves the test and would otherwise leave
  // the counting writer in place for the tests after it.
  writeFileChunk = systemWriter;
  REQUIRE_FALSE(droppedFilesWaiting());
  // The two games listed at the start and the 400 programs; the text file is not added. The next
  // two checks pin the order of the drop: files[0] at index 2 and files[399] at index 401.
  REQUIRE(app.games.size() == 402);
  CHECK(app.games[2].path == files[0]);
  CHECK(app.games[401].path == files[399]);
  // One save for the whole drop, not one for each game.
  CHECK(gamesFileWrites == 1);
  CHECK(defaultFileWrites <= 1);
  CHECK(app.toast.text == L"已添加 400 个游戏，1 个文件不是程序");
  CHECK(readBytes(dataFile(gamesFileName)).find(utf8(files[399])) != std::string::npos);

  // The editor open: a drop neither opens the wizard over it nor adds anything.
  openDetailEditor(0, false);
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop({scratchFile(L"while editing.exe")})), 0);
  CHECK_FALSE(app.modal);
  CHECK(app.games.size() == 402);
  CHECK(app.toast.text == L"请先保存或关闭编辑器，再拖入文件");
  CHECK(app.toast.isError);
  closeEditorWindow();
  clearDataFolder();
}

TEST_CASE("a typed game file is stored as the system names it, in the wizard and in the editor") {
  std::wstring shortcut = makeShortcut(L"链接游戏.lnk", cmd, L"/c exit 3");
  std::wstring notes = scratchFile(L"notes.txt"), bare = scratchFile(L"prog");
  // Only has to exist beside "prog", as the other file that Windows might start in its place.
  scratchFile(L"prog.exe");
  wchar_t current[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  // The relative path in the table is resolved against the current directory. That belongs to the
  // whole process, so the old one is kept and set again at the end.
  SetCurrentDirectoryW(L"C:\\windows\\system32");
  struct Case {
    const char* what;
    std::wstring typed;
    FileProblem problem;
    std::wstring path, args, name;  // as stored; the name is the wizard's when none is typed
  } cases[] = {
      {"a shortcut becomes its target with its arguments", shortcut, FileProblem::None, cmd, L"/c exit 3", L"链接游戏"},
      {"a text file is no program", notes, FileProblem::NotAProgram, L"", L"", L""},
      // Windows would look for "prog.exe" and might start another file than the one named.
      {"a file without an extension is no program", bare, FileProblem::NotAProgram, L"", L"", L""},
      {"a trailing dot goes", notepad + L".", FileProblem::None, notepad, L"", L"notepad"},
      {"a trailing space goes", notepad + L" ", FileProblem::None, notepad, L"", L"notepad"},
      {"a relative path is made absolute", L"notepad.exe", FileProblem::None, notepad, L"", L"notepad"},
      {"forward slashes become backslashes", L"C:/windows/system32/notepad.exe", FileProblem::None, notepad, L"",
       L"notepad"},
      {"a missing file", L"C:\\no\\such.exe", FileProblem::Missing, L"", L"", L""},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    // The wizard: the path step, a blank name, the picture step's OK.
    openEditorWindow();
    // Three confirmations take a good path through the wizard: the path step, the name step left
    // blank, and the picture step. A bad path is held at the first, with the step still 0.
    openAddGameWizard();
    setWizardEditText(c.typed);
    modalButtonAction(PopupConfirm);
    CHECK(app.popup.fileProblem == c.problem);
    if (c.problem == FileProblem::None) {
      modalButtonAction(PopupConfirm);
      modalButtonAction(PopupConfirm);
      REQUIRE(app.games.size() == 3);
      CHECK(app.games[2].path == c.path);
      CHECK(app.games[2].args == c.args);
      CHECK(app.games[2].name == c.name);
    } else {
      CHECK(app.popup.wizardStep == 0);
      CHECK(app.games.size() == 2);
    }
    // A refused path leaves the wizard open, and an open popup would keep the editor's fields from
    // working in the second half.
    closeModal();

    // The editor: the file field typed, the arguments as they were.
    HWND window = app.mainWindow;
    openDetailEditor(0, false);
    setFieldText(app.pathEdit, c.typed);
    clickElement(window, DetailSave);
    if (c.problem == FileProblem::None) {
      CHECK_FALSE(app.detailOpen);
      CHECK(app.games[0].path == c.path);
      // Only a shortcut brings arguments of its own, and these replace "-old". For every other
      // file the arguments already in the field stay.
      CHECK(app.games[0].args == (c.args.empty() ? L"-old" : c.args));
    } else {
      CHECK(app.detailOpen);
      CHECK(app.fileProblem == c.problem);
      CHECK(app.games[0].path == notepad);
    }
    closeEditorWindow();
  }
  SetCurrentDirectoryW(current);
}

TEST_CASE("a save the disk does not take gives the error toast; the edit stays in memory") {
  struct Case {
    bool quiet;
    bool error;
  } cases[] = {{false, true}, {true, false}};
  // Both rows put the same obstacle in the way. With quiet mode on the disk is not written, so the
  // obstacle goes unnoticed and the usual success toast appears.
  for (const Case& c : cases) {
    CAPTURE(c.quiet);
    clearDataFolder();
    HWND window = openEditorWindow();
    // A folder in the place of games.txt: the file cannot be replaced.
    REQUIRE(CreateDirectoryW(dataFile(gamesFileName).c_str(), nullptr));
    app.quietMode = c.quiet;
    openDetailEditor(0, false);
    setFieldText(app.nameEdit, L"写不进去");
    clickElement(window, DetailSave);
    CHECK(app.toast.isError == c.error);
    CHECK(app.toast.text == (c.error ? L"保存失败，存档文件写不进去。" : L"写不进去 修改成功！"));
    // The new name is kept in both cases; a failed write does not undo the edit.
    CHECK(app.games[0].name == L"写不进去");
    CHECK_FALSE(app.detailOpen);
    closeEditorWindow();
    RemoveDirectoryW(dataFile(gamesFileName).c_str());
  }
  clearDataFolder();
}

TEST_CASE("under a popup the fields take no typing, keys or clicks, and are dimmed") {
  HWND window = openEditorWindow();
  openDetailEditor(0, false);
  HDC dc = GetDC(app.nameEdit);
  // Asks the window as the EDIT control does before it paints: the reply is the background brush,
  // and the text and background colours are set in the DC, from which they are read back.
  auto colors = [&] { return SendMessageW(window, WM_CTLCOLOREDIT, WPARAM(dc), LPARAM(app.nameEdit)); };
  CHECK(colors() == LRESULT(app.editBrushNormal));
  CHECK(GetBkColor(dc) == RGB(0xFF, 0xFF, 0xFF));
  CHECK(GetTextColor(dc) == RGB(0x30, 0x36, 0x3C));

  app.modal = true;  // as the popup sets it
  CHECK(colors() == LRESULT(app.editBrushDimmed));
  // Dimming halves each channel: 0xFF becomes 0x80, and the text colour 0x30, 0x36, 0x3C becomes
  // 0x18, 0x1B, 0x1E.
  CHECK(GetBkColor(dc) == RGB(0x80, 0x80, 0x80));
  CHECK(GetTextColor(dc) == RGB(0x18, 0x1B, 0x1E));
  for (HWND field : {app.nameEdit, app.pathEdit, app.argsEdit}) {
    std::wstring before = fieldText(field);
    type(field, L'x');
    key(field, VK_BACK);
    key(field, VK_RETURN);
    key(field, VK_ESCAPE);
    SendMessageW(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(field, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // WM_MOUSEACTIVATE carries the hit test in the low word and the mouse message in the high
    // word. The expected answer both refuses the activation and throws the click away.
    LPARAM click = MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN);
    CHECK(SendMessageW(field, WM_MOUSEACTIVATE, WPARAM(window), click) == MA_NOACTIVATEANDEAT);
    CHECK(fieldText(field) == before);
    CHECK(app.detailOpen);
    CHECK_FALSE(app.toast.visible);
  }
  deleteDetailGame();
  CHECK(app.delTargets.empty());  // another popup is open

  // The same calls again without the popup now take effect, which shows that the popup flag alone
  // held them back.
  app.modal = false;
  type(app.nameEdit, L'x');
  CHECK(fieldText(app.nameEdit) == L"旧名字x");
  deleteDetailGame();
  CHECK(app.delTargets == std::vector<int>{0});
  ReleaseDC(app.nameEdit, dc);
  closeEditorWindow();
}

TEST_CASE("a page transition moves the fields with the page: hidden, painted in it, back with focus and selection") {
  HWND window = openEditorWindow();
  // With quiet mode off, opening the editor has to start a transition; the rest of the test
  // depends on it, so it is required below.
  app.quietMode = false;
  SetForegroundWindow(window);
  auto dark = [](uint32_t color) { return channel(color, 16) < 0x90 && channel(color, 8) < 0x90; };
  openDetailEditor(0, false);
  // Paints at once instead of waiting for the message loop, which this test does not run.
  UpdateWindow(window);
  REQUIRE(app.anim.active);
  CHECK_FALSE(IsWindowVisible(app.nameEdit));
  CHECK_FALSE(IsWindowVisible(app.pathEdit));
  Picture moving = paintedWindow();
  CHECK(countPixels(*moving, element(DetailNameField), dark) > 20);  // "旧名字" in the frame
  stopAnimation();
  UpdateWindow(window);
  CHECK(IsWindowVisible(app.nameEdit));
  CHECK(GetFocus() == app.nameEdit);
  // At rest the frame painter must leave the field empty: the control is visible again, and
  // painting the text in both places would draw it twice.
  CHECK(countPixels(*paintedWindow(), element(DetailNameField), dark) == 0);  // the field draws its own text

  SetFocus(app.pathEdit);
  // A selection away from either end of the text, so a field that came back with the caret at its
  // start, or with everything selected, would fail.
  SendMessageW(app.pathEdit, EM_SETSEL, 2, 5);
  beginPageTransition();
  UpdateWindow(window);
  CHECK_FALSE(IsWindowVisible(app.pathEdit));
  stopAnimation();
  UpdateWindow(window);
  CHECK(GetFocus() == app.pathEdit);
  DWORD start = 0, end = 0;
  SendMessageW(app.pathEdit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  CHECK(start == 2);
  CHECK(end == 5);
  closeEditorWindow();
}

TEST_CASE("the fields follow their frames, centred in them; the smallest window keeps the bottom row clear of them") {
  HWND window = openEditorWindow();
  openDetailEditor(0, false);
  for (SIZE size : {SIZE{900, 600}, SIZE{620, 594}, SIZE{1100, 800}}) {
    CAPTURE(size.cy);
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The client area is as high as the whole window, so the sizes in the list can be used as
    // client sizes.
    REQUIRE(app.clientHeight == size.cy);
    struct {
      HWND field;
      DetailElement frame;
    } placed[] = {{app.nameEdit, DetailNameField}, {app.pathEdit, DetailFileField}, {app.argsEdit, DetailArgsField}};
    for (const auto& p : placed) {
      RECT at;
      GetWindowRect(p.field, &at);
      // Treats the rectangle as its two corner points and turns them from screen into client
      // coordinates, the ones the frame is given in.
      MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&at), 2);
      Box frame = element(p.frame);
      // The control lies one pixel inside the frame on the left and right, so it does not cover
      // the frame's lines.
      CHECK(at.left == int(frame.x) + 1);
      CHECK(at.right - at.left == int(frame.w) - 2);
      // One line of text high, centred: the text sits in the frame's middle, not at its top.
      CHECK(at.bottom - at.top < int(frame.h) - 8);
      // Compares the gap above the control with the gap below it. They may differ by 1, as an odd
      // number of spare pixels cannot be split evenly.
      CHECK(std::abs((at.top - int(frame.y)) - (int(frame.bottom()) - at.bottom)) <= 1);
    }
  }
  MINMAXINFO limits{};
  SendMessageW(window, WM_GETMINMAXINFO, 0, LPARAM(&limits));
  CHECK(limits.ptMinTrackSize.x == 620);
  CHECK(limits.ptMinTrackSize.y == 594);  // the Settings page's open font list and its margin need the most
  closeEditorWindow();
}

TEST_CASE("a text field shows its text in the edit font, and in the Chinese face while the text holds Chinese") {
  HWND window = openEditorWindow();
  HFONT chineseFace = fallbackFontFor(app.fontEdit);
  REQUIRE(chineseFace);
  // A precondition of the test: if the edit font had these characters, no change of font would be
  // needed and the checks below would prove nothing.
  REQUIRE_FALSE(fontHasEveryCharacter(app.fontEdit, L"旧名字"));  // the built-in Latin face
  // Typed into the field; each text in the font that has all of it, the field one line of that font high.
  auto typeInto = [&](HWND field, const Box& frame, int insetX) {
    REQUIRE(field);
    // The order matters: Latin, Chinese, both mixed, then Latin again, so the way back to the edit
    // font is tried as well as the way out of it.
    for (const wchar_t* text : {L"Zed -x C:\\games", L"赞福的冒险", L"C:\\游戏\\game.exe", L"back to Latin"}) {
      CAPTURE(utf8(text));
      SetWindowTextW(field, text);
      UpdateWindow(window);
      HFONT shown = reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0));
      CHECK(shown == (fontHasEveryCharacter(app.fontEdit, text) ? app.fontEdit : chineseFace));
      CHECK(fontHasEveryCharacter(shown, text));
      // Only the heights are compared. editRectInFrame is asked after the text was set, so it
      // answers for the font that the field has by then.
      RECT at, wanted = editRectInFrame(field, frame, insetX);
      GetWindowRect(field, &at);
      MapWindowPoints(nullptr, GetParent(field), reinterpret_cast<POINT*>(&at), 2);
      CHECK(at.bottom - at.top == wanted.bottom - wanted.top);
    }
  };
  SUBCASE("the search field") {
    showSearchField();
    typeInto(app.searchEdit, searchTextBox(manageHeader(currentFrame()).searchBox), 0);
    SetWindowTextW(app.searchEdit, L"");
  }
  SUBCASE("the editor's fields") {
    openDetailEditor(0, false);
    typeInto(app.nameEdit, element(DetailNameField), 1);
    typeInto(app.pathEdit, element(DetailFileField), 1);
    typeInto(app.argsEdit, element(DetailArgsField), 1);
  }
  SUBCASE("the wizard's field") {
    openAddGameWizard();
    typeInto(app.popup.edit, currentModalLayout().input, 0);
    closeModal();
  }
  closeEditorWindow();
}

TEST_CASE("captures of the editor: its fields' text in the picture, its presets in the dump") {
  clearDataFolder();
  // The boxes are worked out in this process but applied to pictures made by another, so density
  // and the 900 x 600 size must agree with the captures.
  app.dpi = 96;  // the captures' density: the test prefix keeps the default
  DetailLayout layout = detailLayout(frameLayout(900, 600));
  const Box* e = layout.elements;
  struct Case {
    std::wstring arguments;
    bool editorShown, missing, toast;
    // A piece that the dump must contain. The space after "page=1" keeps it from matching a longer
    // number.
    std::string dumped;
  } cases[] = {
      {L"--detail 0", true, false, false, "page=1 "},
      {L"--detail 1", true, true, false, "page=1 "},  // with a file that is not there typed in
      {L"--page 1 --detail 10", false, false, false, "page=1 "},  // no such game: the Manage page's list
      // The delete confirmation opens over the editor (its red question covers the fields' middle).
      {L"--detail 0 --egdel", true, false, false, "modal=1 modalKind=1 delTargets=1\n"},
      // A saved rename closes the editor, back on the Manage page, with its toast.
      {L"--detail 0 --egsave", false, false, true, "page=1 "},
      {L"--detail 1 --egsave", true, true, false, "page=1 "},  // a save that the missing file refuses
  };
  for (const Case& c : cases) {
    CAPTURE(c.arguments);
    // Declared inside the loop, so the picture and its open file are gone before the next row
    // deletes and writes the same file.
    EditorCapture shot = captureEditor(c.arguments);
    CHECK(shot.exitCode == 0);
    REQUIRE(shot.picture);
    CHECK(shot.dump.find(c.dumped) != std::string::npos);
    CHECK(shot.dump.find("saved=1") != std::string::npos);
    Gdiplus::Bitmap& picture = *shot.picture;
    if (c.editorShown) {
      CHECK(countPixels(picture, inside(e[DetailNameField], 4), inked) > 30);
      CHECK(countPixels(picture, inside(e[DetailFileField], 4), inked) > 30);
    }
    // The popup covers part of the editor and has red text of its own, so counting red pixels
    // would say nothing about the file field.
    bool popup = c.arguments.find(L"--egdel") != std::wstring::npos;
    if (!popup) {
      CHECK((countPixels(picture, e[DetailError], reddish) > 20) == c.missing);
      CHECK((countPixels(picture, e[DetailFileField], reddish) > int(e[DetailFileField].w)) == c.missing);
    }
    // A point where the green of a success toast shows; it must be green for the saved rename and
    // for no other row.
    CHECK(greenish(pixelOf(picture, 30, 521)) == c.toast);
    // Four pixels into the back button's corner. Without the editor the page is plain white at
    // this point.
    bool backShown = pixelOf(picture, int(e[DetailBack].x) + 4, int(e[DetailBack].y) + 4) != 0xFFFFFFFF;
    CHECK(backShown == c.editorShown);
  }
  CHECK(dataFolderListing().empty());  // the save stored nothing
}
