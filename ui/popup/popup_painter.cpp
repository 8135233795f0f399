/*
 * Draws the open popup from the shared state in layers: the frame, the content of its kind, the
 * buttons, and the focus ring on top. paintPopupInto takes the popup's current size and runs
 * paintPopup through the kept buffer. Button colours come from the style and the hover and press
 * state, and nothing drawn here changes that state.
 */
#include "ui/popup/popup_painter.h"

#include <gdiplus.h>

#include "draw/colors.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "ui/base/focus_order.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/keys_popup.h"
#include "ui/popup/find_games_popup.h"
#include "ui/popup/modal_layout.h"

namespace {

struct ButtonLook {
  uint32_t fill, outline;  // outline 0 for none
  int pen;                 // logical pixels
  uint32_t label;
};

// A filled button whose hover and press shade its base.
ButtonColors shadesOf(uint32_t base) {
  return {base, shadeColor(base, 0.1f), shadeColor(base, -0.12f)};
}

// Only the primary style has the grey look. The theme button's label colour is worked out from the
// theme colour, while the other styles use fixed ones. A style without a case gets the plain look.
ButtonLook lookOf(int style, bool hovered, bool pressed, bool fine) {
  switch (style) {
    case PrimaryButtonStyle:
      if (fine)
        return {byState({inertFillColor, 0xFFF8FAFC, 0xFFF4F6F8}, hovered, pressed), inertBorderColor, 2,
                inertLabelColor};
      return {byState(primaryButtonColors, hovered, pressed), accentColor, 2, accentLabelColor};
    case DangerButtonStyle:
      return {byState(shadesOf(dangerColor), hovered, pressed), 0, 0, whiteColor};
    case ThemeButtonStyle:
      return {byState(shadesOf(libraryState.themeColor), hovered, pressed), 0, 0,
              labelColorOn(libraryState.themeColor)};
    default:
      return {byState(plainButtonColors, hovered, pressed), plainBorderColor, 1, plainLabelColor};
  }
}

}  // namespace

void paintPopupButton(Gdiplus::Graphics& graphics, const PopupButton& button, bool hovered, bool pressed, bool fine) {
  // Other styles ignore the flag, so their label and colours stay as they are.
  fine = fine && button.style == PrimaryButtonStyle;
  ButtonLook look = lookOf(button.style, hovered, pressed, fine);
  const Box& box = button.box;
  float radius = float(dpiScale(8));
  fillRoundRect(graphics, box, radius, look.fill);
  if (look.outline) strokeRoundRect(graphics, box, radius, look.outline, float(dpiScale(look.pen)));
  // The grey look's label comes first, then the button's own text, which is drawn as it stands,
  // and last its label passed through uiText.
  const wchar_t* label = fine ? uiText(L"你只是怕了") : button.text.empty() ? uiText(button.label) : button.text.c_str();
  drawText(graphics, label, drawState.fontButton, box, look.label, centredLine);
}

void paintPopup(Gdiplus::Graphics& graphics, int width, int height) {
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  // The border is what the second fill leaves uncovered: at a width of 400, the inner shape runs
  // from x = 1 to 399, leaving one device pixel on each side at any density. The smaller inner
  // radius keeps the corners in line.
  fillRoundRect(graphics, Box(0, 0, float(width), float(height)), float(dpiScale(12)), 0xFFD6DDE5);
  fillRoundRect(graphics, Box(1, 1, float(width - 2), float(height - 2)), float(dpiScale(11)), backgroundColor);
  // Laid out for the size passed in, so the drawing fits its target surface.
  ModalLayout layout = modalLayout(uiState.modalKind, uiState.popup.wizardStep, width, height);
  bool wizard = uiState.modalKind == AddGameWizard;
  if (wizard) paintWizardContent(graphics, layout);
  else if (uiState.modalKind == KeysPopup) paintKeysContent(graphics, layout);
  else if (uiState.modalKind == FindGamesPopup) paintChecklistContent(graphics, layout);
  else paintConfirmationContent(graphics, layout);
  // A reported file problem at the wizard's first step turns the confirming button grey.
  // popupElements tests the same condition, so both must change together.
  bool fine = wizard && uiState.popup.wizardStep == 0 && uiState.popup.fileProblem != FileProblem::None;
  for (int i = 0; i < layout.buttonCount; ++i) {
    const PopupButton& button = layout.buttons[i];
    paintPopupButton(graphics, button, button.code == uiState.popup.hover, button.code == uiState.popup.pressed,
                     fine && button.code == PopupConfirm);
    // Drawn right after its button so that the ring lies on top of it, and only once focusShown is
    // set, as a key press in the popup does.
    if (uiState.focusShown && button.code == uiState.popup.focus)
      paintFocusRing(graphics, {{}, button.box, float(dpiScale(8))});
  }
  // The picture box and the list are not in the button loop, so their rings are drawn here; a
  // width of 0 means the layout has no such box.
  if (uiState.focusShown && uiState.popup.focus == PopupPictureFocus && layout.picture.w > 0)
    paintFocusRing(graphics, {{}, layout.picture, float(dpiScale(12))});
  if (uiState.focusShown && uiState.popup.focus == PopupListFocus && layout.list.w > 0)
    paintFocusRing(graphics, {{}, layout.list, float(dpiScale(8))});
}

void paintPopupInto(HDC target) {
  PopupState& popup = uiState.popup;
  int width = popup.width, height = popup.height;
  // An opaque buffer like the main window's: the frame covers every pixel, and the region cuts the corners.
  paintBuffered(popup.buffer, width, height, target,
                [&](Gdiplus::Graphics& surface) { paintPopup(surface, width, height); });
}
