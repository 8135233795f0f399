#pragma once
// Where everything of a popup sits, by its kind, the wizard's step and its size; the painter and the hit tests
// both read it.
#include <string>

#include "ui/base/ui_state.h"

// What a popup button does; the numbers are those the dump and the tests print.
enum PopupButtonCode {
  PopupCancel = 1,
  PopupBrowse = 2,
  PopupConfirm = 3,
  PopupBack = 4,
  // The Find Games checklist's own.
  PopupSelectAll = 5,
  PopupSelectNone = 6,
  PopupAddFolder = 7,
  PopupStop = 8,
};
// What the popup's keyboard focus is on besides its buttons (PopupButtonCode): the wizard's text box, where it
// starts, the picture box of its picture step, and the checklist's list of games.
enum PopupFocus { PopupTextFocus = -1, PopupPictureFocus = 10, PopupListFocus = 11 };
enum PopupButtonStyle { PlainButtonStyle = 0, PrimaryButtonStyle = 1, DangerButtonStyle = 2, ThemeButtonStyle = 3 };

struct PopupButton {
  Box box;
  const wchar_t* label = L"";  // the Chinese text, looked up when drawn
  int style = PlainButtonStyle;
  int code = -1;      // a PopupButtonCode
  std::wstring text{};  // in place of the label: a text made with a count, in the interface's language
};

// Each popup's size in logical pixels. The wizard's height goes by its step: the file and name steps share one,
// so the text field stays where it is and keeps the same room above the buttons.
struct PopupSize {
  int width, height;
};
inline constexpr int wizardWidth = 520;
inline constexpr int wizardStepHeights[3] = {256, 256, 292};
inline constexpr PopupSize deleteConfirmSize{460, 212}, clearDataConfirmSize{560, 192}, crashNoticeSize{460, 228};

// Fields a kind does not use are empty boxes. Lengths are device pixels. subject is the delete confirmation's
// line under its question, naming what goes; the keys popup's list fills its message box; list the checklist's
// games.
struct ModalLayout {
  Box title, message, subject, input, errorLine, picture, caption, list;
  PopupButton buttons[6];
  int buttonCount = 0;
};

ModalLayout modalLayout(int kind, int wizardStep, int width, int height);
// The layout of the open popup.
ModalLayout currentModalLayout();
