#pragma once
// Text fields (EDIT controls, children of the main window) that take part in page transitions: while a
// transition moves the page they are hidden and the frame paints their text in their place, so it fades and
// slides with the page; when it is over they show again, the one that had the focus with its focus and selection.
#include <windows.h>

#include <initializer_list>

// What one group of fields (the editor's, the Manage page's search) remembers across a transition.
struct FramedFields {
  bool inFrame = false;  // hidden for a transition: the painter draws their text
  HWND focus = nullptr;  // the field that gets the focus back when they show
  DWORD selectionStart = 0, selectionEnd = 0;
};

bool transitionMoving();
// The fields as the page wants them (shown or not) and the transition allows. Cheap when nothing changes.
void showFramedFields(FramedFields& group, std::initializer_list<HWND> fields, bool shown);
// Gives a field the focus, or, while its group is in the frame, the focus it gets back when the group shows.
void focusFramedField(FramedFields& group, HWND field);
