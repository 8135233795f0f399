/*
 * Turns the popup window's messages into repaints, focus moves and button actions. A press records
 * what it hit in the shared popup state and captures the pointer; the release takes that record
 * back and, for a button or the picture box, acts only if the pointer is over it again. Mouse,
 * keyboard and screen reader all reach a button through modalButtonAction, which picks the handler
 * by the kind of popup. Hit tests and key handling ask currentModalLayout each time, so no button
 * positions are kept here.
 */
#include "ui/popup/popup_input.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "draw/contrast_mode.h"
#include "draw/scale.h"
#include "resources/resource_ids.h"
#include "ui/base/edit_placement.h"
#include "ui/base/press_guard.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/keys_popup.h"
#include "ui/popup/find_games_popup.h"
#include "ui/popup/game_search.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"
#include "ui/popup/popup_elements.h"
#include "ui/popup/popup_painter.h"

namespace {

PopupState& popup = uiState.popup;

void onPopupPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc) paintPopupInto(dc);
  // EndPaint must follow every BeginPaint, even one that gave no device context.
  EndPaint(window, &paint);
}

void onPopupMouseMove(HWND window, int x, int y) {
  // Windows sends WM_MOUSELEAVE once per request, so onPopupLeave clears the flag and the next
  // move asks again. A failed request leaves it false and is retried on the next move.
  if (!popup.mouseTracked) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
    popup.mouseTracked = TrackMouseEvent(&track) != FALSE;
  }
  int hover = hitModalButton(x, y);
  bool picker = hitPicturePicker(x, y);
  // Called before the comparison below, where a changed hover would short-circuit it and the list
  // would miss the move.
  bool listChanged = uiState.modalKind == FindGamesPopup && checklistPointerMove(x, y);
  if (hover != popup.hover || picker != popup.pickerHover || listChanged) {
    popup.hover = hover;
    popup.pickerHover = picker;
    repaintPopup();
  }
}

void onPopupPress(HWND window, int x, int y) {
  // A popup opened by a click may lie under its second click.
  if (pressIgnoredAt(screenPoint(window, x, y))) return;
  popup.pickerPressed = hitPicturePicker(x, y);
  int code = hitModalButton(x, y);
  if (code >= 0) {
    popup.pressed = code;
    repaintPopup();
  }
  // A button wins over the list beneath the same point. Whatever was pressed, the capture brings
  // the release here even when the pointer has left the window.
  bool listPressed = code < 0 && uiState.modalKind == FindGamesPopup && checklistPress(x, y);
  if (code >= 0 || popup.pickerPressed || listPressed) SetCapture(window);
  else if (popup.edit && currentModalLayout().input.contains(float(x), float(y)))
    focusEditFromFrame(popup.edit);
}

void onPopupRelease(HWND window, int x, int y) {
  // The presses are read and cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once;
  // its handler resets the same state, and the release would find nothing to act on.
  bool pickerPressed = popup.pickerPressed;
  int pressed = popup.pressed;
  int listPressed = uiState.modalKind == FindGamesPopup ? takeChecklistPress() : -1;
  popup.pickerPressed = false;
  popup.pressed = -1;
  if (GetCapture() == popup.window) ReleaseCapture();
  // The actions may close the popup: nothing touches the window after them, and the point is taken before.
  // A closed popup leaves the main window under the second click of a double-click.
  POINT screen = screenPoint(window, x, y);
  PointerScene before = pointerScene();
  if (pressed >= 0) {
    repaintPopup();
    if (hitModalButton(x, y) == pressed) modalButtonAction(pressed);
  } else if (pickerPressed && hitPicturePicker(x, y)) {
    wizardChoosePicture();
  } else if (listPressed >= 0) {
    checklistRelease(listPressed, x, y);
  }
  guardPressesAfter(before, screen);
}

bool hasButton(const ModalLayout& layout, int code) {
  for (int i = 0; i < layout.buttonCount; ++i)
    if (layout.buttons[i].code == code) return true;
  return false;
}

// Tab order follows the layout, not the screen, except for the list, which is placed by height:
// with buttons at y 100 and 400 and the list at 200, the order is button, list, button.
std::vector<int> popupFocusOrder(const ModalLayout& layout) {
  std::vector<int> order;
  if (popup.edit && layout.input.w > 0) order.push_back(PopupTextFocus);
  if (layout.picture.w > 0) order.push_back(PopupPictureFocus);
  // A list comes in reading order: after the buttons above it, before those below it.
  bool listAdded = layout.list.w <= 0;
  for (int i = 0; i < layout.buttonCount; ++i) {
    if (!listAdded && layout.buttons[i].box.y > layout.list.y) {
      order.push_back(PopupListFocus);
      listAdded = true;
    }
    order.push_back(layout.buttons[i].code);
  }
  if (!listAdded) order.push_back(PopupListFocus);
  return order;
}

void movePopupFocus(const ModalLayout& layout, int step) {
  std::vector<int> order = popupFocusOrder(layout);
  if (order.empty()) return;
  int n = int(order.size());
  auto at = std::find(order.begin(), order.end(), popup.focus);
  // Wraps at both ends: with 3 stops, a step of -1 from stop 0 gives (0 - 1 + 3) % 3 = 2. If the
  // current focus is not among the stops, Tab starts at the first and Shift+Tab at the last.
  int next = at == order.end() ? (step > 0 ? 0 : n - 1) : (int(at - order.begin()) + step + n) % n;
  popup.focus = order[next];
  // popup.focus is already the new stop here, so the popup window's WM_SETFOCUS does not send the
  // keyboard back to the text box.
  if (popup.focus == PopupTextFocus)
    SetFocus(popup.edit);
  else if (GetFocus() == popup.edit)
    SetFocus(popup.window);
  repaintPopup();
}

// The focus may name something the current layout lacks, or a stop that is no button, such as the
// text box; then nothing happens.
void pressFocused(const ModalLayout& layout) {
  if (popup.focus == PopupPictureFocus && layout.picture.w > 0)
    wizardChoosePicture();
  else if (hasButton(layout, popup.focus))
    modalButtonAction(popup.focus);
}

// The text box keeps the focus through clicks on the popup and its buttons, unless a key moved it away.
void onPopupFocus() {
  // A hidden text box must not take the keys, so its visibility is checked as well.
  if (popup.focus == PopupTextFocus && popup.edit && IsWindowVisible(popup.edit)) SetFocus(popup.edit);
}

void onPopupLeave() {
  popup.mouseTracked = false;
  if (popup.hover >= 0 || popup.pickerHover) {
    popup.hover = -1;
    popup.pickerHover = false;
    repaintPopup();
  }
}

}  // namespace

LRESULT CALLBACK modalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Read as signed values: during a capture the pointer can be left of or above the window, which
  // gives negative coordinates. Only the mouse button and move messages use them.
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_DESTROY:
      // A window that is no longer the current popup must not clear the state of its successor.
      // The text box goes together with its window, so both pointers are dropped.
      if (popup.window == window) popup.window = popup.edit = nullptr;
      return 0;
    case WM_PAINT:
      onPopupPaint(window);
      return 0;
    case WM_PRINTCLIENT:
      paintPopupInto(reinterpret_cast<HDC>(wParam));
      return 0;
    // Reports the background as erased, since painting covers the whole window; erasing first
    // would flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_CLOSE:
      closeModal();
      return 0;
    case WM_SETCURSOR:
      // This message carries no point, so the pointer's position is fetched. TRUE keeps the
      // default handling from setting the arrow again.
      if (LOWORD(lParam) == HTCLIENT) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(window, &at);
        if (hitModalButton(at.x, at.y) >= 0 || hitPicturePicker(at.x, at.y)) {
          SetCursor(LoadCursorW(nullptr, IDC_HAND));
          return TRUE;
        }
      }
      break;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_WIZARD_EDIT && HIWORD(wParam) == EN_CHANGE) {
        wizardTextChanged();
        return 0;
      }
      break;
    case WM_TIMER:
      if (wParam == popupSlideTimer) advancePopupSlide();
      else if (wParam == checklistProgressTimer) showChecklistProgress();
      return 0;
    // The popup keeps the main window's density and its place over it, whichever monitor it was moved onto.
    case WM_DPICHANGED:
      fitPopupToDensity();
      return 0;
    // The text's background colour and the returned brush must match, or the typed text would
    // stand on a different colour from the rest of the box. The stock brush needs no deleting.
    case WM_CTLCOLOREDIT: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      if (systemColorsOn()) return reinterpret_cast<LRESULT>(paintSystemField(dc));
      SetBkColor(dc, RGB(0xFF, 0xFF, 0xFF));
      SetTextColor(dc, RGB(0x2B, 0x31, 0x38));
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_MOUSEMOVE:
      onPopupMouseMove(window, x, y);
      return 0;
    case WM_LBUTTONDOWN:
      onPopupPress(window, x, y);
      return 0;
    case WM_LBUTTONUP:
      onPopupRelease(window, x, y);
      return 0;
    // Also arrives when another window takes the capture, and then no release follows; without
    // this the button would stay drawn as pressed.
    case WM_CAPTURECHANGED:
      if (popup.pressed >= 0) {
        popup.pressed = -1;
        repaintPopup();
      }
      popup.pickerPressed = false;
      if (uiState.modalKind == FindGamesPopup) checklistCaptureLost();
      return 0;
    // In the keys list, multiplying before dividing keeps small deltas: where dpiScale(48) is 48,
    // a delta of 30 gives 30 * 48 / 120 = 12 pixels, while 30 / 120 alone would be 0. The minus
    // makes a turn away from the user scroll up.
    case WM_MOUSEWHEEL:
      if (uiState.modalKind == FindGamesPopup) checklistWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      // A notch moves the keys list by what the main window's lists move; a smooth wheel's part of one, by its part.
      if (uiState.modalKind == KeysPopup) scrollKeysList(-GET_WHEEL_DELTA_WPARAM(wParam) * dpiScale(48) / WHEEL_DELTA);
      return 0;
    // News that arrives when another kind of popup is open is dropped.
    case gameSearchMessage:
      if (uiState.modalKind == FindGamesPopup) takeChecklistNews();
      return 0;
    case WM_MOUSELEAVE:
      onPopupLeave();
      return 0;
    case WM_SETFOCUS:
      onPopupFocus();
      return 0;
    case WM_KEYDOWN:
      if (popupKeyDown(wParam)) return 0;
      break;
    case WM_GETOBJECT:
      if (LRESULT answer = answerGetObject(window, wParam, lParam, popupAccessible)) return answer;
      break;
    case elementActionMessage:
      runElementAction(wParam, lParam, popupAccessible);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

int hitModalButton(int x, int y) {
  if (!uiState.modal) return -1;
  ModalLayout layout = currentModalLayout();
  for (int i = 0; i < layout.buttonCount; ++i)
    if (layout.buttons[i].box.contains(float(x), float(y))) return layout.buttons[i].code;
  return -1;
}

bool hitPicturePicker(int x, int y) {
  return uiState.modal && uiState.modalKind == AddGameWizard && popup.wizardStep == 2 &&
         currentModalLayout().picture.contains(float(x), float(y));
}

// The checklist and the keys list get the key before the general rules, so they can claim Enter,
// Space or Tab for themselves. Any key turns the focus ring on, even one this returns false for.
bool popupKeyDown(WPARAM key) {
  if (!uiState.modal) return false;
  uiState.focusShown = true;
  if (uiState.modalKind == FindGamesPopup && checklistKeyDown(key)) return true;
  ModalLayout layout = currentModalLayout();
  if (uiState.modalKind == KeysPopup && keysPopupScrollKey(key)) return true;
  // The actions may close the popup: nothing touches it after them.
  if (key == VK_RETURN)
    modalButtonAction(hasButton(layout, PopupConfirm) ? PopupConfirm : PopupCancel);
  else if (key == VK_ESCAPE && hasButton(layout, PopupCancel))
    modalButtonAction(PopupCancel);
  else if (key == VK_ESCAPE)
    closeModal();
  else if (key == VK_TAB)
    movePopupFocus(layout, GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
  else if (key == VK_SPACE)
    pressFocused(layout);
  else
    return false;
  return true;
}

// Kinds other than the wizard and the game search, the keys popup and crash notice included, go to
// confirmationButtonAction. A call that comes after the popup has closed is ignored.
void modalButtonAction(int code) {
  if (!uiState.modal) return;
  if (uiState.modalKind == AddGameWizard)
    wizardButtonAction(code);
  else if (uiState.modalKind == FindGamesPopup)
    checklistButtonAction(code);
  else
    confirmationButtonAction(code);
}
