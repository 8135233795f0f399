/*
 * Asks Windows for a pixel density, falling back from the window's own to the screen's and then to
 * 96, so the result is at least 1.
 */
#include "draw/scale.h"

int screenDpi() {
  HDC screen = GetDC(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi < 1 ? 96 : dpi;
}

int windowDpi(HWND window) {
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static auto dpiForWindow = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  UINT dpi = dpiForWindow && window ? dpiForWindow(window) : 0;
  return dpi >= 1 ? int(dpi) : screenDpi();
}
