// English means English: every toast, the file dialogs' titles and filters, the crash notice and the crash log,
// raised through the actions that raise them in a launcher window made inside this test, hold no Chinese.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "draw/ui_text.h"
#include "library/game_library.h"
#include "process/crash_log.h"
#include "process/crash_reasons.h"
#include "support/box_points.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/play_game.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/pages/settings/settings_actions.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/choose_file.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"
#include "ui/popup/popup_input.h"
#include "ui/shell/frame_painter.h"
#include "ui/shell/page_actions.h"

namespace {

// Chinese characters, and the punctuation and full-width forms that come with them.
bool hasHan(const std::wstring& text) {
  for (wchar_t c : text)
    if ((c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  return false;
}

// The dialogs the actions open: their titles and filters, as the dialog would show them.
std::vector<std::wstring> dialogTexts;

bool recordingChooser(HWND, const wchar_t* title, bool images, std::wstring&) {
  FileDialogTexts texts = fileDialogTexts(title, images);
  dialogTexts.push_back(texts.title);
  dialogTexts.push_back(texts.filter);
  return false;
}

void clickLaunchGame(HWND window) {
  Point button = centreOf(launchColumnLayout(currentFrame()).launchButton);
  clickAt(window, button.x, button.y);
}

void addLatinGame(const std::wstring& path, const std::wstring& args = L"") {
  addGame(L"Latin Game", path, nullptr, L"", args);
}

// The pixels of the box in the window as its painter draws it now, and how many of them are not the colour of its
// top-left corner.
struct Area {
  std::vector<uint32_t> pixels;
  int inked = 0;
};

Area paintedArea(const Box& box) {
  Picture shot = renderOffscreen(app.clientWidth, app.clientHeight);
  Area area;
  for (int y = int(box.y); y < int(box.bottom()); ++y)
    for (int x = int(box.x); x < int(box.right()); ++x) {
      Gdiplus::Color color;
      shot->GetPixel(x, y, &color);
      area.pixels.push_back(color.GetValue());
      area.inked += color.GetValue() != area.pixels.front();
    }
  return area;
}

}  // namespace

TEST_CASE("in English mode no toast, dialog or crash report speaks Chinese") {
  std::wstring cmd = L"C:\\windows\\system32\\cmd.exe";
  struct Case {
    const char* what;
    std::function<void(HWND)> action;
  } cases[] = {
      {"a game launched",
       [&](HWND window) {
         addLatinGame(cmd, L"/c exit 0");
         clickLaunchGame(window);
       }},
      {"a game whose file is missing",
       [](HWND window) {
         addLatinGame(L"C:\\no\\such.exe");
         clickLaunchGame(window);
       }},
      {"a file that is no program",
       [](HWND window) {
         addLatinGame(scratchFile(L"notes.txt"));
         clickLaunchGame(window);
       }},
      {"Launch Game with no game", [](HWND window) { clickLaunchGame(window); }},
      {"a game set as the default",
       [&](HWND) {
         addLatinGame(cmd);
         enterSelectionMode();
         app.selFlags = {1};
         setSelectedAsDefault();
       }},
      {"an edit saved",
       [&](HWND) {
         addLatinGame(cmd);
         openDetailEditor(0, false);
         saveDetailEdit();
       }},
      {"an edit the disk refuses",
       [&](HWND) {
         clearDataFolder();
         addLatinGame(cmd);
         CreateDirectoryW(dataFile(L"games.txt").c_str(), nullptr);
         app.quietMode = false;
         openDetailEditor(0, false);
         saveDetailEdit();
         app.quietMode = true;
         RemoveDirectoryW(dataFile(L"games.txt").c_str());
       }},
      {"the data cleared",
       [](HWND) {
         openClearDataConfirm(clearDataConfirmed);
         modalButtonAction(PopupConfirm);
       }},
      {"the editor's file and picture dialogs",
       [&](HWND) {
         addLatinGame(cmd);
         openDetailEditor(0, false);
         detailAction(1);
         detailAction(2);
       }},
      {"a game added through the wizard",
       [](HWND) {
         openAddGameWizard();
         setWizardEditText(L"C:\\windows\\system32\\notepad.exe");
         for (int step = 0; step < 3; ++step) modalButtonAction(PopupConfirm);
       }},
      {"a game deleted",
       [&](HWND) {
         addLatinGame(cmd);
         app.delTargets = {0};
         openDeleteConfirm(deleteTargetGames);
         modalButtonAction(PopupConfirm);
       }},
      {"games deleted",
       [&](HWND) {
         addLatinGame(cmd);
         addLatinGame(cmd);
         app.delTargets = {0, 1};
         openDeleteConfirm(deleteTargetGames);
         modalButtonAction(PopupConfirm);
       }},
      {"the wizard's file and picture dialogs",
       [](HWND) {
         openAddGameWizard();
         modalButtonAction(PopupBrowse);
         setWizardEditText(L"C:\\windows\\system32\\notepad.exe");
         modalButtonAction(PopupConfirm);
         modalButtonAction(PopupConfirm);
         SendMessageW(app.popup.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(260, 120));
         SendMessageW(app.popup.window, WM_LBUTTONUP, 0, MAKELPARAM(260, 120));
       }},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    resetState();
    app.toast = Toast();
    app.detailOpen = false;
    app.selMode = false;
    dialogTexts.clear();
    chooseFile = recordingChooser;
    HWND window = openMainWindow();
    app.language = 1;
    c.action(window);
    closeModal();
    closeDetailEditor();
    // Shown as it is kept: whoever raised it has looked its words up.
    const std::wstring& shown = app.toast.text;
    CAPTURE(shown);
    CHECK((app.toast.visible || !dialogTexts.empty()));
    CHECK_FALSE(hasHan(shown));
    for (const std::wstring& text : dialogTexts) {
      CAPTURE(text);
      CHECK_FALSE(hasHan(text));
    }
    closeMainWindow();
  }
  chooseFile = nullptr;
}

TEST_CASE("in English mode a game named like an interface text keeps its name as typed") {
  // On the Launch page, in the toast of its launch and on its card; the label beside them is English all the same.
  const FrameLayout frame = frameLayout(900, 600);
  LaunchColumnLayout column = launchColumnLayout(frame);
  // The toast's text starts at the content's left margin and its padding: its first 30 pixels are the name's.
  Box toastName(40, float(frame.contentTop + frame.contentHeight - 54), 30, 38);
  struct Look {
    const char* what;
    int page;
    bool launched;
    std::function<Box()> area;
    bool translated;
  } looks[] = {
      {"Launch page", Launch, false, [&] { return column.nameLine; }, false},
      {"launch toast", Launch, true, [&] { return toastName; }, false},
      {"Manage card", Manage, false,
       [] {
         // The name stands at the left of its line, the play time at the right.
         Box line = cardLayout(manageLayout(currentFrame()), 0).nameLine;
         return Box(line.x, line.y, line.w / 2, line.h);
       },
       false},
      {"Launch Game", Launch, false, [&] { return column.launchButton; }, true},
  };
  for (const wchar_t* name : {L"添加游戏", L"默认"}) {
    for (const Look& look : looks) {
      CAPTURE(utf8(name));
      std::string what = look.what;
      CAPTURE(what);
      Area shown[2];
      for (int language : {0, 1}) {
        resetState();
        app.toast = Toast();
        openMainWindow();
        app.language = language;
        listGame(name, L"C:\\windows\\system32\\cmd.exe", L"/c exit 0");
        // Another game is the default on the Manage page: no badge stands beside the name.
        listGame(L"Zed", L"C:\\windows\\system32\\notepad.exe");
        app.defaultGame = app.games[look.page == Manage ? 1 : 0].path;
        app.defaultIsAuto = false;
        app.page = look.page;
        if (look.launched) playGame(0);
        shown[language] = paintedArea(look.area());
        closeMainWindow();
      }
      CHECK(shown[0].inked > 20);
      CHECK((shown[0].pixels != shown[1].pixels) == look.translated);
    }
  }
}

TEST_CASE("in English mode the crash notice and the crash log are English") {
  resetState();
  app.language = 1;
  CHECK_FALSE(hasHan(uiText(unknownCrashReason)));
  CHECK_FALSE(hasHan(uiText(unknownCrashReasonNoLog)));
  for (uint32_t code : {0xC0000005u, 0xC0000017u, 0xC00000FDu, 0xC0000409u, 0xC000041Du})
    CHECK_FALSE(hasHan(uiText(crashReasonFor(code))));
  std::wstring log = writeCrashLog(L"Latin Game", -1, 0xDEADBEEF);
  REQUIRE_FALSE(log.empty());
  std::string bytes = readBytes(log);
  CHECK_FALSE(hasHan(utf8ToWide(bytes.substr(3))));
  CHECK(bytes.find("Exit code: 0xDEADBEEF (decimal 3735928559)") != std::string::npos);
  DeleteFileW(log.c_str());
  app.language = 0;
}
