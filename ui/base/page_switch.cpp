#include "ui/base/page_switch.h"

#include "library/games_file.h"
#include "process/process_scan.h"
#include "ui/base/animation.h"
#include "ui/base/shown_games.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"

void switchPage(int page) {
  if (page < Launch || page > Settings || page == uiState.page) return;
  uiState.page = page;
  // A games.txt that could not be read is tried again; the cards show which games' files are gone now (none is
  // removed for it).
  if (page == Manage) {
    letGamesReorder();
    retryGameList();
    recheckGameFiles();
  }
  if (page == Launch) {
    scanProcesses();
    resumeProcessWatch();
  }
  beginPageTransition();
}
