#pragma once
// The popups: the add-game wizard, the delete and clear-data confirmations and the crash notice. At most one is
// open; while it is, the main window dims itself and ignores the pointer.
#include <windows.h>

#include <string>

// Opens a popup of the kind at w x h device pixels, centred over the main window and sliding into place.
// False while another popup is open, before the main window exists, or when the window cannot be made.
bool openModal(int kind, int width, int height);
// Closes the open popup, if any: empties delTargets (of the library) and frees a wizard picture not handed over.
void closeModal();
// Moves the wizard to a step, resizing and re-centring the popup.
void setWizardStep(int step);

// Each does nothing while a popup is open or before the main window exists.
void openAddGameWizard();
// The confirmations do what their opener gives them when the user confirms, then close.
void openDeleteConfirm(void (*deleteConfirmed)());
void openCrashNotice();  // for crashGameName and crashReason
void openClearDataConfirm(void (*clearConfirmed)());

// The wizard's text box: its whole text (empty when there is none), and replacing it.
std::wstring wizardEditText();
void setWizardEditText(const std::wstring& text);

// The code of the popup button under the point (popup client pixels); -1 for none.
int hitModalButton(int x, int y);
// True on the wizard's picture box at its picture step.
bool hitPicturePicker(int x, int y);
// What a popup button does: 1 cancels or closes, 3 confirms; the wizard's 2 browses and 4 goes back.
void modalButtonAction(int code);
