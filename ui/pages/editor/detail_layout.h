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

DetailLayout detailLayout(const FrameLayout& frame);
// The line under the arguments field that says how they are used.
Box detailHintBox(const DetailLayout& layout);
// The smallest client height, in device pixels, at which the delete and save row stays clear of the rows
// above it and of that line.
int detailEditorMinimumHeight();

// While the editor is open: the DetailButton under the point.
int hitDetail(int x, int y);
