#include "ui/shell/page_actions.h"

#include "ui/base/animation.h"
#include "ui/base/frame_layout.h"
#include "ui/base/page_switch.h"
#include "ui/base/shown_games.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/find_games_popup.h"

void manageHeaderAction(int button) {
  if (button == AddGameButton)
    openAddGameWizard();
  else if (button == FindGamesButton)
    openFindGamesPopup();
  else if (button == SortButton)
    turnGameOrder();
  else if (uiState.selMode) leaveSelectionMode();
  else enterSelectionMode();
}

void tabAction(int tab) {
  bool creditsWereOpen = uiState.creditsOpen;
  uiState.creditsOpen = false;
  if (tab != uiState.page)
    switchPage(tab);
  else if (creditsWereOpen)
    beginPageTransition();
  else
    repaintMainWindow();
}

void toolbarAction(int button) {
  if (button == SelectAllButton)
    selectAllOrNone();
  else if (button == SetDefaultButton)
    setSelectedAsDefault();
  else if (button == DeleteSelectedButton)
    deleteSelected();
}

void cardAction(int card) {
  int index = shownGame(card);
  if (uiState.selMode)
    toggleSelected(index);
  else
    openDetailEditor(index, false);
}

void detailAction(int element) {
  switch (element) {
    case DetailBackButton:
      leaveDetailEditor();
      break;
    case DetailPictureButton:
      chooseDetailPicture();
      break;
    case DetailBrowseButton:
      browseDetailFile();
      break;
    case DetailDeleteButton:
      deleteDetailGame();
      break;
    case DetailSaveButton:
      saveDetailEdit();
      break;
  }
}

void creditsAction(int element) {
  if (element == CreditsBackButton) {
    uiState.creditsOpen = false;
    beginPageTransition();
  } else if (element >= CreditsWebsiteButton && element < CreditsWebsiteButton + 2) {
    openCreditWebsite(element - CreditsWebsiteButton);
  }
}
