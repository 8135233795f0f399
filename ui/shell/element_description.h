#pragma once
// The main window as a screen reader reads it: every element the keyboard reaches, in Tab order, then the title
// bar's minimise and close buttons, then the texts that report (the toast while it shows, the Launch page's game
// line). Each has the role, the name it shows in the interface's language (a game's name as the user typed it),
// its state and its box, worked out from the same focus order and layouts as the keys and the painters.
#include <string>
#include <vector>

#include "ui/base/accessible_object.h"
#include "ui/base/frame_layout.h"

// Groups of the elements the keyboard does not stop at, beside the FocusGroup values.
enum ElementGroup { ElementTitleButton = 100, ElementToast = 101, ElementLaunchStatus = 102 };

std::vector<AccessibleElement> windowElements(const FrameLayout& frame);

// The window's own name: the program and the page it shows.
std::wstring windowAccessibleName();

// The main window's answers to a reader: windowElements, with actOnFocus (or the title button's action) as the
// default action.
extern const AccessibleSource mainWindowAccessible;
