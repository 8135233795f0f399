#pragma once
// The launcher's one state record. Each layer owns a slice of it and reaches its slice through a reference
// bound here, so that the lower layers never see the upper ones.
#include <windows.h>

#include "draw/draw_state.h"
#include "library/library_state.h"
#include "process/process_state.h"
#include "ui/base/ui_state.h"

struct ShellState {
  HINSTANCE instance = nullptr;
  ULONG_PTR gdiplusToken = 0;
};

struct AppState : ShellState, LibraryState, ProcessState, DrawingState, UiState {};

extern AppState app;
