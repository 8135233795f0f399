#pragma once
// The add-game wizard: the game's file, its name and its picture, one step after another in one popup.
#include <string>

#include "ui/popup/modal_layout.h"

namespace Gdiplus {
class Graphics;
}

// Nothing while a popup is open or before the main window exists.
void openAddGameWizard();
// The wizard with this path typed in and confirmed: at the name step for a program (a shortcut resolved), at the
// path step with the reason shown for anything else.
void openAddGameWizardWith(const std::wstring& path);

// Moves the wizard to a step (0 the file, 1 the name, 2 the picture), resizing and re-centring the popup.
void setWizardStep(int step);

// The wizard's text box: its whole text (empty when there is none), and replacing it.
std::wstring wizardEditText();
void setWizardEditText(const std::wstring& text);

// What the wizard paints between the popup's frame and its buttons.
void paintWizardContent(Gdiplus::Graphics& graphics, const ModalLayout& layout);
// Cancel closes; at the file step browse picks the file; confirm goes on (adding the game at the last step);
// back returns a step.
void wizardButtonAction(int code);
// A click on the wizard's picture box: the user picks a picture file.
void wizardChoosePicture();
// The title of the wizard's step, in Chinese (looked up when shown).
const wchar_t* wizardTitle();
// The wizard's text box changed: its missing-file mark goes.
void wizardTextChanged();
// Puts the wizard's text box into the input box of the current step, showing it there (hidden at step 2).
void placeWizardEdit(const ModalLayout& layout);
// After a change of density: the picture made again from its file at the new size, the text box in the new
// font and put in its frame again, its text kept.
void fitWizardToDensity();
