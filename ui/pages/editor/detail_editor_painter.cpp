#include "ui/pages/editor/detail_editor_painter.h"

#include <windows.h>
#include <gdiplus.h>

#include "draw/game_pictures.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/text_engine.h"
#include "library/library_state.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/popup/game_file.h"

namespace {

constexpr UINT centredLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr UINT leftLine = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
// The English field labels are a few pixels wider than their 76-pixel boxes: they may run into the gap before
// the field rather than lose their last letters.
constexpr UINT fieldLabelLine = leftLine | DT_NOCLIP;

uint32_t stateFill(int code, const ButtonColors& colours) {
  if (uiState.pressDetail == code) return colours.pressed;
  if (uiState.hoverDetail == code) return colours.hover;
  return colours.normal;
}

void fill(Gdiplus::Graphics& graphics, const Box& box, int radius, uint32_t colour) {
  fillRoundRect(graphics, box, float(dpiScale(radius)), colour);
}

void outline(Gdiplus::Graphics& graphics, const Box& box, int radius, uint32_t colour, float penWidth) {
  strokeRoundRect(graphics, box, float(dpiScale(radius)), colour, penWidth);
}

void label(Gdiplus::Graphics& graphics, const wchar_t* text, HFONT font, const Box& box, uint32_t colour,
           UINT flags) {
  drawText(graphics, text, font, box, colour, flags);
}

void paintBackButton(Gdiplus::Graphics& graphics, const Box& button) {
  fill(graphics, button, 10, stateFill(DetailBackButton, {0xFFF1F4F7, 0xFFE8EEF5, 0xFFDEE5ED}));
  float cx = button.x + button.w / 2, cy = button.y + button.h / 2;
  float right = cx + dpiScale(5), left = cx - dpiScale(4);
  const float chevron[] = {right, cy - dpiScale(8), left, cy, right, cy + dpiScale(8)};
  drawPolyline(graphics, chevron, 3, 0xFF3D4752, float(dpiScale(2)));
}

void paintPictureBox(Gdiplus::Graphics& graphics, const Box& box, int gameIndex) {
  fill(graphics, box, 10, 0xFFFFFFFF);
  outline(graphics, box, 10, 0xFFE2E8EF, 1);
  Gdiplus::Bitmap* shown = uiState.chosenIcon ? uiState.chosenIcon.get() : gamePicture(gameIndex);
  float inset = float(dpiScale(4));
  drawPicture(graphics, shown, Box(box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset));
  if (uiState.hoverDetail != DetailPictureButton) return;
  fill(graphics, box, 10, 0x9612161C);
  drawUploadIcon(graphics, box, 0xFFFFFFFF);
}

void paintSaveButton(Gdiplus::Graphics& graphics, const Box& button) {
  bool missing = uiState.fileProblem != FileProblem::None;
  fill(graphics, button, 8, missing ? 0xFFFCFDFE : stateFill(DetailSaveButton, {0xFFFFFFFF, 0xFFEAF2FF, 0xFFDBE9FC}));
  outline(graphics, button, 8, missing ? 0xFFB0B8C0 : 0xFF3A80D6, float(dpiScale(2)));
  const wchar_t* text = missing ? L"你只是怕了" : L"保存修改";
  label(graphics, text, drawState.fontButton, button, missing ? 0xFF8D96A1 : 0xFF3274C8, centredLine);
}

}  // namespace

void paintDetailEditor(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  int index = uiState.detailIndex;
  if (!uiState.detailOpen || index < 0 || index >= int(libraryState.games.size())) return;
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  DetailLayout layout = detailLayout(frame);
  const Box* e = layout.elements;

  paintBackButton(graphics, e[DetailBack]);
  paintPictureBox(graphics, e[DetailPicture], index);

  label(graphics, L"游戏名字", drawState.fontLabel, e[DetailNameLabel], 0xFF8A94A0, fieldLabelLine);
  label(graphics, L"游戏文件", drawState.fontLabel, e[DetailFileLabel], 0xFF8A94A0, fieldLabelLine);
  label(graphics, L"启动参数", drawState.fontLabel, e[DetailArgsLabel], 0xFF8A94A0, fieldLabelLine);
  for (DetailElement field : {DetailNameField, DetailFileField, DetailArgsField}) {
    bool wrong = field == DetailFileField && uiState.fileProblem != FileProblem::None;
    fill(graphics, e[field], 6, 0xFFFFFFFF);
    outline(graphics, e[field], 6, wrong ? 0xFFE0453C : 0xFFC7D0DA, 1);
  }

  fill(graphics, e[DetailBrowse], 8, stateFill(DetailBrowseButton, {0xFFF1F4F7, 0xFFE8EEF5, 0xFFDEE5ED}));
  label(graphics, L"浏览", drawState.fontButton, e[DetailBrowse], 0xFF3D4752, centredLine);
  const wchar_t* hint = L"参数会原样接在游戏路径后面一起启动，留空即可不传。";
  label(graphics, hint, drawState.fontLabel, detailHintBox(layout), 0xFFA8B0BC, leftLine);

  fill(graphics, e[DetailDelete], 8, stateFill(DetailDeleteButton, {0xFFF8F0F1, 0xFFFBE2E3, 0xFFF4D5D6}));
  label(graphics, L"删除", drawState.fontButton, e[DetailDelete], 0xFFC93A3F, centredLine);
  paintSaveButton(graphics, e[DetailSave]);
  if (uiState.fileProblem != FileProblem::None)
    label(graphics, fileProblemText(uiState.fileProblem), drawState.fontError, e[DetailError], 0xFFE0453C, leftLine);
}
