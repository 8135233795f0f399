#include "ui/pages/detail_editor.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "draw/game_pictures.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "library/default_file.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "process/process_scan.h"
#include "ui/main/animation.h"
#include "ui/main/main_window.h"
#include "ui/main/toast.h"
#include "ui/pages/detail_editor_fields.h"
#include "ui/popup/choose_file.h"
#include "ui/popup/game_file.h"
#include "ui/popup/popups.h"

namespace {

bool editingValidGame() {
  return uiState.detailOpen && uiState.detailIndex >= 0 && uiState.detailIndex < int(libraryState.games.size());
}

// A custom picture survives a change of the game's file; without one the game shows its new file's icon.
void takeDetailPicture(GameEntry& game) {
  std::wstring chosen = withoutLineBreaks(uiState.chosenIconPath);
  if (!chosen.empty() && isExistingFile(chosen)) game.iconPath = chosen;
  else if (!game.iconPath.empty() && isExistingFile(game.iconPath)) return;
  else game.iconPath.clear();
  game.icon = gameIconPicture(game.iconPath, game.path);
  game.iconPending = false;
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
  openDeleteConfirm();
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
  // The entry shown as the default, not any entry on the same file: a game may be listed twice.
  bool wasDefault = index == defaultGameIndex();
  GameEntry& game = libraryState.games[index];
  std::wstring name = withoutLineBreaks(fieldText(uiState.nameEdit));
  game.name = name.empty() ? choice.name : name;
  game.path = choice.path;
  std::wstring args = withoutLineBreaks(fieldText(uiState.argsEdit));
  game.args = choice.shortcut && !choice.args.empty() ? withoutLineBreaks(choice.args) : args;
  game.fileMissing = false;
  takeDetailPicture(game);

  bool saved = saveGameList();
  // The default game is named by its path: it follows the edit, in whichever mode it was chosen.
  if (wasDefault) {
    libraryState.defaultGame = game.path;
    saved = saveDefaultGame() && saved;
  }
  if (saved) raiseGameToast(game.name, L" 修改成功！", false);
  else raiseToast(L"保存失败，存档文件写不进去。", true);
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
