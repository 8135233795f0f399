#include "ui/main/page_switch.h"

#include "library/game_library.h"
#include "library/library_state.h"
#include "process/process_scan.h"
#include "ui/main/animation.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_state.h"

void switchPage(int page) {
  if (page < Launch || page > Settings || page == uiState.page) return;
  uiState.page = page;
  if (page == Manage && !libraryState.quietMode) pruneMissingGames();
  if (page == Launch) {
    scanProcesses();
    resumeProcessWatch();
  }
  beginPageTransition();
}
