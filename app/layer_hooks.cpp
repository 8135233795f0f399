#include "app/layer_hooks.h"

#include "app/app_state.h"
#include "draw/draw_hooks.h"
#include "draw/pictures.h"
#include "draw/ui_fonts.h"
#include "library/library_state.h"
#include "process/process_state.h"
#include "ui/main/frame_painter.h"
#include "ui/main/main_window.h"
#include "ui/pages/detail_editor.h"
#include "ui/pages/settings_page.h"
#include "ui/popup/popups.h"

void installLayerHooks() {
  libraryHooks.applyFontChoice = applyFontChoice;
  libraryHooks.repaint = repaintMainWindow;
  libraryHooks.pictureFreed = forgetScaledPictures;
  libraryHooks.resetInterface = resetInterface;
  processHooks.popupOpen = [] { return uiState.modal; };
  processHooks.openCrashNotice = openCrashNotice;
  libraryHooks.closeDetailEditor = closeDetailEditor;
  processHooks.repaintLaunchPage = [] {
    if (uiState.page == Launch) repaintMainWindow();
  };
  drawHooks.paintFrame = paintFrame;
  drawHooks.repaint = repaintMainWindow;
}
