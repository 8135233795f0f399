#pragma once
// What a screen reader reads of a window the launcher draws itself: the window's elements as Active
// Accessibility sees them (role, name, state, box), and the one object per window that answers its WM_GETOBJECT.
// The elements are listed afresh at every question, from the same layouts the painters and hit tests use, and
// nothing is made until a reader asks (oleacc is loaded then).
#include <windows.h>

#include <string>
#include <vector>

#include "ui/base/ui_state.h"

struct AccessibleElement {
  FocusTarget target;  // what its default action acts on and what the keyboard focus names it by
  long role = 0;       // ROLE_SYSTEM_*
  std::wstring name, description, value;
  Box box;             // client pixels
  long state = 0;      // STATE_SYSTEM_*
  bool acts = true;    // it has a default action
};

// A text that is read and not acted on: a popup's title or message, the toast, the Launch page's game line.
AccessibleElement staticTextElement(const FocusTarget& target, const std::wstring& name,
                                    const std::wstring& description, const Box& box);

// One window's answers: its own name and role, its elements in reading order (child ids 1 to n), and what
// carries out an element's default action and moves the keyboard focus onto one. The default action reaches
// the window as elementActionMessage and runs after the reader's call has returned, since an action may open a
// popup or a file dialog.
struct AccessibleSource {
  std::wstring (*windowName)();
  long windowRole;
  std::vector<AccessibleElement> (*elements)();
  void (*act)(const FocusTarget& target);
  void (*takeFocus)(const FocusTarget& target);
};

// Posted to the window by a default action: wParam the target's group, lParam its index.
constexpr UINT elementActionMessage = WM_APP + 40;

// The answer to WM_GETOBJECT: an object for OBJID_CLIENT, 0 for the rest (the default procedure's).
LRESULT answerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleSource& source);
// Runs a posted default action when the element is still there.
void runElementAction(WPARAM wParam, LPARAM lParam, const AccessibleSource& source);

// True once a reader has asked for a window's tree: until then nothing announces changes.
bool accessibleTreeAsked();

// The child id of the element with this target (1 to n), or CHILDID_SELF when it is not listed.
long elementChildId(const std::vector<AccessibleElement>& elements, const FocusTarget& target);

// An EDIT control named for a reader: it keeps the system's own object for everything but its name, which
// the label gives at each question (so it follows the language). For the subclass procedure's WM_GETOBJECT.
// Returns 0 for what the EDIT's own procedure answers.
LRESULT answerNamedEditObject(HWND edit, WPARAM wParam, LPARAM lParam, const wchar_t* (*label)(HWND edit));
