#include "ui/popup/confirmations.h"

#include <windows.h>
#include <gdiplus.h>

#include "draw/draw_state.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "library/text_format.h"
#include "process/process_state.h"
#include "ui/base/toast.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"

namespace {

void openFocused(ModalKind kind, PopupSize size, void (*confirmed)()) {
  if (uiState.modal || !uiState.mainWindow) return;
  if (!openModal(kind, size.width, size.height)) return;
  uiState.popup.confirmed = confirmed;
  if (!libraryState.quietMode) SetFocus(uiState.popup.window);
}

void paintCrashNotice(Gdiplus::Graphics& graphics, const ModalLayout& layout) {
  drawText(graphics, uiText(L"游戏异常退出"), drawState.fontPopupTitle, layout.title, titleColor, leftLine);
  const Box& message = layout.message;
  float nameHeight = float(dpiScale(24)), reasonTop = float(dpiScale(28));
  drawText(graphics, processState.crashGameName.c_str(), drawState.fontBody,
           {message.x, message.y, message.w, nameHeight}, bodyTextColor,
           DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
  drawText(graphics, uiText(processState.crashReason.c_str()), drawState.fontBody,
           {message.x, message.y + reasonTop, message.w, message.h - reasonTop}, errorColor,
           DT_LEFT | DT_TOP | DT_WORDBREAK);
}

void paintDeleteSubject(Gdiplus::Graphics& graphics, const Box& line) {
  std::wstring text = deleteSubjectLine();
  drawText(graphics, text.c_str(), drawState.fontBody, line, bodyTextColor, centredLine | DT_END_ELLIPSIS);
}

}  // namespace

void openDeleteConfirm(void (*deleteConfirmed)()) { openFocused(DeleteConfirm, deleteConfirmSize, deleteConfirmed); }

void openClearDataConfirm(void (*clearConfirmed)()) {
  openFocused(ClearDataConfirm, clearDataConfirmSize, clearConfirmed);
}

void openCrashNotice() {
  openFocused(CrashNotice, crashNoticeSize, nullptr);
}

DeleteSubject deleteSubject() {
  DeleteSubject subject;
  const std::vector<GameEntry>& games = libraryState.games;
  for (int index : libraryState.delTargets) {
    if (index < 0 || index >= int(games.size())) continue;
    if (subject.count++ == 0) subject.firstName = games[index].name;
  }
  return subject;
}

std::wstring deleteSubjectLine() {
  DeleteSubject subject = deleteSubject();
  if (subject.count == 0) return {};
  return subject.count == 1 ? subject.firstName : formatText(uiText(L"共 %d 个游戏"), subject.count);
}

void paintConfirmationContent(Gdiplus::Graphics& graphics, const ModalLayout& layout) {
  switch (uiState.modalKind) {
    case DeleteConfirm:
      drawText(graphics, uiText(L"确定要删除吗？"), drawState.fontPopupTitle, layout.message, errorColor, centredLine);
      paintDeleteSubject(graphics, layout.subject);
      break;
    case ClearDataConfirm:
      drawText(graphics, uiText(L"是否清除存档？无法恢复！"), drawState.fontPopupTitle, layout.message, errorColor,
               DT_CENTER | DT_VCENTER | DT_WORDBREAK);
      break;
    case CrashNotice: paintCrashNotice(graphics, layout); break;
  }
}

void confirmationButtonAction(int code) {
  if (code != PopupCancel && code != PopupConfirm) return;
  // Done while the popup is still open: deleting needs the delTargets that closing it empties.
  if (code == PopupConfirm && uiState.popup.confirmed) uiState.popup.confirmed();
  closeModal();
}
