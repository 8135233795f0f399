#include "ui/base/animation.h"

#include <windows.h>

#include <algorithm>

#include "draw/scale.h"
#include "ui/base/reduced_motion.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"

namespace {

constexpr UINT framePeriodMs = 16;

}  // namespace

void startAnimation(int x, int y, int w, int h, int durationMs, int slideLogicalPixels, bool pageMode) {
  Transition& anim = uiState.anim;
  if (w <= 0 || h <= 0) return;
  // Without motion the finished frame shows at once.
  if (motionReduced()) {
    repaintMainWindow();
    return;
  }
  anim.active = true;
  anim.pageMode = pageMode;
  anim.startTick = GetTickCount();
  anim.durationMs = durationMs;
  anim.slidePx = dpiScale(slideLogicalPixels);
  anim.x = x;
  anim.y = y;
  anim.w = w;
  anim.h = h;
  if (uiState.mainWindow) SetTimer(uiState.mainWindow, animationTimer, framePeriodMs, nullptr);
  repaintMainWindow();
}

void stopAnimation() {
  uiState.anim.active = false;
  uiState.anim.pending = false;
  if (uiState.mainWindow) KillTimer(uiState.mainWindow, animationTimer);
  contentChanged();
}

double animationProgress() {
  const Transition& anim = uiState.anim;
  if (!anim.active) return 1.0;
  DWORD elapsed = GetTickCount() - anim.startTick;  // unsigned: a wrapped tick count still gives the span
  return std::clamp(double(elapsed) / std::max(anim.durationMs, 1), 0.0, 1.0);
}

void beginPageTransition() {
  // The next frame starts it, after whatever else the same message changes (a page switch and an editor opened).
  Transition& anim = uiState.anim;
  anim.active = false;
  anim.pending = !motionReduced();
  if (uiState.mainWindow) KillTimer(uiState.mainWindow, animationTimer);
  contentChanged();
}

void animationTick() {
  if (animationProgress() >= 1.0) stopAnimation();
  else repaintMainWindow();
}
