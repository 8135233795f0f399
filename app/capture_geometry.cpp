/*
 * Turns the interface's current layout into text, with one named line for each group of
 * rectangles. geometryLines computes a single FrameLayout and hands it to the layout functions of
 * the pages, whichever page is open, so a line for a page does not mean that page is on view. It
 * then adds what depends on live windows: the open popup and the text fields. Everything is read
 * from app and from the windows at the moment of the call, so the main window must still exist.
 */
#include "app/capture_geometry.h"

#include <windows.h>

#include <initializer_list>

#include "app/app_state.h"
#include "library/text_format.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/credits/credits_page.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/modal_layout.h"

namespace {

// The %.0f format rounds to whole pixels: a box at 10.4,20 sized 99.6x30 becomes " 10,20,100x30".
// The leading space separates it from whatever stands before it.
std::wstring boxText(const Box& box) { return formatText(L" %.0f,%.0f,%.0fx%.0f", box.x, box.y, box.w, box.h); }

// The order of the boxes is the only key to which is which, so a box added in the middle shifts
// the meaning of those after it.
std::wstring boxesLine(const wchar_t* name, std::initializer_list<Box> boxes) {
  std::wstring line = std::wstring(name) + L":";
  for (const Box& box : boxes) line += boxText(box);
  return line;
}

// A child window's rectangle in its parent's client coordinates; none when it is missing or hidden.
Box childBox(HWND child) {
  // An empty box keeps the field's place in the line, so the fields after it stay in the same
  // column.
  if (!child || !IsWindowVisible(child)) return {};
  RECT rect{};
  GetWindowRect(child, &rect);
  // A null source window means screen coordinates, which is what GetWindowRect gives. The
  // rectangle is passed as two points, its top-left and bottom-right corners.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return pixelBox(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// The popup's rectangle from the main window's top-left corner.
Box popupBox() {
  if (!app.popup.window) return {};
  RECT main{}, popup{};
  GetWindowRect(app.mainWindow, &main);
  GetWindowRect(app.popup.window, &popup);
  return pixelBox(popup.left - main.left, popup.top - main.top, popup.right - popup.left, popup.bottom - popup.top);
}

}  // namespace

std::vector<std::wstring> geometryLines() {
  FrameLayout frame = currentFrame();
  std::vector<std::wstring> lines;
  lines.push_back(boxesLine(L"frame", {pixelBox(0, frame.contentTop, frame.width, frame.contentHeight),
                                       frame.minimizeButton, frame.closeButton, frame.titleText,
                                       frame.helpButton}));
  lines.push_back(boxesLine(L"tabs", {app.tabRects[0], app.tabRects[1], app.tabRects[2]}));
  LaunchColumnLayout column = launchColumnLayout(frame);
  lines.push_back(boxesLine(
      L"launch", {column.picture, column.nameLine, column.launchButton, column.manageButton, column.caption}));
  ProcessPanelLayout panel = processPanelLayout(frame);
  // Row 0 stands for all the rows here, as card 0 does for the Manage page below.
  ProcessRowLayout row = processRowLayout(panel, 0);
  lines.push_back(boxesLine(L"panel", {panel.panel, panel.track, panel.thumb, row.card, row.picture, row.nameLine,
                                       row.usageLine, row.stopButton}));
  ManageHeader header = manageHeader(frame);
  ManageLayout list = manageLayout(frame);
  CardLayout card = cardLayout(list, 0);
  lines.push_back(boxesLine(L"manage", {header.addButton, header.selectButton, list.viewport(), list.track, list.thumb,
                                        card.card, card.checkBox, card.picture, card.nameLine, card.playButton}));
  DetailLayout detail = detailLayout(frame);
  // The empty list gives just "detail:"; the loop then appends the elements, which come as a
  // collection and not as named boxes.
  std::wstring detailLine = boxesLine(L"detail", {});
  for (const Box& box : detail.elements) detailLine += boxText(box);
  lines.push_back(detailLine);
  SettingsLayout settings = settingsLayout(frame);
  lines.push_back(boxesLine(
      L"settings", {settings.title, settings.swatches[0], settings.swatches[7], settings.chinese, settings.english,
                    settings.fontBox, settings.fontList, settings.clearData, settings.credits}));
  CreditsLayout credits = creditsLayout(frame);
  lines.push_back(
      boxesLine(L"credits", {credits.back, credits.card[0], credits.card[1], credits.picture[0], credits.website[1]}));
  // This line exists only while a popup is open, so the number of lines differs between the two
  // cases. Its first box is measured from the main window's corner.
  if (app.modal) {
    ModalLayout modal = currentModalLayout();
    std::wstring modalLine = boxesLine(
        L"modal", {popupBox(), modal.title, modal.message, modal.subject, modal.input, modal.picture, modal.caption});
    for (int i = 0; i < modal.buttonCount; ++i) modalLine += boxText(modal.buttons[i].box);
    lines.push_back(modalLine);
  }
  lines.push_back(boxesLine(
      L"edits", {childBox(app.nameEdit), childBox(app.pathEdit), childBox(app.argsEdit), childBox(app.popup.edit)}));
  return lines;
}
