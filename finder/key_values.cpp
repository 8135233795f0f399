/*
 * Turns a text of nested keys and values into a tree in one forward pass. readKeyValues runs a
 * Reader over the text, and readEntries calls itself for each block, so all levels share one
 * position and one error. A fault at any level returns false all the way up, and the partly built
 * tree is dropped. findKey and valueOf then look through a single level of the finished tree,
 * without going down into its blocks.
 */
#include "finder/key_values.h"

#include <cwchar>

namespace {

struct Reader {
  const std::wstring& text;
  size_t at = 0;
  std::wstring error{};

  // Returns false so that a caller can record the reason and stop in one statement; the first
  // reason recorded is kept.
  bool fail(const wchar_t* why) {
    if (error.empty()) error = why;
    return false;
  }

  // Skips blanks and // comments; false at the end of the text.
  bool skipBlanks() {
    while (at < text.size()) {
      wchar_t c = text[at];
      // A byte order mark counts as a blank, so one at the start does not become part of the first
      // key.
      if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0xFEFF) {
        ++at;
      } else if (c == L'/' && at + 1 < text.size() && text[at + 1] == L'/') {
        while (at < text.size() && text[at] != L'\n') ++at;
      } else {
        return true;
      }
    }
    return false;
  }

  bool readQuoted(std::wstring& out) {
    ++at;  // the opening quote
    while (at < text.size()) {
      wchar_t c = text[at++];
      if (c == L'"') return true;
      if (c == L'\0') return fail(L"holds a NUL character");
      // An escape other than \n and \t gives the escaped character itself, so D:\\Games is read as
      // D:\Games. A backslash that ends the text is added as it is, and the quote is then reported
      // as not closed.
      if (c == L'\\' && at < text.size()) {
        wchar_t escaped = text[at++];
        out += escaped == L'n' ? L'\n' : escaped == L't' ? L'\t' : escaped;
      } else {
        out += c;
      }
    }
    return fail(L"a quote is not closed");
  }

  bool readWord(std::wstring& out) {
    while (at < text.size()) {
      wchar_t c = text[at];
      if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'{' || c == L'}' || c == L'"') break;
      if (c == L'\0') return fail(L"holds a NUL character");
      out += c;
      ++at;
    }
    return true;
  }

  // Reads text[at] unchecked: readEntries calls skipBlanks first, which returns true only inside
  // the text.
  bool readString(std::wstring& out) { return text[at] == L'"' ? readQuoted(out) : readWord(out); }

  // The entries up to the closing brace (inside a block) or the end of the text (at the top).
  bool readEntries(std::vector<KeyValue>& entries, int depth) {
    for (;;) {
      if (!skipBlanks()) return depth == 0 || fail(L"a block is not closed");
      if (text[at] == L'}') {
        if (depth == 0) return fail(L"a brace closes no block");
        ++at;
        return true;
      }
      if (text[at] == L'{') return fail(L"a block has no name");
      KeyValue entry;
      if (!readString(entry.key)) return false;
      if (!skipBlanks()) return fail(L"a key has no value");
      if (text[at] == L'{') {
        // The top level is depth 0, so a 64th nested block is still read and a 65th is refused,
        // which bounds the recursion.
        if (depth + 1 > maxKeyValueDepth) return fail(L"blocks nested too deep");
        ++at;
        entry.isBlock = true;
        if (!readEntries(entry.children, depth + 1)) return false;
      } else if (text[at] == L'}') {
        return fail(L"a key has no value");
      } else if (!readString(entry.value)) {
        return false;
      }
      // A conditional such as [$WIN32] may follow; it is read and ignored.
      size_t before = at;
      if (skipBlanks() && text[at] == L'[') {
        while (at < text.size() && text[at] != L']' && text[at] != L'\n') ++at;
        if (at < text.size() && text[at] == L']') ++at;
      } else {
        at = before;
      }
      entries.push_back(std::move(entry));
    }
  }
};

}  // namespace

KeyValueText readKeyValues(const std::wstring& text) {
  KeyValueText result;
  Reader reader{text};
  if (!reader.readEntries(result.entries, 0)) {
    result.entries.clear();
    result.error = reader.error;
  }
  return result;
}

// With duplicate keys the first entry in file order wins.
const KeyValue* findKey(const std::vector<KeyValue>& entries, const wchar_t* key) {
  for (const KeyValue& entry : entries)
    if (_wcsicmp(entry.key.c_str(), key) == 0) return &entry;
  return nullptr;
}

std::wstring valueOf(const std::vector<KeyValue>& entries, const wchar_t* key) {
  const KeyValue* entry = findKey(entries, key);
  return entry && !entry->isBlock ? entry->value : std::wstring();
}
