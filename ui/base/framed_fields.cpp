/*
 * Swaps EDIT controls out while a page transition runs and puts them back afterwards.
 * showFramedFields acts on the change of group.inFrame between two calls, so it has to be called
 * again once the transition is over for the fields to return.
 */
#include "ui/base/framed_fields.h"

#include "ui/base/ui_state.h"

namespace {

void rememberFocus(FramedFields& group, HWND field) {
  group.focus = field;
  SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&group.selectionStart),
               reinterpret_cast<LPARAM>(&group.selectionEnd));
}

}  // namespace

bool transitionMoving() { return uiState.anim.active || uiState.anim.pending; }

void showFramedFields(FramedFields& group, std::initializer_list<HWND> fields, bool shown) {
  bool inFrame = shown && transitionMoving();
  bool visible = shown && !inFrame;
  // A page that no longer wants its fields also gives up the focus they were to get back.
  if (!shown) group.focus = nullptr;
  // Hiding the focused field hands the focus to the main window: it is remembered first.
  if (inFrame && !group.inFrame)
    for (HWND field : fields)
      if (field && GetFocus() == field) rememberFocus(group, field);
  for (HWND field : fields)
    if (field && bool(IsWindowVisible(field)) != visible) ShowWindow(field, visible ? SW_SHOWNOACTIVATE : SW_HIDE);
  bool returning = group.inFrame && !inFrame;
  group.inFrame = inFrame;
  if (returning && visible && group.focus) {
    SetFocus(group.focus);
    SendMessageW(group.focus, EM_SETSEL, group.selectionStart, group.selectionEnd);
  }
  if (!inFrame) group.focus = nullptr;
}

// Inside the frame the field is hidden, so only the group's memory changes.
void focusFramedField(FramedFields& group, HWND field) {
  if (!field) return;
  if (group.inFrame)
    rememberFocus(group, field);
  else
    SetFocus(field);
}
