#pragma once
// The geometry of the game detail editor: its buttons, labels, field frames and error line, and the hit test
// that answers from them. Computed afresh at every paint and pointer message.
#include "ui/base/frame_layout.h"

enum DetailElement {
  DetailBack,
  DetailPicture,
  DetailNameLabel,
  DetailNameField,
  DetailFileLabel,
  DetailFileField,
  DetailBrowse,
  DetailArgsLabel,
  DetailArgsField,
  DetailDelete,
  DetailSave,
  DetailError,
  DetailElementCount
};

// What hitDetail answers: the editor's buttons.
enum DetailButton {
  DetailBackButton = 0,
  DetailPictureButton = 1,
  DetailBrowseButton = 2,
  DetailDeleteButton = 3,
  DetailSaveButton = 4
};

struct DetailLayout {
  Box elements[DetailElementCount];
};

// The field labels, in the order of their rows (Chinese, looked up when drawn and measured).
inline constexpr const wchar_t* detailFieldLabels[3] = {L"游戏名字", L"游戏文件", L"启动参数"};

// The labels' column is as wide as the widest label in the current language, and never narrower than 76
// logical pixels; the fields start 12 beyond it.
DetailLayout detailLayout(const FrameLayout& frame);
// The line under the arguments field that says how they are used.
Box detailHintBox(const DetailLayout& layout);
// Beside the back button: the line that says which store a found game came from.
Box detailSourceBox(const DetailLayout& layout);
// The smallest client height, in device pixels, at which the delete and save row stays clear of the rows
// above it and of that line.
int detailEditorMinimumHeight();

// The focus stops of the editor in reading order: its buttons (DetailButton) and its three text fields (0 to 2).
void detailFocusOrder(const FrameLayout& frame, FocusOrder& order);

// While the editor is open: the DetailButton under the point.
int hitDetail(int x, int y);
