#pragma once
// The screen density a test program runs at: tests/at_density.sh names it, 96 otherwise.
#include <windows.h>

#include <cstdlib>

inline int expectedDpi() {
  const char* dpi = std::getenv("ZGL_EXPECTED_DPI");
  return dpi ? std::atoi(dpi) : 96;
}

inline int scaled(int logical) { return MulDiv(logical, expectedDpi(), 96); }
