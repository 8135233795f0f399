#pragma once
// The Manage page: the game library as a list of cards under the Add Game and Select Games buttons, and the
// selection mode in which each card has a check box and the bottom strip holds the selection toolbar.
#include "ui/base/frame_layout.h"

namespace Gdiplus {
class Graphics;
}

void paintManagePage(Gdiplus::Graphics& graphics, const FrameLayout& frame);

// Entering starts from the top of the list with nothing selected; leaving keeps the scroll offset.
void enterSelectionMode();
void leaveSelectionMode();

// The toolbar's actions. Each first brings the selection flags to the number of games.
void selectAllOrNone();
// Only with exactly one game selected; the selection stays.
void setSelectedAsDefault();
// Lists the selected games in delTargets and asks for confirmation; nothing while a popup is open.
void deleteSelected();
// What the delete confirmation does: deletes the games of delTargets and says which went, or why the change
// could not be stored.
void deleteTargetGames();
// Gives the search field at the left of the header the keyboard focus, as Ctrl+F and the Tab order ask; false
// while the page has no such field, and then Tab passes over its place.
bool focusSearchField();
// In selection mode: ticks or unticks the card's game.
void toggleSelected(int index);
