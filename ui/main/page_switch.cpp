#include "ui/main/page_switch.h"

#include "library/game_library.h"
#include "process/process_scan.h"
#include "ui/main/animation.h"
#include "ui/main/main_window.h"
#include "ui/main/ui_state.h"

void switchPage(int page) {
  if (page < Launch || page > Settings || page == uiState.page) return;
  uiState.page = page;
  // The cards show which games' files are gone now; none is removed for it.
  if (page == Manage) checkGameFiles();
  if (page == Launch) {
    scanProcesses();
    resumeProcessWatch();
  }
  beginPageTransition();
}
