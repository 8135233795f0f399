// Finding the installed games: the main-program rules and the KeyValues reader as tables, then the launcher's
// own "--find-games" over a fixture of every source made in the test prefix (registry values, library files,
// covers, a small program per game, and damaged entries of every kind), and a store game started through a
// stand-in handler registered for its link, whose process the launcher then tracks by its folder.
#include <doctest/doctest.h>
#include <windows.h>

#include <algorithm>
#include <set>

#include "finder/key_values.h"
#include "finder/main_program.h"
#include "library/game_library.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "process/exit_watch.h"
#include "process/launch.h"
#include "process/process_scan.h"
#include "process/process_state.h"
#include "support/child_process.h"
#include "support/fake_game.h"
#include "support/test_files.h"

using namespace std::string_literals;

// Each row holds program files with their path, name, depth below the folder and size, and the
// index that must be chosen. The rows go in order of precedence: helpers are ruled out first, then
// a name like the folder's wins, then the smaller depth, then the larger size.
TEST_CASE("the main program of a game's folder") {
  struct Case {
    const char* what;
    std::wstring folder;
    std::vector<ProgramFile> programs;
    // An index into programs, or -1 when none qualifies. In the first row twelve helpers come
    // before play.exe, so 12 means play.exe, which wins although it is deeper and far smaller than
    // the others.
    int chosen;
  } cases[] = {
      {"never an uninstaller, setup, redistributable or crash reporter, however large",
       L"Hollow",
       {{L"a\\unins000.exe", L"unins000.exe", 0, 900}, {L"a\\Uninstall Game.exe", L"Uninstall Game.exe", 0, 900},
        {L"a\\setup.exe", L"setup.exe", 0, 900}, {L"a\\vcredist_x64.exe", L"vcredist_x64.exe", 0, 900},
        {L"a\\VC_redist.x86.exe", L"VC_redist.x86.exe", 0, 900}, {L"a\\DXSETUP.exe", L"DXSETUP.exe", 0, 900},
        {L"a\\directx_jun2010.exe", L"directx_jun2010.exe", 0, 900},
        {L"a\\dotNetFx40_Full.exe", L"dotNetFx40_Full.exe", 0, 900},
        {L"a\\UnityCrashHandler64.exe", L"UnityCrashHandler64.exe", 0, 900},
        {L"a\\CrashReportClient.exe", L"CrashReportClient.exe", 0, 900},
        {L"a\\UE4PrereqSetup_x64.exe", L"UE4PrereqSetup_x64.exe", 0, 900},
        {L"a\\UnrealCEFSubProcess.exe", L"UnrealCEFSubProcess.exe", 0, 900},
        {L"a\\bin\\play.exe", L"play.exe", 1, 10}},
       12},
      {"the one named like its folder, over a shallower and larger one", L"Hollow Knight",
       {{L"a\\launcher.exe", L"launcher.exe", 0, 900}, {L"a\\x\\hollow_knight.exe", L"hollow_knight.exe", 2, 10}}, 1},
      {"then the shallowest", L"Game",
       {{L"a\\x\\big.exe", L"big.exe", 1, 900}, {L"a\\small.exe", L"small.exe", 0, 10}}, 1},
      {"then the largest", L"Game", {{L"a\\small.exe", L"small.exe", 0, 10}, {L"a\\big.exe", L"big.exe", 0, 900}}, 1},
      {"only helpers: none", L"Game", {{L"a\\unins000.exe", L"unins000.exe", 0, 9}}, -1},
      {"no programs: none", L"Game", {}, -1},
  };
  for (const Case& c : cases) {
    // Names the row in the output when a check fails, since all rows share one CHECK.
    CAPTURE(c.what);
    CHECK(chooseMainProgram(c.folder, c.programs) == c.chosen);
  }
}

TEST_CASE("the KeyValues reader") {
  SUBCASE("both library layouts, escapes, comments, unquoted words and conditionals") {
    // Two levels of escaping meet here: four backslashes in the source are two in the text, which
    // the reader must turn into one. The text holds a block with a path, the older plain path
    // value and a bare word with a condition behind it.
    KeyValueText read = readKeyValues(
        L"// made by Steam\n\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program Files (x86)\\\\Steam\"\n"
        L"\t\t\"label\" \"say \\\"hi\\\"\"\n\t}\n\t\"1\" \"D:\\\\Old\"\n\tcontentstatsid -42 [$WIN32]\n}\n");
    REQUIRE(read.error.empty());
    // The text spells the key in lower case, so this lookup also proves that key names match in
    // any case.
    const KeyValue* root = findKey(read.entries, L"LibraryFolders");
    REQUIRE(root);
    // The block "0", the value "1" and contentstatsid. Neither the leading comment nor the
    // bracketed condition may add an entry of its own.
    REQUIRE(root->children.size() == 3);
    CHECK(valueOf(root->children[0].children, L"path") == L"C:\\Program Files (x86)\\Steam");
    CHECK(valueOf(root->children[0].children, L"label") == L"say \"hi\"");
    CHECK(valueOf(root->children, L"1") == L"D:\\Old");
    CHECK(valueOf(root->children, L"contentstatsid") == L"-42");
    CHECK(valueOf(root->children, L"0").empty());  // a block has no plain value
  }
  SUBCASE("every fault refuses the whole text, with its reason") {
    struct Case {
      // A string with a length, not a pointer: the row with the NUL uses the s suffix to keep what
      // follows it, where a plain literal would be cut after the letter a.
      std::wstring text;
      const wchar_t* error;
    } cases[] = {
        {L"\"AppState\" { \"appid\" \"10\"", L"a block is not closed"},
        {L"\"AppState\" { \"name\" \"unclosed }", L"a quote is not closed"},
        {L"\"AppState\" { \"name\" }", L"a key has no value"},
        {L"\"AppState\"", L"a key has no value"},
        {L"}", L"a brace closes no block"},
        {L"{ \"a\" \"b\" }", L"a block has no name"},
        {L"\"AppState\" { \"name\" \"a\0b\" }"s, L"holds a NUL character"},
        {std::wstring(10000, L'{'), L"a block has no name"},
        {[] {
           // None of these blocks is closed either, but the expected reason is the depth, so the
           // limit has to act before the end of the text is reached. The row of bare braces above
           // fails at its first brace already, for want of a name.
           std::wstring deep;
           for (int i = 0; i < 10000; ++i) deep += L"\"k\" {";
           return deep;
         }(),
         L"blocks nested too deep"},
    };
    for (const Case& c : cases) {
      // The two generated rows are 10000 and 50000 characters long, so only the start of the text
      // goes into the output.
      CAPTURE(utf8(c.text.substr(0, 40)));
      KeyValueText read = readKeyValues(c.text);
      CHECK(read.error == c.error);
      // A refused text must not leave behind the entries read before the fault.
      CHECK(read.entries.empty());
    }
  }
}

namespace {

// The Steam fixture and one of the expected reasons repeat this path as literal text, partly in
// other case and with other slashes. A change here has to be made there too.
const std::wstring root = L"C:\\zgl_finder_tests";

std::wstring programData() {
  wchar_t folder[MAX_PATH];
  GetEnvironmentVariableW(L"ProgramData", folder, MAX_PATH);
  return folder;
}

// Creates the key if it is missing and sets one text value. A null name sets the key's default
// value, and view picks the 32-bit or 64-bit side of the registry.
void setText(HKEY rootKey, const std::wstring& key, const wchar_t* name, const std::wstring& value, REGSAM view = 0) {
  HKEY opened;
  REQUIRE(RegCreateKeyExW(rootKey, key.c_str(), 0, nullptr, 0, KEY_WRITE | view, nullptr, &opened, nullptr) ==
          ERROR_SUCCESS);
  // The size is in bytes and includes the closing NUL: "abc" is stored as (3 + 1) * 2 = 8 bytes.
  RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 DWORD((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(opened);
}

// Gives a value the number type where the launcher expects text.
void setNumber(HKEY rootKey, const std::wstring& key, const wchar_t* name, DWORD value, REGSAM view = 0) {
  HKEY opened;
  REQUIRE(RegCreateKeyExW(rootKey, key.c_str(), 0, nullptr, 0, KEY_WRITE | view, nullptr, &opened, nullptr) ==
          ERROR_SUCCESS);
  RegSetValueExW(opened, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(opened);
}

// Removes a key only if it has no subkeys; deleteTreeKey is for keys that have them.
void deleteKey(HKEY rootKey, const wchar_t* key, REGSAM view = 0) { RegDeleteKeyExW(rootKey, key, view, 0); }
// Removes a key with all its subkeys. An empty parent means the root key itself, and a parent that
// can't be opened is passed over, so this can be called whether or not the key was ever made.
void deleteTreeKey(HKEY rootKey, const wchar_t* parent, const wchar_t* key, REGSAM view = 0) {
  HKEY opened;
  if (RegOpenKeyExW(rootKey, parent, 0, KEY_ALL_ACCESS | view, &opened) != ERROR_SUCCESS) return;
  RegDeleteTreeW(opened, key);
  RegCloseKey(opened);
}

// Builds a Steam app manifest. The values go in without escaping, so they must hold no quotes or
// backslashes. The flags are text so that a case can pass something that is no number.
std::string acf(const std::string& appId, const std::string& name, const std::string& folder,
                const std::string& flags) {
  return "\"AppState\"\n{\n\t\"appid\"\t\t\"" + appId + "\"\n\t\"name\"\t\t\"" + name + "\"\n\t\"StateFlags\"\t\t\"" +
         flags + "\"\n\t\"installdir\"\t\t\"" + folder + "\"\n}\n";
}

// Builds an Epic manifest as JSON. Only the location is escaped, so the executable is passed with
// forward slashes. The extra text lands just before the closing brace and has to begin with a
// comma.
std::string epicItem(const std::string& name, const std::wstring& location, const std::string& executable,
                     const std::string& app, const std::string& extra = "") {
  std::string where = utf8(location);
  std::string escaped;
  // JSON needs each backslash doubled: C:\a becomes C:\\a.
  for (char c : where) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return "{\"FormatVersion\": 0, \"bIsIncompleteInstall\": false, \"DisplayName\": \"" + name +
         "\", \"InstallLocation\": \"" + escaped + "\", \"LaunchExecutable\": \"" + executable +
         "\", \"CatalogNamespace\": \"ns" + app + "\", \"CatalogItemId\": \"item" + app + "\", \"AppName\": \"" + app +
         "\"" + extra + "}";
}

// The store fixtures, made once and removed at the end of the run, with the registry values pointing at them.
struct StoreFixture {
  std::wstring steam = root + L"\\Steam", library = root + L"\\Library2", epic = root + L"\\Epic",
               gog = root + L"\\GOG", folder = root + L"\\Folder";
  // This lies outside the root folder, so the destructor has to remove it separately.
  std::wstring manifests = programData() + L"\\Epic\\EpicGamesLauncher\\Data\\Manifests";

  StoreFixture() {
    // Leftovers of a run that was cut short could show up as further games, so the tree is cleared
    // before it is built.
    removeTree(root);
    // Steam: its path as Steam writes it, in lower case with forward slashes.
    setText(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath", L"c:/zgl_finder_tests/steam");
    std::string libraryPath = utf8(library);
    std::string escapedLibrary;
    for (char c : libraryPath) escapedLibrary += c == '\\' ? std::string("\\\\") : std::string(1, c);
    // Entry 0 is the Steam folder itself, 1 a second library, 2 a missing folder in the older
    // plain form and 3 a folder on a drive that is absent. The drive's root already ends in a
    // backslash, which together with the one added here makes the escaped pair.
    writeFile(steam + L"\\steamapps\\libraryfolders.vdf",
              "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"c:\\\\zgl_finder_tests\\\\steam\"\n\t}\n"
              "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + escapedLibrary + "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"20\"\t\t\"1\"\n\t\t}\n\t}\n"
              "\t\"2\"\t\t\"C:\\\\zgl_finder_tests\\\\NoSuchLibrary\"\n"
              "\t\"3\"\n\t{\n\t\t\"path\"\t\t\"" + utf8(absentDriveRoot()) + "\\SteamLibrary\"\n\t}\n}\n");
    std::wstring apps = steam + L"\\steamapps\\";
    writeFile(apps + L"appmanifest_10.acf", acf("10", "Counter Ten", "Counter Ten", "4"));
    // The game shares its folder with an uninstaller and a crash handler, so the scan has to apply
    // the same helper rules as the table above.
    placeFakeGame(apps + L"common\\Counter Ten\\CounterTen.exe");
    placeFakeGame(apps + L"common\\Counter Ten\\unins000.exe");
    placeFakeGame(apps + L"common\\Counter Ten\\UnityCrashHandler64.exe");
    writeFile(steam + L"\\appcache\\librarycache\\10_library_600x900.jpg", "jpeg");
    // The flags 1030 are 1024 + 4 + 2 and so contain the 4 that the first manifest has alone; this
    // game must be found. It also has a name outside ASCII and its program two folders down.
    writeFile(library + L"\\steamapps\\appmanifest_20.acf", acf("20", u8"第二十", "Twenty", "1030"));
    placeFakeGame(library + L"\\steamapps\\common\\Twenty\\bin\\win64\\Twenty.exe");
    // This cover lies in a folder per game with a further folder inside, unlike the flat file name
    // used for game 10.
    writeFile(steam + L"\\appcache\\librarycache\\20\\3a5c0ffee\\library_600x900.jpg", "jpeg");
    // The flags 1026 are 1024 + 2, without the 4, so the game is skipped even though its program
    // is in place.
    writeFile(apps + L"appmanifest_30.acf", acf("30", "Downloading", "Thirty", "1026"));
    placeFakeGame(apps + L"common\\Thirty\\Thirty.exe");
    writeFile(apps + L"appmanifest_228980.acf", acf("228980", "Steamworks Common Redistributables",
                                                    "Steamworks Shared", "4"));
    // The only program here is a setup helper, but the expected reason is the shared
    // redistributables, so the app must be recognised before its folder is searched for a program.
    placeFakeGame(apps + L"common\\Steamworks Shared\\_CommonRedist\\DirectX\\Jun2010\\DXSETUP.exe");
    writeFile(apps + L"appmanifest_40.acf", acf("40", "Only Data", "NoExe", "4"));
    // The install folder exists but holds no program, unlike game 50 below, which has a manifest
    // and no folder at all.
    writeFile(apps + L"common\\NoExe\\engine.dll", "MZ");
    writeFile(apps + L"appmanifest_50.acf", acf("50", "Gone", "Gone", "4"));
    // Forty characters end inside the quoted name, just after "Tr, which gives the reason of an
    // unclosed quote and not of an unclosed block.
    writeFile(apps + L"appmanifest_60.acf", acf("60", "Truncated", "T", "4").substr(0, 40));
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += "\"k\"{";
    writeFile(apps + L"appmanifest_70.acf", "\"AppState\"{" + deep);
    // The s suffix keeps the NUL and the text after it; without it the file would end at the NUL
    // and fail for another reason.
    writeFile(apps + L"appmanifest_80.acf", "\"AppState\"\n{\n\t\"appid\"\t\"80\"\0\"name\" \"x\"\n}\n"s);
    // Stored as UTF-16, where the other manifests are UTF-8, and still expected among the games
    // with its name intact.
    writeFile(apps + L"appmanifest_90.acf", utf16Bytes(utf8ToWide(acf("90", u8"九十", "Ninety", "4")), false, true));
    placeFakeGame(apps + L"common\\Ninety\\Ninety.exe");
    // Ten megabytes of spaces, 10485760 bytes, which must be refused for the size alone.
    writeFile(apps + L"appmanifest_100.acf", std::string(10u << 20, ' '));
    // The byte order mark must not spoil the reading: the expected reason is about the flags, so
    // the text has to be understood up to them. Flags that are no number count as not installed.
    writeFile(apps + L"appmanifest_110.acf", "\xEF\xBB\xBF" + acf("110", "Typed Wrong", "Hollow", "four"));

    // Epic: a game, an unfinished install, an engine, and broken manifests.
    placeFakeGame(epic + L"\\EpicQuest\\Binaries\\Win64\\EpicQuest.exe");
    // The location and the executable are joined into one path, and the forward slashes must come
    // out as backslashes in the result.
    writeFile(manifests + L"\\A1.item", epicItem("Epic Quest", epic + L"\\EpicQuest", "Binaries/Win64/EpicQuest.exe",
                                                 "Quest", ", \"AppCategories\": [\"public\", \"games\", \"applications\"]"));
    std::string unfinished = epicItem("Half There", epic + L"\\EpicQuest", "Binaries/Win64/EpicQuest.exe", "Half");
    // The first "false" in the text is the value of bIsIncompleteInstall, and 5 is its length. The
    // program exists, so only this value can rule the entry out.
    writeFile(manifests + L"\\A2.item", unfinished.replace(unfinished.find("false"), 5, "true"));
    // Points at the same existing program as the first manifest, so the category is what makes it
    // no game.
    writeFile(manifests + L"\\A3.item", epicItem("Unreal Engine", epic + L"\\EpicQuest", "Binaries/Win64/EpicQuest.exe",
                                                 "UE_5", ", \"AppCategories\": [\"engines\"]"));
    writeFile(manifests + L"\\A4.item", epicItem("Cut", epic, "x.exe", "Cut").substr(0, 30));
    // Valid JSON with a number, an array and an object where text belongs. It must lead to a
    // skipped entry and not to an exception.
    writeFile(manifests + L"\\A5.item", "{\"DisplayName\": 5, \"InstallLocation\": [1], \"LaunchExecutable\": {}}");
    // The brackets are balanced, so only the depth limit can refuse this text.
    writeFile(manifests + L"\\A6.item", std::string(10000, '[') + std::string(10000, ']'));
    writeFile(manifests + L"\\A7.item", "[\"an array\"]");

    // GOG: a current key, an older one in capitals that leaves the program to goggame-<id>.info, and values of
    // the wrong type or length.
    REGSAM view = KEY_WOW64_32KEY;
    // The keys are written through the 32-bit view, so the destructor must delete them through the
    // same view.
    std::wstring games = L"SOFTWARE\\GOG.com\\Games\\";
    placeFakeGame(gog + L"\\One\\one.exe");
    setText(HKEY_LOCAL_MACHINE, games + L"1207658924", L"gameName", L"Gog One", view);
    setText(HKEY_LOCAL_MACHINE, games + L"1207658924", L"path", gog + L"\\One", view);
    setText(HKEY_LOCAL_MACHINE, games + L"1207658924", L"exe", gog + L"\\One\\one.exe", view);
    setText(HKEY_LOCAL_MACHINE, games + L"1207658924", L"launchParam", L"/play now", view);
    setText(HKEY_LOCAL_MACHINE, games + L"1207658924", L"workingDir", gog + L"\\One", view);
    placeFakeGame(gog + L"\\Old\\bin\\old.exe");
    // Registry value names match in any case, so the capitals must make no difference. There is no
    // exe value, which sends the search to the info file.
    setText(HKEY_LOCAL_MACHINE, games + L"1400000000", L"GAMENAME", L"Old Gog", view);
    setText(HKEY_LOCAL_MACHINE, games + L"1400000000", L"PATH", gog + L"\\Old", view);
    // The first task is not the primary one and must be passed over. The second gives bin\old.exe,
    // relative to the game's folder, and the argument -x, both of which show up in the expected
    // start command.
    writeFile(gog + L"\\Old\\goggame-1400000000.info",
              "{\"gameId\": \"1400000000\", \"playTasks\": [{\"isPrimary\": false, \"path\": \"other.exe\"},"
              " {\"isPrimary\": true, \"type\": \"FileTask\", \"path\": \"bin\\\\old.exe\", \"arguments\": \"-x\","
              " \"workingDir\": \"\"}]}");
    setNumber(HKEY_LOCAL_MACHINE, games + L"1500000000", L"exe", 7, view);
    setText(HKEY_LOCAL_MACHINE, games + L"1500000000", L"path", gog + L"\\One", view);
    // Far beyond the length of a real name, so the entry has to be refused with the value's name
    // as the reason.
    setText(HKEY_LOCAL_MACHINE, games + L"1600000000", L"gameName", std::wstring(100000, L'x'), view);
    setText(HKEY_LOCAL_MACHINE, games + L"1600000000", L"path", gog + L"\\One", view);

    // A folder the user picks: a game among its helpers, a folder of helpers only, a loop back to the folder.
    placeFakeGame(folder + L"\\Alpha Game\\AlphaGame.exe");
    placeFakeGame(folder + L"\\Alpha Game\\setup.exe");
    placeFakeGame(folder + L"\\Alpha Game\\redist\\vcredist_x64.exe");
    placeFakeGame(folder + L"\\Tools\\unins000.exe");
    placeFakeGame(folder + L"\\Loop\\Loop.exe");
    // A search that followed this link would go through Loop\back\Loop\back without end.
    CreateSymbolicLinkW((folder + L"\\Loop\\back").c_str(), folder.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
  }
  // Whole keys and folders are removed, not just the values written above, so the tests need a
  // prefix of their own.
  ~StoreFixture() {
    removeTree(root);
    removeTree(programData() + L"\\Epic");
    deleteKey(HKEY_CURRENT_USER, L"Software\\Valve\\Steam");
    deleteTreeKey(HKEY_LOCAL_MACHINE, L"SOFTWARE", L"GOG.com", KEY_WOW64_32KEY);
  }
};

// The lines "--find-games" wrote, split into their fields.
std::vector<std::vector<std::wstring>> findGamesLines(const std::wstring& arguments) {
  std::wstring output = tempFolder() + L"zgl_find_games.txt";
  // An old output file must not pass for the result of this run.
  DeleteFileW(output.c_str());
  // The arguments are appended as they are, so callers put quotes around each path. Any exit code
  // but 0 ends the test here.
  REQUIRE(runProgram(launcherPath(), L"--find-games \"" + output + L"\" " + arguments) == 0);
  std::vector<std::vector<std::wstring>> lines;
  for (const std::wstring& line : splitLines(decodeStoredText(readBytes(output)))) {
    if (line.empty()) continue;
    std::vector<std::wstring> fields;
    // Splits at each tab and keeps empty fields, because the position tells what a field is: a
    // folder game has an empty second field where a store game has its id.
    for (size_t start = 0;;) {
      size_t tab = line.find(L'\t', start);
      // Without a further tab the count is npos, which takes the rest of the line as the last
      // field.
      fields.push_back(line.substr(start, tab == std::wstring::npos ? tab : tab - start));
      if (tab == std::wstring::npos) break;
      start = tab + 1;
    }
    lines.push_back(fields);
  }
  return lines;
}

}  // namespace

TEST_CASE("--find-games over every source: exactly the installed games, each skipped entry with its reason") {
  StoreFixture fixture;
  std::wstring apps = fixture.steam + L"\\steamapps\\";
  std::wstring counterTen = apps + L"common\\Counter Ten\\CounterTen.exe";
  // Listed already: Counter Ten by its program, Gog One by its store id on another path.
  clearDataFolder();
  // The literal is split after the byte order mark because a hex escape takes in every hex digit
  // that follows, and the C of Counter is one. The first line can match only by its program's
  // path, the second only by its store id.
  writeBytes(dataFile(gamesFileName), utf8(L"\xFEFF" L"Counter\t" + counterTen + L"\t\t\nOne\tC:\\elsewhere\\one.exe\t\t\tgog:1207658924\n"));
  std::string storedBefore = readBytes(dataFile(gamesFileName));

  // The GOG folder is also passed as a folder to search, so one.exe is met a second time after the
  // registry has already given it. That produces the duplicate among the reasons below.
  auto lines = findGamesLines(L"\"" + fixture.folder + L"\" \"" + fixture.gog + L"\"");
  // Sets make the comparison independent of the order in which the sources are searched.
  std::set<std::vector<std::wstring>> games, skipped;
  for (const auto& line : lines) (line.size() > 1 && line[1] == L"skipped" ? skipped : games).insert(line);
  std::wstring library = fixture.library + L"\\steamapps\\common\\";
  // The fields are the source, the store id, the name, the program, what starts the game and
  // whether the library lists it already. In the Epic link the colons between the three id parts
  // are written as %3A.
  std::set<std::vector<std::wstring>> expected = {
      {L"steam", L"steam:10", L"Counter Ten", counterTen, L"steam://rungameid/10", L"listed"},
      {L"steam", L"steam:90", L"九十", apps + L"common\\Ninety\\Ninety.exe", L"steam://rungameid/90", L"new"},
      {L"steam", L"steam:20", L"第二十", library + L"Twenty\\bin\\win64\\Twenty.exe", L"steam://rungameid/20", L"new"},
      {L"epic", L"epic:nsQuest:itemQuest:Quest", L"Epic Quest",
       fixture.epic + L"\\EpicQuest\\Binaries\\Win64\\EpicQuest.exe",
       L"com.epicgames.launcher://apps/nsQuest%3AitemQuest%3AQuest?action=launch&silent=true", L"new"},
      {L"gog", L"gog:1207658924", L"Gog One", fixture.gog + L"\\One\\one.exe",
       L"\"" + fixture.gog + L"\\One\\one.exe\" /play now", L"listed"},
      {L"gog", L"gog:1400000000", L"Old Gog", fixture.gog + L"\\Old\\bin\\old.exe",
       L"\"" + fixture.gog + L"\\Old\\bin\\old.exe\" -x", L"new"},
      {L"folder", L"", L"Alpha Game", fixture.folder + L"\\Alpha Game\\AlphaGame.exe",
       L"\"" + fixture.folder + L"\\Alpha Game\\AlphaGame.exe\"", L"new"},
      {L"folder", L"", L"Loop", fixture.folder + L"\\Loop\\Loop.exe", L"\"" + fixture.folder + L"\\Loop\\Loop.exe\"",
       L"new"},
  };
  // Equality of the whole sets, so an extra game fails the test just as a missing one does.
  CHECK(games == expected);

  std::wstring gogKeys = L"HKLM\\SOFTWARE\\GOG.com\\Games\\";
  // Faults in a manifest are reported with the manifest's path, while a missing folder or program
  // is reported with the install folder.
  std::vector<std::vector<std::wstring>> reasons = {
      {L"steam", L"skipped", L"C:\\zgl_finder_tests\\NoSuchLibrary", L"library missing"},
      {L"steam", L"skipped", absentDriveRoot() + L"SteamLibrary", L"library missing"},
      {L"steam", L"skipped", apps + L"appmanifest_30.acf", L"not fully installed"},
      {L"steam", L"skipped", apps + L"appmanifest_228980.acf", L"shared redistributables"},
      {L"steam", L"skipped", apps + L"common\\NoExe", L"no program of its own"},
      {L"steam", L"skipped", apps + L"common\\Gone", L"install folder missing"},
      {L"steam", L"skipped", apps + L"appmanifest_60.acf", L"a quote is not closed"},
      {L"steam", L"skipped", apps + L"appmanifest_70.acf", L"blocks nested too deep"},
      {L"steam", L"skipped", apps + L"appmanifest_80.acf", L"holds a NUL character"},
      {L"steam", L"skipped", apps + L"appmanifest_100.acf", L"too large"},
      {L"steam", L"skipped", apps + L"appmanifest_110.acf", L"not fully installed"},
      {L"epic", L"skipped", fixture.manifests + L"\\A2.item", L"not fully installed"},
      {L"epic", L"skipped", fixture.manifests + L"\\A3.item", L"not a game"},
      {L"epic", L"skipped", fixture.manifests + L"\\A4.item", L"not valid JSON"},
      {L"epic", L"skipped", fixture.manifests + L"\\A5.item", L"not a game"},
      {L"epic", L"skipped", fixture.manifests + L"\\A6.item", L"nested too deep"},
      {L"epic", L"skipped", fixture.manifests + L"\\A7.item", L"not a JSON object"},
      {L"gog", L"skipped", gogKeys + L"1500000000", L"value exe is not text"},
      {L"gog", L"skipped", gogKeys + L"1600000000", L"value gameName is too long"},
      {L"folder", L"skipped", fixture.folder + L"\\Tools", L"no program of its own"},
      {L"folder", L"skipped", fixture.gog + L"\\One\\one.exe", L"duplicate of a game found before"},
  };
  for (const auto& reason : reasons) {
    CAPTURE(utf8(reason[2]));
    // Each reason has to be present, but further skipped lines are allowed, unlike with the games
    // above.
    CHECK(skipped.count(reason) == 1);
  }
  // Reading changed nothing: not the library, not the stores' files.
  CHECK(readBytes(dataFile(gamesFileName)) == storedBefore);
  CHECK(readBytes(apps + L"appmanifest_10.acf") == acf("10", "Counter Ten", "Counter Ten", "4"));

  // The folder of the output file doesn't exist, so the file can't be created.
  SUBCASE("a file that cannot be written is exit code 1") {
    CHECK(runProgram(launcherPath(), L"--find-games \"C:\\zgl_no_such_folder\\out.txt\"") == 1);
  }
}

namespace {

// In HKEY_CLASSES_ROOT: Wine 8 does not merge the user's Software\Classes into it, and its shell reads only the
// merged key.
const wchar_t* const steamCommandKey = L"steam\\shell\\open\\command";

// A store game in the library: its program (the stand-in game) in a Steam library's folder.
std::wstring listStoreGame(const std::wstring& program, const wchar_t* storeId) {
  libraryState.games.clear();
  placeFakeGame(program);
  GameEntry& game = listGame(L"Store game", program);
  game.storeId = storeId;
  return program;
}

}  // namespace

// Each subcase runs the whole body again, so the setup above and the cleanup below it apply to
// every one of them.
TEST_CASE("a store game starts through its store's link, and its process is tracked by its install folder") {
  resetState();
  libraryState.quietMode = true;  // nothing here is saved
  std::wstring folder = root + L"\\Launch\\steamapps\\common\\Linked";
  std::wstring program = listStoreGame(folder + L"\\bin\\Linked.exe", L"steam:4242");

  SUBCASE("without a program registered for the link, the launch says the store is missing and tracks nothing") {
    // A link handler can be registered for the machine or for the user, so both places are emptied
    // to be sure none is found.
    deleteTreeKey(HKEY_CLASSES_ROOT, L"", L"steam");
    deleteTreeKey(HKEY_CURRENT_USER, L"Software\\Classes", L"steam");
    CHECK(launchGame(0) == LaunchResult::StoreMissing);
    CHECK(processState.storeLaunches.empty());
    CHECK(processState.trackedProcesses.empty());
  }
  SUBCASE("the stand-in store gets the link and starts the game, which shows, is tracked and its crash reported") {
    // The stand-in records its command line, then starts the game's program as a store would; the game crashes.
    std::wstring record = tempFolder() + L"zgl_store_record.txt";
    DeleteFileW(record.c_str());
    // Child processes inherit the environment, so this must be set before the launch.
    SetEnvironmentVariableW(L"ZGL_FAKE_RECORD", record.c_str());
    // The presence of this value, even empty, marks the key as a link scheme and not a file type.
    setText(HKEY_CLASSES_ROOT, L"steam", L"URL Protocol", L"");
    setText(HKEY_CLASSES_ROOT, steamCommandKey, nullptr,
            L"\"" + fakeGamePath() + L"\" --start \"" + program + L"\" --startargs \"--sleep 1500 --exit 0xC0000005\" \"%1\"");
    REQUIRE(launchGame(0) == LaunchResult::Started);
    DWORD start = GetTickCount();
    // The launch only hands over the link, and the game's process appears some time later, so
    // scans are repeated for up to ten seconds. The unsigned subtraction stays right when the tick
    // count wraps around.
    while (processState.trackedProcesses.empty() && GetTickCount() - start < 10000) {
      Sleep(100);
      scanProcesses();
    }
    SetEnvironmentVariableW(L"ZGL_FAKE_RECORD", nullptr);
    REQUIRE(processState.trackedProcesses.size() == 1);
    CHECK(readBytes(record).find("steam://rungameid/4242") != std::string::npos);
    const TrackedProcess& tracked = processState.trackedProcesses[0];
    CHECK(tracked.gamePath == program);
    CHECK_FALSE(tracked.helperProcess);
    bool shown = std::any_of(processState.processRows.begin(), processState.processRows.end(),
                             [&](const ProcessRow& row) { return row.pid == tracked.pid && row.gameIndex == 0; });
    CHECK(shown);
    // The crash notice needs the launcher out of quiet mode; the play time is counted in memory.
    libraryState.quietMode = false;
    // The process has to be over before the exits are looked at, because watchExits is called just
    // once.
    waitUntilEnded(tracked.process);
    ExitWatch watch = watchExits();
    // Quiet again at once, so that nothing after this point is saved.
    libraryState.quietMode = true;
    CHECK(watch.crashed);
    CHECK(processState.crashGameName == L"Store game");
    // Play time is kept under the program's path, not under the name or the store id.
    CHECK(libraryState.playTimes.count(program) == 1);
    deleteTreeKey(HKEY_CLASSES_ROOT, L"", L"steam");
  }
  SUBCASE("any program inside a store game's install folder is the game's, whatever its name") {
    // Lies in another subfolder than the listed program and has another name, so only the shared
    // install folder links it to the game.
    std::wstring other = placeFakeGame(folder + L"\\tools\\Companion.exe");
    ChildProcess child = startProgram(other, L"--sleep 3000");
    REQUIRE(child.process);
    scanProcesses();
    bool shown = std::any_of(processState.processRows.begin(), processState.processRows.end(), [&](const ProcessRow& row) {
      return row.pid == child.pid && row.gameIndex == 0 && row.imagePath == other;
    });
    CHECK(shown);
    // A running program's file can't be deleted, so the child must end before the cleanup removes
    // the folder.
    waitForExit(child, 10000);
  }
  SUBCASE("a GOG game starts its program with its arguments in its stored working folder") {
    // The Steam game from the setup would otherwise hold index 0.
    libraryState.games.clear();
    std::wstring gogProgram = root + L"\\Launch\\GOG\\bin\\gog.exe";
    placeFakeGame(gogProgram);
    // Deliberately not the program's own folder, so finding it in the record proves that the
    // stored working folder was used.
    makeFolders(root + L"\\Launch\\GOG\\data");
    GameEntry& game = listGame(L"Gog", gogProgram, L"--sleep 10");
    game.storeId = L"gog:77";
    game.workingFolder = root + L"\\Launch\\GOG\\data";
    std::wstring record = tempFolder() + L"zgl_store_record.txt";
    DeleteFileW(record.c_str());
    SetEnvironmentVariableW(L"ZGL_FAKE_RECORD", record.c_str());
    REQUIRE(launchGame(0) == LaunchResult::Started);
    SetEnvironmentVariableW(L"ZGL_FAKE_RECORD", nullptr);
    // The program is started directly and not through a link, so it must be tracked right after
    // the launch, without a scan.
    REQUIRE(processState.trackedProcesses.size() == 1);
    // The record is read only after the program has ended, when it is complete.
    waitUntilEnded(processState.trackedProcesses[0].process);
    std::string recorded = readBytes(record);
    CHECK(recorded.find("--sleep 10") != std::string::npos);
    CHECK(recorded.find(utf8(root + L"\\Launch\\GOG\\data")) != std::string::npos);
  }
  // The entries hold open process handles, and clearing the list alone is not relied on to close
  // them.
  for (TrackedProcess& tracked : processState.trackedProcesses) CloseHandle(tracked.process);
  processState.trackedProcesses.clear();
  processState.storeLaunches.clear();
  removeTree(root);
}
