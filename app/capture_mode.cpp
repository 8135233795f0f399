/*
 * Drives the main window into the state the options describe, then writes its picture and the text
 * reports about it. runCapture puts the first presets straight into app, shows the window off
 * screen, and then works on it step by step: search text, editor actions, toast, checklist,
 * clicks, keys, transition, popup and density change. The steps build on what earlier ones left
 * behind, so moving one can change the picture. The picture is taken before the reports, which
 * record whether it was saved, and the window is destroyed last because the dump still reads it.
 */
#include "app/capture_mode.h"

#include <windows.h>
#include <gdiplus.h>

#include <string>

#include "app/app_state.h"
#include "app/capture_geometry.h"
#include "app/capture_popup.h"
#include "app/demo_games.h"
#include "app/report_file.h"
#include "draw/pictures.h"
#include "library/play_time.h"
#include "library/text_format.h"
#include "process/process_scan.h"
#include "ui/base/animation.h"
#include "ui/base/frame_layout.h"
#include "ui/base/selection.h"
#include "ui/base/shown_games.h"
#include "ui/base/toast.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/popup/find_games_popup.h"
#include "ui/popup/modal_window.h"

namespace {

// What the window's region looked like at three sample points; the defaults stand when no region
// could be made.
struct RegionProbe {
  int type = 0;
  bool topLeft = false, topRight = false, centre = false;
};

// GetWindowRgn copies into a region the caller must supply, so an empty one is created first and
// deleted at the end. A window without a region gives type 0 and leaves that copy empty, so all
// three points then read as outside. With rounded corners the two corner points are outside and
// the centre inside.
RegionProbe probeRegion(HWND window) {
  RegionProbe probe;
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  if (!region) return probe;
  probe.type = GetWindowRgn(window, region);
  probe.topLeft = PtInRegion(region, 0, 0);
  // The last pixel column is width - 1; a point at the full width would lie outside even a square
  // window.
  probe.topRight = PtInRegion(region, app.clientWidth - 1, 0);
  probe.centre = PtInRegion(region, app.clientWidth / 2, app.clientHeight / 2);
  DeleteObject(region);
  return probe;
}

// UpdateWindow sends the paint message directly instead of leaving it to a message loop, which
// capture mode does not run. The pixels are therefore up to date when this returns.
void repaintNow(HWND window) {
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

// A move, a press and a release at one client point, as the pointer would send them.
void sendClick(HWND target, int x, int y) {
  // The point is in the target's own client coordinates. SendMessageW returns only once the window
  // has handled the message, so the press sees the effect of the move and the release that of the
  // press.
  LPARAM at = MAKELPARAM(x, y);
  SendMessageW(target, WM_MOUSEMOVE, 0, at);
  SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(target, WM_LBUTTONUP, 0, at);
}

// Options use -1 for "not given", which fails here just as an index past the last game does.
bool validGameIndex(int index) {
  return index >= 0 && index < int(app.games.size());
}

std::wstring firstGameName() {
  return app.games.empty() ? L"赞福的冒险" : app.games[0].name;
}

// False means there was nothing to picture, printing failed or the file was not saved; the reports
// pass that on as saved=0.
bool takePicture(HWND window, const std::wstring& path) {
  // A minimised window has no client area to picture.
  if (app.clientWidth < 1 || app.clientHeight < 1) return false;
  Picture picture = printClient(window, app.clientWidth, app.clientHeight);
  if (!picture) return false;
  // The popup is a window of its own, so the main window's print does not contain it and it is
  // drawn on top afterwards.
  compositePopup(*picture, window);
  return savePicturePng(*picture, path);
}

// Writes one fact a line, as name=value for the most part. The hit tests are asked again at the
// first click's point, after the click has been handled, so they describe the final layout and not
// the one that was clicked. Without a click that point is -1,-1.
void writeDump(const std::wstring& path, const StartupOptions& options, bool saved) {
  ReportFile dump(path);
  if (!dump.open()) return;
  const Box* tabs = app.tabRects;
  dump.line(formatText(L"selMode=%d\n", int(app.selMode)));
  dump.line(formatText(L"selCount=%d\n", selCount()));
  dump.line(formatText(L"tabRects: %.0f,%.0f %.0fx%.0f | %.0f,%.0f %.0fx%.0f\n", tabs[0].x, tabs[0].y, tabs[0].w,
                       tabs[0].h, tabs[1].x, tabs[1].y, tabs[1].w, tabs[1].h));
  dump.line(formatText(L"hitTabAtClick=%d\n", hitTab(options.clickX, options.clickY)));
  dump.line(formatText(L"modal=%d modalKind=%d delTargets=%d\n", int(app.modal), app.modalKind,
                       int(app.delTargets.size())));
  dump.line(L"defaultGame=" + app.defaultGame + L"\n");
  dump.line(formatText(L"page=%d hitSettings=%d fontDrop=%d fonts=%d\n", app.page,
                       hitSettings(options.clickX, options.clickY), int(app.fontDrop),
                       int(app.fonts.size())));
  dump.line(formatText(L"tabDraws=%d saved=%d\n", app.tabDraws, int(saved)));
  dump.line(formatText(L"whileGame=%d\n", int(app.whileGameRuns)));
  int missing = 0;
  for (const GameEntry& game : app.games) missing += game.fileMissing;
  dump.line(formatText(L"missingGames=%d\n", missing));
  dump.line(formatText(L"shownGames=%d order=%d firstShown=%d\n", shownGameCount(), int(app.gameOrder), shownGame(0)));
  dump.line(formatText(L"focus=%d,%d focusShown=%d\n", app.focus.group, app.focus.index, int(app.focusShown)));
  // -1 tells "another popup or none" apart from page 0 of the keys list.
  dump.line(formatText(L"keysList=%d\n", app.modalKind == KeysPopup ? app.popup.keysPage : -1));
  for (const std::wstring& line : geometryLines()) dump.line(line + L"\n");
  // The checklist's rows, one a line: name, source, listed, ticked.
  for (const ChecklistRow& row : checklist.rows)
    dump.line(formatText(L"checklist=%ls\t%ls\t%d\t%d\n", row.game.name.c_str(), sourceWord(row.game.source),
                         int(row.game.listed), int(row.checked)));
}

// Written on every capture, even when the picture failed. The region probe comes from the start of
// the run, while the size and density are those at its end, after any density change.
void writeMetadata(const std::wstring& path, const RegionProbe& probe, bool saved) {
  ReportFile metadata(path);
  metadata.line(formatText(L"size=%d,%d dpi=%d saved=%d\n", app.clientWidth, app.clientHeight, app.dpi, int(saved)));
  metadata.line(formatText(L"rgn_type=%d corner_tl=%d corner_tr=%d center=%d\n", probe.type, int(probe.topLeft),
                           int(probe.topRight), int(probe.centre)));
  metadata.line(L"font_comic=" + app.font_comic.name + L" font_zh=" + app.font_zh.name + L"\n");
  // Only records whether each picture could be had; the pointer to member selects which one.
  metadata.line(formatText(L"sticker=%d emptyicon=%d\n", int(embeddedPicture(&DrawingState::sticker) != nullptr),
                               int(embeddedPicture(&DrawingState::emptyicon) != nullptr)));
}

// Sets state before the window is shown. The demo games must come first, because the later presets
// pick games by index and an index that matches no game is skipped.
void applyPresets(const StartupOptions& options) {
  // A page number outside Launch to Settings falls back to Launch; later presets may still switch
  // to Manage.
  app.page = options.page >= Launch && options.page <= Settings ? options.page : Launch;
  app.creditsOpen = options.about != 0;
  if (options.language >= 0) app.language = options.language;
  if (options.demo >= 1) {
    addDemoGames();
    app.manageScroll = options.scroll;
  }
  // Game i gets (i + 1) * 2700 of play, ending i days before now. The third game (i = 2) gets 8100
  // and a time 2 * 24 * 60 = 2880 minutes back, so both the totals and the order by last play
  // differ from game to game.
  if (options.played)
    for (int i = 0; i < int(app.games.size()); ++i)
      countPlayStretch(app.games[i].path, uint64_t(i + 1) * 2700, localMinuteNow() - int64_t(i) * 24 * 60);
  if (options.sort >= 0 && options.sort <= 2) app.gameOrder = GameOrder(options.sort);
  if (validGameIndex(options.defaultIndex)) {
    app.defaultGame = app.games[options.defaultIndex].path;
    app.defaultIsAuto = false;
  }
  if (validGameIndex(options.detailIndex)) {
    app.page = Manage;
    openDetailEditor(options.detailIndex, false);
  }
  if (options.sel) {
    app.page = Manage;
    enterSelectionMode();
    // Set after selection mode is entered, so that the requested position is the one that stands.
    // It also applies without the demo games.
    app.manageScroll = options.scroll;
  }
  if (validGameIndex(options.selCheck)) {
    // There is one flag for each game, and new ones start at 0. With four games, no flags yet and
    // index 2, the result is 0,0,1,0.
    app.selFlags.resize(app.games.size(), 0);
    app.selFlags[options.selCheck] = 1;
  }
  // The page is set as a user's clicks would have left it: its search field shown.
  contentChanged();
}

// The editor's presets act on the shown window: a missing file typed in, its delete button, a saved rename.
void editorPresets(HWND window, const StartupOptions& options) {
  // Only index 1 asks for the missing file; "--detail 0" leaves the path field as the editor
  // filled it.
  if (options.detailIndex == 1 && app.detailOpen) {
    setFieldText(app.pathEdit, L"C:\\Users\\Public\\Documents\\Games\\Missing\\NotHere.exe");
    repaintNow(window);
  }
  if (options.egDel && app.detailOpen) {
    deleteDetailGame();
    if (app.popup.window) {
      // No message loop will run the slide's timers, so the popup is put at its resting place
      // before it is painted.
      finishPopupSlide();
      repaintNow(app.popup.window);
    }
    repaintNow(window);
  }
  if (options.egSave && app.detailOpen) {
    setFieldText(app.nameEdit, L"改过的名字");
    saveDetailEdit();
    repaintNow(window);
  }
}

// What the system sends when the window is dragged onto a monitor of that density: the new density and the
// window's rectangle scaled about its top-left corner.
void sendDensityChange(HWND window, int dpi) {
  RECT now{};
  GetWindowRect(window, &now);
  // app.dpi is still the old density here. Going from 96 to 144, a width of 1000 becomes 1000 *
  // 144 / 96 = 1500.
  RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, dpi, app.dpi),
                 now.top + MulDiv(now.bottom - now.top, dpi, app.dpi)};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  repaintNow(window);
  if (app.popup.window) repaintNow(app.popup.window);
}

// Freezes a page transition at phase thousandths of its run: the one a click began, or else one begun here;
// started by the repaint, then set back.
void freezeTransition(HWND window, int phase) {
  // A transition that a click has already begun is kept, so its own start and end pages are shown.
  if (!app.anim.pending && !app.anim.active) beginPageTransition();
  repaintNow(window);
  // Moving the start back makes the elapsed time equal the wanted part of the run: with a run of
  // 200 ms, phase 500 puts the start 100 ms ago. The product is formed first, because phase / 1000
  // alone would be 0 for any phase below 1000.
  app.anim.startTick = GetTickCount() - DWORD(pageTransitionMs * phase / 1000);
}

}  // namespace

void runCapture(const StartupOptions& options) {
  HWND window = app.mainWindow;
  // Set before anything else, so that every later step runs under it.
  app.quietMode = true;
  applyPresets(options);
  RegionProbe probe = probeRegion(window);

  // Shown but far off the desktop, without taking the focus from whatever the user is doing.
  SetWindowPos(window, nullptr, -4000, -4000, app.clientWidth, app.clientHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  scanProcesses();
  repaintNow(window);
  if (!options.search.empty() && app.searchEdit) {
    SetWindowTextW(app.searchEdit, options.search.c_str());
    repaintNow(window);
  }
  editorPresets(window, options);

  if (options.toast) {
    raiseGameToast(firstGameName(), L" 修改成功！", false);
    repaintNow(window);
  }
  // Opened before the clicks, so that the second click can land on the checklist.
  if (options.findGames) presetChecklist(options.findFolder);
  if (options.clickX >= 0 && options.clickY >= 0) {
    sendClick(window, options.clickX, options.clickY);
    repaintNow(window);
  }
  // The first click may have opened a popup. The second then goes to that popup, and its
  // coordinates count from the popup's client corner instead of the main window's.
  if (options.click2X >= 0 && options.click2Y >= 0) {
    HWND target = app.popup.window ? app.popup.window : window;
    sendClick(target, options.click2X, options.click2Y);
    repaintNow(target);
    repaintNow(window);
  }
  // Keys show the focus ring, as the first key does for a user.
  for (int i = 0; i < options.tabs; ++i) {
    SendMessageW(window, WM_KEYDOWN, VK_TAB, 1);
    repaintNow(window);
  }
  if (options.keysPopup) {
    SendMessageW(window, WM_KEYDOWN, VK_F1, 1);
    if (app.popup.window) {
      finishPopupSlide();
      repaintNow(app.popup.window);
    }
    repaintNow(window);
  }
  // Without a phase, a transition left by the clicks is ended, so the picture shows the page at
  // rest and does not depend on timing.
  if (options.phase >= 0) {
    freezeTransition(window, options.phase);
    repaintNow(window);
  } else if (app.anim.active || app.anim.pending) {
    stopAnimation();
    repaintNow(window);
  }

  // Popups come after the transition is settled, since presetModal switches the page itself.
  if (options.modal >= 0) presetModal(options);
  if (options.crash > 0) presetCrashNotice(options.crash);
  // Sent last, so that an open popup goes through the change as well.
  if (options.dpiChange > 0) sendDensityChange(window, options.dpiChange);

  bool saved = takePicture(window, options.capturePath);
  if (!options.dumpPath.empty()) writeDump(options.dumpPath, options, saved);
  writeMetadata(options.capturePath + L".txt", probe, saved);
  DestroyWindow(window);
}
