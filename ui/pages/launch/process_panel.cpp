#include "ui/pages/launch/process_panel.h"

#include <gdiplus.h>

#include <algorithm>
#include <string>

#include "draw/game_pictures.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "library/text_format.h"
#include "process/process_scan.h"
#include "process/process_state.h"
#include "process/process_tree.h"
#include "ui/base/scroll_bar.h"
#include "ui/base/window_requests.h"
#include "ui/pages/launch/launch_column.h"

namespace {

constexpr ButtonColors stopButtonColors = {0xFFF1F5F9, 0xFFFCEAEC, 0xFFFAE0E2};

// Calls visit(k, row) for each row at least partly inside the panel, in order.
template <typename Visit>
void forEachVisibleRow(const ProcessPanelLayout& panel, Visit visit) {
  int count = int(processState.processRows.size());
  for (int k = 0; k < count; ++k) {
    ProcessRowLayout row = processRowLayout(panel, k);
    if (row.card.y > panel.panel.bottom() + 1) break;
    if (row.card.bottom() < panel.panel.y - 1) continue;
    visit(k, row);
  }
}

void paintPowerSymbol(Gdiplus::Graphics& graphics, const Box& button, uint32_t color) {
  float cx = button.x + button.w / 2, cy = button.y + button.h / 2;
  float r = 0.3f * float(dpiScale(34));
  float pen = float(dpiScale(2));
  // A circle open at the top, with the bar through the gap.
  drawArc(graphics, Box(cx - r, cy - r + dpiScale(1), 2 * r, 2 * r), -55, 290, color, pen);
  drawLine(graphics, cx, cy - r - dpiScale(1), cx, cy + dpiScale(2), color, pen);
}

void paintRow(Gdiplus::Graphics& graphics, int k, const ProcessRowLayout& row, const ProcessRow& process) {
  const Box& card = row.card;
  fillRoundRect(graphics, card, float(dpiScale(10)), cardBorderColor);
  fillRoundRect(graphics, Box(card.x + dpiScale(1), card.y + dpiScale(1), card.w - dpiScale(2), card.h - dpiScale(2)),
                float(dpiScale(9)), cardFaceColor);
  const Box& picture = row.picture;
  drawPicture(graphics, gamePicture(process.gameIndex), picture);

  const Box& name = row.nameLine;
  drawText(graphics, process.gameName.c_str(), drawState.fontPanelTitle, name, textColor, leftLine | DT_END_ELLIPSIS);
  const Box& path = row.pathLine;
  std::wstring shownPath = ellipsizeFront(graphics, drawState.fontSmall, process.imagePath, int(path.w));
  drawText(graphics, shownPath.c_str(), drawState.fontSmall, path, pathTextColor, leftLine);
  // A row being ended keeps its place, its figures greyed and its button at rest.
  bool ending = process.ending;
  const Box& usage = row.usageLine;
  drawText(graphics, processUsageText(process).c_str(), drawState.fontPanelText, usage,
           ending ? 0xFFC9D0D8 : quietTextColor, leftLine);

  bool pressed = !ending && uiState.pressProcess == k, hovered = !ending && uiState.hoverProcess == k;
  const Box& stop = row.stopButton;
  fillRoundRect(graphics, stop, float(dpiScale(17)), byState(stopButtonColors, hovered, pressed));
  paintPowerSymbol(graphics, stop, ending ? 0xFFD3D9E0 : pressed || hovered ? dangerColor : 0xFF98A2AE);
}

}  // namespace

std::wstring processUsageText(const ProcessRow& row) {
  return std::wstring(uiText(L"内存")) + L" " + std::to_wstring(row.memoryKiB >> 10) + L" MB      CPU " +
         formatText(L"%.1f", row.processor) + L"%";
}


ProcessPanelLayout processPanelLayout(const FrameLayout& frame) {
  ProcessPanelLayout layout;
  int column = launchColumnLayout(frame).width;
  int width = std::max(1, frame.width - (dpiScale(20) + dpiScale(20) + column));
  int height = std::max(1, frame.contentHeight - dpiScale(16) - dpiScale(18));
  layout.panel = {float(column + dpiScale(20)), float(frame.contentTop + dpiScale(18)), float(width), float(height)};
  int rowHeight = dpiScale(96), gap = dpiScale(12);
  layout.rowPitch = rowHeight + gap;
  int n = int(processState.processRows.size());
  layout.contentHeight = n > 0 ? n * rowHeight + (n - 1) * gap : 0;
  layout.maxScroll = std::max(0, layout.contentHeight - height);
  uiState.procScroll = std::clamp(uiState.procScroll, 0, layout.maxScroll);
  layout.scrollable = layout.maxScroll > 0;
  layout.rowWidth = float(width);
  if (layout.scrollable) {
    layout.rowWidth -= float(dpiScale(8) + dpiScale(10));
    float trackX = layout.panel.x + width - dpiScale(8);
    layout.track = {trackX, layout.panel.y, float(dpiScale(8)), float(height)};
    int thumb = std::min(height, std::max(int(double(height) * height / layout.contentHeight), dpiScale(36)));
    int offset = int(double(height - thumb) * uiState.procScroll / layout.maxScroll);
    layout.thumb = {trackX, layout.panel.y + offset, float(dpiScale(8)), float(thumb)};
  }
  return layout;
}

ProcessRowLayout processRowLayout(const ProcessPanelLayout& layout, int k) {
  ProcessRowLayout row;
  float x = layout.panel.x;
  float top = layout.panel.y + float(k * layout.rowPitch - uiState.procScroll);
  float height = float(dpiScale(96));
  row.card = {x, top, layout.rowWidth, height};
  float picture = float(dpiScale(56));
  row.picture = {x + dpiScale(16), top + (height - picture) * 0.5f, picture, picture};
  float textX = x + dpiScale(16) + dpiScale(56) + dpiScale(14);
  float textWidth = std::max(layout.rowWidth - (dpiScale(16) + dpiScale(56) + dpiScale(14)) - dpiScale(34) -
                                 dpiScale(16),
                             float(dpiScale(60)));
  row.nameLine = {textX, top + dpiScale(14), textWidth, float(dpiScale(24))};
  row.pathLine = {textX, top + dpiScale(42), textWidth, float(dpiScale(18))};
  row.usageLine = {textX, top + dpiScale(61), textWidth, float(dpiScale(18))};
  float stop = float(dpiScale(34));
  row.stopButton = {x + layout.rowWidth - dpiScale(16) - stop, top + (height - stop) * 0.5f, stop, stop};
  return row;
}

void paintProcessPanel(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  ProcessPanelLayout layout = processPanelLayout(frame);
  const Box& panel = layout.panel;
  const std::vector<ProcessRow>& rows = processState.processRows;
  if (rows.empty()) {
    drawText(graphics, uiText(L"暂无游戏进程"), drawState.fontEmpty, panel, 0xFFBEC5CD, centredLine);
    return;
  }
  {
    ClipScope clip(graphics, panel);
    forEachVisibleRow(layout, [&](int k, const ProcessRowLayout& row) { paintRow(graphics, k, row, rows[k]); });
  }
  if (layout.scrollable) {
    float radius = float(dpiScale(4));
    fillRoundRect(graphics, layout.track, radius, scrollTrackColor);
    fillRoundRect(graphics, layout.thumb, radius, uiState.procDrag.active ? scrollThumbHeldColor : scrollThumbColor);
  }
}

bool panelLooksTheSame(const std::vector<ProcessRow>& before, const std::vector<ProcessRow>& after) {
  auto shownAlike = [](const ProcessRow& a, const ProcessRow& b) {
    return a.gameIndex == b.gameIndex && a.gameName == b.gameName && a.imagePath == b.imagePath &&
           a.ending == b.ending && processUsageText(a) == processUsageText(b);
  };
  return std::equal(before.begin(), before.end(), after.begin(), after.end(), shownAlike);
}

int hitProcessButton(int x, int y) {
  if (uiState.page != Launch || uiState.modal) return -1;
  ProcessPanelLayout layout = processPanelLayout(currentFrame());
  if (!layout.panel.contains(float(x), float(y))) return -1;
  int hit = -1;
  forEachVisibleRow(layout, [&](int k, const ProcessRowLayout& row) {
    if (hit < 0 && row.stopButton.contains(float(x), float(y))) hit = k;
  });
  // The button of a row being ended does nothing.
  if (hit >= 0 && processState.processRows[hit].ending) return -1;
  return hit;
}

void stopButtonAction(int x, int y, DWORD pid, uint64_t startTime) {
  int row = hitProcessButton(x, y);
  if (row < 0) return;
  const ProcessRow& process = processState.processRows[row];
  if (process.pid != pid || process.startTime != startTime) return;
  stopProcessRow(row);
}

void stopProcessRow(int row) {
  if (row < 0 || row >= int(processState.processRows.size())) return;
  const ProcessRow& process = processState.processRows[row];
  // Made-up rows carry the pids of unrelated processes.
  if (process.invented) return;
  DWORD pid = process.pid;
  uint64_t startTime = process.startTime;
  // Held in place before the kill's own rescan, so that the row below does not move up under the pointer.
  holdEndingRow(size_t(row), GetDoubleClickTime());
  if (!terminateProcessTree(pid, startTime)) forgetEndingRow(pid, startTime);
  contentChanged();
}

void processPanelFocusOrder(const FrameLayout& frame, FocusOrder& order) {
  ProcessPanelLayout panel = processPanelLayout(frame);
  for (int row = 0; row < int(processState.processRows.size()); ++row)
    addFocusStop(order, FocusStopButton, row, processRowLayout(panel, row).stopButton, float(dpiScale(17)));
}

void showProcessRow(int row) {
  ProcessPanelLayout panel = processPanelLayout(currentFrame());
  uiState.procScroll =
      scrollToShow(uiState.procScroll, processRowLayout(panel, row).card, panel.panel, panel.maxScroll);
}
