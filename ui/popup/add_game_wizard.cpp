/*
 * Leads the user through three steps in one popup: the program's path, the game's name, its
 * picture. What is chosen so far is held in uiState.popup, and one EDIT control serves the first
 * two steps. Each confirmation stores its result there before setWizardStep resizes the popup and
 * refills the text box from it, so that order must be kept. The last confirmation hands everything
 * to the library, closes the popup and shows how it went.
 */
#include "ui/popup/add_game_wizard.h"

#include <windows.h>
#include <gdiplus.h>
#include <commctrl.h>

#include "draw/draw_state.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"
#include "draw/ui_text.h"
#include "library/game_library.h"
#include "library/library_state.h"
#include "resources/resource_ids.h"
#include "ui/base/accessible_object.h"
#include "ui/base/edit_placement.h"
#include "ui/base/toast.h"
#include "ui/popup/choose_file.h"
#include "ui/popup/game_file.h"
#include "ui/popup/modal_layout.h"
#include "ui/popup/modal_window.h"

namespace {

PopupState& popup = uiState.popup;
WNDPROC editProcedure = nullptr;  // the EDIT class's own, under the subclass
// Logical pixels: the picture the wizard shows and hands to the library, and the text box's inset in its frame.
constexpr int wizardPictureSide = 96;
constexpr int editInset = 12;

// The accessible name follows the step, since wizardTitle reads popup.wizardStep at the moment it
// is asked.
const wchar_t* wizardFieldName(HWND) { return uiText(wizardTitle()); }

LRESULT CALLBACK wizardEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT)
    if (LRESULT named = answerNamedEditObject(edit, wParam, lParam, wizardFieldName)) return named;
  // The popup's own keys, answered by the popup; they may destroy this very control: nothing touches it afterwards.
  if (message == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == VK_TAB)) {
    SendMessageW(popup.window, WM_KEYDOWN, wParam, lParam);
    return 0;
  }
  // A translated key press arrives as WM_CHAR besides its WM_KEYDOWN, so keys answered above have
  // to be swallowed here again.
  if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n' || wParam == L'\t')) return 0;  // no beep
  return CallWindowProcW(editProcedure, edit, message, wParam, lParam);
}

// The picture of the chosen program: the custom picture when there is one, else the program's icon, else the
// sticker, at the current density.
Picture makeWizardPicture() {
  int side = dpiScale(wizardPictureSide);
  // A custom picture that fails to load falls through to the icon, and a missing icon to the
  // sticker.
  if (popup.customPicture)
    if (Picture custom = loadPictureFile(popup.wizardPicturePath, side)) return custom;
  if (Picture icon = loadFileIcon(popup.wizardPath, side)) return icon;
  return scaleSquare(loadResourcePicture(IDR_STICKER), side);
}

// Needs popup.window, the control's parent, so it runs after openModal. The size of 10 by 10 is
// provisional: placeWizardEdit gives the control its real place, and at step 0 an empty text.
void createWizardEdit() {
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(popup.window, GWLP_HINSTANCE));
  popup.edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 10, 10, popup.window,
                               reinterpret_cast<HMENU>(INT_PTR(IDC_WIZARD_EDIT)), instance, nullptr);
  if (!popup.edit) return;
  fitEditFont(popup.edit, 0, 0);
  editProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(popup.edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(wizardEditProc)));
  placeWizardEdit(currentModalLayout());
  if (!libraryState.quietMode) SetFocus(popup.edit);
}

// The path step's OK: a path in double quotes loses them; an existing program (or a shortcut to one) moves on
// to the name, stored in the form the system reports it.
void confirmPath() {
  // The size test keeps a lone quote from counting as both the opening and the closing one. A text
  // of five characters, "a.b" with its quotes, becomes the three between them.
  std::wstring path = wizardEditText();
  if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') {
    path = path.substr(1, path.size() - 2);
    setWizardEditText(path);
  }
  // Examined after the text box is rewritten: wizardTextChanged clears fileProblem, and the result
  // must outlast that.
  GameFileChoice choice = examineGameFile(path);
  popup.fileProblem = choice.problem;
  if (choice.problem != FileProblem::None) {
    repaintPopup();
    return;
  }
  popup.wizardPath = choice.path;
  popup.wizardArgs = choice.args;
  popup.wizardProposedName = choice.name;
  // A name confirmed for an earlier path is dropped, so the name step offers the new program's
  // own. This comes before setWizardStep, which copies wizardName into the text box.
  popup.wizardName.clear();
  setWizardStep(1);
}

// Strips spaces and tabs at both ends; a blank text gives an empty string. For two spaces, "Foo"
// and one space, first is 2 and the last letter is at 4, so 4 - 2 + 1 = 3 characters are kept.
std::wstring trimmedName(const std::wstring& text) {
  size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// The name step's OK: the picture starts as the executable's icon.
void confirmName() {
  std::wstring name = trimmedName(wizardEditText());
  popup.wizardName = name.empty() ? popup.wizardProposedName : name;
  // Cleared before the picture is made, or makeWizardPicture would load the custom file picked on
  // an earlier visit to the picture step.
  popup.customPicture = false;
  popup.wizardPicture = makeWizardPicture();
  setWizardStep(2);
}

void addTheGame() {
  // The result is kept until the popup is closed, because the popup goes whether or not the game
  // was saved. The picture's path is passed on only for a custom picture.
  bool saved = addGame(popup.wizardName, popup.wizardPath, std::move(popup.wizardPicture),
                       popup.customPicture ? popup.wizardPicturePath : std::wstring(), popup.wizardArgs);
  popup.wizardPicture.reset();
  closeModal();
  // The name as the list keeps it: the game is the last one.
  if (saved)
    raiseNamedToast(L"已添加《%s》", libraryState.games.back().name);
  else
    reportSaveFailure();
}

// The border is a filled shape with a second one laid over it, one device pixel smaller on each
// side: a box of 200 by 36 gets an inside of 198 by 34.
void paintTextField(Gdiplus::Graphics& graphics, const Box& box, bool error) {
  fillRoundRect(graphics, box, float(dpiScale(8)), error ? errorColor : fieldBorderColor);
  fillRoundRect(graphics, Box(box.x + 1, box.y + 1, box.w - 2, box.h - 2), float(dpiScale(7)), backgroundColor);
}

void paintPicturePicker(Gdiplus::Graphics& graphics, const ModalLayout& layout) {
  const Box& box = layout.picture;
  float radius = float(dpiScale(10));
  fillRoundRect(graphics, box, radius, pictureWellColor);
  strokeRoundRect(graphics, box, radius, cardBorderColor, float(dpiScale(1)));
  Gdiplus::Bitmap* picture = popup.wizardPicture ? popup.wizardPicture.get() : embeddedPicture(&DrawingState::sticker);
  drawPicture(graphics, picture, box);
  // The veil and the upload icon go over the picture, so they are drawn after it.
  if (popup.pickerHover) {
    fillRoundRect(graphics, box, radius, pictureVeilColor);
    drawUploadIcon(graphics, box, whiteColor);
  }
  const Box& caption = layout.caption;
  drawText(graphics, uiText(L"自定义图片"), drawState.fontCaption, caption, popup.pickerHover ? accentColor : captionColor,
           centredLine);
}

}  // namespace

std::wstring wizardEditText() {
  if (!popup.edit) return {};
  int length = GetWindowTextLengthW(popup.edit);
  // One character more than the length, for the terminator that GetWindowTextW writes; resizing to
  // the count it returns cuts that off again.
  std::wstring text(size_t(length) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(popup.edit, text.data(), length + 1)));
  return text;
}

void setWizardEditText(const std::wstring& text) {
  if (popup.edit) SetWindowTextW(popup.edit, text.c_str());
}

// The step must be 0 to 2, as it indexes wizardStepHeights unchecked. The text box is refilled
// from the stored path or name, so text that was typed but not confirmed is lost on a change of
// step.
void setWizardStep(int step) {
  popup.wizardStep = step;
  resizePopup(wizardStepHeights[step]);
  if (popup.window) placeWizardEdit(currentModalLayout());
}

void openAddGameWizard() {
  if (uiState.modal || !uiState.mainWindow) return;
  // Everything left from an earlier run is cleared before the popup opens, so that it starts at an
  // empty path step.
  popup.wizardStep = 0;
  popup.customPicture = false;
  popup.fileProblem = FileProblem::None;
  popup.wizardPath.clear();
  popup.wizardArgs.clear();
  popup.wizardProposedName.clear();
  popup.wizardName.clear();
  popup.wizardPicturePath.clear();
  popup.wizardPicture.reset();
  if (!openModal(AddGameWizard, wizardWidth, wizardStepHeights[0])) return;
  createWizardEdit();
}

void openAddGameWizardWith(const std::wstring& path) {
  openAddGameWizard();
  // openAddGameWizard does not tell whether it opened anything, so the state is checked instead. A
  // wizard already open at its path step takes the new path; one further on, or another popup, is
  // left alone.
  if (!uiState.modal || uiState.modalKind != AddGameWizard || popup.wizardStep != 0) return;
  setWizardEditText(path);
  confirmPath();
}

void placeWizardEdit(const ModalLayout& layout) {
  if (!popup.edit) return;
  const Box& box = layout.input;
  placeEditInFrame(popup.edit, box, dpiScale(editInset));
  if (popup.wizardStep == 2) {
    // The popup itself takes the keys of the picture step.
    if (GetFocus() == popup.edit) SetFocus(popup.window);
    ShowWindow(popup.edit, SW_HIDE);
    return;
  }
  // Overwrites what the box holds, so this function is for a change of step and not for a mere
  // change of size.
  setWizardEditText(popup.wizardStep == 0 ? popup.wizardPath : popup.wizardName);
  // While the name field is empty it shows, greyed, the name a blank field stands for, focused or not.
  const wchar_t* cue = popup.wizardStep == 1 ? popup.wizardProposedName.c_str() : L"";
  SendMessageW(popup.edit, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(cue));
  ShowWindow(popup.edit, SW_SHOWNA);
  // Focus goes back to the box only if the popup window holds it and its focus stop is the text,
  // so focus on a button or in another window stays there.
  if (GetFocus() == popup.window && popup.focus == PopupTextFocus) SetFocus(popup.edit);
}

void fitWizardToDensity() {
  if (popup.wizardPicture) popup.wizardPicture = makeWizardPicture();
  if (!popup.edit) return;
  fitEditFont(popup.edit, 0, 0);
  // placeEditInFrame alone, as placeWizardEdit would replace a half-typed text with the stored
  // one.
  placeEditInFrame(popup.edit, currentModalLayout().input, dpiScale(editInset));
}

const wchar_t* wizardTitle() {
  static const wchar_t* const titles[3] = {L"添加游戏", L"输入游戏名字", L"导入游戏图标"};
  return titles[popup.wizardStep < 0 || popup.wizardStep > 2 ? 0 : popup.wizardStep];
}

void paintWizardContent(Gdiplus::Graphics& graphics, const ModalLayout& layout) {
  int step = popup.wizardStep < 0 || popup.wizardStep > 2 ? 0 : popup.wizardStep;
  const Box& title = layout.title;
  drawText(graphics, uiText(wizardTitle()), drawState.fontPopupTitle, title, titleColor, leftLine);
  if (step == 2) {
    paintPicturePicker(graphics, layout);
    return;
  }
  bool error = step == 0 && popup.fileProblem != FileProblem::None;
  if (step == 0) {
    const Box& message = layout.message;
    drawText(graphics, uiText(L"请写出游戏启动文件路径，或点击“浏览”按钮进行选择。"), drawState.fontBody, message,
             bodyTextColor, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  paintTextField(graphics, layout.input, error);
  if (error) {
    const Box& line = layout.errorLine;
    drawText(graphics, fileProblemText(popup.fileProblem), drawState.fontError, line, errorColor, leftLine);
  }
}

void wizardButtonAction(int code) {
  int step = popup.wizardStep;
  if (step == 0 && code == PopupCancel) {
    closeModal();
  } else if (step == 0 && code == PopupBrowse) {
    std::wstring path;
    // Browsing only fills the box; the file is examined on confirm, like a typed path. A cancelled
    // dialog leaves text and error as they were.
    if (chooseFile(popup.window, L"选择游戏文件", false, path)) {
      setWizardEditText(path);
      popup.fileProblem = FileProblem::None;
      repaintPopup();
    }
  } else if (code == PopupConfirm) {
    if (step == 0) confirmPath();
    else if (step == 1) confirmName();
    else addTheGame();
  } else if (code == PopupBack && step > 0) {
    setWizardStep(step - 1);
  }
}

void wizardChoosePicture() {
  if (!chooseIconPicture(popup.window, dpiScale(wizardPictureSide), popup.wizardPicturePath, popup.wizardPicture))
    return;
  // From here on a change of density reloads this file instead of the icon, and addTheGame passes
  // its path to the library.
  popup.customPicture = true;
  repaintPopup();
}

void wizardTextChanged() {
  if (fitEditFont(popup.edit, 0, 0)) placeEditInFrame(popup.edit, currentModalLayout().input, dpiScale(editInset));
  // The path step's error line goes once the path is changed.
  if (popup.wizardStep != 0 || popup.fileProblem == FileProblem::None) return;
  popup.fileProblem = FileProblem::None;
  repaintPopup();
}
