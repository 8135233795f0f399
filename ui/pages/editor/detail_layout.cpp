#include "ui/pages/editor/detail_layout.h"

#include <algorithm>
#include <cmath>

#include "draw/draw_state.h"
#include "draw/scale.h"
#include "draw/text_scale.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"

DetailLayout detailLayout(const FrameLayout& frame) {
  int right = frame.width - dpiScale(24);
  int top = frame.contentTop, height = frame.contentHeight;
  int row = textScale(64), left = dpiScale(24), field = textScale(40), browse = textScale(76);
  const wchar_t* const* labels = detailFieldLabels;
  int label = std::max(dpiScale(76),
                       measureWidest(drawState.fontLabel, {uiText(labels[0]), uiText(labels[1]), uiText(labels[2])}));
  int firstRow = std::max(top + dpiScale(118), top + (height - 2 * row - dpiScale(58) - field) / 2);
  int fieldX = left + label + dpiScale(12);
  int fieldWidth = right - label - dpiScale(12) - left;
  int bottomRow = top + height - textScale(58);
  int errorX = textScale(128) + dpiScale(20) + left;

  DetailLayout detail;
  Box* e = detail.elements;
  e[DetailBack] = pixelBox(left, top + dpiScale(14), dpiScale(40), dpiScale(40));
  e[DetailPicture] = pixelBox(right - dpiScale(88), top + dpiScale(14), dpiScale(88), dpiScale(88));
  e[DetailNameLabel] = pixelBox(left, firstRow + textScale(12), label, textScale(16));
  e[DetailFileLabel] = pixelBox(left, firstRow + row + textScale(12), label, textScale(16));
  e[DetailArgsLabel] = pixelBox(left, firstRow + 2 * row + textScale(12), label, textScale(16));
  e[DetailNameField] = pixelBox(fieldX, firstRow, fieldWidth, field);
  e[DetailFileField] = pixelBox(fieldX, firstRow + row, fieldWidth - browse - dpiScale(10), field);
  e[DetailBrowse] = pixelBox(right - browse, firstRow + row, browse, field);
  e[DetailArgsField] = pixelBox(fieldX, firstRow + 2 * row, fieldWidth, field);
  e[DetailDelete] = pixelBox(left, bottomRow, textScale(128), textScale(38));
  e[DetailSave] = pixelBox(right - textScale(104), bottomRow, textScale(104), textScale(38));
  int errorWidth = std::max(0, right - textScale(104) - dpiScale(16) - errorX);
  e[DetailError] = pixelBox(errorX, bottomRow, errorWidth, textScale(38));
  return detail;
}

Box detailHintBox(const DetailLayout& layout) {
  const Box& args = layout.elements[DetailArgsField];
  return {args.x, args.bottom() + dpiScale(6), args.w, float(textScale(18))};
}

Box detailSourceBox(const DetailLayout& layout) {
  const Box& back = layout.elements[DetailBack];
  float left = back.right() + dpiScale(16);
  return {left, back.y, std::max(0.0f, layout.elements[DetailPicture].x - dpiScale(16) - left), back.h};
}

int detailEditorMinimumHeight() {
  // On short windows the rows keep their lowest place and only the delete and save row moves with the
  // height, so the overlap at one height says how much taller the window must be.
  int height = dpiScale(420);
  DetailLayout layout = detailLayout(frameLayout(dpiScale(620), height));
  float overlap = detailHintBox(layout).bottom() - layout.elements[DetailSave].y;
  return height + std::max(0, int(std::ceil(overlap)));
}

int hitDetail(int x, int y) {
  if (!uiState.detailOpen) return -1;
  DetailLayout detail = detailLayout(currentFrame());
  // In DetailButton order.
  const DetailElement buttons[] = {DetailBack, DetailPicture, DetailBrowse, DetailDelete, DetailSave};
  for (int code = DetailBackButton; code <= DetailSaveButton; ++code)
    if (detail.elements[buttons[code]].contains(float(x), float(y))) return code;
  return -1;
}

void detailFocusOrder(const FrameLayout& frame, FocusOrder& order) {
  DetailLayout layout = detailLayout(frame);
  const Box* at = layout.elements;
  float corner = float(dpiScale(8));
  addFocusStop(order, FocusDetail, DetailBackButton, at[DetailBack], float(dpiScale(10)));
  addFocusStop(order, FocusDetail, DetailPictureButton, at[DetailPicture], corner);
  addFocusStop(order, FocusDetailField, 0, at[DetailNameField], corner);
  addFocusStop(order, FocusDetailField, 1, at[DetailFileField], corner);
  addFocusStop(order, FocusDetail, DetailBrowseButton, at[DetailBrowse], corner);
  addFocusStop(order, FocusDetailField, 2, at[DetailArgsField], corner);
  addFocusStop(order, FocusDetail, DetailDeleteButton, at[DetailDelete], corner);
  addFocusStop(order, FocusDetail, DetailSaveButton, at[DetailSave], corner);
}
