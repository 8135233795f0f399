#include "ui/popup/modal_window.h"

#include <cmath>

#include "draw/scale.h"
#include "library/library_state.h"
#include "resources/window_classes.h"
#include "ui/base/reduced_motion.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"
#include "ui/popup/find_games_popup.h"
#include "ui/popup/modal_layout.h"

namespace {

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

}  // namespace

bool openModal(int kind, int width, int height) {
  if (uiState.modal || !uiState.mainWindow) return false;
  uiState.modalKind = kind;
  popup.logicalWidth = width;
  popup.logicalHeight = height;
  popup.width = dpiScale(width);
  popup.height = dpiScale(height);
  uiState.modal = true;
  popup.hover = popup.pressed = -1;
  popup.focus = PopupTextFocus;
  popup.pickerHover = popup.pickerPressed = popup.mouseTracked = false;
  computeFinalPosition();
  // The popup's class is registered by the module that made the main window.
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(uiState.mainWindow, GWLP_HINSTANCE));
  // Without motion the popup opens where it comes to rest.
  int slideFrom = motionReduced() ? 0 : dpiScale(16);
  popup.window =
      CreateWindowExW(WS_EX_TOOLWINDOW, popupWindowClass, L"", WS_POPUP, popup.left, popup.top + slideFrom,
                      popup.width, popup.height, uiState.mainWindow, nullptr, instance, nullptr);
  if (!popup.window) {
    uiState.modal = false;
    uiState.modalKind = 0;
    return false;
  }
  applyPopupRegion();
  ShowWindow(popup.window, SW_SHOWNA);
  UpdateWindow(popup.window);
  repaintUnderPopup();
  if (motionReduced()) {
    finishPopupSlide();
    return true;
  }
  popup.slideStart = GetTickCount();
  popup.sliding = true;
  SetTimer(popup.window, popupSlideTimer, 16, nullptr);
  return true;
}

void finishPopupSlide() {
  if (!popup.window) return;
  KillTimer(popup.window, popupSlideTimer);
  popup.sliding = false;
  SetWindowPos(popup.window, nullptr, popup.left, popup.top, popup.width, popup.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // At rest the popup takes the keyboard (its text box, when it has one): the click that opened it may have
  // given the activation back to the main window meanwhile.
  if (!libraryState.quietMode && GetActiveWindow() != popup.window) SetActiveWindow(popup.window);
}

void closeModal() {
  if (!uiState.modal) return;
  if (uiState.modalKind == FindGamesPopup) endChecklist();
  uiState.modal = false;
  popup.sliding = false;
  uiState.modalKind = 0;
  libraryState.delTargets.clear();
  popup.confirmed = nullptr;
  popup.wizardPicture.reset();
  bool hadKeyboard = popup.window && GetActiveWindow() == popup.window;
  if (popup.window) {
    KillTimer(popup.window, popupSlideTimer);
    DestroyWindow(popup.window);
  }
  popup.window = nullptr;
  popup.edit = nullptr;
  // The keyboard goes back to the window under the popup, not to whatever the system picks next.
  if (hadKeyboard && uiState.mainWindow) SetActiveWindow(uiState.mainWindow);
  // The pointer may rest on other content than when the popup opened.
  contentChanged();
  repaintUnderPopup();
}

void advancePopupSlide() {
  float t = float(GetTickCount() - popup.slideStart) / float(slideMs);
  if (t >= 1) {
    finishPopupSlide();
    return;
  }
  float rest = 1 - t;
  int offset = int(std::floor(float(dpiScale(16)) * rest * rest * rest + 0.5f));
  SetWindowPos(popup.window, nullptr, popup.left, popup.top + offset, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void repaintPopup() {
  if (popup.window) InvalidateRect(popup.window, nullptr, FALSE);
}

void resizePopup(int height) {
  popup.logicalHeight = height;
  fitPopupToDensity();
}

void fitPopupToDensity() {
  popup.width = dpiScale(popup.logicalWidth);
  popup.height = dpiScale(popup.logicalHeight);
  if (!popup.window) return;
  computeFinalPosition();
  applyPopupRegion();
  SetWindowPos(popup.window, nullptr, popup.left, popup.top, popup.width, popup.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(popup.window, nullptr, FALSE);
}
