#include "ui/popup/dropped_files.h"

#include "draw/ui_text.h"
#include "library/game_library.h"
#include "library/library_state.h"
#include "library/text_format.h"
#include "ui/base/toast.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"
#include "ui/popup/add_game_wizard.h"
#include "ui/popup/game_file.h"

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
  if (uiState.modal || paths.empty()) return;
  if (paths.size() == 1) {
    openAddGameWizardWith(paths[0]);
    return;
  }
  int added = 0, refused = 0;
  bool saved = true;
  for (const std::wstring& path : paths) {
    GameFileChoice choice = examineGameFile(path);
    if (choice.problem != FileProblem::None) {
      ++refused;
      continue;
    }
    saved = addGame(choice.name, choice.path, Picture(), L"", choice.args) && saved;
    ++added;
  }
  repaintMainWindow();
  if (!saved)
    reportSaveFailure();
  else if (added == 0)
    raiseToast(uiText(L"拖入的文件都不是程序"), true);
  else if (refused > 0)
    raiseToast(formatText(uiText(L"已添加 %d 个游戏，%d 个文件不是程序"), added, refused), false);
  else
    raiseToast(formatText(uiText(L"已添加 %d 个游戏"), added), false);
}
