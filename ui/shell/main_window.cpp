#include "ui/shell/main_window.h"

#include <windowsx.h>
#include <gdiplus.h>

#include <algorithm>

#include "draw/picture_cache.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "draw/ui_fonts.h"
#include "library/game_file_checks.h"
#include "library/settings_file.h"
#include "process/exit_watch.h"
#include "process/play_tracking.h"
#include "process/process_scan.h"
#include "process/process_state.h"
#include "resources/resource_ids.h"
#include "ui/base/animation.h"
#include "ui/base/shown_games.h"
#include "ui/base/step_aside.h"
#include "ui/base/stored_file_watch.h"
#include "ui/base/toast.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/launch/process_panel.h"
#include "ui/pages/manage/manage_layout.h"
#include "ui/pages/manage/search_field.h"
#include "ui/pages/settings/settings_actions.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/dropped_files.h"
#include "ui/shell/click_dispatch.h"
#include "ui/shell/density_change.h"
#include "ui/shell/element_description.h"
#include "ui/shell/frame_painter.h"
#include "ui/shell/keyboard_input.h"
#include "ui/shell/minimum_size.h"
#include "ui/shell/pointer_input.h"
#include "ui/shell/system_look.h"
#include "ui/shell/window_frame.h"
#include "ui/shell/window_place.h"

namespace {

constexpr DWORD closingRetryMs = 3000;
// The picture cache is written once the pictures have stopped coming, not while the user scrolls through them.
constexpr UINT pictureCacheQuietMs = 10000;

LRESULT onCreate(HWND window) {
  uiState.mainWindow = window;
  drawState.dpi = windowDpi(window);
  readSystemLook();
  createUiFonts();
  loadSettings();
  applyStoredFontChoice();
  // Without a preset size the window keeps the one start-up gave it: 900 x 600, made to fit a small screen (at a
  // high density 900 logical pixels may be wider than the screen).
  RECT created{};
  GetWindowRect(window, &created);
  int width = uiState.presetClientSize[0] >= 1 ? uiState.presetClientSize[0] : int(created.right - created.left);
  int height = uiState.presetClientSize[1] >= 1 ? uiState.presetClientSize[1] : int(created.bottom - created.top);
  uiState.clientWidth = width;
  uiState.clientHeight = height;
  // No frame shows (onNcCalcSize): the window is as large as its client.
  SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  takeStoredPlace(window);
  applyWindowRegion(window, windowMaximised(window));
  if (!uiState.editBrushNormal) uiState.editBrushNormal = CreateSolidBrush(RGB(0xFF, 0xFF, 0xFF));
  if (!uiState.editBrushDimmed) uiState.editBrushDimmed = CreateSolidBrush(RGB(0x80, 0x80, 0x80));
  resumeProcessWatch();
  watchStoredFiles();
  return 0;
}

// A change still owed to a file another program holds gets a last chance before the window goes.
void onClose(HWND window) {
  settleStoredFiles(closingRetryMs);
  DestroyWindow(window);
}

// The session ends, and this process may end with it before any WM_DESTROY.
void onEndSession() {
  stopTrackingGames();
  settleStoredFiles(closingRetryMs);
}

void onDestroy(HWND window) {
  KillTimer(window, processWatchTimer);
  KillTimer(window, toastTimer);
  KillTimer(window, storedFileTimer);
  KillTimer(window, pictureCacheTimer);
  KillTimer(window, dropTimer);
  savePictureCache();
  // Games still running count as played until now: the launcher will not see them end.
  stopTrackingGames();
  stopAnimation();
  stopGameFileChecks();
  deleteUiFonts();
  forgetDetailFields();
  forgetSearchField();
  uiState.mainWindow = nullptr;
  PostQuitMessage(0);
}

void onTimer(WPARAM id) {
  if (id == animationTimer) animationTick();
  else if (id == toastTimer) toastTick();
  else if (id == processWatchTimer) processWatchTick();
  else if (id == storedFileTimer) storedFileTick();
  else if (id == dropTimer) dropTick();
  else if (id == pictureCacheTimer) {
    KillTimer(uiState.mainWindow, pictureCacheTimer);
    savePictureCache();
  }
}

void onSize(HWND window, LPARAM lParam) {
  uiState.clientWidth = LOWORD(lParam);
  uiState.clientHeight = HIWORD(lParam);
  if (uiState.clientWidth < 1 || uiState.clientHeight < 1) return;
  applyWindowRegion(window, windowMaximised(window));
  if (uiState.detailOpen) placeDetailFields();
  contentChanged();
}

// Only the detail editor's fields send commands: a change of their text.
bool onCommand(WPARAM wParam) {
  if (HIWORD(wParam) != EN_CHANGE) return false;
  if (LOWORD(wParam) == IDC_MANAGE_SEARCH)
    searchFieldChanged();
  else if (uiState.detailOpen)
    detailFieldChanged();
  else
    return false;
  return true;
}

void onPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc) paintWindowInto(dc);
  EndPaint(window, &paint);
  if (pictureCacheWaiting()) SetTimer(window, pictureCacheTimer, pictureCacheQuietMs, nullptr);
}

void onExitSizeMove(HWND window) {
  uiState.sizingOrMoving = false;
  keepWindowPlace(window);
}

// Maximising and restoring are the launcher's own (window_place.h), from the title's double-click as from the
// taskbar's menu; a restore from the taskbar's button after a minimise is the system's.
bool onSysCommand(HWND window, WPARAM wParam) {
  WPARAM command = wParam & 0xFFF0;
  if (command == SC_MAXIMIZE) maximiseWindow(window);
  else if (command == SC_RESTORE && !IsIconic(window) && windowMaximised(window)) restoreWindow(window);
  else return false;
  return true;
}

void onGetMinMaxInfo(LPARAM lParam) {
  auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
  limits->ptMinTrackSize.x = minimumClientWidth();
  limits->ptMinTrackSize.y = minimumClientHeight();
  // A capture takes its preset size as it is, beyond the limits a user's window keeps: larger than the screen,
  // or smaller than the pages need; a density change takes the size the system suggests.
  for (const int* size : {uiState.presetClientSize, uiState.suggestedSize}) {
    if (size[0] < 1 || size[1] < 1) continue;
    limits->ptMinTrackSize.x = std::min(int(limits->ptMinTrackSize.x), size[0]);
    limits->ptMinTrackSize.y = std::min(int(limits->ptMinTrackSize.y), size[1]);
    limits->ptMaxTrackSize.x = std::max(int(limits->ptMaxTrackSize.x), size[0]);
    limits->ptMaxTrackSize.y = std::max(int(limits->ptMaxTrackSize.y), size[1]);
  }
}

// What a change of the content asks (contentChanged): the hover under a resting pointer, and the text fields
// shown, hidden and placed as the page, the editor and the transition now want them. Before the paint, which
// only reads: a field hidden while the window paints would leave its place to the next paint.
void answerContentChange(HWND window) {
  if (!takeContentChange()) return;
  showTransitionFields();
  showSearchField();
  refreshHover(window);
}

LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace

// WM_PAINT and the print requests all come here, so a printed window shows exactly what the screen shows.
void paintWindowInto(HDC target) {
  int width = uiState.clientWidth, height = uiState.clientHeight;
  startPendingTransition(width, height);
  paintBuffered(uiState.backBuffer, width, height, target,
                [&](Gdiplus::Graphics& surface) { paintFrame(surface, width, height); });
}

ExitWatch answerGameExits() {
  ExitWatch watch = watchExits();
  if (watch.ended) {
    playOrderChanged(cursorOnCardList());  // by last played, the game that ended goes first
    returnAfterGames();
    contentChanged();
  }
  if (watch.crashed) openCrashNotice();
  return watch;
}

void processWatchTick() {
  // Off the Launch page the tick has nothing to do, and waking an idle program every 800 ms costs processor time
  // of its own: the timer stops until the Launch page is shown again.
  if (uiState.page != Launch) {
    pauseProcessWatch();
    return;
  }
  std::vector<ProcessRow> shown = processState.processRows;
  // While a popup is open ended games wait: the notice of a crash would have no place to open.
  if (!uiState.modal) answerGameExits();
  scanProcesses();
  // Most ticks change nothing on screen; painting the whole window for them would be most of the idle cost.
  if (!panelLooksTheSame(shown, processState.processRows)) contentChanged();
}

// A change made by the window's own message is answered as that message ends; one made elsewhere (a popup's
// button, a game's end seen by the message loop) as the window's next message begins, which comes before any
// paint of it.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  answerContentChange(window);
  LRESULT result = handleMessage(window, message, wParam, lParam);
  answerContentChange(window);
  return result;
}

namespace {

LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  switch (message) {
    case WM_CREATE: return onCreate(window);
    case WM_CLOSE: onClose(window); return 0;
    case WM_ENDSESSION:
      if (wParam) onEndSession();
      return 0;
    case WM_DESTROY: onDestroy(window); return 0;
    case WM_SIZE: onSize(window, lParam); return 0;
    case WM_PAINT: onPaint(window); return 0;
    case WM_PRINTCLIENT: paintWindowInto(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_PRINT:
      if (lParam & PRF_CLIENT) paintWindowInto(reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_GETMINMAXINFO: onGetMinMaxInfo(lParam); return 0;
    case WM_DPICHANGED:
      followDensity(window, LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_NCCALCSIZE:
      return onNcCalcSize(window, wParam, lParam);
    case WM_NCHITTEST:
      return onNcHitTest(window, lParam);
    case WM_NCLBUTTONDBLCLK:
      if (wParam != HTCAPTION) break;
      toggleMaximised(window);
      return 0;
    case WM_NCLBUTTONDOWN:
      // A maximised window stays in place: its title does not move it.
      if (wParam == HTCAPTION && uiState.maximised) return 0;
      break;
    case WM_SYSCOMMAND:
      if (onSysCommand(window, wParam)) return 0;
      break;
    case WM_DISPLAYCHANGE: refillWorkArea(window); break;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA) refillWorkArea(window);
      else followSystemLook(window);
      break;
    case WM_SYSCOLORCHANGE: followSystemLook(window); break;
    case WM_ENTERSIZEMOVE:
      uiState.sizingOrMoving = true;
      return 0;
    case WM_EXITSIZEMOVE:
      onExitSizeMove(window);
      return 0;
    case WM_WINDOWPOSCHANGED:
      keepWindowPlace(window);
      break;
    case WM_TIMER: onTimer(wParam); return 0;
    case gameFilesCheckedMessage: takeGameFileMarks(); return 0;
    case WM_COMMAND:
      if (onCommand(wParam)) return 0;
      break;
    case WM_CTLCOLOREDIT: return detailFieldColors(reinterpret_cast<HDC>(wParam));
    case WM_SETCURSOR:
      if (onSetCursor(window, lParam)) return TRUE;
      break;
    case WM_KEYDOWN:
      if (onKeyDown(wParam)) return 0;
      break;
    case WM_MOUSEMOVE: onMouseMove(window, x, y, wParam); return 0;
    case WM_MOUSELEAVE: onMouseLeave(); return 0;
    case WM_LBUTTONDOWN: onButtonDown(window, x, y); return 0;
    case WM_LBUTTONUP: onButtonUp(x, y); return 0;
    case WM_MOUSEWHEEL: onMouseWheel(window, wParam, lParam); return 0;
    case WM_CAPTURECHANGED: onCaptureLost(window); return 0;
    case WM_DROPFILES:
      addDroppedFiles(droppedPaths(reinterpret_cast<HDROP>(wParam)));
      return 0;
    case WM_GETOBJECT:
      if (LRESULT answer = answerGetObject(window, wParam, lParam, mainWindowAccessible)) return answer;
      break;
    case elementActionMessage:
      runElementAction(wParam, lParam, mainWindowAccessible);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace
