#pragma once
// The Manage page's search field: a system EDIT control, child of the main window, in the header's search box.
// Made the first time the page shows. Typing finds the cards at once; Escape empties it. Its grey cue says what
// it is for, in the current language.
#include <windows.h>

#include <string>

#include "draw/box.h"

// Shown on the Manage page with the editor closed (hidden, its text painted in the frame,
// while a transition moves the page), in its box at the current size.
void showSearchField();
// EN_CHANGE of the field: the cards follow the text, from the top of the list.
void searchFieldChanged();
// Gives the field the focus, the whole text selected, as Ctrl+F and the Tab order ask; false while the page does
// not show it (the editor is open, another page), and then Tab passes over its place.
bool focusSearchField();
// The main window is being destroyed, and the field with it.
void forgetSearchField();
// Where the field's text goes inside the search box (after the magnifier), for painting it in the frame.
Box searchTextBox(const Box& searchBox);
