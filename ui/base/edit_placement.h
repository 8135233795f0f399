#pragma once
// Where a single-line EDIT control goes inside the frame the program paints around it. The control draws its
// text from its top edge, so it is made one line of its font high and centred in the frame, which puts the text
// in the frame's middle whatever the frame's height.
#include <windows.h>

#include "draw/box.h"

// The control's rectangle: insetX in from the frame's sides, one line of the control's font high (never taller
// than the frame less a pixel each side), centred vertically.
RECT editRectInFrame(HWND edit, const Box& frame, int insetX);
void placeEditInFrame(HWND edit, const Box& frame, int insetX);
// Gives the control the font its text is shown in (editFontFor), with these margins, which a new font resets;
// true when the font changed, and with it the line height the control's place is made from.
bool fitEditFont(HWND edit, int leftMargin, int rightMargin);
// A press on the frame around the control (its margins above and below the line): the field takes the focus
// with the caret at the end of its text, as a press on its last line would.
void focusEditFromFrame(HWND edit);
