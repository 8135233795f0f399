#include "ui/main/page_actions.h"

#include "library/library_state.h"
#include "ui/main/animation.h"
#include "ui/main/main_window.h"
#include "ui/pages/detail_editor.h"
#include "ui/pages/detail_editor_fields.h"
#include "ui/popup/popups.h"

// The Manage page and the credits page do not act yet.
void manageHeaderAction(int) {}
void toolbarAction(int) {}
void cardAction(int) {}

void detailAction(int element) {
  switch (element) {
    case 0: leaveDetailEditor(); break;
    case 1: chooseDetailPicture(); break;
    case 2: browseDetailFile(); break;
    case 3: deleteDetailGame(); break;
    case 4: saveDetailEdit(); break;
  }
}

void creditsAction(int) {}

void openDetailEditor(int index, bool fromLaunch) {
  if (index < 0 || index >= int(libraryState.games.size())) return;
  closeModal();
  uiState.detailFromLaunch = fromLaunch;
  prepareDetailFields();
  uiState.detailIndex = index;
  uiState.chosenIconPath.clear();
  uiState.chosenIcon.reset();
  uiState.detailOpen = true;
  uiState.fileMissing = false;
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
