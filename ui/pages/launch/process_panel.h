#pragma once
// The Launch page's process panel: every running process of a listed game, with its memory and processor use and
// a stop button that ends it with the processes it started.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "process/process_state.h"
#include "ui/base/frame_layout.h"

namespace Gdiplus {
class Graphics;
}

struct ProcessPanelLayout {
  Box panel;
  int rowPitch = 0;       // row height and gap
  int contentHeight = 0;  // all rows with their gaps
  int maxScroll = 0;
  bool scrollable = false;
  float rowWidth = 0;
  Box track, thumb;  // only when scrollable
};

// The parts of one row of the panel.
struct ProcessRowLayout {
  Box card, picture, nameLine, pathLine, usageLine, stopButton;
};

// Clamps procScroll into the panel's range and stores it back.
ProcessPanelLayout processPanelLayout(const FrameLayout& frame);
ProcessRowLayout processRowLayout(const ProcessPanelLayout& panel, int row);

void paintProcessPanel(Gdiplus::Graphics& graphics, const FrameLayout& frame);

// True when these rows would be painted exactly as those: the same processes of the same games, with the
// same figures as shown (whole MiB, processor use to one decimal).
bool panelLooksTheSame(const std::vector<ProcessRow>& before, const std::vector<ProcessRow>& after);

// The row whose stop button is under the point, on the Launch page with no popup open; else -1.
int hitProcessButton(int x, int y);

// The focus stops of the panel: each row's stop button, top to bottom.
// A row's memory and processor use, as its third line reads.
std::wstring processUsageText(const ProcessRow& row);

void processPanelFocusOrder(const FrameLayout& frame, FocusOrder& order);
// Scrolls the panel as little as it takes to show the whole row.
void showProcessRow(int row);
// Ends the process of the row with the processes it started, as its stop button does.
void stopProcessRow(int row);

// Ends the process of a row whose stop button was pressed, if that very process is still listed at a row
// whose button is under the point.
void stopButtonAction(int x, int y, DWORD pid, uint64_t startTime);
