// The text engine on a real bitmap with the interface fonts: drawing an all-covered label, a mixed Chinese and
// Latin label, measuring, and shortening a 200-character path from the front, each beside bare GDI on the same
// text and device context: DrawTextW for the drawing and the shortening, GetTextExtentPoint32W for the measuring.
#include <windows.h>
#include <gdiplus.h>

#include <string>

#include "app/app_state.h"
#include "app/startup.h"
#include "bench/bench_session.h"
#include "bench/bench_timing.h"
#include "draw/text_engine.h"
#include "draw/ui_fonts.h"

namespace {

volatile int sink;

struct Surface {
  Gdiplus::Bitmap bitmap{800, 80, PixelFormat32bppRGB};
  Gdiplus::Graphics graphics{&bitmap};
};

void drawTextFloor(HDC dc, const std::wstring& label) {
  RECT box{0, 0, 800, 40};
  DrawTextW(dc, label.c_str(), -1, &box, 0x25 | DT_NOPREFIX);
}

void measureTextFloor(HDC dc, const std::wstring& label) {
  SIZE size{};
  GetTextExtentPoint32W(dc, label.c_str(), int(label.size()), &size);
  sink = size.cx;
}

// The floor works with the font selected into the device context the engine borrows from the same graphics.
void benchText(const char* name, Surface& surface, HFONT font, const std::wstring& label,
               void (*work)(Surface&, HFONT, const std::wstring&),
               void (*floorOnDc)(HDC, const std::wstring&) = drawTextFloor) {
  auto floor = [&] {
    HDC dc = surface.graphics.GetHDC();
    HGDIOBJ previous = SelectObject(dc, font);
    floorOnDc(dc, label);
    SelectObject(dc, previous);
    surface.graphics.ReleaseHDC(dc);
  };
  benchAgainstFloor(name, 101, [&] { work(surface, font, label); }, floor, 20);
}

}  // namespace

int main() {
  startBenchSession();
  app.dpi = 96;
  chooseStartupFonts();
  createUiFonts();
  {
    Surface surface;
    auto draw = [](Surface& s, HFONT font, const std::wstring& label) {
      drawText(s.graphics, label.c_str(), font, Box(0, 0, 800, 40), 0xFF30363C, 0x25);
    };
    benchText("text-draw-covered", surface, app.fontPageButton, L"Launch Game", draw);
    benchText("text-draw-mixed", surface, app.fontPageButton, L"启动游戏 Launch Game", draw);
    benchText(
        "text-measure", surface, app.fontPageButton, L"Launch Game",
        [](Surface& s, HFONT font, const std::wstring& label) {
          HDC dc = s.graphics.GetHDC();
          sink = measureText(dc, font, label.c_str());
          s.graphics.ReleaseHDC(dc);
        },
        measureTextFloor);
    std::wstring path = L"C:\\Users\\Public\\Documents\\Games";
    while (path.size() < 190) path += L"\\Folder" + std::to_wstring(path.size());
    path += L"\\Game.exe";
    path.resize(200, L'x');
    benchText("text-ellipsize-front-200", surface, app.fontSmall, path,
              [](Surface& s, HFONT font, const std::wstring& label) {
                sink = int(ellipsizeFront(s.graphics, font, label, 300).size());
              });
  }
  endBenchSession();
  return 0;
}
