#include "ui/popup/modal_layout.h"

#include "draw/scale.h"
#include "ui/popup/keys_popup.h"
#include "ui/popup/find_games_popup.h"

namespace {

void addButton(ModalLayout& layout, const wchar_t* label, int style, int code, int x, int y, int w, int h) {
  layout.buttons[layout.buttonCount++] = {pixelBox(x, y, w, h), label, style, code};
}

}  // namespace

ModalLayout modalLayout(int kind, int wizardStep, int w, int h) {
  auto s = dpiScale;
  ModalLayout layout;
  layout.title = pixelBox(s(32), s(20), w - s(64), s(36));
  int buttonTop = h - s(36) - s(30);
  switch (kind) {
    case CrashNotice:
      layout.message = pixelBox(s(32), s(60), w - s(64), s(92));
      addButton(layout, L"我知道了", PrimaryButtonStyle, PopupCancel, (w - s(112)) / 2, buttonTop, s(112), s(36));
      break;
    case DeleteConfirm:
      layout.message = pixelBox(s(32), s(54), w - s(64), s(34));
      layout.subject = pixelBox(s(32), s(92), w - s(64), s(22));
      addButton(layout, L"不确定", PlainButtonStyle, PopupCancel, w / 2 - s(12) / 2 - s(104), buttonTop, s(104), s(36));
      addButton(layout, L"确定", PrimaryButtonStyle, PopupConfirm, w / 2 + s(12) / 2, buttonTop, s(104), s(36));
      break;
    case ClearDataConfirm: {
      layout.message = pixelBox(s(32), s(50), w - s(64), s(60));
      int top = h - s(36) - s(28);
      addButton(layout, L"我删了你就受着呗", DangerButtonStyle, PopupConfirm, w / 2 - s(168) - s(12) / 2, top, s(168),
                s(36));
      addButton(layout, L"那算了", ThemeButtonStyle, PopupCancel, w / 2 + s(12) / 2, top, s(96), s(36));
      break;
    }
    case KeysPopup:
      layout.message = pixelBox(s(32), s(keysListTop), w - s(64), buttonTop - s(keysListBottomGap) - s(keysListTop));
      addButton(layout, L"关闭", PrimaryButtonStyle, PopupCancel, (w - s(112)) / 2, buttonTop, s(112), s(36));
      break;
    case FindGamesPopup:
      layoutChecklist(layout, w, h);
      break;
    default:  // the add-game wizard
      if (wizardStep < 2) layout.input = pixelBox(s(32), s(100), w - s(64), s(44));
      if (wizardStep == 0) {
        layout.message = pixelBox(s(32), s(64), w - s(64), s(26));
        layout.errorLine = pixelBox(s(32), s(150), w - s(64), s(22));
        addButton(layout, L"取消", PlainButtonStyle, PopupCancel, s(32), buttonTop, s(100), s(36));
        addButton(layout, L"浏览", PlainButtonStyle, PopupBrowse, s(100) + s(12) + s(32), buttonTop, s(100), s(36));
      } else {
        if (wizardStep == 2) {
          layout.picture = pixelBox((w - s(96)) / 2, s(72), s(96), s(96));
          layout.caption = pixelBox(s(32), s(178), w - s(64), s(22));
        }
        addButton(layout, L"退回一步", PlainButtonStyle, PopupBack, s(32), buttonTop, s(112), s(36));
      }
      addButton(layout, L"确认", PrimaryButtonStyle, PopupConfirm, w - s(100) - s(32), buttonTop, s(100), s(36));
      break;
  }
  return layout;
}

ModalLayout currentModalLayout() {
  return modalLayout(uiState.modalKind, uiState.popup.wizardStep, uiState.popup.width, uiState.popup.height);
}
