// Scaling and colour derivations as tables of known values, and the rounded shapes by pixel probes.
#include <doctest/doctest.h>

#include <string>
#include <utility>

#include "draw/colors.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/surface.h"
#include "support/canvas.h"
#include "support/wide_strings.h"

// A length is multiplied by dpi / 96 and rounded to the nearest whole pixel: at 144 a 1 becomes
// 1.5 and then 2, at 120 a 3 becomes 3.75 and then 4. Because each value is rounded by itself,
// scaled parts need not add up to the scaled sum: two lengths of 1 at 144 take 4 pixels, while a
// single 2 takes 3.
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
  // drawState outlives this test case, so the density is put back for whatever runs next. A
  // failing CHECK does not stop the test, so this line is still reached after one.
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
      {"mixing toward another colour", mixColors(0xFF298C4A, 0xFF181B1F, 0.5f), 0xFF205334},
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
  // White mixed with white must stay exactly white at each strength. As channels are truncated, a
  // float sum landing just under 255 would come out as 254.
  for (float t : {0.72f, 0.18f, 0.10f, 0.55f, 0.12f, 0.82f}) {
    CAPTURE(t);
    CHECK(mixWithWhite(0xFFFFFFFF, t) == 0xFFFFFFFF);
  }
}

TEST_CASE("the contrast ratio of two colours, by WCAG 2") {
  struct Case {
    uint32_t a, b;
    float ratio;
  } cases[] = {
      {0xFFFFFFFF, 0xFF000000, 21},     {0xFF000000, 0xFFFFFFFF, 21},
      {0xFF777777, 0xFF777777, 1},      {0xFF777777, 0xFFFFFFFF, 4.478f},  // the grey that just misses 4.5:1 on white
      {0xFF0000FF, 0xFFFFFFFF, 8.592f}, {0xFFFF0000, 0xFF000000, 5.252f},
      {0x00FFFFFF, 0xFF000000, 21},  // alpha plays no part
  };
  for (const Case& c : cases) {
    CAPTURE(c.a);
    CAPTURE(c.b);
    // The tolerance is relative, about 0.005 for the 4.478 row, so that grey cannot pass with a
    // value of 4.5.
    CHECK(contrastRatio(c.a, c.b) == doctest::Approx(c.ratio).epsilon(1e-3));
  }
  CHECK(relativeLuminance(0xFF000000) == 0);
  CHECK(relativeLuminance(0xFFFFFFFF) == doctest::Approx(1));
}

// Labels on the title bar, the tabs and theme-coloured buttons, on each preset and on custom themes at either end.
TEST_CASE("labels on every theme colour: the better of white and dark, and inactive ones at 3:1 or more") {
  // Presets are looked up by index, so reordering themePresets breaks the match between a row's
  // name, its expected label and its least contrast.
  struct Case {
    std::string theme;
    uint32_t color, label;
    float leastContrast;
  } cases[] = {
      // White gives the default green 4.25:1 and the dark tone 4.07:1: white, the better, short of 4.5.
      {"green", themePresets[0], whiteColor, 4.2f},
      {"blue", themePresets[1], whiteColor, 4.5f},
      {"purple", themePresets[2], whiteColor, 4.5f},
      {"red", themePresets[3], whiteColor, 4.5f},
      {"orange", themePresets[4], darkOnFillColor, 4.5f},
      {"teal", themePresets[5], darkOnFillColor, 4.5f},
      {"pink", themePresets[6], darkOnFillColor, 4.5f},
      {"slate", themePresets[7], whiteColor, 4.5f},
      {"near-white custom", 0xFFF8F8F6, darkOnFillColor, 4.5f},
      {"white custom", 0xFFFFFFFF, darkOnFillColor, 4.5f},
      {"near-black custom", 0xFF0A0A0C, whiteColor, 4.5f},
      {"black custom", 0xFF000000, whiteColor, 4.5f},
  };
  for (const Case& c : cases) {
    CAPTURE(c.theme);
    uint32_t label = labelColorOn(c.color), quiet = quietLabelColorOn(c.color);
    CHECK(label == c.label);
    float ratio = contrastRatio(label, c.color);
    CAPTURE(ratio);
    CHECK(ratio >= c.leastContrast);
    // The label is compared with the candidate that was not chosen, which also covers the green
    // row, where neither tone reaches 4.5.
    CHECK(ratio >= contrastRatio(label == whiteColor ? darkOnFillColor : whiteColor, c.color));
    float quietRatio = contrastRatio(quiet, c.color);
    CAPTURE(quietRatio);
    CHECK(quietRatio >= 3.0f);
    // Quieter than the label, and of the same tone: on the theme's side of it.
    CHECK(quietRatio < ratio);
    // The check above would let a quiet label of the opposite tone through. On the green, a dark
    // one at 4.07 is still below white's 4.25, but its contrast with the white label is about 4.25
    // * 4.07 = 17.3, far more than 4.25, and fails here.
    CHECK(contrastRatio(quiet, label) < contrastRatio(c.color, label));
  }
}

// doctest runs the body again for each subcase, so each draws on fresh canvases. Where the canvas
// keeps alpha, untouched pixels are expected at alpha 0; on the 32bppRGB canvases they are
// compared with white instead.
TEST_CASE("rounded fills and outlines, probed pixel by pixel") {
  const uint32_t red = 0xFFFF0000, white = 0xFFFFFFFF;
  SUBCASE("a radius of half the height gives a pill, and a larger radius is clamped to it") {
    for (float radius : {20.0f, 100.0f}) {
      CAPTURE(radius);
      Canvas canvas(140, 60);
      canvas.graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
      fillRoundRect(canvas.graphics, Box(10, 10, 100, 40), radius, red);
      // The box covers x 10 to 109 and y 10 to 49, so a radius of 20 puts the left arc's centre at
      // (30, 30). This probe is about 27 from it and the next about 23, both outside; (11, 30) is
      // 19 away, inside.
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
    // Only row 60 is covered, from x 10 to 59. Both end pixels must be full red, so the radius of
    // 5 may not eat into them.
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
    // Declared after the canvas, so it is destroyed first, while the graphics and bitmap it was
    // given still exist.
    SurfaceScope surface(canvas.graphics, canvas.bitmap);
    canvas.graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
    strokeRoundRect(canvas.graphics, Box(10, 10, 60, 30), 0, red, 1);
    CHECK(canvas.pixel(40, 10) == red);
    // The last three points are red in the rounded case below, which uses the same box with a pen
    // of 1. Spelling out std::pair once lets the list's type be deduced; the bare braces follow
    // it.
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
      // The pen's whole width must lie inside the box: with a pen of 3 the top edge fills rows 10
      // to 12 and the bottom edge rows 39 down to 37, each in undiluted red.
      for (int depth = 0; depth < int(pen); ++depth) {
        CHECK(canvas.pixel(40, 10 + depth) == red);
        CHECK(canvas.pixel(40, 39 - depth) == red);
        CHECK(canvas.pixel(10 + depth, 25) == red);
        CHECK(canvas.pixel(69 - depth, 25) == red);
      }
      // Exact white just outside the box shows that smoothing spills nothing over the edge. (40,
      // 10 + pen) is the first row inside the top edge, row 13 for a pen of 3. The corner pixel
      // lies wholly beyond the radius of 8 around (18, 18).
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
