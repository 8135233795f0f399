/*
 * Plays a user's actions against the real window and shared app state, and reports what that state
 * holds afterwards. runFlowSelfCheck opens the wizard, then hands one report to the checks in a
 * fixed order. The wizard check must come first, because it works on the popup that is already
 * open. Later checks list their own games or move the library aside, and put it back before the
 * next one runs. The report records values and leaves judging them to the reader.
 */
#include "app/flow_self_check.h"

#include <windows.h>
#include <commctrl.h>

#include <iterator>
#include <vector>

#include "app/app_state.h"
#include "app/report_file.h"
#include "library/game_library.h"
#include "library/text_format.h"
#include "process/crash_log.h"
#include "process/crash_reasons.h"
#include "process/exit_watch.h"
#include "process/launch.h"
#include "process/process_scan.h"
#include "process/process_tree.h"
#include "ui/base/frame_layout.h"
#include "ui/base/toast.h"
#include "ui/pages/launch/launch_column.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/modal_window.h"
#include "ui/popup/popup_input.h"

namespace {

// Used wherever a check needs a program that exists; with "/c exit 0" it ends at once with exit
// code 0.
const wchar_t* const cmdPath = L"C:\\Windows\\System32\\cmd.exe";

// Undoes one listGame, relying on the new game being last. The selection flags are cut to the same
// length, as there is one per game.
void removeLastGame() {
  if (app.games.empty()) return;
  app.games.pop_back();
  app.selFlags.resize(app.games.size());
}

// Closes the handles before dropping the entries that hold them. This does not end the processes
// themselves.
void forgetTracked() {
  for (TrackedProcess& tracked : app.trackedProcesses) CloseHandle(tracked.process);
  app.trackedProcesses.clear();
}

// The path ends in a backslash, so a file name can be appended directly.
std::wstring temporaryFolder() {
  wchar_t folder[MAX_PATH + 1] = L"";
  GetTempPathW(MAX_PATH + 1, folder);
  return folder;
}

// Runs the button's action without a click. In checkWizard, 3 goes forward and 4 goes back.
void pressWizardButton(int code) {
  modalButtonAction(code);
}

// A press and a release at the centre of a button, as the pointer would send them.
void clickCentreOf(const Box& button) {
  // Client coordinates: a button at x 100 with width 50 is hit at 125. SendMessageW returns only
  // once the window has handled the message, so callers can read the result right away.
  LPARAM at = MAKELPARAM(int(button.x + button.w / 2), int(button.y + button.h / 2));
  SendMessageW(app.mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(app.mainWindow, WM_LBUTTONUP, 0, at);
}

FrameLayout currentFrame() {
  return frameLayout(app.clientWidth, app.clientHeight);
}

// The grey text the empty name field shows.
std::wstring nameCue() {
  wchar_t cue[256] = L"";
  if (app.popup.edit) SendMessageW(app.popup.edit, EM_GETCUEBANNER, WPARAM(cue), LPARAM(std::size(cue)));
  return cue;
}

void checkWizard(const ReportFile& report) {
  // A path that should not exist: the report shows whether the wizard stayed on its step and set a
  // file problem.
  setWizardEditText(L"Z:\\no\\such\\file.exe");
  pressWizardButton(3);
  report.line(formatText(L"bad_path step=%d err=%d\n", app.popup.wizardStep, int(app.popup.fileProblem != FileProblem::None)));
  // The name field's cue follows the file: first cmd, then, after going back, notepad.
  setWizardEditText(cmdPath);
  pressWizardButton(3);
  report.line(formatText(L"path_ok step=%d cue=[", app.popup.wizardStep) + nameCue() + L"]\n");
  pressWizardButton(4);
  setWizardEditText(L"C:\\Windows\\System32\\notepad.exe");
  pressWizardButton(3);
  report.line(formatText(L"other_file step=%d cue=[", app.popup.wizardStep) + nameCue() + L"]\n");
  // The spaces around the name are deliberate; the brackets in the report show whether they were
  // kept.
  setWizardEditText(L"  记事本测试  ");
  pressWizardButton(3);
  report.line(formatText(L"name_ok step=%d icon=%d name=[", app.popup.wizardStep, int(bool(app.popup.wizardPicture))) +
              app.popup.wizardName + L"]\n");
  pressWizardButton(4);
  report.line(formatText(L"back step=%d\n", app.popup.wizardStep));
  // After the step back, the first press returns to the last step and the second finishes the
  // wizard.
  pressWizardButton(3);
  pressWizardButton(3);
  report.line(formatText(L"done games=%d active=%d toast=[", int(app.games.size()), int(app.modal)) + app.toast.text +
              L"]\n");
  // The launch check reads only the toasts it raises itself.
  hideToast();
  app.toast.text.clear();
  if (!app.games.empty()) {
    const GameEntry& first = app.games[0];
    report.line(L"item name=[" + first.name + L"] path=[" + first.path + L"] icon=" +
                std::to_wstring(int(bool(first.icon))) + L"\n");
  }
  // This mode starts without loading the stored library, so games[0] is the game the wizard just
  // added. The empty test must come first to guard that index.
  bool match = !app.games.empty() && app.defaultGame == app.games[0].path;
  report.line(L"default_after_add=[" + app.defaultGame + L"] " +
              formatText(L"auto=%d match=%d\n", int(app.defaultIsAuto), int(match)));
}

// Each delete through the confirmation, of three fresh games: the line under its question and the toast after.
void checkDeleteConfirmation(const ReportFile& report) {
  // Targets are indexes into the three games: {1} is the middle one and {0, 1, 2} the whole list,
  // so a full delete leaves 2 or 0 games.
  struct Case {
    int language;
    std::vector<int> targets;
  } cases[] = {{0, {1}}, {0, {0, 1, 2}}, {1, {1}}, {1, {0, 1, 2}}};
  std::vector<GameEntry> library = std::move(app.games);
  int language = app.language;
  for (const Case& c : cases) {
    app.games.clear();
    app.selFlags.clear();
    for (const wchar_t* name : {L"甲", L"乙", L"丙"}) listGame(name, cmdPath);
    app.language = c.language;
    hideToast();
    app.delTargets = c.targets;
    openDeleteConfirm(deleteTargetGames);
    // Read before the confirmation, while the games it speaks of are still listed.
    std::wstring line = deleteSubjectLine();
    modalButtonAction(PopupConfirm);
    report.line(formatText(L"delete lang=%d line=[", c.language) + line + L"] toast=[" + app.toast.text +
                formatText(L"] left=%d\n", int(app.games.size())));
  }
  app.language = language;
  hideToast();
  app.games = std::move(library);
  app.selFlags.assign(app.games.size(), 0);
}

void checkLaunch(const ReportFile& report) {
  listGame(L"启动测试", cmdPath, L"/c exit 0");
  bool launched = launchGame(int(app.games.size()) - 1) == LaunchResult::Started;
  report.line(formatText(L"run_ret=%d toast=[", int(launched)) + app.toast.text +
              formatText(L"] toast_err=%d\n", int(app.toast.isError)));
  DWORD pid = 0, exitCode = 0;
  bool tracked = !app.trackedProcesses.empty();
  if (tracked) {
    HANDLE process = app.trackedProcesses[0].process;
    pid = app.trackedProcesses[0].pid;
    // Waits at most 3 s. A process still running then yields exit code 259 (STILL_ACTIVE), so
    // normal_exit is 0.
    WaitForSingleObject(process, 3000);
    GetExitCodeProcess(process, &exitCode);
  }
  report.line(formatText(L"run_ok=%d pid=%u exit_code=%u normal_exit=%d\n", int(tracked), unsigned(pid),
                         unsigned(exitCode), int(tracked && exitCode == 0)));
  // 0xC0000005 is the Windows code for an access violation; a null reason is reported as empty
  // text.
  const wchar_t* reason = crashReasonFor(0xC0000005);
  report.line(formatText(L"reason_map_ok=%d reason=[", int(reason != nullptr)) + (reason ? reason : L"") + L"]\n");
  forgetTracked();
  removeLastGame();
}

void checkProcessScan(const ReportFile& report) {
  // A copy under its own name can be told apart from any other cmd.exe that is running.
  std::wstring copy = temporaryFolder() + L"zgl_proc_test.exe";
  CopyFileW(cmdPath, copy.c_str(), FALSE);
  listGame(L"进程识别测试", copy, L"/c timeout /t 3 > nul");
  launchGame(int(app.games.size()) - 1);
  // Gives the process time to appear, yet scans well before its three-second timeout is over.
  Sleep(400);
  scanProcesses();
  bool matched = false;
  if (!app.trackedProcesses.empty())
    for (const ProcessRow& row : app.processRows) matched = matched || row.pid == app.trackedProcesses[0].pid;
  report.line(formatText(L"proc_scan=%d matched=%d count=%d\n", int(!app.processRows.empty()), int(matched),
                         int(app.processRows.size())));
  if (!app.trackedProcesses.empty()) {
    const TrackedProcess& first = app.trackedProcesses[0];
    // Windows reuses process ids, so the start time goes along with the pid to identify the
    // process. Without it nothing is stopped.
    std::optional<uint64_t> start = processStartTime(first.process);
    if (start) terminateProcessTree(first.pid, *start);
  }
  Sleep(200);
  watchExits();
  report.line(formatText(L"killed_tracked_left=%d still_in_list=%d\n", int(app.trackedProcesses.size()),
                         int(!app.processRows.empty())));
  forgetTracked();
  app.processRows.clear();
  removeLastGame();
  // Windows refuses to delete a running program's file, so this comes after the process tree was
  // stopped.
  DeleteFileW(copy.c_str());
}

void checkEmptyLibraryButtons(const ReportFile& report) {
  std::vector<GameEntry> library = std::move(app.games);
  std::vector<uint8_t> flags = std::move(app.selFlags);
  // A moved-from vector has no guaranteed content; clearing makes the library certainly empty.
  app.games.clear();
  app.selFlags.clear();
  hideToast();
  app.defaultGame.clear();
  app.page = Launch;
  clickCentreOf(launchColumnLayout(currentFrame()).launchButton);
  report.line(formatText(L"empty_run page=%d err=%d toast=[", app.page, int(app.toast.isError)) + app.toast.text +
              formatText(L"] games=%d\n", int(app.games.size())));
  hideToast();
  // Set again because the first click may have changed the page.
  app.page = Launch;
  clickCentreOf(launchColumnLayout(currentFrame()).manageButton);
  report.line(formatText(L"empty_manage page=%d err=%d toast=[", app.page, int(app.toast.isError)) +
              app.toast.text + L"]\n");
  app.games = std::move(library);
  app.selFlags = std::move(flags);
  app.page = Manage;
}

void checkLaunchButton(const ReportFile& report) {
  listGame(L"启动提示测试", cmdPath, L"/c exit 0");
  // The default is matched by path, so this selects the game just listed.
  app.defaultGame = cmdPath;
  app.defaultIsAuto = false;
  app.page = Launch;
  hideToast();
  clickCentreOf(launchColumnLayout(currentFrame()).launchButton);
  report.line(formatText(L"run_click page=%d err=%d tracked=%d toast=[", app.page, int(app.toast.isError),
                         int(app.trackedProcesses.size())) +
              app.toast.text + L"]\n");
  forgetTracked();
  removeLastGame();
  app.defaultGame.clear();
  app.defaultIsAuto = true;
  hideToast();
}

void checkCrashLog(const ReportFile& report) {
  std::wstring path = writeCrashLog(L"日志测试", -1, 0xDEADBEEF);
  bool opened = false;
  DWORD size = 0;
  if (!path.empty()) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      opened = true;
      size = GetFileSize(file, nullptr);
      CloseHandle(file);
    }
  }
  report.line(formatText(L"crash_log_ok=%d bytes=%u path=[", int(opened), unsigned(size)) + path + L"]\n");
  // The log was made only for this check, so it is removed once its size is known.
  if (!path.empty()) DeleteFileW(path.c_str());
}

}  // namespace

void runFlowSelfCheck(const std::wstring& reportPath) {
  HWND window = app.mainWindow;
  app.quietMode = true;
  app.page = Manage;
  // Moved off screen but still shown, without taking the focus from the user's window.
  SetWindowPos(window, nullptr, -4000, -4000, app.clientWidth, app.clientHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  openAddGameWizard();
  {
    // The inner block closes the report before the window is destroyed.
    ReportFile report(reportPath);
    if (report.open()) {
      checkWizard(report);
      checkLaunch(report);
      checkProcessScan(report);
      checkEmptyLibraryButtons(report);
      checkLaunchButton(report);
      checkCrashLog(report);
      checkDeleteConfirmation(report);
    }
  }
  closeModal();
  DestroyWindow(window);
}
