#pragma once
// The popup's life: opening it over the main window, sliding it into place, resizing and closing it. At most
// one popup is open; while it is, the main window dims itself and ignores the pointer. Its window class and
// its input are popup_input.h's.
#include <windows.h>

// The popup window's timer, while it slides into place.
constexpr UINT_PTR popupSlideTimer = 2;

// Opens a popup of the ModalKind at w x h logical pixels, centred over the main window and sliding into place.
// False while another popup is open, before the main window exists, or when the window cannot be made.
bool openModal(int kind, int width, int height);
// Closes the open popup, if any: empties delTargets (of the library) and frees a wizard picture not handed over.
void closeModal();
// One step of the slide, at each tick of popupSlideTimer.
void advancePopupSlide();
// Ends the popup's slide-in at once, at its final place and size.
void finishPopupSlide();
// Gives the popup a new height in logical pixels, centred again over the main window.
void resizePopup(int height);
// The popup at the program's density, centred again over the main window: after the main window's density
// changed, or when the popup alone was moved onto a monitor of another density.
void fitPopupToDensity();
void repaintPopup();
