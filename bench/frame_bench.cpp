// The frame painter in the launcher's own main window, made inside the benchmark: one whole 900 x 600 frame of
// the Launch page with 10 process rows, one during a page transition, and the Settings page without and with
// its font list open, each beside the floor of filling the same back buffer and copying it to the same device
// context.
#include <windows.h>
#include <gdiplus.h>

#include "app/app_state.h"
#include "app/demo_games.h"
#include "bench/bench_session.h"
#include "bench/bench_timing.h"
#include "bench/paint_target.h"
#include "process/process_scan.h"
#include "support/launcher_window.h"
#include "ui/base/animation.h"
#include "ui/pages/settings/settings_actions.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/shell/main_window.h"

namespace {

// The floor: the back buffer filled with GDI and copied to the target, as every frame must at least do.
void fillAndCopy(HDC target) {
  Gdiplus::Graphics surface(app.backBuffer.get());
  HDC source = surface.GetHDC();
  RECT all{0, 0, 900, 600};
  FillRect(source, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  BitBlt(target, 0, 0, 900, 600, source, 0, 0, SRCCOPY);
  surface.ReleaseHDC(source);
}

}  // namespace

int main() {
  startBenchSession();
  openMainWindow(900, 600);
  app.language = 0;
  addDemoGames();
  app.fakeProcessCount = 10;
  app.processRows.clear();
  scanProcesses();
  {
    PaintTarget target(900, 600);
    paintWindowInto(target.dc);  // makes the back buffer
    benchAgainstFloor("frame-launch", 41, [&] { paintWindowInto(target.dc); }, [&] { fillAndCopy(target.dc); });
    beginPageTransition();
    paintWindowInto(target.dc);  // the frame that takes the transition's snapshot
    benchAgainstFloor(
        "frame-transition", 41,
        [&] {
          app.anim.startTick = GetTickCount() - 130;  // half way through
          paintWindowInto(target.dc);
        },
        [&] { fillAndCopy(target.dc); });
    stopAnimation();

    app.page = Settings;
    benchAgainstFloor("frame-settings", 41, [&] { paintWindowInto(target.dc); }, [&] { fillAndCopy(target.dc); });
    settingsPressAction(fontBoxCode);  // opens the list, listing the installed families once
    benchAgainstFloor("frame-fontlist", 41, [&] { paintWindowInto(target.dc); }, [&] { fillAndCopy(target.dc); });
  }
  closeMainWindow();
  app.games.clear();
  endBenchSession();
  return 0;
}
