#pragma once
// The one popup window class, "ZanfuGameLauncherModal": its messages, the hit tests of its buttons and picture
// box, and what a button does by the kind of the open popup.
#include <windows.h>

LRESULT CALLBACK modalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The PopupButtonCode of the popup button under the point (popup client pixels); -1 for none.
int hitModalButton(int x, int y);
// True on the wizard's picture box at its picture step.
bool hitPicturePicker(int x, int y);
// What a popup button does, by the kind of the open popup.
void modalButtonAction(int code);
// A key in the popup, from the popup, its text box or the main window: Enter is the confirming button (the only
// one where there is one), Escape the cancel button, Tab and Shift+Tab move the focus among the text box, the
// picture box and the buttons, and Space presses the focused one; the keys popup's list scrolls by its keys. False for
// any other key.
bool popupKeyDown(WPARAM key);
