/*
 * Opens popups in a chosen state for a capture and turns windows into pictures. The preset
 * functions call the same openers the interface uses, adjust the popup's fields, finish its slide
 * and repaint both windows, so that the pixels are ready when they return. For the picture,
 * printClient renders one window with its child windows into a bitmap, and compositePopup uses it
 * again to lay the popup over the main window's picture. The popup's state is shared through
 * app.popup, and a null window there means that none is open.
 */
#include "app/capture_popup.h"

#include <windows.h>
#include <gdiplus.h>

#include <string>

#include "app/app_state.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "ui/base/window_requests.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/pages/settings/settings_actions.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/choose_folder.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/find_games_popup.h"
#include "ui/popup/modal_window.h"

namespace {

const wchar_t* const notepad = L"C:\\Windows\\System32\\notepad.exe";

// Brings the wizard to a step by filling in what the earlier steps would have collected. A number
// not handled here leaves it at its first step.
void openWizardPreset(int preset) {
  openAddGameWizard();
  if (!app.modal) return;
  PopupState& popup = app.popup;
  if (preset == 1 || preset == 6) {
    // 1 with a name typed in, 6 left blank: the field shows the name it stands for.
    popup.wizardPath = notepad;
    popup.wizardProposedName = L"notepad";
    popup.wizardName.clear();
    setWizardStep(1);
    // The text is typed after the change of step, so that it goes into the field as that step set
    // it up.
    if (preset == 1) setWizardEditText(L"记事本");
  } else if (preset == 2) {
    popup.wizardPath = notepad;
    popup.wizardName = L"赞福的冒险";
    // The icon is asked for at 96 units scaled to the current density, so it is not a small one
    // stretched.
    popup.wizardPicture = loadFileIcon(notepad, dpiScale(96));
    setWizardStep(2);
  } else if (preset == 3) {
    popup.fileProblem = FileProblem::Missing;
    InvalidateRect(popup.window, nullptr, FALSE);
  }
}

void repaintNow(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

// PrintWindow under Wine leaves child windows (the text fields) out of the picture: each visible one prints
// itself into the device context at its place, from the bottom of the z-order up.
void printChildWindows(HWND window, HDC dc) {
  // GW_HWNDLAST gives the lowest sibling and GW_HWNDPREV climbs from there, so an overlapping
  // field higher up is painted later and covers the lower one.
  for (HWND child = GetWindow(GetWindow(window, GW_CHILD), GW_HWNDLAST); child; child = GetWindow(child, GW_HWNDPREV)) {
    if (!IsWindowVisible(child)) continue;
    RECT placed;
    GetWindowRect(child, &placed);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&placed), 2);
    // Saving and restoring keeps one child's origin and clip from carrying over to the next; clips
    // only ever intersect, so they would shrink with each child.
    int saved = SaveDC(dc);
    SetViewportOrgEx(dc, placed.left, placed.top, nullptr);
    // The origin has moved, so the clip starts at 0,0. A field at 40,60 sized 200x24 gets origin
    // 40,60 and clip 0,0 to 200,24.
    IntersectClipRect(dc, 0, 0, placed.right - placed.left, placed.bottom - placed.top);
    SendMessageW(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
    RestoreDC(dc, saved);
  }
}

}  // namespace

void presetModal(const StartupOptions& options) {
  // Popups open over the Manage page, as its Add Game button opens the wizard.
  app.page = Manage;
  contentChanged();
  repaintNow(app.mainWindow);
  switch (options.modal) {
    case 4: openClearDataConfirm(clearDataConfirmed); break;
    case 5:
      // For the games ticked in selection mode, if any.
      deleteSelected();
      // If nothing was ticked and no popup came up, the confirmation is opened directly with the
      // current delete targets.
      if (!app.modal) openDeleteConfirm(deleteTargetGames);
      break;
    default: openWizardPreset(options.modal); break;
  }
  if (app.popup.window) {
    // The hover mark is set only on the wizard's step 2, the one whose preset loads a picture.
    if (options.iconHot && app.modalKind == AddGameWizard && app.popup.wizardStep == 2) app.popup.pickerHover = true;
    finishPopupSlide();
    repaintNow(app.popup.window);
  }
  repaintNow(app.mainWindow);
}

// 2 gives the text for an unknown error; any other number gives the access violation. The opener
// is called after the name and the reason are set, so it can show them.
void presetCrashNotice(int crash) {
  app.crashGameName = app.games.empty() ? L"赞福的冒险" : app.games[0].name;
  app.crashReason = crash == 2 ? L"有未知的报错，日志已放到桌面，请自行查找原因。"
                               : L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）";
  openCrashNotice();
  if (app.popup.window) {
    finishPopupSlide();
    for (HWND child = GetWindow(app.mainWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      InvalidateRect(child, nullptr, TRUE);
    repaintNow(app.popup.window);
  }
  repaintNow(app.mainWindow);
}

namespace {

// Carries the folder to answerWithPresetFolder, whose signature is fixed by FolderChooser and has
// no room for it.
std::wstring presetFolder;
// Answers in place of the folder dialog, which would wait for a user. False means no folder was
// chosen.
bool answerWithPresetFolder(HWND, const wchar_t*, std::wstring& folder) {
  folder = presetFolder;
  return !folder.empty();
}

// Takes the search's news as they come, for at most maxMs.
void waitForSearch(DWORD maxMs) {
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
  // ms.
  DWORD start = GetTickCount();
  while (checklistSearching() && GetTickCount() - start < maxMs) {
    // No other loop is running, so posted messages are handled here; otherwise the search's news
    // would stay in the queue until the time was up.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(5);
  }
}

}  // namespace

void presetChecklist(const std::wstring& folder) {
  openFindGamesPopup();
  if (!app.popup.window) return;
  waitForSearch(10000);
  if (!folder.empty()) {
    // The folder comes through the Add Folder button, as the user's would.
    presetFolder = folder;
    FolderChooser chooser = chooseFolder;
    // The replacement is in force only while the button's action runs, and the real chooser is put
    // back straight after. The added folder starts a search of its own, hence the second wait.
    chooseFolder = answerWithPresetFolder;
    checklistButtonAction(PopupAddFolder);
    chooseFolder = chooser;
    waitForSearch(10000);
  }
  finishPopupSlide();
  repaintNow(app.popup.window);
  repaintNow(app.mainWindow);
}

// Returns null when the window would not print or the bitmap could not be converted, so callers
// must test the result.
Picture printClient(HWND window, int width, int height) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  // Made from the screen's context, because a new memory context holds a one-bit bitmap and would
  // give a monochrome one.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  bool printed = PrintWindow(window, memory, PW_CLIENTONLY);
  if (printed) printChildWindows(window, memory);
  // GDI+ must not be given a bitmap that is still selected into a device context, so it is taken
  // out before the conversion.
  SelectObject(memory, previous);
  Picture picture;
  if (printed) picture.reset(Gdiplus::Bitmap::FromHBITMAP(bitmap, nullptr));
  if (picture && picture->GetLastStatus() != Gdiplus::Ok) picture.reset();
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return picture;
}

void compositePopup(Gdiplus::Bitmap& picture, HWND mainWindow) {
  HWND popupWindow = app.popup.window;
  if (!popupWindow) return;
  Picture popup = printClient(popupWindow, app.popup.width, app.popup.height);
  if (!popup) return;
  RECT main, placed;
  GetWindowRect(mainWindow, &main);
  GetWindowRect(popupWindow, &placed);
  float x = float(placed.left - main.left), y = float(placed.top - main.top);
  // d is the diameter of the corner circles, as AddArc takes the bounding box of the whole
  // ellipse: 24 units give a radius of 12.
  float w = float(app.popup.width), h = float(app.popup.height), d = float(dpiScale(24));
  Gdiplus::GraphicsPath corners;
  // Angles run clockwise from the right, so 180 with a sweep of 90 goes from the left edge to the
  // top. The other three arcs follow clockwise, and the path joins them with straight edges.
  corners.AddArc(x, y, d, d, 180, 90);
  corners.AddArc(x + w - d, y, d, d, 270, 90);
  corners.AddArc(x + w - d, y + h - d, d, d, 0, 90);
  corners.AddArc(x, y + h - d, d, d, 90, 90);
  corners.CloseFigure();
  Gdiplus::Graphics graphics(&picture);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  graphics.SetClip(&corners);
  // Width and height are given because the short form of DrawImage would scale by the resolutions
  // of the bitmap and the target.
  graphics.DrawImage(popup.get(), x, y, w, h);
}
