#include "ui/popup/dropped_files.h"

#include <set>

#include "draw/ui_text.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/library_state.h"
#include "library/text_format.h"
#include "ui/base/toast.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/game_file.h"

namespace {

// A drop too large for one go is examined in slices of this length, the window answering in between; one that
// has taken longer than progressAfterMs shows how far it has come.
constexpr DWORD sliceMs = 30;
constexpr DWORD progressAfterMs = 300;

// The files of the drops not yet added, and what the ones examined so far came to.
struct DropWork {
  std::vector<std::wstring> files;
  size_t examined = 0;
  std::vector<GameFileChoice> programs;
  int notPrograms = 0;
  DWORD startTick = 0;
};
DropWork work;

bool dropWorkPending() {
  return work.examined < work.files.size();
}

// The listed game on this file (its stored path normalised as a dropped one is), or -1.
int listedGameIndex(const std::wstring& path) {
  for (size_t i = 0; i < libraryState.games.size(); ++i)
    if (samePath(fullPathOf(libraryState.games[i].path), path)) return int(i);
  return -1;
}

// Examines files until the slice's time is up; true when none is left.
bool examineSlice() {
  DWORD sliceStart = GetTickCount();
  while (dropWorkPending()) {
    GameFileChoice choice = examineGameFile(work.files[work.examined++]);
    if (choice.problem == FileProblem::None) work.programs.push_back(std::move(choice));
    else ++work.notPrograms;
    if (GetTickCount() - sliceStart >= sliceMs) break;
  }
  return !dropWorkPending();
}

// "1 game added, 2 files are not programs": the counts that are not zero, in parts joined by the comma.
std::wstring dropOutcomeText(int added, int notPrograms, int alreadyListed) {
  if (added == 0 && alreadyListed == 0) return uiText(L"拖入的文件都不是程序");
  if (added == 0 && notPrograms == 0) return uiText(L"拖入的文件都已在列表中");
  std::wstring text;
  auto part = [&](const wchar_t* pattern, int count) {
    if (count == 0) return;
    if (!text.empty()) text += uiText(L"，");
    text += formatText(uiCountText(pattern, count), count);
  };
  part(L"已添加 %d 个游戏", added);
  part(L"%d 个文件不是程序", notPrograms);
  part(L"%d 个文件已在列表中", alreadyListed);
  return text;
}

// Adds the programs not listed yet (nor twice in the drop), with one save, and says what came of the drop.
void finishDrop() {
  KillTimer(uiState.mainWindow, dropTimer);
  std::set<std::wstring, PathOrder> listed;
  for (const GameEntry& game : libraryState.games) listed.insert(fullPathOf(game.path));
  std::vector<NewGame> added;
  int alreadyListed = 0;
  for (const GameFileChoice& choice : work.programs) {
    if (!listed.insert(choice.path).second) ++alreadyListed;
    else added.push_back({choice.name, choice.path, choice.args});
  }
  int notPrograms = work.notPrograms;
  work = DropWork();
  bool saved = addGames(added);
  contentChanged();
  if (!saved) reportSaveFailure();
  else raiseToast(dropOutcomeText(int(added.size()), notPrograms, alreadyListed), added.empty());
}

void showDropProgress() {
  if (GetTickCount() - work.startTick < progressAfterMs) return;
  holdToast(formatText(uiText(L"正在添加拖入的文件（%d / %d）"), int(work.examined), int(work.files.size())));
}

// One file alone: the wizard with it, unless the file is a program listed already.
void addDroppedFile(const std::wstring& path) {
  GameFileChoice choice = examineGameFile(path);
  int listed = choice.problem == FileProblem::None ? listedGameIndex(choice.path) : -1;
  if (listed < 0) openAddGameWizardWith(path);
  else raiseNamedToast(L"《%s》已在列表中", libraryState.games[listed].name);
}

}  // namespace

std::vector<std::wstring> droppedPaths(HDROP drop) {
  std::vector<std::wstring> paths;
  UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    UINT length = DragQueryFileW(drop, i, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    DragQueryFileW(drop, i, path.data(), length + 1);
    path.resize(length);
    if (!path.empty()) paths.push_back(path);
  }
  DragFinish(drop);
  return paths;
}

void addDroppedFiles(const std::vector<std::wstring>& paths) {
  if (paths.empty()) return;
  // A wizard over the editor or over another popup would hide what the user was doing.
  if (uiState.modal || uiState.detailOpen) {
    raiseToast(uiText(uiState.modal ? L"请先关闭弹窗，再拖入文件" : L"请先保存或关闭编辑器，再拖入文件"), true);
    return;
  }
  if (paths.size() == 1 && !dropWorkPending()) {
    addDroppedFile(paths[0]);
    return;
  }
  // A drop that comes while another is examined joins it.
  if (!dropWorkPending()) work.startTick = GetTickCount();
  work.files.insert(work.files.end(), paths.begin(), paths.end());
  if (examineSlice()) finishDrop();
  else SetTimer(uiState.mainWindow, dropTimer, 0, nullptr);
}

void dropTick() {
  if (examineSlice()) finishDrop();
  else showDropProgress();
}

bool droppedFilesWaiting() {
  return dropWorkPending();
}
