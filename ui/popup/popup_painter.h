#pragma once
// Painting the open popup: its frame, its kind's content and its buttons, through one kept off-screen buffer.
#include <windows.h>

#include "ui/popup/modal_layout.h"

namespace Gdiplus {
class Graphics;
}

// Paints the popup at its current size into the device context (the window's, or a print request's).
void paintPopupInto(HDC target);
void paintPopup(Gdiplus::Graphics& graphics, int width, int height);
// A popup button; fine is the wizard's grey look of a confirmation it does not believe in.
void paintPopupButton(Gdiplus::Graphics& graphics, const PopupButton& button, bool hovered, bool pressed, bool fine);
