#include "library/game_file_checks.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/file_system.h"
#include "library/library_state.h"

namespace {

// One pass: what the worker reads (paths, stopped) and what it hands over (done, checked), the last two under
// the lock.
struct CheckPass {
  std::vector<std::wstring> paths;
  HWND window = nullptr;
  UINT message = 0;
  volatile LONG stopped = 0;
  SRWLOCK lock = SRWLOCK_INIT;
  std::vector<std::pair<size_t, bool>> checked;  // game index, file missing
  bool done = false;
  bool posted = false;  // a message is on its way and has not been answered yet
  // Taken on the starting thread only: a result found a game that moved, so the pass must be made again.
  bool stale = false;
};

std::shared_ptr<CheckPass>& currentPass() {
  static std::shared_ptr<CheckPass> pass;
  return pass;
}

// Results are handed over in batches: one message per batch keeps the window's queue short.
constexpr size_t batchSize = 512;

void handOver(CheckPass& pass, std::vector<std::pair<size_t, bool>>& batch, bool done) {
  AcquireSRWLockExclusive(&pass.lock);
  pass.checked.insert(pass.checked.end(), batch.begin(), batch.end());
  pass.done = done;
  bool post = !pass.posted;
  pass.posted = true;
  ReleaseSRWLockExclusive(&pass.lock);
  batch.clear();
  if (post) PostMessageW(pass.window, pass.message, 0, 0);
}

DWORD WINAPI checkFiles(void* parameter) {
  std::unique_ptr<std::shared_ptr<CheckPass>> held(static_cast<std::shared_ptr<CheckPass>*>(parameter));
  CheckPass& pass = **held;
  std::vector<std::pair<size_t, bool>> batch;
  for (size_t i = 0; i < pass.paths.size(); ++i) {
    if (InterlockedCompareExchange(&pass.stopped, 0, 0)) return 0;
    batch.emplace_back(i, !gameFilePresent(pass.paths[i]));
    if (batch.size() == batchSize) handOver(pass, batch, false);
  }
  handOver(pass, batch, true);
  return 0;
}

}  // namespace

void checkGameFilesAside(HWND window, UINT message) {
  stopGameFileChecks();
  auto pass = std::make_shared<CheckPass>();
  pass->window = window;
  pass->message = message;
  pass->paths.reserve(libraryState.games.size());
  for (const GameEntry& game : libraryState.games) pass->paths.push_back(game.path);
  auto* held = new std::shared_ptr<CheckPass>(pass);
  HANDLE thread = CreateThread(nullptr, 0, checkFiles, held, CREATE_SUSPENDED, nullptr);
  if (!thread) {
    delete held;
    return;
  }
  // The window comes first: the marks can wait a moment, a click cannot.
  SetThreadPriority(thread, THREAD_PRIORITY_BELOW_NORMAL);
  currentPass() = std::move(pass);
  ResumeThread(thread);
  CloseHandle(thread);
}

bool takeCheckedGameFiles() {
  std::shared_ptr<CheckPass> pass = currentPass();
  if (!pass) return false;
  AcquireSRWLockExclusive(&pass->lock);
  std::vector<std::pair<size_t, bool>> checked = std::move(pass->checked);
  pass->checked.clear();
  bool done = pass->done;
  pass->posted = false;
  ReleaseSRWLockExclusive(&pass->lock);

  std::vector<GameEntry>& games = libraryState.games;
  bool changed = false;
  for (const auto& [index, missing] : checked) {
    if (index >= games.size() || games[index].path != pass->paths[index]) {
      pass->stale = true;
      continue;
    }
    changed = changed || games[index].fileMissing != missing;
    games[index].fileMissing = missing;
  }
  if (done) {
    currentPass().reset();
    if (pass->stale) checkGameFilesAside(pass->window, pass->message);
  }
  return changed;
}

void stopGameFileChecks() {
  if (std::shared_ptr<CheckPass>& pass = currentPass()) {
    InterlockedExchange(&pass->stopped, 1);
    pass.reset();
  }
}
