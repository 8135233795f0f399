#include "ui/pages/editor/detail_editor_painter.h"

#include <windows.h>
#include <gdiplus.h>

#include "draw/game_pictures.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "library/store_ids.h"
#include "ui/base/back_button.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/popup/game_file.h"

namespace {

uint32_t stateFill(int code, const ButtonColors& colors) {
  return byState(colors, uiState.hoverDetail == code, uiState.pressDetail == code);
}

void fill(Gdiplus::Graphics& graphics, const Box& box, int radius, uint32_t color) {
  fillRoundRect(graphics, box, float(dpiScale(radius)), color);
}

void outline(Gdiplus::Graphics& graphics, const Box& box, int radius, uint32_t color, float penWidth) {
  strokeRoundRect(graphics, box, float(dpiScale(radius)), color, penWidth);
}

void paintPictureBox(Gdiplus::Graphics& graphics, const Box& box, int gameIndex) {
  fill(graphics, box, 10, whiteColor);
  outline(graphics, box, 10, cardBorderColor, 1);
  Gdiplus::Bitmap* shown = uiState.chosenIcon ? uiState.chosenIcon.get() : gamePicture(gameIndex);
  float inset = float(dpiScale(4));
  drawPicture(graphics, shown, Box(box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset));
  if (uiState.hoverDetail != DetailPictureButton) return;
  fill(graphics, box, 10, pictureVeilColor);
  drawUploadIcon(graphics, box, whiteColor);
}

void paintSaveButton(Gdiplus::Graphics& graphics, const Box& button) {
  bool missing = uiState.fileProblem != FileProblem::None;
  fill(graphics, button, 8, missing ? inertFillColor : stateFill(DetailSaveButton, primaryButtonColors));
  outline(graphics, button, 8, missing ? inertBorderColor : accentColor, float(dpiScale(2)));
  const wchar_t* text = uiText(missing ? L"你只是怕了" : L"保存修改");
  drawText(graphics, text, drawState.fontButton, button, missing ? inertLabelColor : accentLabelColor, centredLine);
}

}  // namespace

void paintDetailEditor(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  int index = uiState.detailIndex;
  if (!uiState.detailOpen || index < 0 || index >= int(libraryState.games.size())) return;
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  DetailLayout layout = detailLayout(frame);
  const Box* e = layout.elements;

  paintBackButton(graphics, e[DetailBack], uiState.hoverDetail == DetailBackButton,
                  uiState.pressDetail == DetailBackButton);
  paintPictureBox(graphics, e[DetailPicture], index);

  const DetailElement labels[3] = {DetailNameLabel, DetailFileLabel, DetailArgsLabel};
  for (int i = 0; i < 3; ++i)
    drawText(graphics, uiText(detailFieldLabels[i]), drawState.fontLabel, e[labels[i]], quietTextColor, leftLine);
  for (DetailElement field : {DetailNameField, DetailFileField, DetailArgsField}) {
    bool wrong = field == DetailFileField && uiState.fileProblem != FileProblem::None;
    fill(graphics, e[field], 6, whiteColor);
    outline(graphics, e[field], 6, wrong ? errorColor : fieldBorderColor, 1);
  }
  if (uiState.detailFields.inFrame)
    for (const PaintedField& field : paintedFieldText())
      drawText(graphics, field.text.c_str(), editFontFor(field.text.c_str()), field.box, fieldTextColor,
               leftLine | DT_NOPREFIX);

  fill(graphics, e[DetailBrowse], 8, stateFill(DetailBrowseButton, plainButtonColors));
  drawText(graphics, uiText(L"浏览"), drawState.fontButton, e[DetailBrowse], plainLabelColor, centredLine);
  const wchar_t* hint = uiText(L"参数会原样接在游戏路径后面一起启动，留空即可不传。");
  drawText(graphics, hint, drawState.fontLabel, detailHintBox(layout), 0xFFA8B0BC, leftLine);
  // A found game keeps its store through every edit; the line says which it is.
  GameStore store = storeOfId(libraryState.games[index].storeId);
  if (store != GameStore::None) {
    std::wstring source = std::wstring(uiText(L"来自")) + L" " + storeName(store);
    drawText(graphics, source.c_str(), drawState.fontLabel, detailSourceBox(layout), quietTextColor, leftLine);
  }

  fill(graphics, e[DetailDelete], 8, stateFill(DetailDeleteButton, {0xFFF8F0F1, 0xFFFBE2E3, 0xFFF4D5D6}));
  drawText(graphics, uiText(L"删除"), drawState.fontButton, e[DetailDelete], dangerColor, centredLine);
  paintSaveButton(graphics, e[DetailSave]);
  if (uiState.fileProblem != FileProblem::None)
    drawText(graphics, fileProblemText(uiState.fileProblem), drawState.fontError, e[DetailError], errorColor, leftLine);
}
