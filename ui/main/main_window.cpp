/*
 * Runs the main window from creation to the quit message: mainWindowProc hands messages to the
 * handlers, which share the window, its client size, the back buffer and the tracked processes
 * through app. WM_CREATE loads the settings, sizes the window and starts the timer whose ticks
 * watch and scan processes. Painting composes a whole frame in the back buffer and then copies it
 * to the device context it was given. WM_DESTROY stops the timer and closes the process handles
 * before it ends the message loop.
 */
#include "ui/main/main_window.h"

#include <gdiplus.h>

#include "app/app_state.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/ui_fonts.h"
#include "library/settings_file.h"
#include "process/exit_watch.h"
#include "process/process_scan.h"
#include "ui/main/frame_painter.h"

namespace {

constexpr UINT processWatchPeriodMs = 800;

LRESULT onCreate(HWND window) {
  app.mainWindow = window;
  app.dpi = screenDpi();
  createUiFonts();
  loadSettings();
  // A preset side of 1 or more is used as it is, in device pixels; a side left at 0 falls back to
  // 900 or 600, scaled.
  int width = app.presetClientSize[0] >= 1 ? app.presetClientSize[0] : dpiScale(900);
  int height = app.presetClientSize[1] >= 1 ? app.presetClientSize[1] : dpiScale(600);
  app.clientWidth = width;
  app.clientHeight = height;
  // Width and height are meant for the client area, so the frame is added round them. Its left and
  // top can come out negative, hence the differences passed below.
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, GetWindowLongW(window, GWL_STYLE), FALSE, GetWindowLongW(window, GWL_EXSTYLE));
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  applyWindowRegion(window);
  if (!app.editBrushNormal) app.editBrushNormal = CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
  if (!app.editBrushDimmed) app.editBrushDimmed = CreateSolidBrush(RGB(0x80, 0x80, 0x80));
  SetTimer(window, processWatchTimer, processWatchPeriodMs, nullptr);
  return 0;
}

void onDestroy(HWND window) {
  KillTimer(window, processWatchTimer);
  // The list holds open process handles, which must be closed while it still has them.
  for (TrackedProcess& tracked : app.trackedProcesses) CloseHandle(tracked.process);
  app.trackedProcesses.clear();
  deleteUiFonts();
  PostQuitMessage(0);
}

void onTimer(WPARAM id) {
  if (id == processWatchTimer) processWatchTick();
}

void onSize(HWND window, LPARAM lParam) {
  app.clientWidth = LOWORD(lParam);
  app.clientHeight = HIWORD(lParam);
  // Minimising reports a client size of 0 by 0, which leaves no area to shape.
  if (app.clientWidth > 0 && app.clientHeight > 0) applyWindowRegion(window);
}

// Both WM_PAINT and WM_PRINTCLIENT come here, so a printed window shows exactly what the screen shows.
void paintInto(HDC dc) {
  int width = app.clientWidth, height = app.clientHeight;
  if (width < 1 || height < 1) return;
  Gdiplus::Bitmap* buffer = app.backBuffer.get();
  // The buffer is kept from paint to paint and remade only when its size differs from the
  // client's. One that fails is dropped, so the next paint tries again.
  if (!buffer || int(buffer->GetWidth()) != width || int(buffer->GetHeight()) != height) {
    app.backBuffer.reset(new Gdiplus::Bitmap(width, height, PixelFormat32bppRGB));
    buffer = app.backBuffer.get();
    if (!buffer || buffer->GetLastStatus() != Gdiplus::Ok) {
      app.backBuffer.reset();
      return;
    }
  }
  {
    // This surface is destroyed at the end of its block, so drawing into the buffer has ended
    // before the buffer is copied.
    Gdiplus::Graphics surface(buffer);
    if (surface.GetLastStatus() != Gdiplus::Ok) return;
    paintFrame(surface, width, height);
  }
  Gdiplus::Graphics screen(dc);
  screen.DrawImage(buffer, 0, 0, width, height);
}

void onPaint(HWND window) {
  PAINTSTRUCT paint;
  // BeginPaint also validates the update region, even when paintInto returns early; without it
  // Windows would keep sending WM_PAINT.
  HDC dc = BeginPaint(window, &paint);
  if (dc) paintInto(dc);
  EndPaint(window, &paint);
}

void onGetMinMaxInfo(LPARAM lParam) {
  auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
  limits->ptMinTrackSize.x = dpiScale(620);
  limits->ptMinTrackSize.y = dpiScale(420);
}

}  // namespace

void processWatchTick() {
  // The timer goes on running on the other pages, where its ticks end here.
  if (app.page != Launch) return;
  watchExits();
  scanProcesses();
  repaintMainWindow();
}

void repaintMainWindow() {
  if (app.mainWindow) InvalidateRect(app.mainWindow, nullptr, FALSE);
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: return onCreate(window);
    case WM_DESTROY: onDestroy(window); return 0;
    case WM_SIZE: onSize(window, lParam); return 0;
    case WM_PAINT: onPaint(window); return 0;
    case WM_TIMER: onTimer(wParam); return 0;
    case WM_PRINTCLIENT: paintInto(reinterpret_cast<HDC>(wParam)); return 0;
    // Reporting the background as erased stops Windows from filling it first, which would flicker
    // before the finished frame arrives.
    case WM_ERASEBKGND: return 1;
    case WM_GETMINMAXINFO: onGetMinMaxInfo(lParam); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}
