#include "ui/shell/density_change.h"

#include "draw/draw_state.h"
#include "draw/game_pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/ui_fonts.h"
#include "ui/base/animation.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/modal_window.h"
#include "ui/shell/window_place.h"

namespace {

// The lists keep showing the same rows: their offsets are device pixels of the old density.
void scaleScrollOffsets(int from, int to) {
  uiState.manageScroll = MulDiv(uiState.manageScroll, to, from);
  uiState.procScroll = MulDiv(uiState.procScroll, to, from);
  uiState.wheelRemainder = 0;
}

}  // namespace

void followDensity(HWND window, int dpi, const RECT& suggested) {
  int previous = drawState.dpi;
  drawState.dpi = dpi < 1 ? 96 : dpi;
  // A running animation slides a picture painted at the old density.
  stopAnimation();
  scaleScrollOffsets(previous, drawState.dpi);
  // The text fields take the new fonts at once: they hold the old ones, which go now.
  deleteUiFonts();
  createUiFonts();
  if (uiState.nameEdit) prepareDetailFields();
  remakePicturesAtDensity();
  remakeChosenPicture();
  // The size limits and the fields' places are worked out at the new density while the window takes its new
  // rectangle; the region and the fields are set again in case its size stayed the same.
  uiState.suggestedSize[0] = suggested.right - suggested.left;
  uiState.suggestedSize[1] = suggested.bottom - suggested.top;
  SetWindowPos(window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  uiState.suggestedSize[0] = uiState.suggestedSize[1] = 0;
  refillWorkArea(window);
  applyWindowRegion(window, windowMaximised(window));
  if (uiState.detailOpen) placeDetailFields();
  if (uiState.modal) {
    fitPopupToDensity();
    if (uiState.modalKind == AddGameWizard) fitWizardToDensity();
  }
  contentChanged();
}
