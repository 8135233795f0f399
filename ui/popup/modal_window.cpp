#include "ui/popup/modal_window.h"

#include <gdiplus.h>
#include <windowsx.h>

#include <cmath>

#include "draw/scale.h"
#include "draw/surface.h"
#include "library/library_state.h"
#include "resources/resource_ids.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/popup_painter.h"

namespace {

constexpr UINT_PTR slideTimer = 2;
constexpr DWORD slideMs = 220;

PopupState& popup = uiState.popup;

// Centred over the main window's client area.
void computeFinalPosition() {
  RECT main{};
  GetWindowRect(uiState.mainWindow, &main);
  popup.left = (uiState.clientWidth - popup.width) / 2 + main.left;
  popup.top = (uiState.clientHeight - popup.height) / 2 + main.top;
}

void applyPopupRegion() {
  int corner = 2 * dpiScale(12);
  SetWindowRgn(popup.window, CreateRoundRectRgn(0, 0, popup.width + 1, popup.height + 1, corner, corner), TRUE);
}

// The main window's EDIT controls (the detail editor's fields) repaint in their dimmed or normal colours, and the
// main window paints or drops its dimming.
void repaintUnderPopup() {
  for (HWND child = GetWindow(uiState.mainWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    InvalidateRect(child, nullptr, TRUE);
  InvalidateRect(uiState.mainWindow, nullptr, FALSE);
  UpdateWindow(uiState.mainWindow);
}

void slideStep() {
  float t = float(GetTickCount() - popup.slideStart) / float(slideMs);
  if (t >= 1) {
    finishPopupSlide();
    return;
  }
  float rest = 1 - t;
  int offset = int(std::floor(float(dpiScale(16)) * rest * rest * rest + 0.5f));
  SetWindowPos(popup.window, nullptr, popup.left, popup.top + offset, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void repaintPopup() {
  if (popup.window) InvalidateRect(popup.window, nullptr, FALSE);
}

void onPopupPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc) paintPopupInto(dc);
  EndPaint(window, &paint);
}

void onPopupMouseMove(HWND window, int x, int y) {
  if (!popup.mouseTracked) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
    popup.mouseTracked = TrackMouseEvent(&track) != FALSE;
  }
  int hover = hitModalButton(x, y);
  bool picker = hitPicturePicker(x, y);
  if (hover != popup.hover || picker != popup.pickerHover) {
    popup.hover = hover;
    popup.pickerHover = picker;
    repaintPopup();
  }
}

void onPopupPress(HWND window, int x, int y) {
  popup.pickerPressed = hitPicturePicker(x, y);
  int code = hitModalButton(x, y);
  if (code >= 0) {
    popup.pressed = code;
    repaintPopup();
  }
  if (code >= 0 || popup.pickerPressed) SetCapture(window);
}

void onPopupRelease(int x, int y) {
  bool pickerPressed = popup.pickerPressed;
  int pressed = popup.pressed;
  popup.pickerPressed = false;
  popup.pressed = -1;
  if (GetCapture() == popup.window) ReleaseCapture();
  // The actions may close the popup: nothing touches the window after them.
  if (pressed >= 0) {
    repaintPopup();
    if (hitModalButton(x, y) == pressed) modalButtonAction(pressed);
  } else if (pickerPressed && hitPicturePicker(x, y)) {
    wizardChoosePicture();
  }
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

bool openModal(int kind, int width, int height) {
  if (uiState.modal || !uiState.mainWindow) return false;
  uiState.modalKind = kind;
  popup.width = width;
  popup.height = height;
  uiState.modal = true;
  popup.hover = popup.pressed = -1;
  popup.pickerHover = popup.pickerPressed = popup.mouseTracked = false;
  computeFinalPosition();
  // The popup's class is registered by the module that made the main window.
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(uiState.mainWindow, GWLP_HINSTANCE));
  popup.window = CreateWindowExW(WS_EX_TOOLWINDOW, L"ZanfuGameLauncherModal", L"", WS_POPUP, popup.left,
                                 popup.top + dpiScale(16), width, height, uiState.mainWindow, nullptr, instance,
                                 nullptr);
  if (!popup.window) {
    uiState.modal = false;
    uiState.modalKind = 0;
    return false;
  }
  applyPopupRegion();
  ShowWindow(popup.window, SW_SHOWNA);
  UpdateWindow(popup.window);
  repaintUnderPopup();
  popup.slideStart = GetTickCount();
  popup.sliding = true;
  SetTimer(popup.window, slideTimer, 16, nullptr);
  return true;
}

void finishPopupSlide() {
  if (!popup.window) return;
  KillTimer(popup.window, slideTimer);
  popup.sliding = false;
  SetWindowPos(popup.window, nullptr, popup.left, popup.top, popup.width, popup.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void closeModal() {
  if (!uiState.modal) return;
  uiState.modal = false;
  popup.sliding = false;
  uiState.modalKind = 0;
  libraryState.delTargets.clear();
  popup.confirmed = nullptr;
  popup.wizardPicture.reset();
  if (popup.window) {
    KillTimer(popup.window, slideTimer);
    DestroyWindow(popup.window);
  }
  popup.window = nullptr;
  popup.edit = nullptr;
  repaintUnderPopup();
}

void setWizardStep(int step) {
  popup.wizardStep = step;
  int height = 256;
  if (uiState.modalKind == DeleteConfirm) height = 186;
  else if (uiState.modalKind == ClearDataConfirm) height = 192;
  else if (step == 2) height = 292;
  else if (step == 1) height = 216;
  popup.height = dpiScale(height);
  if (!popup.window) return;
  computeFinalPosition();
  placeWizardEdit(currentModalLayout());
  applyPopupRegion();
  SetWindowPos(popup.window, nullptr, popup.left, popup.top, popup.width, popup.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(popup.window, nullptr, FALSE);
}

LRESULT CALLBACK modalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_DESTROY:
      if (popup.window == window) popup.window = popup.edit = nullptr;
      return 0;
    case WM_PAINT: onPopupPaint(window); return 0;
    case WM_PRINTCLIENT: paintPopupInto(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CLOSE: closeModal(); return 0;
    case WM_SETCURSOR:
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
      if (LOWORD(wParam) == IDC_WIZARD_EDIT && HIWORD(wParam) == EN_CHANGE && popup.wizardStep == 0) {
        wizardTextChanged();
        return 0;
      }
      break;
    case WM_TIMER:
      if (wParam == slideTimer) slideStep();
      return 0;
    case WM_CTLCOLOREDIT: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkColor(dc, RGB(0xFF, 0xFF, 0xFF));
      SetTextColor(dc, RGB(0x2B, 0x31, 0x38));
      return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_MOUSEMOVE: onPopupMouseMove(window, x, y); return 0;
    case WM_LBUTTONDOWN: onPopupPress(window, x, y); return 0;
    case WM_LBUTTONUP: onPopupRelease(x, y); return 0;
    case WM_CAPTURECHANGED:
      if (popup.pressed >= 0) {
        popup.pressed = -1;
        repaintPopup();
      }
      popup.pickerPressed = false;
      return 0;
    case WM_MOUSELEAVE: onPopupLeave(); return 0;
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

void modalButtonAction(int code) {
  if (!uiState.modal) return;
  if (uiState.modalKind == AddGameWizard) wizardButtonAction(code);
  else confirmationButtonAction(code);
}
