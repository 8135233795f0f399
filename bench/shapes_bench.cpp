// The shape primitives and the page-transition overlay on a bound 900 x 600 RGB bitmap, each beside GDI drawing
// the same pixels on that bitmap's device context: FillRect of the shape's bounding box, BitBlt of the overlay's
// area. Each figure has a second line, "-gdiplus", for the same work through GDI+ (the graphics unbound) beside
// the same floor.
#include <windows.h>
#include <gdiplus.h>
#include <objbase.h>

#include <string>

#include "bench/bench_timing.h"
#include "draw/pictures.h"
#include "draw/shapes.h"
#include "draw/surface.h"

namespace {

const int width = 900, height = 600;
const uint32_t ink = 0xFF2F6FB0;

struct Surface {
  Gdiplus::Bitmap bitmap{width, height, PixelFormat32bppRGB};
  Gdiplus::Graphics graphics{&bitmap};
  Surface() {
    graphics.Clear(Gdiplus::Color(0xFFFFFFFF));
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  }
};

// Runs the work bound (the pixel path), then unbound (GDI+), each against the same floor. GDI+ takes milliseconds
// where the pixel path takes microseconds, so it repeats less.
template <typename Work, typename Floor>
void benchBothPaths(const char* name, Surface& surface, Work work, Floor floor, int repeat) {
  {
    SurfaceScope bound(surface.graphics, surface.bitmap);
    benchAgainstFloor(name, 101, work, floor, repeat);
  }
  benchAgainstFloor((std::string(name) + "-gdiplus").c_str(), 31, work, floor, 1);
}

template <typename Work>
void benchShape(const char* name, Surface& surface, RECT box, Work work, int repeat) {
  HBRUSH brush = CreateSolidBrush(RGB(0x2F, 0x6F, 0xB0));
  auto floor = [&] {
    HDC dc = surface.graphics.GetHDC();
    FillRect(dc, &box, brush);
    surface.graphics.ReleaseHDC(dc);
  };
  benchBothPaths(name, surface, [&] { work(surface.graphics); }, floor, repeat);
  DeleteObject(brush);
}

void benchOverlay(Surface& surface) {
  Surface page;
  Gdiplus::SolidBrush fill(Gdiplus::Color(0xFF40A060));
  page.graphics.FillRectangle(&fill, 0, 0, width, height);
  const int top = 90, overlayHeight = height - top;
  auto floor = [&] {
    HDC target = surface.graphics.GetHDC(), source = page.graphics.GetHDC();
    BitBlt(target, 0, top, width, overlayHeight, source, 0, top, SRCCOPY);
    page.graphics.ReleaseHDC(source);
    surface.graphics.ReleaseHDC(target);
  };
  auto work = [&] { blendPicture(surface.graphics, &page.bitmap, 0, top, width, overlayHeight, 0, top, 0.5f); };
  benchBothPaths("picture-blend-900x510", surface, work, floor, 5);
}

}  // namespace

int main() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  {
    Surface surface;
    benchShape(
        "shape-fill-full", surface, {0, 0, width, height},
        [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(0, 0, width, height), 0, ink); }, 5);
    benchShape(
        "shape-round-card", surface, {200, 250, 700, 346},
        [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(200, 250, 500, 96), 10, ink); }, 20);
    benchShape(
        "shape-dim-full", surface, {0, 0, width, height},
        [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(0, 0, width, height), 0, 0x80000000); }, 5);
    benchShape(
        "shape-circle", surface, {433, 283, 467, 317},
        [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(433, 283, 34, 34), 17, ink); }, 20);
    // A spinner: three quarters of a circle of radius 20, pen 2.
    benchShape(
        "shape-arc", surface, {429, 279, 471, 321},
        [](Gdiplus::Graphics& g) { drawArc(g, Box(430, 280, 40, 40), -90, 270, ink, 2); }, 20);
    benchShape("shape-line", surface, {0, 299, width, 301},
               [](Gdiplus::Graphics& g) { drawLine(g, 0, 300, width, 300, ink, 1); }, 20);
    benchOverlay(surface);
  }
  Gdiplus::GdiplusShutdown(token);
  CoUninitialize();
  return 0;
}
