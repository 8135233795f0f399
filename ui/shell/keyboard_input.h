#pragma once
// The keyboard in the main window. Tab and Shift+Tab move the focus through the window's elements in reading order,
// the arrows among the elements of one row or list, and Space or Enter act on the focused element as a click
// would. Ctrl+Tab turns the pages, Ctrl+F goes to the search field, Delete deletes the selected games, Escape
// closes the innermost of the font list, the credits and the editor, Enter on the Launch page with nothing
// focused launches the default game, and F1 lists the keys of the page. While a popup is open the popup's keys
// answer (popup_input.h).
#include <windows.h>

#include "ui/base/focus_order.h"
#include "ui/base/frame_layout.h"

// Every focus stop of the window as it shows now, in Tab order: the bottom strip, the page's elements, then the
// title bar's "?" button.
FocusOrder windowFocusOrder(const FrameLayout& frame);
// The stop of the focused element, or null when the focus is on nothing the window shows.
const FocusStop* focusedStop(const FocusOrder& order);

// Moves the keyboard focus to the element, scrolling it into view (a text field takes the system's focus).
void focusElement(const FocusTarget& target);
// What Space or Enter does on the element: the same as a click on it.
void actOnFocus(const FocusTarget& target);

// False for a key the window leaves to the default procedure.
bool onKeyDown(WPARAM key);
