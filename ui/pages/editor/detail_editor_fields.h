#pragma once
// The detail editor's three text fields: system EDIT controls (name, game file, launch arguments), children
// of the main window placed over the frames the editor paints. Made on the first opening and kept, hidden,
// while the editor is closed.
#include <windows.h>

#include <string>

// Makes the fields that do not exist yet and gives all of them the current edit font and margins (the
// interface fonts are remade when the user picks another family).
void prepareDetailFields();
// Puts each field on its frame, one pixel inside it, at the current client size.
void placeDetailFields();
void showDetailFields(bool visible);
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
LRESULT detailFieldColours(HDC dc);
