/*
 * Keeps a system edit control in step with the Manage page. showSearchField creates it when the
 * page first needs it, then fits its font, place, cue and visibility; searchProc sees its messages
 * before the system's procedure does. Typed text goes through searchFieldChanged to the list of
 * cards. The handle, base procedure and cue language live in uiState, and forgetSearchField clears
 * the handle so that showSearchField can make a new field.
 */
#include "ui/pages/manage/search_field.h"

#include <commctrl.h>

#include <vector>

#include "draw/scale.h"
#include "draw/ui_text.h"
#include "resources/resource_ids.h"
#include "ui/base/accessible_object.h"
#include "ui/base/edit_placement.h"
#include "ui/base/frame_layout.h"
#include "ui/base/framed_fields.h"
#include "ui/base/shown_games.h"
#include "ui/base/window_requests.h"
#include "ui/pages/manage/manage_layout.h"

namespace {

constexpr int magnifierRoom = 30;  // logical pixels at the box's left

const wchar_t* searchFieldName(HWND) { return uiText(L"搜索游戏"); }

LRESULT CALLBACK searchProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT)
    if (LRESULT named = answerNamedEditObject(field, wParam, lParam, searchFieldName)) return named;
  // The field receives its own keys and clicks, so they have to be stopped here while a popup is
  // open.
  if (uiState.modal && (message == WM_KEYDOWN || message == WM_CHAR || message == WM_LBUTTONDOWN)) return 0;
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
    // Setting the text of a single-line edit raises EN_CHANGE, so the cards are refreshed just as
    // they are after typing.
    SetWindowTextW(field, L"");
    return 0;
  }
  // Tab moves on through the window's focus order, which the window keeps; F1 is the window's too.
  if (message == WM_KEYDOWN && (wParam == VK_TAB || wParam == VK_F1)) {
    SendMessageW(uiState.mainWindow, WM_KEYDOWN, wParam, lParam);
    return 0;
  }
  // Enter, Escape and Tab arrive as characters too: swallowed, they neither beep nor insert anything.
  if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n' || wParam == 0x1B || wParam == L'\t')) return 0;
  return CallWindowProcW(uiState.searchBaseProc, field, message, wParam, lParam);
}

void makeSearchField() {
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(uiState.mainWindow, GWLP_HINSTANCE));
  HWND field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 10, 10, uiState.mainWindow,
                               reinterpret_cast<HMENU>(INT_PTR(IDC_MANAGE_SEARCH)), instance, nullptr);
  // searchEdit stays null on failure, so the next showSearchField tries again.
  if (!field) return;
  uiState.searchEdit = field;
  uiState.searchBaseProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(searchProc)));
  fitEditFont(field, 0, 0);
}

bool pageShowsField() { return uiState.page == Manage && !uiState.detailOpen; }

}  // namespace

Box searchTextBox(const Box& searchBox) {
  // At a scale of 1, a box 240 wide leaves 240 - 30 - 8 = 202 for the text.
  float left = float(dpiScale(magnifierRoom));
  return {searchBox.x + left, searchBox.y, searchBox.w - left - dpiScale(8), searchBox.h};
}

void showSearchField() {
  if (!uiState.mainWindow) return;
  bool shown = pageShowsField();
  if (!uiState.searchEdit && shown) makeSearchField();
  HWND field = uiState.searchEdit;
  if (!field) return;
  if (shown) {
    // The font first: the field is one line of it high.
    fitEditFont(field, 0, 0);
    Box box = searchTextBox(manageHeader(currentFrame()).searchBox);
    RECT wanted = editRectInFrame(field, box, 0), now;
    GetWindowRect(field, &now);
    // GetWindowRect answers in screen coordinates; the comparison needs the main window's. An edit
    // already in place is not moved again.
    MapWindowPoints(nullptr, uiState.mainWindow, reinterpret_cast<POINT*>(&now), 2);
    if (!EqualRect(&wanted, &now)) placeEditInFrame(field, box, 0);
  }
  // forgetSearchField sets this to -1, which matches neither language, so a new field gets its
  // cue.
  if (uiState.searchCueLanguage != libraryState.language) {
    uiState.searchCueLanguage = libraryState.language;
    SendMessageW(field, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(uiText(L"搜索游戏")));
  }
  showFramedFields(uiState.searchFields, {field}, shown);
}

void searchFieldChanged() {
  // The extra character holds the terminating zero, so an empty field still has a valid buffer.
  std::vector<wchar_t> text(size_t(GetWindowTextLengthW(uiState.searchEdit)) + 1, L'\0');
  GetWindowTextW(uiState.searchEdit, text.data(), int(text.size()));
  setSearchText(text.data());
  uiState.manageScroll = 0;
  contentChanged();
}

bool focusSearchField() {
  if (!pageShowsField()) return false;
  // This may be what creates the field, so the handle is checked only afterwards.
  showSearchField();
  if (!uiState.searchEdit) return false;
  focusFramedField(uiState.searchFields, uiState.searchEdit);
  // From 0 to -1 selects the whole text, and the next character typed replaces it.
  SendMessageW(uiState.searchEdit, EM_SETSEL, 0, -1);
  return true;
}

void forgetSearchField() {
  uiState.searchEdit = nullptr;
  uiState.searchCueLanguage = -1;
  uiState.searchFields = FramedFields();
}
