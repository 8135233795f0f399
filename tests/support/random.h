#pragma once
// splitmix64: a small, fast generator that gives the same numbers everywhere, for tests that print their seed
// so that a failing run can be repeated.
#include <cstdint>
#include <cstddef>

struct Random {
  uint64_t state;
  uint64_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 to n - 1; 0 when n is 0.
  size_t below(size_t n) { return n == 0 ? 0 : size_t(next() % n); }
};
