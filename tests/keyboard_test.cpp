// The keyboard in the launcher's main window and its popups, driven with the key-down and character messages the
// system sends for each key, in a window of the launcher made inside this test.
#include <doctest/doctest.h>

#include <sstream>
#include <string>

#include "app/app_state.h"
#include "library/game_library.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "ui/base/animation.h"
#include "ui/base/selection.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/keys_list.h"
#include "ui/popup/keys_popup.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"
#include "ui/shell/keyboard_input.h"

namespace {

// The window the system would send a key to: the popup (or its text box), a focused field of the main window, or
// the main window itself.
HWND keyTarget(HWND window) {
  HWND focused = GetFocus();
  if (app.popup.window) return focused == app.popup.edit && focused ? focused : app.popup.window;
  return IsChild(window, focused) ? focused : window;
}

void holdModifiers(bool control, bool shift) {
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = keys[VK_LCONTROL] = control ? 0x80 : 0;
  keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
}

// One key as a name: Tab, S-Tab (with Shift), C-Tab (with Control), C-S-Tab, Enter, Space, Esc, Del, Up, Down,
// Left, Right, C-F, F1, PgUp, PgDn, Home, End. The keys that type a character are followed by it, as TranslateMessage makes it.
void pressKey(HWND window, const std::string& name) {
  bool control = name.rfind("C-", 0) == 0;
  std::string key = control ? name.substr(2) : name;
  bool shift = key.rfind("S-", 0) == 0;
  if (shift) key = key.substr(2);
  struct Named {
    const char* name;
    UINT vk;
    wchar_t character;
  } keys[] = {{"Tab", VK_TAB, L'\t'},    {"Enter", VK_RETURN, L'\r'},
              {"Space", VK_SPACE, L' '}, {"Esc", VK_ESCAPE, 0x1B},
              {"Del", VK_DELETE, 0},     {"Up", VK_UP, 0},
              {"Down", VK_DOWN, 0},      {"Left", VK_LEFT, 0},
              {"Right", VK_RIGHT, 0},    {"F", 'F', 0},
              {"F1", VK_F1, 0},          {"PgDn", VK_NEXT, 0},
              {"PgUp", VK_PRIOR, 0},     {"Home", VK_HOME, 0},
              {"End", VK_END, 0}};
  for (const Named& k : keys) {
    if (key != k.name) continue;
    holdModifiers(control, shift);
    LPARAM down = MAKELPARAM(1, MapVirtualKeyW(k.vk, MAPVK_VK_TO_VSC));
    SendMessageW(keyTarget(window), WM_KEYDOWN, k.vk, down);
    // Control turns letters into control characters, and the launcher has no use for those.
    if (k.character && !control) SendMessageW(keyTarget(window), WM_CHAR, k.character, down);
    holdModifiers(false, false);
    return;
  }
  FAIL("no such key: " << name);
}

void pressKeys(HWND window, const std::string& sequence) {
  std::istringstream names(sequence);
  std::string name;
  while (names >> name) {
    // "Tab*5" is five presses of Tab.
    size_t star = name.find('*');
    int times = star == std::string::npos ? 1 : std::stoi(name.substr(star + 1));
    for (int i = 0; i < times; ++i) pressKey(window, name.substr(0, star));
  }
}

// Back to the Launch page of two games, nothing focused and no key used yet.
void resetWindow() {
  closeModal();
  closeDetailEditor();
  if (app.selMode) leaveSelectionMode();
  app.page = Launch;
  app.creditsOpen = app.fontDrop = false;
  app.fontScroll = 0;
  app.focus = FocusTarget();
  app.focusShown = false;
  app.toast = Toast();
  resetState();
  app.quietMode = true;
  app.language = 0;
  listGame(L"游戏一", scratchFile(L"keyboard_game1.exe"));
  listGame(L"游戏二", scratchFile(L"keyboard_game2.exe"));
  stopAnimation();
}

}  // namespace

TEST_CASE("keys reach every element in reading order and act as clicks do") {
  HWND window = openMainWindow();
  struct Case {
    const char* keys;
    int page;
    FocusTarget focus;
    int modalKind = -1;  // -1: no popup
    int popupFocus = PopupTextFocus;
    bool detailOpen = false, creditsOpen = false, fontDrop = false;
    int games = 2, selected = 0;
    bool toast = false;
  } cases[] = {
      // The page from the top down, then the tab strip along the window's bottom.
      {"Tab", Launch, {FocusLaunchButton, 0}},
      {"Tab*2", Launch, {FocusLaunchButton, 1}},
      {"Tab*3", Launch, {FocusTab, 0}},
      {"S-Tab", Launch, {FocusTitle, HelpButton}},  // the title bar's "?" ends the round
      {"S-Tab S-Tab", Launch, {FocusTab, 2}},
      {"Tab*7", Launch, {FocusLaunchButton, 0}},  // round again: no processes run
      {"S-Tab Enter", Launch, {FocusTitle, HelpButton}, KeysPopup},
      {"S-Tab Space Esc", Launch, {FocusTitle, HelpButton}},
      {"Tab*3 Right Right Left", Launch, {FocusTab, 1}},
      {"Tab*3 Right Enter", Manage, {FocusTab, 1}},
      {"Tab*3 Right Space", Manage, {FocusTab, 1}},
      // With nothing focused Enter launches the default game, here a file that is gone: the toast says so.
      {"Enter", Launch, {}, -1, PopupTextFocus, false, false, false, 2, 0, true},
      {"C-Tab", Manage, {}},
      {"C-Tab*3", Launch, {}},
      {"C-S-Tab", Settings, {}},
      {"C-F", Manage, {FocusSearch, 0}},
      // Manage: the header from left to right (the search field, the sort button, Find Games, Add Game, Select
      // Games), each card and its play button, then the tabs.
      {"C-Tab Tab", Manage, {FocusSearch, 0}},
      {"C-Tab Tab*2", Manage, {FocusHeader, 2}},
      {"C-Tab Tab*5", Manage, {FocusHeader, 1}},
      {"C-Tab Tab*6", Manage, {FocusCard, 0}},
      {"C-Tab Tab*7", Manage, {FocusCardPlay, 0}},
      {"C-Tab Tab*6 Down", Manage, {FocusCard, 1}},
      {"C-Tab Tab*6 Down Down Up", Manage, {FocusCard, 0}},
      {"C-Tab S-Tab*5", Manage, {FocusCardPlay, 1}},
      {"C-Tab Tab*6 Down Enter", Manage, {}, -1, PopupTextFocus, true},
      {"C-Tab Tab*6 Down Enter Esc", Manage, {FocusCard, 1}},
      // The editor: back, picture, the name field, the file field, browse, the arguments field, delete, save.
      {"C-Tab Tab*6 Enter Tab*3", Manage, {FocusDetailField, 0}, -1, PopupTextFocus, true},
      {"C-Tab Tab*6 Enter Tab*4", Manage, {FocusDetailField, 1}, -1, PopupTextFocus, true},
      {"C-Tab Tab*6 Enter Tab*5", Manage, {FocusDetail, 2}, -1, PopupTextFocus, true},
      {"C-Tab Tab*6 Enter S-Tab S-Tab", Manage, {FocusDetail, 4}, -1, PopupTextFocus, true},
      {"C-Tab Tab*6 Enter Tab*3 Esc", Manage, {}},
      {"C-Tab Tab*6 Enter Tab Enter", Manage, {}},  // back
      // Selection mode: the toolbar takes the tabs' place, and the cards have no play buttons.
      {"C-Tab Tab*5 Space", Manage, {FocusHeader, 1}},
      {"C-Tab Tab*5 Space Tab Space Down Space",
       Manage,
       {FocusCard, 1},
       -1,
       PopupTextFocus,
       false,
       false,
       false,
       2,
       2},
      {"C-Tab Tab*5 Space Tab Space Del",
       Manage,
       {FocusCard, 0},
       DeleteConfirm,
       PopupTextFocus,
       false,
       false,
       false,
       2,
       1},
      {"C-Tab Tab*5 Space Tab Space Del Esc", Manage, {FocusCard, 0}, -1, PopupTextFocus, false, false, false, 2, 1},
      {"C-Tab Tab*5 Space Tab Space Del Enter",
       Manage,
       {FocusCard, 0},
       -1,
       PopupTextFocus,
       false,
       false,
       false,
       1,
       0,
       true},
      {"C-Tab Tab*5 Space Tab Space Del Tab Tab Space",
       Manage,
       {FocusCard, 0},
       -1,
       PopupTextFocus,
       false,
       false,
       false,
       1,
       0,
       true},
      {"C-Tab Tab*5 Space Tab Space Del Tab Space",
       Manage,
       {FocusCard, 0},
       -1,
       PopupTextFocus,
       false,
       false,
       false,
       2,
       1},
      {"C-Tab Tab*5 Space Tab*3 Enter", Manage, {FocusToolbar, 0}, -1, PopupTextFocus, false, false, false, 2, 2},
      // The wizard: Enter is its OK, Escape its cancel, Tab goes round the text box and the buttons.
      {"C-Tab Tab*4 Enter", Manage, {FocusHeader, 0}, AddGameWizard},
      {"C-Tab Tab*4 Enter Tab Tab", Manage, {FocusHeader, 0}, AddGameWizard, PopupBrowse},
      {"C-Tab Tab*4 Enter S-Tab", Manage, {FocusHeader, 0}, AddGameWizard, PopupConfirm},
      {"C-Tab Tab*4 Enter Tab*4", Manage, {FocusHeader, 0}, AddGameWizard, PopupTextFocus},
      {"C-Tab Tab*4 Enter Esc", Manage, {FocusHeader, 0}},
      {"C-Tab Tab*4 Enter Tab Space", Manage, {FocusHeader, 0}},
      // The checklist: its select buttons, its list, then the buttons under it, in reading order.
      {"C-Tab Tab*3 Enter", Manage, {FocusHeader, 3}, FindGamesPopup},
      {"C-Tab Tab*3 Enter Tab", Manage, {FocusHeader, 3}, FindGamesPopup, PopupSelectAll},
      {"C-Tab Tab*3 Enter Tab*3", Manage, {FocusHeader, 3}, FindGamesPopup, PopupListFocus},
      {"C-Tab Tab*3 Enter Tab*4", Manage, {FocusHeader, 3}, FindGamesPopup, PopupAddFolder},
      {"C-Tab Tab*3 Enter S-Tab", Manage, {FocusHeader, 3}, FindGamesPopup, PopupConfirm},
      {"C-Tab Tab*3 Enter Esc", Manage, {FocusHeader, 3}},
      // Settings: the swatches and the languages in rows, the font box and its list, clear data, credits.
      {"C-S-Tab Tab Right Right", Settings, {FocusSettings, swatchCode + 2}},
      {"C-S-Tab Tab*8 Right", Settings, {FocusSettings, swatchCode + 7}},  // the end of the row
      {"C-S-Tab Tab*9 Right", Settings, {FocusSettings, englishCode}},
      {"C-S-Tab Tab*12 Space", Settings, {FocusSettings, minimiseWindowCode}},  // while a game runs: minimise
      {"C-S-Tab Tab*13 Space", Settings, {FocusFontRow, 0}, -1, PopupTextFocus, false, false, true},
      {"C-S-Tab Tab*13 Space Down Up Down", Settings, {FocusFontRow, 1}, -1, PopupTextFocus, false, false, true},
      {"C-S-Tab Tab*13 Space Esc", Settings, {FocusSettings, fontBoxCode}},
      {"C-S-Tab Tab*13 Space Tab", Settings, {FocusSettings, clearDataCode}},
      {"C-S-Tab Tab*14 Enter", Settings, {FocusSettings, clearDataCode}, ClearDataConfirm},
      {"C-S-Tab Tab*14 Enter Esc", Settings, {FocusSettings, clearDataCode}},
      {"C-S-Tab S-Tab*5 Enter", Settings, {}, -1, PopupTextFocus, false, true},
      {"C-S-Tab S-Tab*5 Enter Tab", Settings, {FocusCredits, CreditsBackButton}, -1, PopupTextFocus, false, true},
      {"C-S-Tab S-Tab*5 Enter Esc", Settings, {FocusSettings, creditsCode}},
      {"C-S-Tab S-Tab*5 Enter Tab Enter", Settings, {}},
  };
  for (const Case& c : cases) {
    std::string keys = c.keys;
    CAPTURE(keys);
    resetWindow();
    pressKeys(window, c.keys);
    CHECK(app.focusShown);
    CHECK(app.page == c.page);
    // The focused element among those the window shows: a focus left on an element now hidden is on nothing.
    FocusOrder order = windowFocusOrder(currentFrame());
    const FocusStop* stop = focusedStop(order);
    FocusTarget shown = stop ? stop->target : FocusTarget();
    CHECK(shown.group == c.focus.group);
    CHECK(shown.index == c.focus.index);
    CHECK((app.modal ? app.modalKind : -1) == c.modalKind);
    if (app.modal) CHECK(app.popup.focus == c.popupFocus);
    CHECK(app.detailOpen == c.detailOpen);
    CHECK(app.creditsOpen == c.creditsOpen);
    CHECK(app.fontDrop == c.fontDrop);
    CHECK(app.games.size() == size_t(c.games));
    CHECK(selCount() == c.selected);
    CHECK(app.toast.visible == c.toast);
  }
  resetWindow();
  closeMainWindow();
}

TEST_CASE("Delete on a focused card asks to delete that card's game, as selection mode's Delete does") {
  HWND window = openMainWindow();
  struct Case {
    const char* keys;
    bool asks;
    const wchar_t* subject;  // the game the confirmation names
  } cases[] = {
      {"C-Tab Tab*6 Del", true, L"游戏一"},
      {"C-Tab Tab*6 Down Del", true, L"游戏二"},
      {"C-Tab Tab*9 Del", true, L"游戏二"},  // its play button
      {"C-Tab Tab*4 Del", false, nullptr},    // Add Game
      {"C-Tab Del", false, nullptr},          // nothing focused
  };
  for (const Case& c : cases) {
    std::string keys = c.keys;
    CAPTURE(keys);
    resetWindow();
    pressKeys(window, c.keys);
    CHECK((app.modal && app.modalKind == DeleteConfirm) == c.asks);
    if (!c.asks) continue;
    CHECK(deleteSubjectLine() == c.subject);
    pressKeys(window, "Enter");
    REQUIRE(app.games.size() == 1);
    CHECK(app.games[0].name != c.subject);
    CHECK(app.toast.visible);
  }
  resetWindow();
  closeMainWindow();
}
