#include "ui/pages/editor/detail_editor.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "draw/game_pictures.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/game_names.h"
#include "library/library_state.h"
#include "process/play_tracking.h"
#include "process/process_scan.h"
#include "ui/base/animation.h"
#include "ui/base/shown_games.h"
#include "ui/base/toast.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/pages/manage/manage_page.h"
#include "ui/popup/choose_file.h"
#include "ui/popup/confirmations.h"
#include "ui/popup/game_file.h"
#include "ui/popup/modal_window.h"

namespace {

// Logical pixels: the preview of a picked picture.
constexpr int chosenPictureSide = 88;

bool editingValidGame() {
  return uiState.detailOpen && uiState.detailIndex >= 0 && uiState.detailIndex < int(libraryState.games.size());
}

// The picture path a save keeps: a picked picture, else the game's own custom picture while its file is there
// (it survives a change of the game's file), else none, and the game shows its file's icon.
std::wstring savedPicturePath(const GameEntry& game) {
  std::wstring chosen = withoutLineBreaks(uiState.chosenIconPath);
  if (!chosen.empty() && isExistingFile(chosen)) return chosen;
  if (!game.iconPath.empty() && isExistingFile(game.iconPath)) return game.iconPath;
  return {};
}

}  // namespace

void remakeChosenPicture() {
  if (uiState.chosenIcon) uiState.chosenIcon = loadPictureFile(uiState.chosenIconPath, dpiScale(chosenPictureSide));
}

void closeDetailEditor() {
  if (!uiState.detailOpen) return;
  uiState.detailIndex = -1;
  uiState.chosenIconPath.clear();
  uiState.detailOpen = false;
  uiState.fileProblem = FileProblem::None;
  uiState.chosenIcon.reset();
  showDetailFields(false);
  if (!libraryState.quietMode) SetFocus(uiState.mainWindow);
  contentChanged();
  if (!libraryState.quietMode) beginPageTransition();
}

void leaveDetailEditor() {
  bool fromLaunch = uiState.detailFromLaunch;
  closeDetailEditor();
  uiState.detailFromLaunch = false;
  if (!fromLaunch || uiState.page == Launch) return;
  uiState.page = Launch;
  scanProcesses();
  resumeProcessWatch();
  if (!libraryState.quietMode) beginPageTransition();
}

void chooseDetailPicture() {
  if (!chooseIconPicture(uiState.mainWindow, dpiScale(chosenPictureSide), uiState.chosenIconPath, uiState.chosenIcon))
    return;
  repaintMainWindow();
}

void browseDetailFile() {
  std::wstring path;
  if (!chooseFile(uiState.mainWindow, L"选择游戏文件", false, path)) return;
  // A shortcut is shown as what it starts, with its arguments.
  GameFileChoice choice = examineGameFile(path);
  setFieldText(uiState.pathEdit, choice.problem == FileProblem::None ? choice.path : path);
  if (choice.shortcut && choice.problem == FileProblem::None) setFieldText(uiState.argsEdit, choice.args);
  uiState.fileProblem = choice.problem;
  repaintMainWindow();
}

void deleteDetailGame() {
  if (uiState.modal || !editingValidGame()) return;
  libraryState.delTargets = {uiState.detailIndex};
  openDeleteConfirm([] {
    deleteTargetGames();
    // Its game is gone.
    closeDetailEditor();
  });
}

void saveDetailEdit() {
  if (!editingValidGame()) return;
  // What is saved goes into one line of games.txt, so TAB, CR and LF become spaces first; the file is
  // checked as it will be stored.
  GameFileChoice choice = examineGameFile(withoutLineBreaks(fieldText(uiState.pathEdit)));
  if (choice.problem != FileProblem::None) {
    uiState.fileProblem = choice.problem;
    repaintMainWindow();
    return;
  }
  int index = uiState.detailIndex;
  GameEntry& game = libraryState.games[index];
  std::wstring picture = savedPicturePath(game);
  bool samePicture = !picture.empty() && picture == game.iconPath;
  std::wstring name = fieldText(uiState.nameEdit);
  // A shortcut's own arguments replace what the field held.
  std::wstring args = choice.shortcut && !choice.args.empty() ? choice.args : fieldText(uiState.argsEdit);
  std::wstring oldPath = game.path;
  bool saved = updateGame(index, name.empty() ? choice.name : name, choice.path, args, picture);
  followEditedGame(oldPath, game.path);
  forgetShownGames();  // a new name may move it in the order, a new path in what the search finds
  // The card shows the new picture at once.
  if (!samePicture) {
    game.icon.reset();
    game.iconPending = true;
    gamePicture(index);
  }
  if (saved) raiseGameToast(game.name, L" 修改成功！", false);
  else reportSaveFailure();
  closeDetailEditor();
}

void openDetailEditor(int index, bool fromLaunch) {
  if (index < 0 || index >= int(libraryState.games.size())) return;
  closeModal();
  uiState.detailFromLaunch = fromLaunch;
  prepareDetailFields();
  uiState.detailIndex = index;
  uiState.chosenIconPath.clear();
  uiState.chosenIcon.reset();
  uiState.detailOpen = true;
  uiState.fileProblem = FileProblem::None;
  const GameEntry& game = libraryState.games[index];
  setFieldText(uiState.nameEdit, game.name);
  // Runs the live file check: a game whose file has gone opens with the error shown.
  setFieldText(uiState.pathEdit, game.path);
  setFieldText(uiState.argsEdit, game.args);
  placeDetailFields();
  // From the Launch page the switch to the Manage page has begun the transition already.
  if (!fromLaunch && !libraryState.quietMode) beginPageTransition();
  showDetailFields(true);
  contentChanged();
  if (!libraryState.quietMode) focusDetailField(uiState.nameEdit);
}
