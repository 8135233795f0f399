// The floor for the launcher's start-up, memory and idle benchmarks: a minimal Win32 program with a window of
// the launcher's size and place that fills itself with the launcher's title-bar green. With "--poll" it also
// walks the running processes every 800 ms, as the launcher watches its games, with the system call the launcher
// uses on this system.
#include <windows.h>

#include <cwchar>

#include "bench/process_walk.h"

namespace {

volatile size_t sink;

void walkProcesses() {
  size_t characters = 0;
  walkProcessNames(runsUnderWine(), [&](std::wstring_view name) { characters += name.size(); });
  sink = characters;
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH green = CreateSolidBrush(RGB(0x29, 0x8C, 0x4A));
      FillRect(dc, &paint.rcPaint, green);
      DeleteObject(green);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_TIMER: walkProcesses(); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = L"ZglMinimalWindow";
  RegisterClassExW(&windowClass);
  RECT work{0, 0, 1280, 800};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  int width = 900, height = 600;
  HWND window = CreateWindowExW(WS_EX_APPWINDOW, L"ZglMinimalWindow", L"Minimal", WS_POPUP | WS_MINIMIZEBOX,
                                work.left + (work.right - work.left - width) / 2,
                                work.top + (work.bottom - work.top - height) / 2, width, height, nullptr, nullptr,
                                instance, nullptr);
  if (wcsstr(commandLine, L"--poll")) SetTimer(window, 1, 800, nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
