// Scaling and colour derivations as tables of known values, and the rounded shapes by pixel probes.
#include <doctest/doctest.h>

#include <utility>

#include "draw/colors.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "support/canvas.h"
#include "support/wide_strings.h"

TEST_CASE("lengths follow the screen density, each constant rounded on its own") {
  struct Case {
    int dpi, logical, device;
  } cases[] = {{96, 46, 46}, {96, -12, -12}, {144, 14, 21}, {144, 1, 2}, {144, 0, 0}, {120, 3, 4}, {192, 900, 1800}};
  for (const Case& c : cases) {
    CAPTURE(c.dpi);
    CAPTURE(c.logical);
    drawState.dpi = c.dpi;
    CHECK(dpiScale(c.logical) == c.device);
  }
  drawState.dpi = 96;
}

TEST_CASE("colours derived from the theme") {
  struct Case {
    const char* what;
    uint32_t result, expected;
  } cases[] = {
      {"title bar edge", shadeColor(0xFF298C4A, -0.22f), 0xFF1F6D39},
      {"add button", shadeColor(0xFF298C4A, 0.10f), 0xFF2D9A51},
      {"add button hovered", shadeColor(0xFF298C4A, 0.24f), 0xFF32AD5B},
      {"add button pressed", shadeColor(0xFF298C4A, -0.14f), 0xFF23783F},
      {"popup button pressed", shadeColor(0xFF298C4A, -0.12f), 0xFF247B41},
      {"lightening white is clamped", shadeColor(0xFFFFFFFF, 0.10f), 0xFFFFFFFF},
      {"alpha is forced to opaque", shadeColor(0x30FFFFFF, 0), 0xFFFFFFFF},
      {"darkening black stays black", shadeColor(0xFF000000, -0.5f), 0xFF000000},
      {"unselected tab label", mixWithWhite(0xFF298C4A, 0.72f), 0xFFC3DECC},
      {"current font row", mixWithWhite(0xFF298C4A, 0.82f), 0xFFD8EADE},
      {"credits button hovered", mixWithWhite(0xFF298C4A, 0.12f), 0xFF42995F},
      {"website button hovered", mixWithWhite(0xFF298C4A, 0.10f), 0xFF3E975C},
      {"website button pressed", mixWithWhite(0xFF298C4A, 0.18f), 0xFF4FA06A},
      {"toast", withAlpha(0xFF298C4A, 0xD4), 0xD4298C4A},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    CHECK(c.result == c.expected);
  }
  for (float t : {0.72f, 0.18f, 0.10f, 0.55f, 0.12f, 0.82f}) {
    CAPTURE(t);
    CHECK(mixWithWhite(0xFFFFFFFF, t) == 0xFFFFFFFF);
  }
}

TEST_CASE("rounded fills and outlines, probed pixel by pixel") {
  const uint32_t red = 0xFFFF0000, white = 0xFFFFFFFF;
  SUBCASE("a radius of half the height gives a pill, and a larger radius is clamped to it") {
    for (float radius : {20.0f, 100.0f}) {
      CAPTURE(radius);
      Canvas canvas(140, 60);
      canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      fillRoundRect(canvas.graphics, Box(10, 10, 100, 40), radius, red);
      CHECK(canvas.alpha(11, 11) == 0);   // outside the rounded corner
      CHECK(canvas.alpha(14, 13) == 0);
      CHECK(canvas.pixel(11, 30) == red);  // the semicircle's leftmost point
      CHECK(canvas.pixel(60, 11) == red);  // the straight top edge
      CHECK(canvas.pixel(60, 30) == red);
      CHECK(canvas.alpha(111, 30) == 0);
    }
  }
  SUBCASE("a radius of 0, or a box 1 pixel thin, is a plain rectangle") {
    Canvas canvas(100, 100);
    fillRoundRect(canvas.graphics, Box(10, 10, 40, 30), 0, red);
    fillRoundRect(canvas.graphics, Box(10, 60, 50, 1), 5, red);
    CHECK(canvas.pixel(10, 10) == red);
    CHECK(canvas.pixel(49, 39) == red);
    CHECK(canvas.alpha(50, 40) == 0);
    CHECK(canvas.pixel(10, 60) == red);
    CHECK(canvas.pixel(59, 60) == red);
    CHECK(canvas.alpha(30, 61) == 0);
  }
  SUBCASE("an outline with no corner draws only its top edge") {
    Canvas canvas(100, 60, PixelFormat32bppRGB);
    SurfaceScope surface(canvas.graphics, canvas.bitmap);
    canvas.graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
    strokeRoundRect(canvas.graphics, Box(10, 10, 60, 30), 0, red, 1);
    CHECK(canvas.pixel(40, 10) == red);
    for (auto [x, y] : {std::pair{40, 11}, {40, 39}, {10, 25}, {69, 25}})
      CHECK(canvas.pixel(x, y) == white);  // below it, the bottom, left and right
  }
  SUBCASE("a rounded outline goes all the way round inside its box, one crisp pixel per pixel of pen") {
    for (float pen : {1.0f, 2.0f, 3.0f}) {
      CAPTURE(pen);
      // As the painters draw: into the frame's own RGB pixels, pixel centres at half coordinates.
      Canvas canvas(100, 60, PixelFormat32bppRGB);
      SurfaceScope surface(canvas.graphics, canvas.bitmap);
      canvas.graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
      canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      strokeRoundRect(canvas.graphics, Box(10, 10, 60, 30), 8, red, pen);
      for (int depth = 0; depth < int(pen); ++depth) {
        CHECK(canvas.pixel(40, 10 + depth) == red);
        CHECK(canvas.pixel(40, 39 - depth) == red);
        CHECK(canvas.pixel(10 + depth, 25) == red);
        CHECK(canvas.pixel(69 - depth, 25) == red);
      }
      for (auto [x, y] : {std::pair{40, 9}, {40, 40}, {9, 25}, {70, 25}, {40, 10 + int(pen)}, {10, 10}})
        CHECK(canvas.pixel(x, y) == white);  // outside, inside, and the cut corner
    }
  }
  SUBCASE("the upload sign: shaft, barbs and tray") {
    Canvas canvas(96, 96);
    drawUploadIcon(canvas.graphics, Box(0, 0, 96, 96), red);
    // Centre (48, 42): the shaft runs from y 26 to 46, the tray's floor is at y 60 from x 34 to 62.
    CHECK(canvas.alpha(48, 36) > 0);
    CHECK(canvas.alpha(48, 60) > 0);
    CHECK(canvas.alpha(36, 60) > 0);
    CHECK(canvas.alpha(34, 56) > 0);  // left wall
    CHECK(canvas.alpha(48, 52) == 0);  // between the arrow and the tray
    CHECK(canvas.alpha(20, 42) == 0);
  }
}
