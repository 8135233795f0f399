/*
 * Builds the list of elements a screen reader finds in the open popup, and carries out what the
 * reader asks of them. The list is built anew on each call from the shared popup state and the
 * current layout: texts first, then the text box, the picture box and the buttons. Each element
 * carries a group and an index, and the same pair comes back when the reader acts on it or focuses
 * it. popupAccessible ties these functions together for the popup's window procedure.
 */
#include "ui/popup/popup_elements.h"

#include <oleacc.h>

#include "draw/ui_text.h"
#include "process/process_state.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/game_file.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"
#include "ui/popup/popup_input.h"

namespace {

PopupState& popup = uiState.popup;

// An empty text adds nothing, so the index comes from the caller and not from the position in the
// list: the crash reason keeps index 2 even when the game name is missing.
void addText(std::vector<AccessibleElement>& elements, int line, const std::wstring& text, const Box& box) {
  if (!text.empty()) elements.push_back(staticTextElement({PopupTextElement, line}, text, L"", box));
}

// The texts as the popup paints them: title, message and the line under it; the crash notice's reason is its
// third.
void addTexts(std::vector<AccessibleElement>& elements, const ModalLayout& layout) {
  // A kind without a case here adds no texts, which also leaves popupName empty for it.
  switch (uiState.modalKind) {
    case AddGameWizard:
      addText(elements, 0, uiText(wizardTitle()), layout.title);
      if (popup.wizardStep == 0) addText(elements, 1, uiText(L"请写出游戏启动文件路径，或点击“浏览”按钮进行选择。"), layout.message);
      if (popup.wizardStep == 0 && popup.fileProblem != FileProblem::None)
        addText(elements, 2, fileProblemText(popup.fileProblem), layout.errorLine);
      break;
    case DeleteConfirm:
      addText(elements, 0, uiText(L"确定要删除吗？"), layout.message);
      addText(elements, 1, deleteSubjectLine(), layout.subject);
      break;
    case ClearDataConfirm:
      addText(elements, 0, uiText(L"是否清除存档？无法恢复！"), layout.message);
      break;
    case CrashNotice:
      addText(elements, 0, uiText(L"游戏异常退出"), layout.title);
      addText(elements, 1, processState.crashGameName, layout.message);
      addText(elements, crashReasonElement.index, uiText(processState.crashReason.c_str()), layout.message);
      break;
  }
}

// The focused state follows popup.focus, the popup's own record, and not the window that holds the
// keyboard focus.
AccessibleElement focusable(int group, int index, long role, const std::wstring& name, const Box& box, int focusCode) {
  AccessibleElement element;
  element.target = {group, index};
  element.role = role;
  element.name = name;
  element.box = box;
  element.state = STATE_SYSTEM_FOCUSABLE | (popup.focus == focusCode ? STATE_SYSTEM_FOCUSED : 0);
  return element;
}

std::vector<AccessibleElement> currentPopupElements() { return popupElements(); }

// The name is the first text, which addTexts puts ahead of the controls. If the list starts with a
// control, the name stays empty.
std::wstring popupName() {
  std::vector<AccessibleElement> elements = popupElements();
  return elements.empty() || elements[0].target.group != PopupTextElement ? L"" : elements[0].name;
}

void actOnPopupElement(const FocusTarget& target) {
  if (target.group == PopupButtonElement) modalButtonAction(target.index);
  else if (target.group == PopupPictureElement) wizardChoosePicture();
  else if (target.group == PopupFieldElement && popup.edit) SetFocus(popup.edit);
}

void takePopupFocus(const FocusTarget& target) {
  // A button's index is its code, which is also its value in popup.focus. This must be set before
  // SetFocus: while it still says PopupTextFocus, the popup window hands the focus straight back
  // to the text box.
  popup.focus = target.group == PopupFieldElement ? PopupTextFocus
                : target.group == PopupPictureElement ? PopupPictureFocus
                                                       : target.index;
  SetFocus(target.group == PopupFieldElement && popup.edit ? popup.edit : popup.window);
  uiState.focusShown = true;
  repaintPopup();
}

}  // namespace

std::vector<AccessibleElement> popupElements() {
  std::vector<AccessibleElement> elements;
  if (!uiState.modal || !popup.window) return elements;
  ModalLayout layout = currentModalLayout();
  addTexts(elements, layout);
  // A width of 0 marks a box that the current layout does not have.
  if (popup.edit && layout.input.w > 0) {
    AccessibleElement field = focusable(PopupFieldElement, 0, ROLE_SYSTEM_TEXT, uiText(wizardTitle()), layout.input,
                                        PopupTextFocus);
    // The length excludes the terminating null, so 8 characters need a buffer of 9; the copied
    // count, 8, then trims the null off again.
    std::wstring text(size_t(GetWindowTextLengthW(popup.edit)) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(popup.edit, text.data(), int(text.size()))));
    field.value = text;
    elements.push_back(field);
  }
  if (layout.picture.w > 0)
    elements.push_back(focusable(PopupPictureElement, 0, ROLE_SYSTEM_PUSHBUTTON, uiText(L"自定义图片"), layout.picture,
                                 PopupPictureFocus));
  // The same condition as in paintPopup, so the button is read out with the label it shows.
  bool fine = uiState.modalKind == AddGameWizard && popup.wizardStep == 0 && popup.fileProblem != FileProblem::None;
  for (int i = 0; i < layout.buttonCount; ++i) {
    const PopupButton& button = layout.buttons[i];
    bool inert = fine && button.code == PopupConfirm && button.style == PrimaryButtonStyle;
    elements.push_back(focusable(PopupButtonElement, button.code, ROLE_SYSTEM_PUSHBUTTON,
                                 uiText(inert ? L"你只是怕了" : button.label), button.box, button.code));
  }
  return elements;
}

const AccessibleSource popupAccessible = {popupName, ROLE_SYSTEM_DIALOG, currentPopupElements, actOnPopupElement,
                                          takePopupFocus};
