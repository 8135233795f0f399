// The three stored files against fixture files in the real data folder: what the readers tolerate, how the
// bytes decode, the exact bytes the writers produce, what a failed write or an unreadable file leaves behind,
// and start-up's repair.
#include <doctest/doctest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>
#include <iterator>

#include "library/clear_data.h"
#include "library/default_file.h"
#include "library/default_game.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/game_order.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/playtime_file.h"
#include "library/settings_file.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "support/test_files.h"
#include "support/wide_strings.h"

using namespace std::string_literals;

namespace {

// The three bytes of a UTF-8 byte order mark. Fixtures put it in front where a marked file is
// meant and leave it off where the reader must manage without; the expected bytes of non-empty
// files from the writers begin with it.
const std::string bom = "\xEF\xBB\xBF";

// Fixture texts name the existing executable as {exe}, a missing one as {missing}, a folder as {dir} and a game
// on a drive letter that names no drive as {absent}.
std::string fixture(std::string text) {
  // Searches from the start of the text after each replacement, so a value must not contain its
  // own key, or the loop would not end. The value is turned into UTF-8 because the fixture text is
  // held as UTF-8 bytes.
  auto replaceAll = [&text](const std::string& key, const std::wstring& value) {
    for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), utf8(value));
  };
  replaceAll("{exe}", scratchFile(L"zgl_game.exe"));
  replaceAll("{missing}", L"C:\\no\\such\\game.exe");
  // Built from the same absentDriveRoot() and the same tail as the expected path in the games.txt
  // cases; if one changes, the other has to follow.
  replaceAll("{absent}", absentDriveRoot() + L"Games\\absent game.exe");
  wchar_t temp[MAX_PATH];
  // GetTempPathW returns the folder with a backslash at its end, which is why the folder name can
  // be joined on without one.
  GetTempPathW(MAX_PATH, temp);
  replaceAll("{dir}", std::wstring(temp) + L"zgl_tests");
  return text;
}

// One game as the games.txt cases expect it, holding only values that can be compared. The members
// with defaults come last, so a case can stop after iconPath and still mean a game that is present
// and has no store id or working folder.
struct GameText {
  std::wstring name, path, args, iconPath;
  bool missing = false;  // shown as missing: no file is there now
  std::wstring storeId{}, workingFolder{};
};

// The fixture's text in UTF-16.
std::string utf16(const std::string& text, bool bigEndian, bool byteOrderMark) {
  // The placeholders must be replaced before the text is widened: in UTF-16 a NUL stands between
  // the letters of "{exe}", and a byte search no longer finds it. For the same reason the second
  // pass through fixture() in the test's loop leaves these bytes alone.
  return utf16Bytes(utf8ToWide(fixture(text)), bigEndian, byteOrderMark);
}

// Copies the loaded list out of the shared libraryState in list order, so a case can compare by
// index which games were read and in what order.
std::vector<GameText> loadedGames() {
  std::vector<GameText> games;
  for (const GameEntry& game : libraryState.games)
    games.push_back({game.name, game.path, game.args, game.iconPath, game.fileMissing, game.storeId, game.workingFolder});
  return games;
}

// Begins a case with fresh state in memory and one stored file holding exactly these bytes.
// libraryState and the data folder are shared by the test cases, so both are emptied before the
// file is written.
void startFrom(const std::string& fileName, const std::string& bytes) {
  resetState();
  clearDataFolder();
  // Widens character by character, which is right for ASCII names such as "games.txt" and for no
  // others.
  std::wstring name(fileName.begin(), fileName.end());
  writeBytes(dataFile(name.c_str()), bytes);
}

}  // namespace

// Each case writes its bytes, loads them, saves if it asks for that, then compares both the list
// in memory and the file on disk. The texts with an embedded NUL need the s suffix: a plain
// literal turned into a std::string would end at the NUL, and the case would test a shorter line.
TEST_CASE("games.txt lines are read by their field count; no game is dropped for a missing file") {
  std::wstring exe = scratchFile(L"zgl_game.exe");
  std::wstring missing = L"C:\\no\\such\\game.exe";
  std::wstring absent = absentDriveRoot() + L"Games\\absent game.exe";
  struct Case {
    const char* what;
    std::string file;
    std::vector<GameText> games;
    std::optional<std::string> rewrittenAs;  // nothing: the file must stay as it was
    bool savedAfter = false;                 // the list is saved after loading, then compared
  } cases[] = {
      {"four fields", bom + u8"甲\t{exe}\t-a -b\tC:\\pic.png\n", {{L"甲", exe, L"-a -b", L"C:\\pic.png"}}, std::nullopt},
      {"older three fields: the third is the icon path", bom + u8"乙\t{exe}\tC:\\pic.png\n",
       {{L"乙", exe, L"", L"C:\\pic.png"}}, std::nullopt},
      {"two fields", bom + u8"丙\t{exe}\n", {{L"丙", exe, L"", L""}}, std::nullopt},
      {"one field is skipped", bom + u8"丁\n", {}, std::nullopt},
      {"the fifth field is the store id", bom + u8"戊\t{exe}\ta\ti\tsteam:70\n",
       {{L"戊", exe, L"a", L"i", false, L"steam:70"}}, std::nullopt},
      {"the sixth is the working folder, with or without a store id",
       bom + u8"己\t{exe}\t\t\tgog:1207\tC:\\Games\\G\n庚\t{exe}\t\t\t\tD:\\w\n",
       {{L"己", exe, L"", L"", false, L"gog:1207", L"C:\\Games\\G"}, {L"庚", exe, L"", L"", false, L"", L"D:\\w"}},
       std::nullopt},
      {"fields after the sixth (a later version's) are ignored, and kept out of a save",
       bom + u8"辛\t{exe}\ta\ti\tepic:ns:item:App\tC:\\w\tlater\tmore\n",
       {{L"辛", exe, L"a", L"i", false, L"epic:ns:item:App", L"C:\\w"}},
       bom + u8"辛\t{exe}\ta\ti\tepic:ns:item:App\tC:\\w\n", true},
      {"an empty name comes from the path", bom + "\t{exe}\t\t\n", {{L"zgl_game", exe, L"", L""}}, std::nullopt},
      {"CR LF and no byte order mark", u8"甲\t{exe}\t\t\r\n乙\t{exe}\t-x\t\r\n",
       {{L"甲", exe, L"", L""}, {L"乙", exe, L"-x", L""}}, std::nullopt},
      {"empty lines are skipped", bom + u8"\n\n甲\t{exe}\t\t\n\n", {{L"甲", exe, L"", L""}}, std::nullopt},
      {"a last line without LF", bom + u8"甲\t{exe}\t\t", {{L"甲", exe, L"", L""}}, std::nullopt},
      // A file that is gone for a moment (an update, a slow share) must not cost the user the game.
      {"a missing executable stays, shown as missing, and nothing is rewritten",
       bom + u8"甲\t{missing}\t\t\n乙\t{exe}\t\t\n", {{L"甲", missing, L"", L"", true}, {L"乙", exe, L"", L""}},
       std::nullopt},
      {"a folder is not an executable", bom + u8"甲\t{dir}\t\t\n乙\t{exe}\t\t\n",
       {{L"甲", tempFolder() + L"zgl_tests", L"", L"", true}, {L"乙", exe, L"", L""}}, std::nullopt},
      {"an empty path is dropped without a rewrite", bom + u8"甲\t\t\t\n乙\t{exe}\t\t\n", {{L"乙", exe, L"", L""}},
       std::nullopt},
      {"a zero-byte file", "", {}, std::nullopt},
      {"lone CR ends a line", bom + u8"甲\t{exe}\t\t\r乙\t{exe}\t-x\t\r\r丙\t{exe}",
       {{L"甲", exe, L"", L""}, {L"乙", exe, L"-x", L""}, {L"丙", exe, L"", L""}}, std::nullopt},
      {"CR LF, lone CR and LF in one file", u8"甲\t{exe}\t\t\r\n乙\t{exe}\t\t\r丙\t{exe}\t\t\n",
       {{L"甲", exe, L"", L""}, {L"乙", exe, L"", L""}, {L"丙", exe, L"", L""}}, std::nullopt},
      {"UTF-16 LE with a byte order mark is read, and kept as it is",
       utf16(u8"甲\t{exe}\t-a\tC:\\p.png\r\nB\t{exe}\t\t\r\n", false, true),
       {{L"甲", exe, L"-a", L"C:\\p.png"}, {L"B", exe, L"", L""}}, std::nullopt},
      {"UTF-16 BE with a byte order mark", utf16(u8"甲\t{exe}\t\t\n乙\t{exe}\t\t\n", true, true),
       {{L"甲", exe, L"", L""}, {L"乙", exe, L"", L""}}, std::nullopt},
      {"UTF-16 LE without one, a Latin first line", utf16(u8"A\t{exe}\t\t\r\n乙\t{exe}\t\t\r\n", false, false),
       {{L"A", exe, L"", L""}, {L"乙", exe, L"", L""}}, std::nullopt},
      {"UTF-16 LE without one, a Chinese first line", utf16(u8"中文游戏\t{exe}\t\t\r\n", false, false),
       {{L"中文游戏", exe, L"", L""}}, std::nullopt},
      {"a UTF-16 file with a missing game is kept as it is",
       utf16(u8"甲\t{missing}\t\t\r\n乙\t{exe}\t-y\t\r\n", false, true),
       {{L"甲", missing, L"", L"", true}, {L"乙", exe, L"-y", L""}}, std::nullopt},
      {"a path that holds a NUL is unreadable, not missing: no rewrite",
       bom + u8"甲\tC:\\a\0b.exe\t\t\n乙\t{exe}\t\t\n"s , {{L"乙", exe, L"", L""}}, std::nullopt},
      {"an unreadable line is written back after the games when the list is saved",
       bom + u8"甲\t{missing}\t\t\n丙\tC:\\a\0b.exe\t-x\n乙\t{exe}\t\t\n"s,
       {{L"甲", missing, L"", L"", true}, {L"乙", exe, L"", L""}},
       "\xEF\xBB\xBF" + u8"甲\t{missing}\t\t\n乙\t{exe}\t\t\n丙\tC:\\a\0b.exe\t-x\n"s, true},
      {"games on an absent drive and on a share that does not answer stay, shown as missing",
       bom + u8"甲\t{absent}\t-a\tC:\\p.png\n乙\t\\\\zgl-no-such-host\\share\\g.exe\t\t\n",
       {{L"甲", absent, L"-a", L"C:\\p.png", true}, {L"乙", L"\\\\zgl-no-such-host\\share\\g.exe", L"", L"", true}},
       std::nullopt},
      {"a path with bytes that did not decode is kept, shown as missing", bom + u8"名\tC:\\" + "\xC3(.exe\t\t\n",
       {{L"名", L"C:\\\xFFFD(.exe", L"", L"", true}}, std::nullopt},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    // Kept after expansion because most cases compare the file with it at the end: loading alone
    // must leave every byte in place, whatever the encoding or the line ends.
    std::string original = fixture(c.file);
    startFrom("games.txt", original);
    loadGameList();
    // A save writes the games first and then the lines that could not be read, which are not in
    // libraryState.games. In the case with 甲, 丙 and 乙, two games are loaded, yet the saved file
    // has three lines, with 丙 moved to the end.
    if (c.savedAfter) CHECK(saveGameList());
    // Taken after the optional save, so the comparison also shows that saving did not alter the
    // list in memory.
    std::vector<GameText> games = loadedGames();
    // REQUIRE ends the test here when the counts differ; the loop below would otherwise index past
    // the end of the expected list.
    REQUIRE(games.size() == c.games.size());
    for (size_t i = 0; i < games.size(); ++i) {
      CHECK(games[i].name == c.games[i].name);
      CHECK(games[i].path == c.games[i].path);
      CHECK(games[i].args == c.games[i].args);
      CHECK(games[i].iconPath == c.games[i].iconPath);
      CHECK(games[i].missing == c.games[i].missing);
      CHECK(games[i].storeId == c.games[i].storeId);
      CHECK(games[i].workingFolder == c.games[i].workingFolder);
    }
    // Without rewrittenAs the expected content is the original bytes, so a rewrite that merely
    // normalised the encoding, the line ends or the byte order mark would fail too.
    CHECK(readBytes(dataFile(gamesFileName)) == (c.rewrittenAs ? fixture(*c.rewrittenAs) : original));
  }
}

// doctest runs a test case again from its top for each SUBCASE, so every subcase below starts just
// after this first load and save, with the two games in the list.
TEST_CASE("games.txt round trip") {
  std::wstring exe = scratchFile(L"zgl_game.exe");
  startFrom("games.txt", fixture(bom + u8"第一个\t{exe}\t-fullscreen 1\tC:\\a.png\nSecond\t{exe}\t\t\n"));
  loadGameList();
  REQUIRE(saveGameList());
  std::string saved = readBytes(dataFile(gamesFileName));
  // A game's line has at least four fields: "Second" has neither arguments nor picture, yet both
  // of its TABs are written. A reader that got only three fields would take the third for the icon
  // path.
  CHECK(saved == fixture(bom + u8"第一个\t{exe}\t-fullscreen 1\tC:\\a.png\nSecond\t{exe}\t\t\n"));

  SUBCASE("a found game's store id and working folder come back; a line ends after its last non-empty field") {
    // The fifth and sixth fields are written only as far as they are needed. "Steam" ends after
    // its store id, while "Folder only" keeps an empty fifth field, because without that TAB its
    // folder would be read back as a store id.
    std::string lines = bom + u8"第一个\t{exe}\t-fullscreen 1\tC:\\a.png\n"
                              u8"Steam\t{exe}\t\t\tsteam:440\n"
                              u8"GOG\t{exe}\t/play\t\tgog:1207658924\tC:\\GOG Games\\G\n"
                              u8"Folder only\t{exe}\t\t\t\tC:\\w\n";
    startFrom("games.txt", fixture(lines));
    loadGameList();
    // Guards the index 2 used below, which is the GOG line counted from zero.
    REQUIRE(libraryState.games.size() == 4);
    REQUIRE(saveGameList());
    CHECK(readBytes(dataFile(gamesFileName)) == fixture(lines));
    // An edit of the name or the picture keeps where the game came from.
    REQUIRE(updateGame(2, L"GOG renamed", libraryState.games[2].path, L"/play", L"C:\\b.png"));
    CHECK(libraryState.games[2].storeId == L"gog:1207658924");
    CHECK(libraryState.games[2].workingFolder == L"C:\\GOG Games\\G");
    // No save is called between the edit and this read: updateGame() itself has to write the file.
    CHECK(readBytes(dataFile(gamesFileName)).find(u8"GOG renamed\t") != std::string::npos);
    // The search runs from the picture to the line end, so it also proves the order of the fields
    // and that nothing follows the working folder.
    CHECK(readBytes(dataFile(gamesFileName)).find(u8"\tC:\\b.png\tgog:1207658924\tC:\\GOG Games\\G\n") !=
          std::string::npos);
  }
  SUBCASE("an empty list is saved as zero bytes and reads back empty") {
    libraryState.games.clear();
    REQUIRE(saveGameList());
    // An empty list gets no byte order mark either; the file is there but has no content.
    CHECK(readBytes(dataFile(gamesFileName)).empty());
    loadGameList();
    CHECK(libraryState.games.empty());
  }
  SUBCASE("invalid UTF-8 is read as U+FFFD and written back as such") {
    // \xC3 opens a two-byte sequence, but "(" cannot continue it. Only the \xC3 becomes U+FFFD,
    // and the "(" after it survives as a character of its own.
    startFrom("games.txt", fixture(bom + "ab\xC3(cd\t{exe}\t\t\n"));
    loadGameList();
    REQUIRE(libraryState.games.size() == 1);
    CHECK(libraryState.games[0].name == L"ab\xFFFD(cd");
    REQUIRE(saveGameList());
    // U+FFFD is EF BF BD in UTF-8, so the one bad byte comes back as three. Saving makes the
    // replacement permanent: the original byte can no longer be recovered from the file.
    CHECK(readBytes(dataFile(gamesFileName)) == fixture(bom + "ab\xEF\xBF\xBD(cd\t{exe}\t\t\n"));
  }
}

// The current form is a mode word on the first line and a path on the second. The word counts only
// in exact lower case and with a line after it; otherwise the first line itself is taken as a path
// and the mode is auto, as with "manual" alone or "Manual" before a path.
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
    // Set to the opposite of what is expected, so the check passes only if the loader really
    // assigns the flag and not because it already held the right value.
    libraryState.defaultIsAuto = !c.isAuto;
    loadDefaultGame();
    CHECK(libraryState.defaultIsAuto == c.isAuto);
    CHECK(libraryState.defaultGame == c.game);
  }

  // Differs from the empty file in the table, which does reset to auto with no game: when there is
  // no file, both values in memory stay as they were.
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
    // The path goes out as UTF-8 after the mark, and the lines end in LF alone, though the reader
    // accepts CR LF as well.
    CHECK(readBytes(dataFile(defaultFileName)) == bom + utf8(L"manual\nC:\\游戏\\x.exe\n"));
  }
}

// Each case is one whole file and the settings it must produce. A line that is malformed or
// unknown leaves the setting at its earlier value, whether that came from an earlier line or from
// before the load: "sort name" followed by "sort random" stays at Name.
TEST_CASE("settings.txt lines") {
  struct Case {
    const char* what;
    std::string file;
    // The colour as 0xFFRRGGBB: "theme 0 128 255" gives FF, 00, 80, FF, which is 0xFF0080FF.
    uint32_t theme;
    int language;
    std::wstring font;
    // These last three members have defaults, so a case that says nothing of order, window or
    // while-game expects the list's own order, no window place and the window kept.
    GameOrder order = GameOrder::Added;
    std::optional<WindowPlace> place = std::nullopt;
    WhileGameRuns whileGame = WhileGameRuns::KeepWindow;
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
      // The sort line comes after the three older lines; an older file has none, and older versions ignore it as
      // any line they do not know (the other settings read the same with it as without it).
      {"the file of an older version, without a sort line", bom + "theme 0 128 255\nlang en\nfont Some Face\n",
       0xFF0080FF, 1, L"Some Face", GameOrder::Added},
      {"with a sort line", bom + "theme 0 128 255\nlang en\nfont Some Face\nsort name\n", 0xFF0080FF, 1, L"Some Face",
       GameOrder::Name},
      {"sort played", "lang zh\nsort played\n", 0xFF010203, 0, L"", GameOrder::Played},
      {"sort added after another", "lang zh\nsort name\nsort added\n", 0xFF010203, 0, L"", GameOrder::Added},
      {"an unknown order is the list's", "lang zh\nsort name\nsort random\n", 0xFF010203, 0, L"", GameOrder::Name},
      {"the words are case-sensitive", "lang zh\nsort Name\n", 0xFF010203, 0, L"", GameOrder::Added},
      // The window and while-game lines come last; older versions read such a file as the same file without them.
      {"with the window and while-game lines",
       bom + "theme 0 128 255\nlang en\nfont Some Face\nsort name\nwindow restored -1200 40 900 640\n"
             "while-game minimise\n",
       0xFF0080FF, 1, L"Some Face", GameOrder::Name, WindowPlace{-1200, 40, 900, 640, false}, WhileGameRuns::Minimise},
      {"maximised", "lang zh\nwindow maximised 10 20 700 650\n", 0xFF010203, 0, L"", GameOrder::Added,
       WindowPlace{10, 20, 700, 650, true}},
      {"a window of no size is no place", "lang zh\nwindow restored 10 20 0 650\n", 0xFF010203, 0, L""},
      {"a window line short of a number", "lang zh\nwindow restored 10 20 700\n", 0xFF010203, 0, L""},
      {"an unknown window state", "lang zh\nwindow zoomed 10 20 700 650\n", 0xFF010203, 0, L""},
      {"while-game keep after minimise", "lang zh\nwhile-game minimise\nwhile-game keep\n", 0xFF010203, 0, L""},
      {"an unknown while-game word", "lang zh\nwhile-game minimise\nwhile-game hide\n", 0xFF010203, 0, L"",
       GameOrder::Added, std::nullopt, WhileGameRuns::Minimise},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    startFrom("settings.txt", c.file);
    // A start value that none of the theme lines spells. Where a case expects 0xFF010203, its
    // theme line was rejected or absent and the loader left the colour alone.
    libraryState.themeColor = 0xFF010203;
    loadSettings();
    CHECK(libraryState.themeColor == c.theme);
    CHECK(libraryState.language == c.language);
    // The font is recorded; the interface applies it.
    CHECK(libraryState.fontName == c.font);
    // The automatic font is on exactly when no name was read, so "font " with nothing after it
    // leaves it on, while the untrimmed " Spaced " turns it off.
    CHECK(libraryState.fontIsAuto == c.font.empty());
    CHECK(libraryState.gameOrder == c.order);
    // Whether there is a place at all is compared first; the values are compared only when one is
    // expected, since an empty optional must not be dereferenced.
    CHECK(libraryState.windowPlace.has_value() == c.place.has_value());
    if (c.place) CHECK(*libraryState.windowPlace == *c.place);
    CHECK(libraryState.whileGameRuns == c.whileGame);
    // Loading settings must not write them back, even when the file has lines that were ignored or
    // overridden.
    CHECK(readBytes(dataFile(settingsFileName)) == c.file);
  }

  SUBCASE("the writer's bytes") {
    resetState();
    // 2D, 6E and C8 are 45, 110 and 200, the three decimal numbers on the theme line; the leading
    // FF is not written.
    libraryState.themeColor = 0xFF2D6EC8;
    libraryState.language = 1;
    libraryState.fontName = L"Segoe UI";
    libraryState.fontIsAuto = false;
    REQUIRE(saveSettings());
    // No window place has been set, so there is no window line at all, whereas the sort and
    // while-game lines are written even at their defaults.
    CHECK(readBytes(dataFile(settingsFileName)) ==
          bom + "theme 45 110 200\nlang en\nfont Segoe UI\nsort added\nwhile-game keep\n");
    // fontName still holds "Segoe UI" here. With the automatic font on, the writer must ignore it
    // and leave the font line empty, or the next start would take the name as the user's choice.
    libraryState.fontIsAuto = true;
    libraryState.language = 0;
    // setGameOrder() changes the order and saves in one step, which is why the file can be
    // compared straight after it.
    REQUIRE(setGameOrder(GameOrder::Played));
    CHECK(readBytes(dataFile(settingsFileName)) ==
          bom + "theme 45 110 200\nlang zh\nfont \nsort played\nwhile-game keep\n");
    REQUIRE(setGameOrder(GameOrder::Name));
    CHECK(readBytes(dataFile(settingsFileName)) ==
          bom + "theme 45 110 200\nlang zh\nfont \nsort name\nwhile-game keep\n");
    // A negative left edge is an ordinary value, as on a monitor to the left of the main one, so
    // the sign has to survive the writing.
    libraryState.windowPlace = WindowPlace{-1200, 40, 900, 640, true};
    libraryState.whileGameRuns = WhileGameRuns::Minimise;
    REQUIRE(saveSettings());
    CHECK(readBytes(dataFile(settingsFileName)) ==
          bom +
              "theme 45 110 200\nlang zh\nfont \nsort name\nwindow maximised -1200 40 900 640\nwhile-game minimise\n");
  }
}

// Run twice by ctest, under a Chinese and an English user locale, with the language it expects.
TEST_CASE("without a language line the user's locale decides") {
  const char* expected = std::getenv("ZGL_EXPECTED_LANGUAGE");
  // Without the variable the test passes without checking anything, so a run by hand says nothing
  // about the choice of language.
  if (!expected) return;
  // Two passes: a settings file that has no lang line, then no file at all. The casts give both
  // elements one type, which the list in a range-based for needs in order to be deduced.
  for (const char* file : {static_cast<const char*>("theme 1 2 3\n"), static_cast<const char*>(nullptr)}) {
    resetState();
    clearDataFolder();
    if (file) writeBytes(dataFile(settingsFileName), file);
    // A value that is neither 0 nor 1, the two languages the settings cases use, so a loader that
    // left the language alone would be noticed.
    libraryState.language = 7;
    loadSettings();
    CHECK(libraryState.language == std::atoi(expected));
  }
}

// In quiet mode a save reports success without touching the disk, so callers do not treat it as a
// failed write. The game is added first so that the list has something that could have been
// written.
TEST_CASE("quiet mode writes nothing") {
  resetState();
  clearDataFolder();
  libraryState.games.push_back(GameEntry{L"n", L"p", L"", L"", nullptr});
  libraryState.quietMode = true;
  CHECK(saveGameList());
  CHECK(saveDefaultGame());
  CHECK(saveSettings());
  CHECK(dataFolderListing().empty());
  // libraryState outlives the test case; left on, quiet mode would keep later cases from writing
  // their files.
  libraryState.quietMode = false;
}

TEST_CASE("a failed write leaves the previous file as it was") {
  resetState();
  clearDataFolder();
  std::string previous = bom + "theme 1 2 3\nlang en\nfont \n";

  SUBCASE("the file is held open by another program") {
    writeBytes(dataFile(settingsFileName), previous);
    // A share mode of 0 denies every other open for reading, writing or deleting until the handle
    // is closed, so the stored file cannot be replaced meanwhile.
    HANDLE held = CreateFileW(dataFile(settingsFileName).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    REQUIRE(held != INVALID_HANDLE_VALUE);
    CHECK_FALSE(saveSettings());
    // Has to come before readBytes(): the exclusive handle would turn away this test's own read as
    // well.
    CloseHandle(held);
    CHECK(readBytes(dataFile(settingsFileName)) == previous);
    // The listing holds the stored file alone, so the failed save also took its temporary file
    // away.
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"settings.txt"});
  }
  SUBCASE("a disk that takes part of each write: the whole content, or nothing replaced") {
    // More than one of the writer's chunks, and an odd length, so that halves round.
    std::string content(2'500'001, 'g');
    // Puts changing letters at every 4099th byte. In a run of nothing but 'g', pieces written in
    // the wrong order would still compare equal.
    for (size_t i = 0; i < content.size(); i += 4099) content[i] = char('a' + i % 26);
    writeBytes(dataFile(gamesFileName), previous);
    struct Case {
      const char* what;
      FileChunkWriter writer;
      ReplaceOutcome outcome;
    } cases[] = {
        {"half of each write, rounded up",
         [](HANDLE file, const void* data, DWORD size, DWORD* written) {
           // Rounding up guarantees progress: with one byte left, (1 + 1) / 2 writes that byte,
           // where 1 / 2 would write none. The caller has to go on from *written until the whole
           // content is out.
           return WriteFile(file, data, (size + 1) / 2, written, nullptr);
         },
         ReplaceOutcome::Replaced},
        // A full disk under Wine: TRUE with nothing written.
        {"nothing written, reported as success",
         [](HANDLE, const void*, DWORD, DWORD* written) -> BOOL {
           *written = 0;
           // Success with a count of zero must be taken as a refusal. A writer that looked only at
           // the return value would either try again for ever or put an incomplete file in place.
           return TRUE;
         },
         ReplaceOutcome::Refused},
    };
    // writeFileChunk is a global the real writer calls through. The system's function is kept here
    // and put back straight after the one call, so the checks and the later cases run with the
    // real one.
    const FileChunkWriter systemWriter = writeFileChunk;
    for (const Case& c : cases) {
      CAPTURE(c.what);
      writeFileChunk = c.writer;
      ReplaceOutcome outcome = replaceFileContents(dataFile(gamesFileName), content);
      writeFileChunk = systemWriter;
      CHECK(outcome == c.outcome);
      // Both outcomes are all or nothing: the full 2,500,001 bytes after a replacement, the short
      // previous text after a refusal, and no mixture of the two.
      CHECK(readBytes(dataFile(gamesFileName)) == (outcome == ReplaceOutcome::Replaced ? content : previous));
      CHECK(dataFolderListing() == std::vector<std::wstring>{L"games.txt"});
      // Restores the old content, because the first case succeeds and would otherwise leave the
      // big file as the starting point of the second.
      writeBytes(dataFile(gamesFileName), previous);
    }
  }
  SUBCASE("a folder stands where the file should be") {
    // A file cannot be moved over a folder of the same name, so this makes the last step of the
    // save fail, after the new content could be written.
    CreateDirectoryW(dataFile(gamesFileName).c_str(), nullptr);
    libraryState.games.push_back(GameEntry{L"n", L"p", L"", L"", nullptr});
    CHECK_FALSE(saveGameList());
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"games.txt"});
    // Takes the folder away so that later cases can create games.txt as a file again.
    RemoveDirectoryW(dataFile(gamesFileName).c_str());
  }
}

namespace {

// What the writer's flush saw: how often it ran, how long the file it flushed was, and what the stored file
// held at that moment.
struct FlushSeen {
  // Must be set before the hook is installed, since recordingFlush() uses it to find the stored
  // file it reads.
  const wchar_t* fileName = nullptr;
  int flushes = 0;
  LARGE_INTEGER flushedSize{};
  std::string targetAtFlush;
} flushSeen;

// Stands in for the flush while a stored file is saved. It gets only the handle of the file being
// flushed, so what it sees goes into the global flushSeen. It still does the real flush and
// returns its result, so the save carries on as usual.
BOOL WINAPI recordingFlush(HANDLE file) {
  ++flushSeen.flushes;
  GetFileSizeEx(file, &flushSeen.flushedSize);
  // Read at the moment of the flush, not afterwards: this is what shows whether the stored file
  // was still the old one when the new content went to the disk.
  flushSeen.targetAtFlush = readBytes(dataFile(flushSeen.fileName));
  return FlushFileBuffers(file);
}

}  // namespace

// The order matters when the power fails: if the replacement reached the disk before the content
// did, the stored file could come back empty or cut short. The same check runs over all four
// writers.
TEST_CASE("each stored file's new content is flushed to the disk before it replaces the file") {
  resetState();
  clearDataFolder();
  libraryState.games.push_back(GameEntry{L"n", L"C:\\games\\n.exe", L"", L"", nullptr});
  libraryState.defaultGame = L"C:\\games\\n.exe";
  libraryState.playTimes[L"C:\\games\\n.exe"] = PlayTime{90, 0};
  struct Case {
    const wchar_t* fileName;
    bool (*save)();
  } cases[] = {
      {gamesFileName, saveGameList},
      {defaultFileName, saveDefaultGame},
      {settingsFileName, saveSettings},
      {playtimeFileName, savePlayTimes},
  };
  const std::string previous = "the previous content";
  const FileFlusher systemFlush = flushFileToDisk;
  for (const Case& c : cases) {
    CAPTURE(utf8(c.fileName));
    writeBytes(dataFile(c.fileName), previous);
    // Clears the count and the content seen in the previous case; without it the second file would
    // report two flushes.
    flushSeen = FlushSeen();
    flushSeen.fileName = c.fileName;
    flushFileToDisk = recordingFlush;
    bool saved = c.save();
    // Put back before the REQUIRE, which leaves the test on failure and would otherwise leave the
    // recording hook installed for later cases.
    flushFileToDisk = systemFlush;
    REQUIRE(saved);
    std::string written = readBytes(dataFile(c.fileName));
    CHECK(written != previous);
    CHECK(flushSeen.flushes == 1);
    // The flush was of the whole new content, while the stored file still held the old one.
    CHECK(flushSeen.flushedSize.QuadPart == LONGLONG(written.size()));
    CHECK(flushSeen.targetAtFlush == previous);
  }
  clearDataFolder();
}

TEST_CASE("clearing the data leaves no stored file and a first-start state") {
  bool quiet = false;
  // An empty subcase is enough: doctest runs the rest of the body once for each of the two, first
  // with quiet false and then with it true.
  SUBCASE("a normal run deletes the files") {}
  // A capture that presses the confirmation's Yes shows the wiped state but leaves the user's files alone.
  SUBCASE("in quiet mode the files stay") { quiet = true; }
  resetState();
  clearDataFolder();
  std::wstring exe = scratchFile(L"zgl_game.exe");
  writeBytes(dataFile(gamesFileName), fixture(bom + "a\t{exe}\t\t\n"));
  writeBytes(dataFile(defaultFileName), bom + "manual\n" + utf8(exe) + "\n");
  writeBytes(dataFile(settingsFileName), bom + "theme 1 2 3\nlang en\nfont Some Face\n");
  loadGameList();
  loadDefaultGame();
  loadSettings();
  // Marks the one loaded game as selected, so the check that the selection is emptied along with
  // the list has something to see.
  libraryState.selFlags = {1};

  // Switched on only around the clearing, after the files were written and loaded, and off again
  // before the checks.
  libraryState.quietMode = quiet;
  CHECK(clearAllData());
  libraryState.quietMode = false;

  CHECK(libraryState.fontIsAuto);
  CHECK(libraryState.fontName.empty());
  // The three files are the ones written above. In both runs the state in memory must be wiped the
  // same way; only the files tell the runs apart.
  CHECK(dataFolderListing().size() == (quiet ? 3u : 0u));
  CHECK(libraryState.games.empty());
  CHECK(libraryState.selFlags.empty());
  CHECK(libraryState.defaultGame.empty());
  CHECK(libraryState.defaultIsAuto);
  // Compared with the function and not with a fixed number, because the first-start language
  // follows the user's locale.
  CHECK(libraryState.language == firstStartLanguage());
  CHECK(libraryState.themeColor == 0xFF298C4A);
}

// A byte order mark decides the encoding and is left out of the text. In UTF-16 each half that
// cannot stand alone becomes one U+FFFD: a surrogate without its partner, or the odd byte "c"
// after "ab". A complete surrogate pair passes through unchanged.
TEST_CASE("stored bytes decode by their byte order mark, or as UTF-16 when they look like it") {
  struct Case {
    const char* what;
    std::string bytes;
    std::wstring text;
  } cases[] = {
      {"UTF-8 with a byte order mark", bom + u8"甲\tC:\\x", L"甲\tC:\\x"},
      {"UTF-8 without one", u8"甲\tC:\\x", L"甲\tC:\\x"},
      {"UTF-16 LE with a byte order mark", utf16Bytes(L"甲\tC:\\x\r\n", false, true), L"甲\tC:\\x\r\n"},
      {"UTF-16 BE with a byte order mark", utf16Bytes(L"甲\tC:\\x\n", true, true), L"甲\tC:\\x\n"},
      {"UTF-16 LE without one: a NUL in every second byte of the first line",
       utf16Bytes(L"lang en\r\n主题\r\n", false, false), L"lang en\r\n主题\r\n"},
      {"UTF-16 LE without one, a Chinese first line: TABs and line ends as pairs",
       utf16Bytes(L"中文游戏\tD:\\游戏\\中.exe\t\t\r\n", false, false), L"中文游戏\tD:\\游戏\\中.exe\t\t\r\n"},
      {"UTF-16 LE without one, one line with a Chinese folder: NULs in most odd bytes only",
       utf16Bytes(L"D:\\游戏\\game.exe", false, false), L"D:\\游戏\\game.exe"},
      {"an odd last byte of UTF-16 is half a character", utf16Bytes(L"ab", false, true) + "c", L"ab\xFFFD"},
      {"a surrogate without its partner", utf16Bytes(L"a\xD800" L"b\xDC00", false, true), L"a\xFFFD" L"b\xFFFD"},
      {"a surrogate pair stays", utf16Bytes(L"\xD83D\xDE00", false, true), L"\xD83D\xDE00"},
      {"UTF-8 with a NUL stays UTF-8", "ab\0cd\tC:\\x\n"s, L"ab\0cd\tC:\\x\n"s},
      {"UTF-8 with two NULs stays UTF-8", "a\0b\tC:\\x\0y\t\t\n"s, L"a\0b\tC:\\x\0y\t\t\n"s},
      {"nothing", "", L""},
      {"a byte order mark alone", bom, L""},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    CHECK(decodeStoredText(c.bytes) == c.text);
  }
}

// Each line end separates two lines, so a text with n of them gives n + 1 lines, the last one
// empty if the text ends in one; even an empty text gives one line. Only CR followed by LF counts
// as a pair: "a\n\rb" has two line ends, and in "a\r\r\nb" the first CR ends a line alone, before
// the pair.
TEST_CASE("CR LF, lone CR and LF each end a line") {
  struct Case {
    std::wstring text;
    std::vector<std::wstring> lines;
  } cases[] = {
      {L"a\nb\n", {L"a", L"b", L""}},
      {L"a\r\nb\r\n", {L"a", L"b", L""}},
      {L"a\rb\r", {L"a", L"b", L""}},
      {L"a\r\rb", {L"a", L"", L"b"}},
      {L"a\n\rb", {L"a", L"", L"b"}},
      {L"a\r\r\nb", {L"a", L"", L"b"}},
      {L"a\r\nb\rc\nd", {L"a", L"b", L"c", L"d"}},
      {L"", {L""}},
      {L"\r", {L"", L""}},
  };
  for (const Case& c : cases) {
    CAPTURE(c.text);
    CHECK(splitLines(c.text) == c.lines);
  }
}

// Follows one file through being locked, blocked and read later. As long as games.txt has not been
// read, writing the list would replace the user's games with whatever is in memory, so its writer
// refuses while the other files are saved as usual.
TEST_CASE("a games.txt that cannot be read blocks only its own writer, until it is read") {
  resetState();
  clearDataFolder();
  std::wstring exe = scratchFile(L"zgl_game.exe");
  std::string games = fixture(bom + u8"甲\t{exe}\t\t\n乙\t{missing}\t\t\n");
  std::string defaults = bom + "manual\n" + utf8(exe) + "\n";
  writeBytes(dataFile(gamesFileName), games);
  writeBytes(dataFile(defaultFileName), defaults);

  HeldFile held(dataFile(gamesFileName));
  // If the hold failed, everything below would test the ordinary case, so the test stops here.
  REQUIRE(held.held());
  loadGameList();
  loadDefaultGame();
  CHECK(libraryState.games.empty());
  CHECK(storedFileUnread(gamesFileName));
  CHECK(storedFilesWaiting());
  // The list is not the user's whole list yet: nothing in it decides the default.
  CHECK(ensureDefaultGame());
  // The default was read from its own file and is kept although the list in memory is empty;
  // choosing anew here would have lost the user's manual choice.
  CHECK(libraryState.defaultGame == exe);
  CHECK(readBytes(dataFile(defaultFileName)) == defaults);
  // The other files are written as ever; games.txt waits to be read.
  CHECK(saveSettings());
  // Returns false because the list cannot be saved, yet the game stays in memory, as the count of
  // 1 further down shows.
  CHECK_FALSE(addGame(L"新游戏", exe, nullptr, L"", L"-new"));
  CHECK(libraryState.lastSaveFailure == SaveFailure::InUse);
  // Clearing is refused as well while the file is unread, and the refusal leaves the added game in
  // the list.
  CHECK_FALSE(clearAllData());
  CHECK(libraryState.games.size() == 1);
  // The file is still held, so the retry takes in no games and the list stays as it is.
  CHECK(retryGameList() == 0);

  held.release();
  // Read now: its games first, the one added meanwhile after them, and the joined list saved.
  CHECK(retryGameList() == 2);
  CHECK_FALSE(storedFileUnread(gamesFileName));
  CHECK_FALSE(storedFilesWaiting());
  // The retry returned 2, the games that came from the file, while the joined list has three: 甲, 乙
  // and then the one added meanwhile.
  REQUIRE(libraryState.games.size() == 3);
  CHECK(libraryState.games[2].name == L"新游戏");
  CHECK(libraryState.games[1].fileMissing);
  CHECK(libraryState.defaultGame == exe);
  CHECK_FALSE(libraryState.defaultIsAuto);
  CHECK(readBytes(dataFile(gamesFileName)) ==
        fixture(bom + u8"甲\t{exe}\t\t\n乙\t{missing}\t\t\n新游戏\t{exe}\t-new\t\n"));
  // default.txt is byte for byte what it was at the start: neither the blocked period nor the
  // joining of the lists rewrote it.
  CHECK(readBytes(dataFile(defaultFileName)) == defaults);

  SUBCASE("quiet mode still counts as done") {
    libraryState.quietMode = true;
    CHECK(saveGameList());
  }
  resetState();
}

TEST_CASE("a stored file the user marked read-only is never replaced or deleted") {
  resetState();
  clearDataFolder();
  std::wstring exe = scratchFile(L"zgl_game.exe");
  std::string games = fixture(bom + u8"甲\t{exe}\t\t\n乙\t{exe}\t-b\t\n");
  std::wstring path = dataFile(gamesFileName);
  writeBytes(path, games);
  // Set after the content is written, since a read-only file can no longer be opened for writing.
  // Loading works all the same, so the list is known and only the changes are refused.
  REQUIRE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  loadGameList();
  struct Case {
    const char* what;
    // A std::function, because the add captures exe by reference and a plain function pointer
    // cannot hold a capturing lambda.
    std::function<bool()> change;
  } cases[] = {
      {"an add", [&] { return addGame(L"丙", exe, nullptr, L"", L""); }},
      {"a delete",
       [] {
         // deleteGames() takes its targets from the shared state: index 0 is the first game in the
         // list.
         libraryState.delTargets = {0};
         return deleteGames();
       }},
      {"clearing the data", [] { return clearAllData(); }},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    // Cleared for each case so that the ReadOnly found afterwards was set by this change and not
    // left over from the one before.
    libraryState.lastSaveFailure = SaveFailure::None;
    CHECK_FALSE(c.change());
    CHECK(libraryState.lastSaveFailure == SaveFailure::ReadOnly);
    CHECK(readBytes(path) == games);
    // The attribute must still be there: a writer that lifted it in order to write would override
    // the user's own protection.
    CHECK((GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY));
    CHECK(libraryState.owedWrites.empty());  // nothing is retried behind the user's back
  }
  // Windows refuses to delete a file with the read-only attribute, so it has to go before the
  // folder is cleared.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  resetState();
  clearDataFolder();
}

TEST_CASE("a default.txt that cannot be read stops only its own writer") {
  resetState();
  clearDataFolder();
  std::string defaults = bom + "manual\nC:\\g\\x.exe\n";
  writeBytes(dataFile(defaultFileName), defaults);
  HeldFile held(dataFile(defaultFileName));
  loadDefaultGame();
  // The file is recorded by name, which is how its writer can be blocked while the two saves below
  // go through.
  CHECK(libraryState.unreadableFiles == std::vector<std::wstring>{L"default.txt"});
  CHECK(libraryState.defaultIsAuto);  // nothing was read
  CHECK_FALSE(saveDefaultGame());
  CHECK(saveGameList());
  CHECK(saveSettings());
  // Released before the bytes are read, since the hold that stopped the loader would stop this
  // read too.
  held.release();
  CHECK(readBytes(dataFile(defaultFileName)) == defaults);
  resetState();
}

TEST_CASE("the writers use one fixed temporary file beside the stored file") {
  resetState();
  clearDataFolder();
  std::wstring temporary = dataFile(gamesFileName) + L".tmp";
  // The name is the stored file's full path with ".tmp" added, so the temporary file lies in the
  // same folder and can be moved into place without copying across drives.
  CHECK(temporaryFileFor(dataFile(gamesFileName)) == temporary);

  SUBCASE("a leftover of a killed writer is made afresh and moved into place") {
    // Far longer than the content that follows. If the writer opened the leftover without emptying
    // it, a tail of x would remain behind the new line and the comparison would fail.
    writeBytes(temporary, std::string(100000, 'x'));
    libraryState.games.push_back(GameEntry{L"n", L"C:\\p.exe", L"", L"", nullptr});
    REQUIRE(saveGameList());
    CHECK(readBytes(dataFile(gamesFileName)) == bom + "n\tC:\\p.exe\t\t\n");
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"games.txt"});
  }
  SUBCASE("a failed write removes it") {
    writeBytes(dataFile(settingsFileName), "old");
    // The hold keeps the stored file from being replaced, so the save fails and has to remove the
    // temporary file it made.
    HeldFile held(dataFile(settingsFileName));
    CHECK_FALSE(saveSettings());
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"settings.txt"});
  }
}

// Of the thirteen files five remain. The copies games.txt.bak and default.txt.bak replace their
// files and are gone afterwards. The .tmp files named after a stored file or its copy are deleted,
// and so are the two named zgl and four hexadecimal digits. A .bak of settings.txt or a .tmp with
// another name is not touched.
TEST_CASE("start-up's repair puts an interrupted check's copies back and removes temporary files") {
  resetState();
  clearDataFolder();
  std::string userGames = bom + u8"我的游戏\tC:\\g\\mine.exe\t\t\n", userDefault = bom + "manual\nC:\\g\\mine.exe\n";
  struct File {
    const wchar_t* name;
    std::string bytes;
  } before[] = {
      {L"games.txt", bom + u8"测试条目甲\tC:\\temp\\zgl_test_a.txt\t-arg1\t\n"},
      {L"games.txt.bak", userGames},
      {L"default.txt", bom + "auto\nC:\\temp\\zgl_test_a.txt\n"},
      {L"default.txt.bak", userDefault},
      {L"settings.txt", "kept"},
      {L"games.txt.tmp", "half a wri"},
      {L"default.txt.tmp", ""},
      {L"settings.txt.tmp", "x"},
      {L"games.txt.bak.tmp", "half a cop"},
      {L"zgl1A2B.tmp", "an earlier version's"},
      {L"zglFFFF.tmp", ""},
      {L"settings.txt.bak", "not the check's: left alone"},
      {L"notes.tmp", "not the launcher's"},
  };
  // All the files are in place before the one repair, so the restoring of copies and the removal
  // of temporary files are tested together: games.txt.bak must be used while games.txt.bak.tmp,
  // cut off half-way, must not be.
  for (const File& file : before) writeBytes(dataFile(file.name), file.bytes);
  repairStoredFiles();
  CHECK(dataFolderListing() ==
        std::vector<std::wstring>{L"default.txt", L"games.txt", L"notes.tmp", L"settings.txt", L"settings.txt.bak"});
  CHECK(readBytes(dataFile(gamesFileName)) == userGames);
  CHECK(readBytes(dataFile(defaultFileName)) == userDefault);
  CHECK(readBytes(dataFile(settingsFileName)) == "kept");

  // The first repair used up the copies, so a second one finds none and must leave the restored
  // files as they are. Start-up can therefore run it each time.
  SUBCASE("with nothing to repair it changes nothing") {
    repairStoredFiles();
    CHECK(dataFolderListing() == std::vector<std::wstring>{L"default.txt", L"games.txt", L"notes.tmp",
                                                           L"settings.txt", L"settings.txt.bak"});
    CHECK(readBytes(dataFile(gamesFileName)) == userGames);
  }
  clearDataFolder();
}

// Each path is answered by whether a file is there now. A folder, an absent drive, a share that
// does not answer, an empty path, an embedded NUL and an undecoded character all give false, not
// an error.
TEST_CASE("which games' files are there") {
  std::wstring exe = scratchFile(L"zgl_game.exe");
  struct Case {
    std::wstring path;
    bool present;
  } cases[] = {
      {exe, true},
      {L"C:\\no\\such\\game.exe", false},
      {L"C:\\Windows", false},  // a folder is no game
      {absentDriveRoot() + L"Games\\x.exe", false},
      {L"\\\\zgl-no-such-host\\share\\x.exe", false},
      {L"C:\\a\0b.exe"s, false},
      {L"C:\\\xFFFD.exe", false},
      {L"", false},
  };
  std::vector<GameEntry> games;
  // Only the path is filled in, so the answer cannot depend on the name, the arguments or the
  // picture.
  for (const Case& c : cases) games.push_back(GameEntry{L"", c.path, L"", L"", nullptr});
  std::vector<bool> present = gameFilesPresent(games);
  // One answer for each game in the same order, including those whose path cannot name a file; the
  // loop relies on this to match answers to cases by index.
  REQUIRE(present.size() == std::size(cases));
  for (size_t i = 0; i < present.size(); ++i) {
    CAPTURE(cases[i].path);
    CHECK(present[i] == cases[i].present);
  }
}
