#include "ui/main/page_actions.h"

#include "ui/main/ui_state.h"
#include "ui/pages/manage_page.h"
#include "ui/popup/popups.h"

void manageHeaderAction(int button) {
  if (button == 0) openAddGameWizard();
  else if (uiState.selMode) leaveSelectionMode();
  else enterSelectionMode();
}

void toolbarAction(int button) {
  if (button == 0) selectAllOrNone();
  else if (button == 1) setSelectedAsDefault();
  else if (button == 2) deleteSelected();
}

void cardAction(int card) {
  if (uiState.selMode) toggleSelected(card);
  else openDetailEditor(card, false);
}

// The editor and the credits page do not act yet.
void detailAction(int) {}
void creditsAction(int) {}
void openDetailEditor(int, bool) {}
