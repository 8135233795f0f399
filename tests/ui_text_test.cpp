// The bilingual text table: its pairs, lookups in both languages, and that it is built once, when first needed.
#include <doctest/doctest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "draw/ui_text.h"
#include "library/library_state.h"
#include "support/wide_strings.h"

namespace {

struct SourceText {
  const wchar_t* text;
  const char* file;
};
// The wide literals of ui/, app/ and process/ that hold a character outside ASCII, gathered from the sources by
// the build (cmake/interface_literals.cmake), so that a text added anywhere there is checked too.
const std::vector<SourceText> sourceTexts = {
#include "interface_literals.inc"
};

bool holdsHan(const std::wstring& text) {
  for (wchar_t c : text)
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
  return false;
}

}  // namespace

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
  // file or a launch is refused (a store that is not installed among them), the toasts after or around a game's
  // name, the counts of games deleted, the missing-file mark, the dialogs' filters, the running game's button, the
  // default game's badge, the toasts after a drop and its parts, the words of the play time, the
  // while-a-game-runs row, the word before the version, the editor's line of a found game's store, the keys
  // popup's title, close button, headings, keys and what they do, what a screen reader hears (the sign-only
  // buttons, the close button, the swatches' colours, the editor's page and the word for a default action) and the
  // Find Games checklist's texts.
  CHECK(uiTextPairCount == 192);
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

TEST_CASE("a count of one takes the singular in English; Chinese and other counts keep the table's text") {
  struct Case {
    int language;
    long long count;
    const wchar_t* shown;
  } cases[] = {
      {1, 1, L"%d file is not a program"}, {1, 2, L"%d files are not programs"}, {1, 0, L"%d files are not programs"},
      {0, 1, L"%d 个文件不是程序"},         {0, 2, L"%d 个文件不是程序"},
  };
  for (const Case& c : cases) {
    CAPTURE(c.language);
    CAPTURE(c.count);
    libraryState.language = c.language;
    CHECK(std::wstring(uiCountText(L"%d 个文件不是程序", c.count)) == c.shown);
  }
  // Each singular belongs to a text of the table, whose English is its plural.
  libraryState.language = 1;
  for (size_t i = 0; i < uiTextSingularCount; ++i) {
    CAPTURE(wideToUtf8(uiTextSingulars[i].chinese));
    CHECK(std::wstring(uiText(uiTextSingulars[i].chinese)) != uiTextSingulars[i].chinese);
    CHECK(std::wstring(uiText(uiTextSingulars[i].chinese)) != uiTextSingulars[i].english);
  }
  libraryState.language = 0;
}

TEST_CASE("every Chinese text in the sources of the interface is a key of the table") {
  // Texts that stay Chinese in English mode, and why.
  const std::set<std::wstring> chineseOnPurpose = {
      L"中文",                                  // the language button names that language in its own words
      L"赞福的冒险", L"改过的名字", L"记事本",  // game names of the captures' libraries and invented rows
  };
  const char* const chineseFiles[] = {
      "app/demo_games.cpp",                                // the demo library's game names
      "app/io_self_check.cpp", "app/flow_self_check.cpp",  // names of the games the self-checks add
      "process/crash_log.cpp",                             // the crash log has an English text of its own for each line
  };
  std::set<std::wstring> keys;
  for (size_t i = 0; i < uiTextPairCount; ++i) keys.insert(uiTextPairs[i].chinese);
  // Nothing gathered would pass without checking anything.
  REQUIRE_FALSE(sourceTexts.empty());
  for (const SourceText& source : sourceTexts) {
    bool fileOnPurpose = false;
    for (const char* file : chineseFiles) fileOnPurpose |= std::strcmp(source.file, file) == 0;
    if (fileOnPurpose || !holdsHan(source.text) || chineseOnPurpose.count(source.text)) continue;
    CHECK_MESSAGE(keys.count(source.text) == 1, (std::string(source.file) + ": " + wideToUtf8(source.text)));
  }
}
