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
// The sort button: as added, then by name, then by last played, and round again; stored at once.
void turnGameOrder();
void leaveSelectionMode();

// The toolbar's actions. Each first brings the selection flags to the number of games.
void selectAllOrNone();
// Only with exactly one game selected; the selection stays.
void setSelectedAsDefault();
// Lists the selected games in delTargets and asks for confirmation; nothing while a popup is open.
void deleteSelected();
// The same confirmation for one game, by its index in the library.
void deleteGame(int index);
// What the delete confirmation does: deletes the games of delTargets and says which went, or why the change
// could not be stored.
void deleteTargetGames();
// In selection mode: ticks or unticks the card's game.
void toggleSelected(int index);
