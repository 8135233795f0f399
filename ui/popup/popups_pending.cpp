/*
 * Answers the popup calls without a window: opening reports false, hit tests find nothing, the
 * rest return at once.
 */
#include "ui/popup/popups.h"

// Placeholders until the popup window lands.
bool openModal(int, int, int) { return false; }
void closeModal() {}
void setWizardStep(int) {}
void openAddGameWizard() {}
void openDeleteConfirm() {}
void openCrashNotice() {}
void openClearDataConfirm() {}
int hitModalButton(int, int) { return -1; }
bool hitPicturePicker(int, int) { return false; }
void modalButtonAction(int) {}
