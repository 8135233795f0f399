#pragma once
// Process names and paths are matched ignoring the case of A to Z only; no other letter is folded.
#include <cstddef>
#include <cstdint>
#include <string_view>

inline wchar_t asciiLower(wchar_t c) {
  return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c;
}

// Hash and equality for unordered containers keyed by such text (FNV-1a over the folded characters).
struct AsciiCaseHash {
  size_t operator()(std::wstring_view text) const {
    uint64_t hash = 14695981039346656037ull;
    for (wchar_t c : text) hash = (hash ^ uint64_t(asciiLower(c))) * 1099511628211ull;
    return size_t(hash);
  }
};

struct AsciiCaseEqual {
  bool operator()(std::wstring_view a, std::wstring_view b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
  }
};
