#pragma once
// Where everything of a popup sits, by its kind, the wizard's step and its size; the painter and the hit tests
// both read it.
#include "ui/base/ui_state.h"

struct PopupButton {
  Box box;
  const wchar_t* label = L"";  // the Chinese text, looked up when drawn
  int style = 0;                // 0 plain, 1 primary, 2 danger, 3 theme
  int code = -1;                // 1 cancels or closes, 3 confirms
};

// Fields a kind does not use are empty boxes. Lengths are device pixels.
struct ModalLayout {
  Box title, message, input, errorLine, picture, caption;
  PopupButton buttons[3];
  int buttonCount = 0;
};

ModalLayout modalLayout(int kind, int wizardStep, int width, int height);
// The layout of the open popup.
ModalLayout currentModalLayout();
