#pragma once
// What each kind of popup paints between its frame and its buttons, and what its buttons do.
#include "ui/popup/modal_layout.h"

namespace Gdiplus {
class Graphics;
}

void paintWizardContent(Gdiplus::Graphics& graphics, const ModalLayout& layout);
void paintConfirmationContent(Gdiplus::Graphics& graphics, const ModalLayout& layout);
void wizardButtonAction(int code);
void confirmationButtonAction(int code);
// A click on the wizard's picture box: the user picks a picture file.
void wizardChoosePicture();
// The wizard's text box changed: its missing-file mark goes.
void wizardTextChanged();
// Puts the wizard's text box into the input box of the current step, showing it there (hidden at step 2).
void placeWizardEdit(const ModalLayout& layout);
