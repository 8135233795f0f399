// The pixel path of the shape primitives on RGB bitmaps bound with SurfaceScope: the same shapes as GDI+ draws,
// anti-aliased edges, blending, clips and the blended picture overlay.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw/pictures.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "support/canvas.h"

namespace {

const uint32_t black = 0xFF000000, white = 0xFFFFFFFF;

// A white RGB canvas drawn on through the pixel path, with the smoothing and sampling the painters use.
struct BoundCanvas {
  // The order of these two members matters: surface is built from the canvas's graphics and
  // bitmap, so the canvas must be made first and destroyed last.
  Canvas canvas;
  SurfaceScope surface;
  BoundCanvas(int width, int height, Gdiplus::SmoothingMode smoothing = Gdiplus::SmoothingModeAntiAlias,
              Gdiplus::PixelOffsetMode offset = Gdiplus::PixelOffsetModeHighQuality)
      : canvas(width, height, PixelFormat32bppRGB), surface(canvas.graphics, canvas.bitmap) {
    canvas.graphics.SetSmoothingMode(smoothing);
    canvas.graphics.SetPixelOffsetMode(offset);
  }
};

// Every pixel, row by row, without the top byte.
std::vector<uint32_t> pixelsOf(Canvas& canvas) {
  int width = int(canvas.bitmap.GetWidth()), height = int(canvas.bitmap.GetHeight());
  std::vector<uint32_t> pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(canvas.pixel(x, y) & 0xFFFFFF);
  return pixels;
}

// One channel is enough wherever black is drawn on white, since all three are then equal: 255 is
// bare and 0 fully covered.
int red(uint32_t pixel) { return int(pixel >> 16) & 0xFF; }

using Drawing = void (*)(Gdiplus::Graphics&);

}  // namespace

TEST_CASE("the pixel path draws the shapes GDI+ draws, anti-aliased along the edges") {
  // GDI+ under Wine does not anti-alias, rounds coordinates to whole pixels and flattens curves into chords: its
  // edge may lie a pixel off the true one, and more along curves, where a pixel of ours can also be faintly inked
  // past it. Slack is how far, in pixels, a difference may lie from its edge.
  struct Case {
    const char* what;
    int slack;
    Drawing draw;
  } cases[] = {
      {"square corners", 1, [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(10, 10, 60, 30), 0, black); }},
      {"radius 6 at half pixels", 2,
       [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(10.5f, 10.5f, 70, 40), 6, black); }},
      {"pill", 2, [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(10, 10, 90, 30), 15, black); }},
      {"radius clamped to a pill", 2, [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(30, 5, 40, 70), 100, black); }},
      {"circle", 2, [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(20, 20, 34, 34), 17, black); }},
      {"corner diameter 1: a plain box", 1,
       [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(10.5f, 10, 60, 30), 0.5f, black); }},
      {"outline, pen 1", 2, [](Gdiplus::Graphics& g) { strokeRoundRect(g, Box(10, 10, 80, 50), 8, black, 1); }},
      {"outline, pen 1 at half pixels", 2,
       [](Gdiplus::Graphics& g) { strokeRoundRect(g, Box(10.5f, 10.5f, 80, 50), 8, black, 1); }},
      {"outline, pen 2", 2, [](Gdiplus::Graphics& g) { strokeRoundRect(g, Box(10, 10, 80, 50), 12, black, 2); }},
      {"outline, pen 2 at half pixels", 2,
       [](Gdiplus::Graphics& g) { strokeRoundRect(g, Box(10.5f, 10.5f, 80, 50), 12, black, 2); }},
      {"outline without corners: its top edge", 1,
       [](Gdiplus::Graphics& g) { strokeRoundRect(g, Box(10, 20, 80, 40), 0, black, 2); }},
      {"horizontal line", 1, [](Gdiplus::Graphics& g) { drawLine(g, 10, 20, 100, 20, black, 1); }},
      {"vertical line, pen 2", 1, [](Gdiplus::Graphics& g) { drawLine(g, 15.5f, 10, 15.5f, 70, black, 2); }},
      {"diagonal line", 1, [](Gdiplus::Graphics& g) { drawLine(g, 10, 10, 100, 70, black, 1.5f); }},
      {"check mark", 1,
       [](Gdiplus::Graphics& g) {
         // Three points as x, y pairs: (20, 40), (40, 60) and (90, 15).
         const float mark[6] = {20, 40, 40, 60, 90, 15};
         drawPolyline(g, mark, 3, black, 2.5f);
       }},
      {"arc with a gap", 2, [](Gdiplus::Graphics& g) { drawArc(g, Box(20, 10, 60, 60), -90, 300, black, 2); }},
      {"backward arc", 2, [](Gdiplus::Graphics& g) { drawArc(g, Box(20, 10, 60, 60), 30, -120, black, 2.5f); }},
      {"triangle", 1,
       [](Gdiplus::Graphics& g) {
         const float corners[6] = {10, 70, 60, 5, 110, 60};
         fillTriangle(g, corners, black);
       }},
  };
  // Every shape in the table fits inside this size, so the bitmap's own edges play no part in the
  // comparison.
  const int width = 120, height = 80;
  for (const Case& c : cases) {
    INFO(std::string(c.what));
    BoundCanvas bound(width, height);
    c.draw(bound.canvas.graphics);
    // No SurfaceScope is bound to this canvas, so the same call goes to GDI+ and gives the picture
    // to compare with.
    Canvas reference(width, height, PixelFormat32bppRGB);
    c.draw(reference.graphics);
    std::vector<uint32_t> ours = pixelsOf(bound.canvas), theirs = pixelsOf(reference);

    // A pixel counts as inked when it is more than about half covered. Places off the bitmap count
    // as bare, so the search around a border pixel needs no bounds of its own.
    auto inked = [&](const std::vector<uint32_t>& pixels, int x, int y) {
      return x >= 0 && y >= 0 && x < width && y < height && red(pixels[size_t(y) * width + x]) < 128;
    };
    // Looks through the square around a pixel for one that is inked, or bare when ink is false.
    // Slack 1 searches 3 by 3 pixels and slack 2 searches 5 by 5.
    auto within = [&](const std::vector<uint32_t>& pixels, int x, int y, bool ink) {
      for (int dy = -c.slack; dy <= c.slack; ++dy)
        for (int dx = -c.slack; dx <= c.slack; ++dx)
          if (inked(pixels, x + dx, y + dy) == ink) return true;
      return false;
    };
    // Inside and outside agree exactly; what differs lies by an edge of GDI+'s; neither draws where the other
    // has no ink near.
    int offEdge = 0, strayInk = 0, missingInk = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        size_t i = size_t(y) * width + x;
        // A difference is allowed only where GDI+ has both an inked and a bare pixel near, which
        // means an edge. A grey pixel deep inside a filled box finds no bare one and is counted.
        if (ours[i] != theirs[i] && !(within(theirs, x, y, true) && within(theirs, x, y, false))) ++offEdge;
        // The first count lets through whatever lies near an edge, so these two look for ink in
        // one picture with none near it in the other: a line too thick, or one left out.
        if (inked(ours, x, y) && !within(theirs, x, y, true)) ++strayInk;
        if (inked(theirs, x, y) && !within(ours, x, y, true)) ++missingInk;
      }
    CHECK(offEdge == 0);
    CHECK(strayInk == 0);
    CHECK(missingInk == 0);
  }
}

TEST_CASE("edges follow the sample point and the smoothing mode") {
  // Half of 255 is 127.5, so either 127 or 128 may come out; the check below allows a step of one.
  const int half = 0x80;  // a pixel half covered in black, within one step of rounding
  struct Case {
    Gdiplus::PixelOffsetMode offset;
    Gdiplus::SmoothingMode smoothing;
    // The box's left edge. At 10.25 with half-pixel offset, three quarters of pixel 10 are
    // covered, leaving 255 * 0.25, about 0x40.
    float left;
    // Without a pixel offset, whole coordinates lie on pixel centres, which moves the shape half a
    // pixel right: an edge at 10 half covers pixel 10, and one at 10.5 leaves it bare. Without
    // smoothing the pixel's centre decides: with the offset, pixel 10 has its centre at 10.5, so
    // an edge at 10.5 still fills it and one at 10.6 does not.
    int expected[3];  // red of pixels 9, 10 and 11
  } cases[] = {
      {Gdiplus::PixelOffsetModeHighQuality, Gdiplus::SmoothingModeAntiAlias, 10, {255, 0, 0}},
      {Gdiplus::PixelOffsetModeHighQuality, Gdiplus::SmoothingModeAntiAlias, 10.5f, {255, half, 0}},
      {Gdiplus::PixelOffsetModeHalf, Gdiplus::SmoothingModeHighQuality, 10.25f, {255, 0x40, 0}},
      {Gdiplus::PixelOffsetModeNone, Gdiplus::SmoothingModeAntiAlias, 10, {255, half, 0}},
      {Gdiplus::PixelOffsetModeDefault, Gdiplus::SmoothingModeAntiAlias8x8, 10.5f, {255, 255, 0}},
      {Gdiplus::PixelOffsetModeHighQuality, Gdiplus::SmoothingModeNone, 10.5f, {255, 0, 0}},
      {Gdiplus::PixelOffsetModeHighQuality, Gdiplus::SmoothingModeDefault, 10.6f, {255, 255, 0}},
      {Gdiplus::PixelOffsetModeNone, Gdiplus::SmoothingModeHighSpeed, 10.5f, {255, 255, 0}},
  };
  for (const Case& c : cases) {
    CAPTURE(c.offset);
    CAPTURE(c.smoothing);
    CAPTURE(c.left);
    BoundCanvas bound(40, 40, c.smoothing, c.offset);
    // The box spans the full height, so row 20 is far from its top and bottom and only the left
    // edge counts.
    fillRoundRect(bound.canvas.graphics, Box(c.left, 0, 20, 40), 0, black);
    for (int i = 0; i < 3; ++i) CHECK(std::abs(red(bound.canvas.pixel(9 + i, 20)) - c.expected[i]) <= 1);
  }

  // Without smoothing no pixel is partly covered, along curves and slopes either.
  BoundCanvas bound(80, 80, Gdiplus::SmoothingModeNone);
  Gdiplus::Graphics& g = bound.canvas.graphics;
  fillRoundRect(g, Box(5.3f, 5.7f, 34, 34), 17, black);
  drawArc(g, Box(40.2f, 40.2f, 30, 30), 10, 200, black, 2.5f);
  drawLine(g, 0, 79, 79, 41.3f, black, 1.5f);
  int partial = 0, inked = 0;
  for (uint32_t pixel : pixelsOf(bound.canvas)) {
    // Anything neither pure white nor pure black was partly covered.
    partial += pixel != 0xFFFFFF && pixel != 0;
    inked += pixel == 0;
  }
  CHECK(partial == 0);
  // Without this check, shapes that drew nothing at all would pass the one above.
  CHECK(inked > 0);
}

TEST_CASE("translucent colours blend over what is there") {
  struct Case {
    // Each channel moves from below towards color by alpha / 255. For 0x40FFFFFF over 0x204060,
    // red goes from 32 by 223 * 64 / 255, about 56, to 88, which is 0x58.
    uint32_t below, color, expected;
  } cases[] = {
      {white, 0x80000000, 0x7F7F7F},
      {white, 0x80FF0000, 0xFF7F7F},
      {black, 0x80FFFFFF, 0x808080},
      {0xFF204060, 0x40FFFFFF, 0x587088},
      {0xFF204060, 0x00FFFFFF, 0x204060},
      {0xFF204060, 0xFF336699, 0x336699},
  };
  for (const Case& c : cases) {
    CAPTURE(c.color);
    BoundCanvas bound(20, 10);
    // The lower colours are opaque, so this fill sets the background exactly, whatever the canvas
    // held.
    fillRoundRect(bound.canvas.graphics, Box(0, 0, 20, 10), 0, c.below);
    // Seven pixels: runs are blended four at a time, and the rest one by one, all alike.
    fillRoundRect(bound.canvas.graphics, Box(3, 2, 7, 5), 0, c.color);
    for (int x = 3; x < 10; ++x) CHECK((bound.canvas.pixel(x, 4) & 0xFFFFFF) == c.expected);
    // The box covers columns 3 to 9, so its neighbours on both sides must keep the lower colour; a
    // run of four that went past the end would show at column 10.
    CHECK(bound.canvas.pixel(2, 4) == c.below);
    CHECK(bound.canvas.pixel(10, 4) == c.below);
  }
}

TEST_CASE("the pixel path keeps within the clip and the bitmap") {
  SUBCASE("nested clips narrow, and leaving one restores the one around it") {
    BoundCanvas bound(100, 80);
    Gdiplus::Graphics& g = bound.canvas.graphics;
    {
      ClipScope outer(g, Box(10, 10, 60, 50));
      {
        // Clip edges round to whole pixels.
        ClipScope inner(g, Box(30.4f, 0, 100, 20.6f));
        // The fill covers the whole canvas, so the ink shows the clip alone. The inner box rounds
        // to columns from 30 and rows up to 20, and the outer one still cuts it at column 69 and
        // row 10. InkBounds names the last inked pixel, not the one after it.
        fillRoundRect(g, Box(0, 0, 100, 80), 0, black);
        InkBounds ink = inkBounds(bound.canvas, 0, 0, 100, 80);
        CHECK(ink.left == 30);
        CHECK(ink.top == 10);
        CHECK(ink.right == 69);
        CHECK(ink.bottom == 20);
      }
      // The inner clip has ended, so the line reaches back to column 10. The scan starts at row 40
      // to leave out the ink of the first fill.
      drawLine(g, 0, 55, 100, 55, black, 2);
      InkBounds ink = inkBounds(bound.canvas, 0, 40, 100, 80);
      CHECK(ink.left == 10);
      CHECK(ink.right == 69);
    }
    // This box lies wholly outside the outer clip, so it shows only if that clip is gone too.
    fillRoundRect(g, Box(80, 70, 10, 10), 0, black);
    CHECK(bound.canvas.pixel(85, 75) == black);
  }

  SUBCASE("shapes partly or wholly off the bitmap") {
    struct Case {
      const char* what;
      // First and last inked column and row. With no ink at all the first ones stay at the scan's
      // far sides and the last ones at -1, as the "far off" row expects.
      InkBounds expected;
      // A pen of 2 reaches one pixel to each side, so a line at y 5 inks rows 4 and 5, and a ring
      // of radius 20 round the corner ends in pixel 20. The box at -1e12 has edges no int can
      // hold, so they must be cut to the bitmap before they become pixel numbers.
      Drawing draw;
    } cases[] = {
        {"above and left",
         {0, 0, 49, 49},
         [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(-50, -50, 100, 100), 10, black); }},
        {"below and right",
         {60, 40, 99, 79},
         [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(60, 40, 100, 100), 20, black); }},
        {"a line across", {0, 4, 99, 5}, [](Gdiplus::Graphics& g) { drawLine(g, -1000, 5, 1000, 5, black, 2); }},
        {"a ring round the corner",
         {0, 0, 20, 20},
         [](Gdiplus::Graphics& g) { drawArc(g, Box(-20, -20, 40, 40), 0, 360, black, 2); }},
        {"far off",
         {100, 80, -1, -1},
         [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(200, -300, 10, 10), 0, black); }},
        {"beyond any int",
         {0, 0, 99, 79},
         [](Gdiplus::Graphics& g) { fillRoundRect(g, Box(-1e12f, -1e12f, 2e12f, 2e12f), 0, black); }},
        {"a triangle round it",
         {0, 0, 99, 79},
         [](Gdiplus::Graphics& g) {
           // The corners lie outside the bitmap and the whole of it lies inside the triangle, so
           // every pixel is inked though no edge crosses it.
           const float corners[6] = {-100, -100, 400, 40, -100, 300};
           fillTriangle(g, corners, black);
         }},
    };
    for (const Case& c : cases) {
      INFO(std::string(c.what));
      BoundCanvas bound(100, 80);
      c.draw(bound.canvas.graphics);
      InkBounds ink = inkBounds(bound.canvas, 0, 0, 100, 80);
      CHECK(ink.left == c.expected.left);
      CHECK(ink.top == c.expected.top);
      CHECK(ink.right == c.expected.right);
      CHECK(ink.bottom == c.expected.bottom);
    }
  }
}

TEST_CASE("a picture blends at its opacity within the clip, the same bound or not") {
  // Red on the left half, blue on the right.
  Gdiplus::Bitmap picture(60, 40, PixelFormat32bppRGB);
  {
    // The Graphics ends with this block, so nothing is still drawing on the picture when it is
    // used as a source.
    Gdiplus::Graphics graphics(&picture);
    Gdiplus::SolidBrush redBrush(Gdiplus::Color(0xFFFF0000)), blueBrush(Gdiplus::Color(0xFF0000FF));
    graphics.FillRectangle(&redBrush, 0, 0, 30, 40);
    graphics.FillRectangle(&blueBrush, 30, 0, 30, 40);
  }
  struct Case {
    float opacity;
    // At half opacity over white, a full channel stays 0xFF and an empty one ends near 127, so red
    // gives 0xFF7F7F.
    uint32_t red, blue;
  } cases[] = {{0, white, white}, {0.5f, 0xFFFF7F7F, 0xFF7F7FFF}, {1, 0xFFFF0000, 0xFF0000FF}};
  for (bool bound : {true, false}) {
    for (const Case& c : cases) {
      CAPTURE(bound);
      CAPTURE(c.opacity);
      Canvas canvas(60, 40, PixelFormat32bppRGB);
      Gdiplus::Graphics& g = canvas.graphics;
      // Lets each channel be off by one, so the two ways of drawing may round differently.
      auto close = [](uint32_t pixel, uint32_t expected) {
        for (int shift = 0; shift < 24; shift += 8)
          if (std::abs(int((pixel >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 1) return false;
        return true;
      };
      {
        // The optional binds the bitmap in one run and leaves it to GDI+ in the other. It is
        // declared before the clip, so the clip is undone while the surface is still bound.
        std::optional<SurfaceScope> surface;
        if (bound) surface.emplace(g, canvas.bitmap);
        // Columns 20 to 39 of the picture land at x 5 to 24; the clip keeps x 10 to 19.
        ClipScope clip(g, Box(10, 0, 10, 40));
        // Picture column = x + 15, so the change from red to blue at column 30 falls at x 15: x 12
        // shows column 27, red, and x 17 shows column 32, blue.
        blendPicture(g, &picture, 20, 10, 20, 20, 5, 5, c.opacity);
      }
      CHECK(close(canvas.pixel(12, 10), c.red));
      CHECK(close(canvas.pixel(17, 10), c.blue));
      CHECK(close(canvas.pixel(17, 24), c.blue));
      // One pixel past each side: x 9 and 20 are cut by the clip, while y 4 and 25 lie above and
      // below the 20 rows that start at 5.
      for (auto [x, y] : {std::pair{9, 10}, {20, 10}, {17, 4}, {17, 25}}) CHECK(canvas.pixel(x, y) == white);
    }
  }

  // drawPicture stays with GDI+, which ClipScope gives the same clip.
  {
    BoundCanvas bound(60, 40);
    ClipScope clip(bound.canvas.graphics, Box(10, 5, 20, 10));
    // The picture fills the whole canvas, so the ink bounds are those of the clip: columns 10 to
    // 29 and rows 5 to 14.
    drawPicture(bound.canvas.graphics, &picture, Box(0, 0, 60, 40));
    InkBounds ink = inkBounds(bound.canvas, 0, 0, 60, 40);
    CHECK(ink.left == 10);
    CHECK(ink.top == 5);
    CHECK(ink.right == 29);
    CHECK(ink.bottom == 14);
  }

  // Only the part of the source box that lies in the picture lands.
  BoundCanvas bound(60, 40);
  // Of source columns 50 to 69 only 50 to 59 exist, and they land at 0 to 9. Rows -5 to -1 do not
  // exist either, so row 0 lands at y 5 and the last, 14, at y 19.
  blendPicture(bound.canvas.graphics, &picture, 50, -5, 20, 20, 0, 0, 1);
  InkBounds ink = inkBounds(bound.canvas, 0, 0, 60, 40);
  CHECK(ink.left == 0);
  CHECK(ink.top == 5);
  CHECK(ink.right == 9);
  CHECK(ink.bottom == 19);
}

TEST_CASE("a bound bitmap that is not RGB is drawn by GDI+, keeping its alpha") {
  Canvas canvas(20, 20);
  SurfaceScope surface(canvas.graphics, canvas.bitmap);
  fillRoundRect(canvas.graphics, Box(0, 0, 20, 20), 0, 0x80FF0000);
  // The colour's own alpha must come out in the bitmap; a path that dropped or filled the top byte
  // would give another value.
  CHECK(canvas.alpha(10, 10) == 0x80);
}
