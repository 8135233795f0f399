/*
 * Launches a listed game or brings its running process forward, then reports the outcome. An index
 * outside the library does nothing.
 */
#include "ui/base/play_game.h"

#include "library/library_state.h"
#include "library/store_ids.h"
#include "process/game_window.h"
#include "ui/base/step_aside.h"
#include "ui/base/toast.h"
#include "ui/base/window_requests.h"

bool gameRunning(int index) {
  if (index < 0 || index >= int(libraryState.games.size())) return false;
  return runningTrackedGame(libraryState.games[index].path) != nullptr;
}

void playGame(int index) {
  if (index < 0 || index >= int(libraryState.games.size())) return;
  // This reference is used again after launchGame, so the games vector must not be reallocated in
  // between.
  GameEntry& game = libraryState.games[index];
  if (const TrackedProcess* running = runningTrackedGame(game.path)) {
    // A game still starting may have no window yet: nothing else is started meanwhile.
    bringGameToFront(running->pid);
    return;
  }
  // Only FileMissing and Started settle whether the file exists; after another result, such as
  // AccessDenied, the mark stays as it was.
  LaunchResult result = launchGame(index);
  // What the launch found out about the file shows on the page at once.
  if (result == LaunchResult::FileMissing || result == LaunchResult::Started)
    game.fileMissing = result == LaunchResult::FileMissing;
  raiseGameToast(game.name, launchOutcomeSuffix(result, storeOfId(game.storeId)), result != LaunchResult::Started);
  repaintMainWindow();
  // Comes last, once the toast is raised and the repaint requested, and only for a game that did
  // start.
  if (result == LaunchResult::Started) stepAsideForGame();
}

const wchar_t* launchOutcomeSuffix(LaunchResult result, GameStore store) {
  switch (result) {
    case LaunchResult::Started:
      return L" 启动成功！";
    case LaunchResult::FileMissing:
      return L" 启动失败，找不到游戏文件";
    case LaunchResult::AccessDenied:
      return L" 启动失败，没有权限打开游戏文件";
    case LaunchResult::NotAProgram:
      return L" 启动失败，这不是可以启动的程序";
    case LaunchResult::StoreMissing:
      return store == GameStore::Epic ? L" 启动失败，未安装 Epic Games 启动器" : L" 启动失败，未安装 Steam";
    case LaunchResult::Failed:
      // Leaves the switch for the general text below, which also serves a value no case names.
      break;
  }
  return L" 启动失败，请检查游戏文件是否还在";
}
