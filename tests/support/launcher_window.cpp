#include "app/app_state.h"
#include "app/startup.h"
#include "draw/ui_fonts.h"
#include "resources/window_classes.h"
#include "support/launcher_window.h"
#include "ui/shell/window_frame.h"

HWND openMainWindow(int width, int height) {
  static bool prepared = false;
  if (!prepared) {
    prepared = true;
    app.instance = GetModuleHandleW(nullptr);
    installLayerHooks();
    chooseStartupFonts();
    registerWindowClasses();
  }
  app.quietMode = true;
  app.presetClientSize[0] = width;
  app.presetClientSize[1] = height;
  HWND window = CreateWindowExW(0, mainWindowClass, L"Zanfu Game Launcher", mainWindowStyle, -4000, -4000, width,
                                height, nullptr, nullptr, app.instance, nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  // Off every screen the system asks for no paint by itself; the tab strip is laid out by painting.
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  return window;
}

void closeMainWindow() {
  if (app.mainWindow) DestroyWindow(app.mainWindow);
  app.backBuffer.reset();
}

void pressAt(HWND window, int x, int y) {
  app.pressGuard = PressGuard();
  SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

void releaseAt(HWND window, int x, int y) {
  SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void clickAt(HWND window, int x, int y) {
  pressAt(window, x, y);
  releaseAt(window, x, y);
}

void secondClickAt(HWND window, int x, int y) {
  SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  releaseAt(window, x, y);
}
