#pragma once
// The Find Games checklist: a popup that lists every game found on this PC (the stores' and those of the folders
// the user adds), each with its picture, name, source, path and a check box, and adds the ticked ones to the
// library in one save. It opens at once and fills as the search, on a thread of its own, hands over each game.
#include <windows.h>

#include <string>

#include "ui/popup/checklist_state.h"
#include "ui/popup/modal_layout.h"

namespace Gdiplus {
class Graphics;
}

// The popup's timer that shows a long folder scan's progress once it has taken progressAfterMs.
constexpr UINT_PTR checklistProgressTimer = 5;
constexpr DWORD checklistProgressAfterMs = 300;

// Opens the checklist and starts the search; nothing while another popup is open or before the main window exists.
void openFindGamesPopup();
// Closing the popup: the search is stopped and the rows go.
void endChecklist();
// True while a search is under way.
bool checklistSearching();

// The games found so far that the library does not have, and how many of them are ticked.
int checklistNewCount();
int checklistCheckedCount();
// "N found, M new", in the interface's language.
std::wstring checklistCountsText();

// The popup's layout: its title, the counts (message), the list, the progress line (caption) and its buttons.
void layoutChecklist(ModalLayout& layout, int width, int height);

// Where each row sits in the list, from the popup's layout and the scroll offset.
struct ChecklistLayout {
  Box list;         // the frame; the rows are clipped to it
  int rowHeight = 0;
  int contentHeight = 0;
  int maxScroll = 0;
  bool scrollable = false;
  Box track, thumb;  // only when scrollable
  float rowWidth = 0;
  Box row(int k) const {
    return {list.x, list.y + float(k * rowHeight - checklist.scroll), rowWidth, float(rowHeight)};
  }
};
// The parts of one row.
struct ChecklistRowLayout {
  Box row, checkBox, picture, nameLine, detailLine, listedTag;
};
// Clamps the checklist's scroll offset into its range.
ChecklistLayout checklistLayout(const ModalLayout& popupLayout);
ChecklistRowLayout checklistRowLayout(const ChecklistLayout& list, int k);
// The row under a popup client point; -1 for none (outside the list, below its last row, on its scroll bar).
int hitChecklistRow(int x, int y);

void paintChecklistContent(Gdiplus::Graphics& graphics, const ModalLayout& layout);

// What its buttons do: select all or none of the new games, add a folder, stop a long folder scan, add the ticked
// games (Add M Games), cancel.
void checklistButtonAction(int code);
// The keys of the list while it has the focus: the arrows, Home, End and the page keys move among the rows,
// Space ticks or clears the current one. False for any other key, and while the list has no focus.
bool checklistKeyDown(WPARAM key);
// The pointer over the list: the row under it, a press on a row (which ticks it on the release over the same row)
// and on the scroll bar (which drags it). Move says whether the popup needs a repaint; press whether it took the
// press. At the release, before the capture goes, takeChecklistPress ends a drag and hands over the pressed row;
// checklistRelease then ticks it when the pointer is still on it.
bool checklistPointerMove(int x, int y);
bool checklistPress(int x, int y);
int takeChecklistPress();
void checklistRelease(int pressedRow, int x, int y);
void checklistCaptureLost();
void checklistWheel(int delta);
// gameSearchMessage: the games the search found since the last news, and where it stands.
void takeChecklistNews();
// checklistProgressTimer's tick.
void showChecklistProgress();
