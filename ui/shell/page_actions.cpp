#include "ui/base/window_requests.h"
#include "ui/shell/page_actions.h"

#include "library/library_state.h"
#include "ui/base/animation.h"
#include "ui/shell/main_window.h"
#include "ui/base/ui_state.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/manage/manage_page.h"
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

void detailAction(int element) {
  switch (element) {
    case 0: leaveDetailEditor(); break;
    case 1: chooseDetailPicture(); break;
    case 2: browseDetailFile(); break;
    case 3: deleteDetailGame(); break;
    case 4: saveDetailEdit(); break;
  }
}

void creditsAction(int element) {
  if (element == 0) {
    uiState.creditsOpen = false;
    beginPageTransition();
  } else if (element == 10 || element == 11) {
    openCreditWebsite(element - 10);
  }
}

void openDetailEditor(int index, bool fromLaunch) {
  if (index < 0 || index >= int(libraryState.games.size())) return;
  closeModal();
  uiState.detailFromLaunch = fromLaunch;
  prepareDetailFields();
  uiState.detailIndex = index;
  uiState.chosenIconPath.clear();
  uiState.chosenIcon.reset();
  uiState.detailOpen = true;
  uiState.fileProblem = FileProblem::None;
  const GameEntry& game = libraryState.games[index];
  setFieldText(uiState.nameEdit, game.name);
  // Runs the live file check: a game whose file has gone opens with the error shown.
  setFieldText(uiState.pathEdit, game.path);
  setFieldText(uiState.argsEdit, game.args);
  placeDetailFields();
  showDetailFields(true);
  repaintMainWindow();
  if (libraryState.quietMode) return;
  // From the Launch page the switch to the Manage page has played the transition already.
  if (!fromLaunch) beginPageTransition();
  if (uiState.nameEdit) SetFocus(uiState.nameEdit);
}
