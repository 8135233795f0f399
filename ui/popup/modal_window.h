#pragma once
// The one popup window class, "ZanfuGameLauncherModal", and the popup's life: opening, sliding into place,
// its steps and buttons, closing. At most one popup is open; while it is, the main window dims itself and
// ignores the pointer.
#include <windows.h>

LRESULT CALLBACK modalWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Opens a popup of the ModalKind at w x h device pixels, centred over the main window and sliding into place.
// False while another popup is open, before the main window exists, or when the window cannot be made.
bool openModal(int kind, int width, int height);
// Closes the open popup, if any: empties delTargets (of the library) and frees a wizard picture not handed over.
void closeModal();
// Ends the popup's slide-in at once, at its final place and size.
void finishPopupSlide();
// Moves the wizard to a step, resizing and re-centring the popup.
void setWizardStep(int step);

// The PopupButtonCode of the popup button under the point (popup client pixels); -1 for none.
int hitModalButton(int x, int y);
// True on the wizard's picture box at its picture step.
bool hitPicturePicker(int x, int y);
// What a popup button does, by the kind of the open popup.
void modalButtonAction(int code);
