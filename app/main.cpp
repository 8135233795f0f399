#include <windows.h>

#include "app/startup.h"
#include "library/system_library.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // Before anything loads a library.
  restrictLibrarySearch();
  return runLauncher(instance);
}
