#pragma once
// Steam's KeyValues text (libraryfolders.vdf, appmanifest_*.acf): quoted keys, each followed by a quoted value
// or a block in braces; // comments; \\ \" \n \t escapes inside quotes. Unquoted words are taken as quoted ones.
#include <string>
#include <vector>

struct KeyValue {
  std::wstring key;
  std::wstring value;              // empty for a block
  std::vector<KeyValue> children;  // a block's entries, in file order
  bool isBlock = false;
};

// Deeper blocks than this are refused: the stores' files nest three or four levels.
constexpr int maxKeyValueDepth = 64;

struct KeyValueText {
  std::vector<KeyValue> entries;  // the top level
  std::wstring error;             // empty when the whole text was read; else why it was refused
};

// Reads the whole text; any fault (an unclosed quote or brace, a key without a value, a NUL, blocks nested
// deeper than maxKeyValueDepth) refuses it all, with the reason.
KeyValueText readKeyValues(const std::wstring& text);

// The entry of a block named key, ignoring the case of A to Z as Steam does; null when there is none.
const KeyValue* findKey(const std::vector<KeyValue>& entries, const wchar_t* key);
// The value of a plain entry of that name; empty when there is none or it is a block.
std::wstring valueOf(const std::vector<KeyValue>& entries, const wchar_t* key);
