// The three stored files against fixture files in the real data folder: what the readers tolerate,
// the exact bytes the writers produce, and what a failed write leaves behind.
#include <doctest/doctest.h>

#include "support/wide_strings.h"

#include <windows.h>

#include <cstdlib>

#include "library/clear_data.h"
#include "library/default_file.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/settings_file.h"
#include "library/stored_files.h"
#include "support/test_files.h"

namespace {

const std::string bom = "\xEF\xBB\xBF";

// Fixture texts name the existing executable as {exe}, a missing one as {missing} and a folder as {dir}.
std::string fixture(std::string text) {
  auto replaceAll = [&text](const std::string& key, const std::wstring& value) {
    for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), utf8(value));
  };
  replaceAll("{exe}", scratchFile(L"zgl_game.exe"));
  replaceAll("{missing}", L"C:\\no\\such\\game.exe");
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  replaceAll("{dir}", std::wstring(temp) + L"zgl_tests");
  return text;
}

struct GameText {
  std::wstring name, path, args, iconPath;
};

std::vector<GameText> loadedGames() {
  std::vector<GameText> games;
  for (const GameEntry& game : libraryState.games) games.push_back({game.name, game.path, game.args, game.iconPath});
  return games;
}

void startFrom(const std::string& fileName, const std::string& bytes) {
  resetState();
  clearDataFolder();
  std::wstring name(fileName.begin(), fileName.end());
  writeBytes(dataFile(name.c_str()), bytes);
}

}  // namespace

TEST_CASE("games.txt lines are read by their field count, and unusable lines are dropped") {
  std::wstring exe = scratchFile(L"zgl_game.exe");
  struct Case {
    const char* what;
    std::string file;
    std::vector<GameText> games;
    const char* rewrittenAs;  // nullptr: the file must stay as it was
  } cases[] = {
      {"four fields", bom + u8"甲\t{exe}\t-a -b\tC:\\pic.png\n", {{L"甲", exe, L"-a -b", L"C:\\pic.png"}}, nullptr},
      {"older three fields: the third is the icon path", bom + u8"乙\t{exe}\tC:\\pic.png\n",
       {{L"乙", exe, L"", L"C:\\pic.png"}}, nullptr},
      {"two fields", bom + u8"丙\t{exe}\n", {{L"丙", exe, L"", L""}}, nullptr},
      {"one field is skipped", bom + u8"丁\n", {}, nullptr},
      {"fields after the fourth are ignored", bom + u8"戊\t{exe}\ta\ti\textra\n", {{L"戊", exe, L"a", L"i"}}, nullptr},
      {"an empty name comes from the path", bom + "\t{exe}\t\t\n", {{L"zgl_game", exe, L"", L""}}, nullptr},
      {"CR LF and no byte order mark", u8"甲\t{exe}\t\t\r\n乙\t{exe}\t-x\t\r\n",
       {{L"甲", exe, L"", L""}, {L"乙", exe, L"-x", L""}}, nullptr},
      {"empty lines are skipped", bom + u8"\n\n甲\t{exe}\t\t\n\n", {{L"甲", exe, L"", L""}}, nullptr},
      {"a last line without LF", bom + u8"甲\t{exe}\t\t", {{L"甲", exe, L"", L""}}, nullptr},
      {"a missing executable is dropped and the file rewritten", bom + u8"甲\t{missing}\t\t\n乙\t{exe}\t\t\n",
       {{L"乙", exe, L"", L""}}, u8"\xEF\xBB\xBF乙\t{exe}\t\t\n"},
      {"a folder is not an executable", bom + u8"甲\t{dir}\t\t\n乙\t{exe}\t\t\n", {{L"乙", exe, L"", L""}},
       u8"\xEF\xBB\xBF乙\t{exe}\t\t\n"},
      {"an empty path is dropped without a rewrite", bom + u8"甲\t\t\t\n乙\t{exe}\t\t\n", {{L"乙", exe, L"", L""}},
       nullptr},
      {"every game missing leaves an empty file", bom + u8"甲\t{missing}\t\t\n", {}, ""},
      {"a zero-byte file", "", {}, nullptr},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    std::string original = fixture(c.file);
    startFrom("games.txt", original);
    loadGameList();
    std::vector<GameText> games = loadedGames();
    REQUIRE(games.size() == c.games.size());
    for (size_t i = 0; i < games.size(); ++i) {
      CHECK(games[i].name == c.games[i].name);
      CHECK(games[i].path == c.games[i].path);
      CHECK(games[i].args == c.games[i].args);
      CHECK(games[i].iconPath == c.games[i].iconPath);
    }
    CHECK(readBytes(dataFile(gamesFileName)) == (c.rewrittenAs ? fixture(c.rewrittenAs) : original));
  }
}

TEST_CASE("games.txt round trip") {
  std::wstring exe = scratchFile(L"zgl_game.exe");
  startFrom("games.txt", fixture(bom + u8"第一个\t{exe}\t-fullscreen 1\tC:\\a.png\nSecond\t{exe}\t\t\n"));
  loadGameList();
  REQUIRE(saveGameList());
  std::string saved = readBytes(dataFile(gamesFileName));
  CHECK(saved == fixture(bom + u8"第一个\t{exe}\t-fullscreen 1\tC:\\a.png\nSecond\t{exe}\t\t\n"));

  SUBCASE("an empty list is saved as zero bytes and reads back empty") {
    libraryState.games.clear();
    REQUIRE(saveGameList());
    CHECK(readBytes(dataFile(gamesFileName)).empty());
    loadGameList();
    CHECK(libraryState.games.empty());
  }
  SUBCASE("invalid UTF-8 is read as U+FFFD and written back as such") {
    startFrom("games.txt", fixture(bom + "ab\xC3(cd\t{exe}\t\t\n"));
    loadGameList();
    REQUIRE(libraryState.games.size() == 1);
    CHECK(libraryState.games[0].name == L"ab\xFFFD(cd");
    REQUIRE(saveGameList());
    CHECK(readBytes(dataFile(gamesFileName)) == fixture(bom + "ab\xEF\xBF\xBD(cd\t{exe}\t\t\n"));
  }
}

TEST_CASE("default.txt forms") {
  struct Case {
    const char* what;
    std::string file;
    bool isAuto;
    std::wstring game;
  } cases[] = {
      {"manual", bom + "manual\nC:\\g\\x.exe\n", false, L"C:\\g\\x.exe"},
      {"auto", bom + "auto\nC:\\g\\x.exe\n", true, L"C:\\g\\x.exe"},
      {"CR LF without byte order mark", "manual\r\nC:\\g\\x.exe\r\n", false, L"C:\\g\\x.exe"},
      {"older form: only a path", "C:\\g\\old.exe", true, L"C:\\g\\old.exe"},
      {"empty file", "", true, L""},
      {"auto with an empty path", bom + "auto\n\n", true, L""},
      {"an unknown mode word is read as an old path", bom + "Manual\nC:\\g\\x.exe\n", true, L"Manual"},
      {"a mode word alone is an old path", "manual", true, L"manual"},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    startFrom("default.txt", c.file);
    libraryState.defaultIsAuto = !c.isAuto;
    loadDefaultGame();
    CHECK(libraryState.defaultIsAuto == c.isAuto);
    CHECK(libraryState.defaultGame == c.game);
  }

  SUBCASE("a missing file changes nothing") {
    resetState();
    clearDataFolder();
    libraryState.defaultGame = L"kept";
    libraryState.defaultIsAuto = false;
    loadDefaultGame();
    CHECK(libraryState.defaultGame == L"kept");
    CHECK_FALSE(libraryState.defaultIsAuto);
  }
  SUBCASE("the writer's bytes") {
    resetState();
    libraryState.defaultGame = L"C:\\游戏\\x.exe";
    libraryState.defaultIsAuto = false;
    REQUIRE(saveDefaultGame());
    CHECK(readBytes(dataFile(defaultFileName)) == bom + utf8(L"manual\nC:\\游戏\\x.exe\n"));
  }
}

namespace {
std::wstring appliedFont;
bool recordFont(bool useBuiltIn, const std::wstring& name) {
  if (!useBuiltIn) appliedFont = name;
  return false;
}
}  // namespace

TEST_CASE("settings.txt lines") {
  struct Case {
    const char* what;
    std::string file;
    uint32_t theme;
    int language;
    std::wstring font;
  } cases[] = {
      {"all three lines", bom + "theme 0 128 255\nlang en\nfont Some Face\n", 0xFF0080FF, 1, L"Some Face"},
      {"out of range theme is ignored", "theme 300 0 0\nlang zh\n", 0xFF010203, 0, L""},
      {"negative theme is ignored", "theme -1 0 0\nlang zh\n", 0xFF010203, 0, L""},
      {"a theme with two numbers is ignored", "theme 1 2\nlang zh\n", 0xFF010203, 0, L""},
      {"trailing text after the numbers is ignored", "theme 4 5 6 extra\nlang zh\n", 0xFF040506, 0, L""},
      {"extra white space between numbers", "theme   7\t8  9\r\nlang zh\r\n", 0xFF070809, 0, L""},
      {"later lines override earlier ones", "lang en\ntheme 1 1 1\nlang zh\ntheme 2 2 2\n", 0xFF020202, 0, L""},
      {"a byte order mark on any line", bom + "lang en\n" + bom + "theme 9 9 9\n", 0xFF090909, 1, L""},
      {"an empty font line applies nothing", "lang en\nfont \n", 0xFF010203, 1, L""},
      {"the font name is taken untrimmed", "lang zh\nfont  Spaced \n", 0xFF010203, 0, L" Spaced "},
  };
  LibraryHooks saved = libraryHooks;
  libraryHooks.applyFontChoice = recordFont;
  for (const Case& c : cases) {
    CAPTURE(c.what);
    startFrom("settings.txt", c.file);
    libraryState.themeColor = 0xFF010203;
    appliedFont.clear();
    loadSettings();
    CHECK(libraryState.themeColor == c.theme);
    CHECK(libraryState.language == c.language);
    CHECK(appliedFont == c.font);
    CHECK(readBytes(dataFile(settingsFileName)) == c.file);
  }
  libraryHooks = saved;

  SUBCASE("the writer's bytes") {
    resetState();
    libraryState.themeColor = 0xFF2D6EC8;
    libraryState.language = 1;
    libraryState.fontName = L"Segoe UI";
    libraryState.fontIsAuto = false;
    REQUIRE(saveSettings());
    CHECK(readBytes(dataFile(settingsFileName)) == bom + "theme 45 110 200\nlang en\nfont Segoe UI\n");
    libraryState.fontIsAuto = true;
    libraryState.language = 0;
    REQUIRE(saveSettings());
    CHECK(readBytes(dataFile(settingsFileName)) == bom + "theme 45 110 200\nlang zh\nfont \n");
  }
}

// Run twice by ctest, under a Chinese and an English user locale, with the language it expects.
TEST_CASE("without a language line the user's locale decides") {
  const char* expected = std::getenv("ZGL_EXPECTED_LANGUAGE");
  if (!expected) return;
  for (const char* file : {static_cast<const char*>("theme 1 2 3\n"), static_cast<const char*>(nullptr)}) {
    resetState();
    clearDataFolder();
    if (file) writeBytes(dataFile(settingsFileName), file);
    libraryState.language = 7;
    loadSettings();
    CHECK(libraryState.language == std::atoi(expected));
  }
}

TEST_CASE("quiet mode writes nothing") {
  resetState();
  clearDataFolder();
  libraryState.games.push_back(GameEntry{L"n", L"p", L"", L"", nullptr});
  libraryState.quietMode = true;
  CHECK(saveGameList());
  CHECK(saveDefaultGame());
  CHECK(saveSettings());
  CHECK(dataFolderListing().empty());
  libraryState.quietMode = false;
}

TEST_CASE("a failed write leaves the previous file as it was") {
  resetState();
  clearDataFolder();
  std::string previous = bom + "theme 1 2 3\nlang en\nfont \n";

  SUBCASE("the file is held open by another program") {
    writeBytes(dataFile(settingsFileName), previous);
    HANDLE held = CreateFileW(dataFile(settingsFileName).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    REQUIRE(held != INVALID_HANDLE_VALUE);
    CHECK_FALSE(saveSettings());
    CloseHandle(held);
    CHECK(readBytes(dataFile(settingsFileName)) == previous);
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"settings.txt"});
  }
  SUBCASE("a folder stands where the file should be") {
    CreateDirectoryW(dataFile(gamesFileName).c_str(), nullptr);
    libraryState.games.push_back(GameEntry{L"n", L"p", L"", L"", nullptr});
    CHECK_FALSE(saveGameList());
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"games.txt"});
    RemoveDirectoryW(dataFile(gamesFileName).c_str());
  }
}

namespace {
int builtInFontApplied;
bool saveOnBuiltInFont(bool useBuiltIn, const std::wstring&) {
  // As the real font switch does: returning to the built-in face saves the settings.
  if (useBuiltIn) ++builtInFontApplied;
  saveSettings();
  return true;
}
}  // namespace

TEST_CASE("clearing the data leaves no stored file and a first-start state") {
  resetState();
  clearDataFolder();
  std::wstring exe = scratchFile(L"zgl_game.exe");
  writeBytes(dataFile(gamesFileName), fixture(bom + "a\t{exe}\t\t\n"));
  writeBytes(dataFile(defaultFileName), bom + "manual\n" + utf8(exe) + "\n");
  writeBytes(dataFile(settingsFileName), bom + "theme 1 2 3\nlang en\nfont \n");
  loadGameList();
  loadDefaultGame();
  loadSettings();
  libraryState.selFlags = {1};

  LibraryHooks saved = libraryHooks;
  libraryHooks.applyFontChoice = saveOnBuiltInFont;
  builtInFontApplied = 0;
  CHECK(clearAllData());
  libraryHooks = saved;

  CHECK(builtInFontApplied == 1);
  CHECK(dataFolderListing().empty());
  CHECK(libraryState.games.empty());
  CHECK(libraryState.selFlags.empty());
  CHECK(libraryState.defaultGame.empty());
  CHECK(libraryState.defaultIsAuto);
  CHECK(libraryState.language == 0);
  CHECK(libraryState.themeColor == 0xFF298C4A);
}
