#pragma once
// The interface is written in Chinese; in English mode each text that is a key of this table is shown in
// English. Each painter, toast and popup looks up its own texts where it writes them; names, paths and typed
// text are never looked up, so a game named like an interface text shows as it was typed.
#include <cstddef>

// The English text when the language is English and text is a key of the table, else text itself.
// A returned English text stays valid for the rest of the run.
const wchar_t* uiText(const wchar_t* text);

// The table's pairs, Chinese first, in the order they are entered.
struct UiTextPair {
  const wchar_t* chinese;
  const wchar_t* english;
};
extern const UiTextPair uiTextPairs[];
extern const size_t uiTextPairCount;

// A text with a count (%d) in it, for that count: as uiText, but in English a count of one takes the singular
// form of the text when it has one (uiTextSingulars, each Chinese text also a key of the table). Chinese has no
// plural.
const wchar_t* uiCountText(const wchar_t* text, long long count);
extern const UiTextPair uiTextSingulars[];
extern const size_t uiTextSingularCount;

// Entries in the looked-up table: 0 until the first lookup in English mode builds it.
size_t uiTextTableSize();
