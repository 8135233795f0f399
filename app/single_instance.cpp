#include "app/single_instance.h"

#include <windows.h>

#include "resources/window_classes.h"

bool handOverToRunningCopy() {
  // The handle stays open for the life of the process: holding it is the claim.
  CreateMutexW(nullptr, FALSE, L"Local\\ZanfuGameLauncher.Running");
  if (GetLastError() != ERROR_ALREADY_EXISTS) return false;

  // The first copy may still be starting up; give its window a moment to appear.
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (HWND window = FindWindowW(mainWindowClass, nullptr)) {
      if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
      SetForegroundWindow(window);
      break;
    }
    Sleep(50);
  }
  return true;
}
