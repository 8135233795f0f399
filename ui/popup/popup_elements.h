#pragma once
// The open popup as a screen reader reads it: its texts, the wizard's text box and picture box, and its buttons,
// with the popup's own focus and button actions.
#include <vector>

#include "ui/base/accessible_object.h"

// The popup's groups of elements; a button's index is its PopupButtonCode.
enum PopupElementGroup { PopupTextElement = 200, PopupFieldElement = 201, PopupPictureElement = 202, PopupButtonElement = 203 };

std::vector<AccessibleElement> popupElements();
// The element a crash notice is about: its reason.
constexpr FocusTarget crashReasonElement = {PopupTextElement, 2};

extern const AccessibleSource popupAccessible;
