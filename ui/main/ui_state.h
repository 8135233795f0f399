#pragma once
// The main window's part of the launcher's state record.
#include <windows.h>

#include "library/picture.h"

enum Page { Launch = 0, Manage = 1, Settings = 2 };

struct UiState {
  int page = Launch;
  int clientWidth = 0;
  int clientHeight = 0;
  Picture backBuffer;  // off-screen copy of the client area, remade when the size changes
  HBRUSH editBrushNormal = nullptr;
  HBRUSH editBrushDimmed = nullptr;
  bool modal = false;  // a popup is open: the window ignores the pointer and the exit watch waits
};
