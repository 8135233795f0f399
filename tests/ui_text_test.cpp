// The bilingual text table: its pairs, lookups in both languages, and that it is built once, when first needed.
#include <doctest/doctest.h>

#include <set>
#include <string>

#include "draw/ui_text.h"
#include "library/library_state.h"
#include "support/wide_strings.h"

TEST_CASE("the table is built on the first English lookup and kept") {
  libraryState.language = 0;
  const wchar_t* key = L"启动游戏";
  CHECK(uiText(key) == key);
  CHECK(uiTextTableSize() == 0);  // a run in Chinese never builds it
  libraryState.language = 1;
  CHECK(std::wstring(uiText(key)) == L"Launch Game");
  CHECK(uiTextTableSize() == uiTextPairCount);
  libraryState.language = 0;
  CHECK(uiText(key) == key);
  CHECK(uiTextTableSize() == uiTextPairCount);
}

TEST_CASE("the table's pairs") {
  // The interface's 78 texts, the crash notice's text for a log not written, the save-failed toast, the reasons a
  // file or a launch is refused, the toasts after a game's name, the missing-file mark, the dialogs' filters and
  // the words of the play time.
  CHECK(uiTextPairCount == 102);
  std::set<std::wstring> keys;
  for (size_t i = 0; i < uiTextPairCount; ++i) keys.insert(uiTextPairs[i].chinese);
  CHECK(keys.size() == uiTextPairCount);
}

TEST_CASE("lookups in English mode match whole texts exactly") {
  libraryState.language = 1;
  struct Case {
    const wchar_t* text;
    const wchar_t* shown;
  } cases[] = {
      {L"启动游戏", L"Launch Game"},
      {L" 启动成功！", L" launched!"},                     // with its leading space
      {L"启动成功！", L"启动成功！"},                       // without it: not a key
      {L"设置", L"Settings"},
      {L"根本就没有这一个文件！", L"This file doesn't exist!"},
      {L"清除你在这个软件里保存的数据（游戏列表、默认游戏、这些设置）。", L"Wipes the game list, default game and these settings."},
      {L"有未知的报错，崩溃日志没能写到桌面。", L"Unknown error. The crash log could not be written to your desktop."},
      {L"被 Ctrl+C 或控制台关闭终止", L"Terminated by Ctrl+C or the console closing"},
      {L"Launch Game", L"Launch Game"},
      {L"赞福的冒险 修改成功！", L"赞福的冒险 修改成功！"},
      {L"", L""},
  };
  for (const Case& c : cases) {
    CAPTURE(c.text);
    CHECK(std::wstring(uiText(c.text)) == c.shown);
  }
  CHECK(uiText(nullptr) == nullptr);
  libraryState.language = 0;
}
