#include "library/game_names.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "draw/game_pictures.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/library_state.h"
#include "process/process_scan.h"
#include "ui/base/animation.h"
#include "ui/base/toast.h"
#include "ui/pages/editor/detail_editor_fields.h"
#include "ui/popup/choose_file.h"
#include "ui/popup/game_file.h"
#include "ui/popup/popups.h"

namespace {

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

void closeDetailEditor() {
  if (!uiState.detailOpen) return;
  uiState.detailIndex = -1;
  uiState.chosenIconPath.clear();
  uiState.detailOpen = false;
  uiState.fileProblem = FileProblem::None;
  uiState.chosenIcon.reset();
  showDetailFields(false);
  if (!libraryState.quietMode) SetFocus(uiState.mainWindow);
  repaintMainWindow();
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
  std::wstring path;
  if (!chooseFile(uiState.mainWindow, L"选择图标图片", true, path)) return;
  Picture picture = loadPictureFile(path, dpiScale(88));
  if (!picture) return;
  uiState.chosenIcon = std::move(picture);
  uiState.chosenIconPath = path;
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
    bool deleted = deleteGames();
    // Its game is gone.
    closeDetailEditor();
    if (!deleted) reportSaveFailure();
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
  bool saved = updateGame(index, name.empty() ? choice.name : name, choice.path, args, picture);
  if (!samePicture) {
    game.icon = gameIconPicture(game.iconPath, game.path);
    game.iconPending = false;
  }
  if (saved) raiseGameToast(game.name, L" 修改成功！", false);
  else reportSaveFailure();
  closeDetailEditor();
}

Box detailHintBox(const DetailLayout& layout) {
  const Box& args = layout.elements[DetailArgsField];
  return {args.x, args.bottom() + dpiScale(6), args.w, float(dpiScale(18))};
}

int detailEditorMinimumHeight() {
  // On short windows the rows keep their lowest place and only the delete and save row moves with the
  // height, so the overlap at one height says how much taller the window must be.
  int height = dpiScale(420);
  DetailLayout layout = detailLayout(frameLayout(dpiScale(620), height));
  float overlap = detailHintBox(layout).bottom() - layout.elements[DetailSave].y;
  return height + std::max(0, int(std::ceil(overlap)));
}
