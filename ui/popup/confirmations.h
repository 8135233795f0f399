#pragma once
// The delete and clear-data confirmations and the crash notice.
#include <string>

#include "ui/popup/modal_layout.h"

namespace Gdiplus {
class Graphics;
}

// Each does nothing while a popup is open or before the main window exists. The confirmations do what their
// opener gives them when the user confirms, then close.
void openDeleteConfirm(void (*deleteConfirmed)());
void openCrashNotice();  // for crashGameName and crashReason
void openClearDataConfirm(void (*clearConfirmed)());

// The games delTargets names that are in the list: how many, and the name of the first of them.
struct DeleteSubject {
  int count = 0;
  std::wstring firstName;
};
DeleteSubject deleteSubject();
// The delete confirmation's line under its question: the game's name for one game, how many for several (in
// the current language), empty for none.
std::wstring deleteSubjectLine();

// What a confirmation paints between the popup's frame and its buttons: its title and its message.
void paintConfirmationContent(Gdiplus::Graphics& graphics, const ModalLayout& layout);
// Confirm does what the opener gave; cancel and close only close.
void confirmationButtonAction(int code);
