#pragma once
// The detail editor's three text fields: system EDIT controls (name, game file, launch arguments), children
// of the main window placed over the frames the editor paints. Made on the first opening and kept, hidden,
// while the editor is closed.
#include <windows.h>

#include <string>
#include <vector>

#include "draw/box.h"

// Makes the fields that do not exist yet and gives all of them the current edit font and margins (the
// interface fonts are remade when the user picks another family).
void prepareDetailFields();
// Puts each field in its frame at the current client size: one line high, centred, one pixel in from the sides.
void placeDetailFields();
// Shown fields stay hidden while a transition runs: showTransitionFields shows them when it ends.
void showDetailFields(bool visible);
// Hides the open editor's fields while a page transition is pending or running (their text is then painted in the
// frame, see paintedFieldText) and shows them again when it is over, the focus and selection where they were.
void showTransitionFields();
// Gives a field the focus, or, while the fields are painted in the frame, the focus they get back when they show.
void focusDetailField(HWND field);
// The fields painted in the frame: each field's control rectangle with its left margin taken off, and its text.
struct PaintedField {
  Box box;
  std::wstring text;
};
std::vector<PaintedField> paintedFieldText();
// A press on a field's frame around its control gives that field the focus; false off the frames.
bool focusDetailFieldAt(int x, int y);
// The main window is being destroyed, and its child windows with it.
void forgetDetailFields();

// The text of a field; empty for a field that could not be made.
std::wstring fieldText(HWND field);
// Replaces the text; for the file field this runs the live file check.
void setFieldText(HWND field, const std::wstring& text);

// A field's text changed (EN_CHANGE): the file field's text is checked again, repainting when the verdict
// changes. An empty file field shows no error.
void detailFieldChanged();
// The colours a field paints with (WM_CTLCOLOREDIT): dimmed while a popup is open, since the popup's veil
// over the window does not cover child windows. Returns the background brush.
LRESULT detailFieldColors(HDC dc);
