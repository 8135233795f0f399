#include "ui/pages/settings/settings_actions.h"

#include <algorithm>
#include <string>

#include "draw/draw_state.h"
#include "draw/palette.h"
#include "draw/picture_cache.h"
#include "draw/ui_fonts.h"
#include "draw/ui_text.h"
#include "library/clear_data.h"
#include "library/library_state.h"
#include "library/settings_file.h"
#include "ui/base/animation.h"
#include "ui/base/toast.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/confirmations.h"

namespace {

// The choice stays in force for this run even when it could not be stored.
void saveChoice() {
  if (!saveSettings()) reportSaveFailure();
}

void closeFontList() {
  uiState.fontDrop = false;
  uiState.hoverFontRow = -1;
}

void toggleFontList() {
  if (uiState.fontDrop) return closeFontList();
  enumerateSystemFonts();
  uiState.fontDrop = true;
  uiState.fontScroll = 0;
  uiState.hoverFontRow = -1;
}

// Row 0 is the built-in face, row k the installed family fonts[k - 1].
void chooseFontRow(int row) {
  closeFontList();
  bool builtIn = row == 0;
  if (!builtIn && row > int(drawState.fonts.size())) return;
  if (switchFontFamily(builtIn, builtIn ? std::wstring() : drawState.fonts[row - 1])) saveChoice();
}

}  // namespace

bool settingsPressAction(int code) {
  if (code >= swatchCode && code < swatchCode + 8) {
    libraryState.themeColor = themePresets[code - swatchCode];
    saveChoice();
  } else if (code == chineseCode || code == englishCode) {
    libraryState.language = code == englishCode ? 1 : 0;
    saveChoice();
  } else if (code == keepWindowCode || code == minimiseWindowCode) {
    libraryState.whileGameRuns = WhileGameRuns(code - keepWindowCode);
    saveChoice();
  } else if (code == fontBoxCode) {
    toggleFontList();
  } else if (code == clearDataCode) {
    // The popup repaints the window as it dims it.
    openClearDataConfirm(clearDataConfirmed);
    return true;
  } else if (code == creditsCode) {
    closeFontList();
    uiState.creditsOpen = true;
    beginPageTransition();
  } else if (code == fontListCode || code == elsewhereCode) {
    closeFontList();
  } else if (code >= fontRowCode) {
    chooseFontRow(code - fontRowCode);
  } else {
    return false;
  }
  contentChanged();
  return true;
}

void scrollFontList(int rows) {
  int largest = std::max(0, fontListRows() - settingsFontRows);
  uiState.fontScroll = std::clamp(uiState.fontScroll + rows, 0, largest);
  contentChanged();
}

int fontListRows() { return int(drawState.fonts.size()) + 1; }

void showFontRow(int row) {
  if (row < uiState.fontScroll)
    scrollFontList(row - uiState.fontScroll);
  else if (row >= uiState.fontScroll + settingsFontRows)
    scrollFontList(row - uiState.fontScroll - settingsFontRows + 1);
}

void clearDataConfirmed() {
  bool cleared = clearAllData();
  forgetPictureCache();
  // The interface of a first start: no selection mode, editor, credits or font list, the built-in face.
  if (uiState.selMode) leaveSelectionMode();
  closeDetailEditor();
  uiState.creditsOpen = false;
  closeFontList();
  uiState.fontScroll = 0;
  switchFontFamily(true, L"");
  contentChanged();
  if (cleared) raiseToast(uiText(L"数据已清除"), false);
  else reportSaveFailure();
}

void applyStoredFontChoice() {
  if (libraryState.fontIsAuto) return;
  if (switchFontFamily(false, libraryState.fontName)) {
    saveSettings();
    return;
  }
  // A family the system no longer has: the built-in face, and the name goes with the next save.
  libraryState.fontIsAuto = true;
  libraryState.fontName.clear();
}
