// The four readers on generated inputs: mutations of valid fixtures (truncations, flipped bytes, inserted CR,
// LF, TAB and NUL, byte order marks of UTF-8 and UTF-16, overlong lines), in UTF-8 and UTF-16. For each input
// every reader must return, save-then-load must be a fixed point, and every valid line of the fixture that lies
// outside the mutated spans must still be read as it was.
//
// ZGL_FUZZ_INPUTS sets the number of inputs (100000 by default), ZGL_FUZZ_SEED the seed: a fixed one by default,
// so that every run of the suite checks the same inputs; "make fuzz" runs 1000000 from a new seed each time. A
// failure prints the seed and the input to run again with.
#include <doctest/doctest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <tuple>

#include "finder/key_values.h"
#include "library/default_file.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/playtime_file.h"
#include "library/settings_file.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "support/random.h"
#include "support/wide_strings.h"

namespace {

// Names the parser a fixture is written for, which decides how its surviving lines are checked.
// The check that saving and loading agree runs all the parsers on each input, whatever this says.
enum class Reader { Games, Default, Settings, PlayTimes };
enum class Encoding { Utf8, Utf16Le, Utf16Be };

// In UTF-16 each wchar_t becomes two bytes, so 'C' (0x0043) gives 43 00 in little endian and 00 43
// in big endian. A surrogate pair needs no special care, as it is already two wchar_t on Windows.
std::string encode(const std::wstring& text, Encoding encoding) {
  if (encoding == Encoding::Utf8) return wideToUtf8(text);
  std::string bytes;
  for (wchar_t c : text) {
    char low = char(c & 0xFF), high = char((c >> 8) & 0xFF);
    if (encoding == Encoding::Utf16Le) bytes += {low, high};
    else bytes += {high, low};
  }
  return bytes;
}

std::string byteOrderMark(Encoding encoding) {
  switch (encoding) {
    case Encoding::Utf8: return utf8ByteOrderMark;
    case Encoding::Utf16Le: return "\xFF\xFE";
    case Encoding::Utf16Be: return "\xFE\xFF";
  }
  return {};
}

// Offsets into the fixture's bytes, begin included and end excluded. Neighbouring lines share a
// boundary: the end of one is the begin of the next.
struct FixtureLine {
  size_t begin, end;  // bytes of the line with its line end
  bool valid;         // what the reader of the fixture makes something of
};

struct Fixture {
  const char* name;
  Reader reader;
  Encoding encoding;
  // For UTF-8 this is 1 even where a character takes several bytes, so an insertion can split a
  // character there. In UTF-16 it is 2, which keeps whole units apart.
  size_t unit;  // bytes per code unit: insertions go between units
  size_t bomLength;
  std::string bytes;
  std::vector<FixtureLine> lines;
  // The same order and count as lines, so that one index serves both.
  std::vector<std::wstring> lineTexts;
};

// Lets the reader itself decide, by giving it the line as a whole file in UTF-8 with a byte order
// mark, so no guess about the encoding takes part. A line counts as valid if exactly one entry
// comes out. The lines of default.txt are told apart by their place rather than their content, so
// they all count.
bool validAlone(Reader reader, const std::wstring& line) {
  std::string bytes = utf8ByteOrderMark + wideToUtf8(line);
  switch (reader) {
    case Reader::Games: return parseGamesFile(bytes).games.size() == 1;
    case Reader::Settings: return parseSettingsFile(bytes).settingLines.size() == 1;
    case Reader::PlayTimes:
      return parsePlayTimesFile(bytes).playTimes.size() == 1;
    case Reader::Default: return true;
  }
  return false;
}

// Records where each line starts and ends while putting the bytes together. For "manual" with a
// lone CR in UTF-16 with a byte order mark, bomLength is 2 and the first line covers bytes 2 to
// 16: seven units of two bytes after the mark.
Fixture makeFixture(const char* name, Reader reader, const std::vector<std::wstring>& lines, const wchar_t* lineEnd,
                    Encoding encoding, bool bom, bool lastEnded = true) {
  Fixture fixture{name, reader, encoding, encoding == Encoding::Utf8 ? size_t(1) : size_t(2), 0, {}, {}, lines};
  if (bom) fixture.bytes = byteOrderMark(encoding);
  fixture.bomLength = fixture.bytes.size();
  for (size_t i = 0; i < lines.size(); ++i) {
    size_t begin = fixture.bytes.size();
    fixture.bytes += encode(lines[i], encoding);
    // With lastEnded false the last line ends at the end of the file, without a line end.
    if (i + 1 < lines.size() || lastEnded) fixture.bytes += encode(lineEnd, encoding);
    fixture.lines.push_back({begin, fixture.bytes.size(), validAlone(reader, lines[i])});
  }
  return fixture;
}

std::vector<Fixture> makeFixtures() {
  // Lines with differing numbers of fields, older forms and empty fields stand among each other.
  // None is marked as good or bad here: makeFixture asks the reader, so a change in what the
  // reader accepts moves the expectations along with it.
  const std::vector<std::wstring> games = {
      L"甲\tC:\\Games\\Alpha\\alpha.exe\t-fullscreen -w 1920\tC:\\Games\\Alpha\\alpha.png",
      L"Beta game\tD:\\Steam\\steamapps\\common\\Beta\\beta.exe\t\t",
      L"\tC:\\Games\\Unnamed\\unnamed.exe\t\t",
      L"旧格式\tC:\\Games\\Old\\old.exe\tC:\\Games\\Old\\icon.ico",
      L"两段\tC:\\Games\\Two\\two.exe",
      L"额外\tC:\\Games\\Extra\\extra.exe\t-a\tC:\\i.png\textra field",
      L"Steam\tD:\\Steam\\steamapps\\common\\S\\s.exe\t\t\tsteam:440",
      L"GOG\tC:\\GOG Games\\G\\bin\\g.exe\t/play\t\tgog:1207658924\tC:\\GOG Games\\G\tlater field",
      L"only one field",
      L"",
      L"空路径\t\t-x\t",
      L"Gamma\tQ:\\Absent drive\\gamma.exe\t--arg \"quoted value\"\t",
      L"\\\\server\\share\\delta.exe\t\\\\server\\share\\delta.exe\t\t",
  };
  // For the UTF-16 fixtures without a byte order mark, where the reader has only the bytes to go
  // by. Here the first line begins with Latin letters, whose high bytes are zero ('F' is 46 00).
  const std::vector<std::wstring> asciiFirst = {
      L"First\tC:\\Games\\First\\first.exe\t\t",
      L"第二个\tC:\\游戏\\第二个\\second.exe\t-x\t",
      L"Third\tC:\\Games\\Third\\third.exe\t\tC:\\t.png",
  };
  // The counterpart with Chinese characters first, which have no zero bytes to give UTF-16 away.
  const std::vector<std::wstring> chineseFirst = {
      L"中文名字的游戏\tC:\\Games\\Zh\\zh.exe\t\t",
      L"Second\tC:\\Games\\Second\\second.exe\t-y\t",
      L"第三\tC:\\Games\\Third\\third.exe\t\t",
  };
  const std::vector<std::wstring> manual = {L"manual", L"C:\\Games\\Alpha\\alpha.exe"};
  const std::vector<std::wstring> automatic = {L"auto", L"D:\\游戏\\beta.exe"};
  // The older form has no mode word, so its first line is the path. checkSurvivors tells it apart
  // by its single line.
  const std::vector<std::wstring> oldDefault = {L"C:\\Games\\old\\old.exe"};
  const std::vector<std::wstring> settings = {L"theme 45 110 200", L"lang en", L"font Comic Neue",
                                              L"unknown line", L"theme 300 0 0", L"font "};
  const std::vector<std::wstring> settingsZh = {L"lang zh",
                                                L"theme   7\t8  9",
                                                L"font 微软雅黑",
                                                L"sort played",
                                                L"window maximised -1200 40 900 640",
                                                L"while-game minimise"};
  // The first and the third path differ only in case. Among the others are a count that is not a
  // number and a date that does not exist, 30 February.
  const std::vector<std::wstring> playTimes = {
      L"C:\\Games\\Alpha\\alpha.exe\t43200\t2024-03-01 21:15",
      L"D:\\游戏\\贝塔\\beta.exe\t59\t2023-12-31 23:59",
      L"c:\\games\\alpha\\ALPHA.exe\t60\t2024-02-29 08:00",
      L"C:\\Games\\Bad\\bad.exe\t12x\t2024-01-01 00:00",
      L"C:\\Games\\Date\\date.exe\t5\t2023-02-30 10:00",
      L"",
      L"only a path",
      L"\\\\server\\share\\delta.exe\t999999999999999999\t9999-12-31 23:59",
  };

  using R = Reader;
  using E = Encoding;
  return {
      makeFixture("games, UTF-8 with a byte order mark, LF", R::Games, games, L"\n", E::Utf8, true),
      makeFixture("games, UTF-8, CR LF", R::Games, games, L"\r\n", E::Utf8, false),
      makeFixture("games, UTF-8, lone CR, no last line end", R::Games, games, L"\r", E::Utf8, true, false),
      makeFixture("games, UTF-16 LE with a byte order mark, CR LF", R::Games, games, L"\r\n", E::Utf16Le, true),
      makeFixture("games, UTF-16 BE with a byte order mark, LF", R::Games, games, L"\n", E::Utf16Be, true),
      makeFixture("games, UTF-16 LE without one, Latin first line", R::Games, asciiFirst, L"\r\n", E::Utf16Le, false),
      makeFixture("games, UTF-16 LE without one, Chinese first line", R::Games, chineseFirst, L"\r\n", E::Utf16Le,
                  false),
      makeFixture("default, manual, UTF-8", R::Default, manual, L"\n", E::Utf8, true),
      makeFixture("default, auto, CR LF", R::Default, automatic, L"\r\n", E::Utf8, false),
      makeFixture("default, lone CR, UTF-16 LE", R::Default, manual, L"\r", E::Utf16Le, true),
      makeFixture("default, older form", R::Default, oldDefault, L"\n", E::Utf8, false, false),
      makeFixture("settings, UTF-8", R::Settings, settings, L"\n", E::Utf8, true),
      makeFixture("settings, CR LF", R::Settings, settingsZh, L"\r\n", E::Utf8, false),
      makeFixture("settings, UTF-16 BE, lone CR", R::Settings, settings, L"\r", E::Utf16Be, true),
      makeFixture("play times, UTF-8", R::PlayTimes, playTimes, L"\n", E::Utf8, true),
      makeFixture("play times, UTF-16 LE, CR LF", R::PlayTimes, playTimes, L"\r\n", E::Utf16Le, true),
  };
}

// One mutation, at a position of the fixture's bytes.
struct Mutation {
  enum Kind { Truncate, Flip, Insert } kind;
  size_t at;
  std::string inserted;
  unsigned char mask = 0;
};

// The bytes a mutation may insert, in the fixture's encoding where it has one.
std::string insertion(Random& random, const Fixture& fixture, std::string& what) {
  auto unitOf = [&](wchar_t c) { return encode(std::wstring(1, c), fixture.encoding); };
  switch (random.below(10)) {
    case 0: what = "CR"; return unitOf(L'\r');
    case 1: what = "LF"; return unitOf(L'\n');
    case 2: what = "TAB"; return unitOf(L'\t');
    case 3: what = "NUL"; return unitOf(L'\0');
    case 4: what = "CR LF"; return unitOf(L'\r') + unitOf(L'\n');
    // The three byte order marks go in as raw bytes whatever the fixture's encoding. The three
    // bytes of the UTF-8 one therefore put a UTF-16 fixture out of step, which mutate allows for.
    case 5: what = "UTF-8 BOM"; return utf8ByteOrderMark;
    case 6: what = "UTF-16 LE BOM"; return "\xFF\xFE";
    case 7: what = "UTF-16 BE BOM"; return "\xFE\xFF";
    case 8: {
      // Overlong: now and then past 65535 characters.
      size_t length = random.below(100) == 0 ? 70000 : random.below(2) ? 300 : 4100;
      what = "overlong " + std::to_string(length);
      std::string run;
      std::string unit = unitOf(random.below(2) ? L'x' : L'长');
      for (size_t i = 0; i < length; ++i) run += unit;
      return run;
    }
    default: {
      what = "odd byte";
      // One raw byte of any value. In UTF-16 it is half a unit, so what follows is read out of
      // step.
      return std::string(1, char(random.below(256)));
    }
  }
}

// A mutated file together with what checkSurvivors needs to know about it: the spans are offsets
// into the original fixture, not into bytes, whose positions have shifted.
struct Input {
  std::string bytes;
  // Byte ranges of the fixture that the mutations touched (end exclusive).
  std::vector<std::pair<size_t, size_t>> spans;
  std::string description;
};

// Draws one or two mutations with positions in the original bytes, applies them from the last to
// the first, and notes for each the part of the fixture it may have affected. The spans err on the
// wide side: a line wrongly counted as touched is merely not checked, whereas one wrongly counted
// as untouched would be reported as lost.
Input mutate(Random& random, const Fixture& fixture) {
  Input input;
  const std::string& original = fixture.bytes;
  size_t size = original.size();
  size_t count = 1 + random.below(2);
  std::vector<Mutation> mutations;
  std::ostringstream description;
  for (size_t n = 0; n < count; ++n) {
    Mutation mutation{};
    std::string what;
    switch (random.below(3)) {
      case 0:
        mutation.kind = Mutation::Truncate;
        // The position may equal the size, and then nothing is cut off.
        mutation.at = random.below(size + 1);
        what = "truncate";
        break;
      case 1:
        mutation.kind = Mutation::Flip;
        mutation.at = random.below(size);
        // The mask runs from 1 to 255; with 0 the byte would stay as it was.
        mutation.mask = static_cast<unsigned char>(1 + random.below(255));
        what = "flip";
        break;
      default:
        mutation.kind = Mutation::Insert;
        // A multiple of the unit, with the very end included: 10 bytes of UTF-16 give the
        // positions 0, 2, 4, 6, 8 and 10.
        mutation.at = random.below(size / fixture.unit + 1) * fixture.unit;
        mutation.inserted = insertion(random, fixture, what);
        break;
    }
    description << what << "@" << mutation.at << " ";
    mutations.push_back(mutation);
  }
  // From the last position back, so that each position still names the fixture's byte.
  std::stable_sort(mutations.begin(), mutations.end(), [](const Mutation& a, const Mutation& b) { return a.at > b.at; });
  input.bytes = original;
  // Two units on either side count as touched too, since a changed byte can affect how its
  // neighbours are read, such as the other half of a CR LF or the rest of a UTF-8 character. A
  // flip at 20 in UTF-8 covers bytes 18 to 22, stored as 18 and 23.
  size_t margin = 2 * fixture.unit;
  for (const Mutation& mutation : mutations) {
    size_t at = std::min(mutation.at, input.bytes.size());
    size_t spanEnd = std::min(size, mutation.at + margin + 1);
    switch (mutation.kind) {
      case Mutation::Truncate:
        input.bytes.erase(at);
        // What follows the cut is gone, so the span reaches to the end of the fixture.
        spanEnd = size;
        break;
      case Mutation::Flip:
        // A truncation at the same position may have been applied just before, and then there is
        // no byte left to flip.
        if (at < input.bytes.size()) input.bytes[at] = char(input.bytes[at] ^ mutation.mask);
        break;
      case Mutation::Insert:
        input.bytes.insert(at, mutation.inserted);
        // Bytes that are no whole number of units shift every later unit out of step.
        if (mutation.inserted.size() % fixture.unit) spanEnd = size;
        break;
    }
    // The positions are unsigned, so subtracting the margin near the start would wrap round to a
    // huge number.
    size_t spanBegin = mutation.at > margin ? mutation.at - margin : 0;
    // Touching the byte order mark, or putting a new one first, changes how the whole file decodes.
    if (mutation.at < fixture.bomLength || (mutation.kind == Mutation::Insert && mutation.at == 0)) {
      spanBegin = 0;
      spanEnd = size;
    }
    input.spans.push_back({spanBegin, spanEnd});
  }
  input.description = description.str();
  return input;
}

// Both ranges exclude their end, so merely meeting at a boundary is no overlap: a line of bytes 2
// to 16 is untouched by a span that begins at 16, but touched by one that begins at 15.
bool untouched(const FixtureLine& line, const Input& input) {
  for (const auto& [begin, end] : input.spans)
    if (line.begin < end && begin < line.end) return false;
  return true;
}

// The parts of a game that the checks compare. A field added to games.txt has to be added here and
// in fieldsOf, or its loss would go unnoticed.
struct GameFields {
  std::wstring name, path, args, iconPath, storeId, workingFolder;
  bool operator==(const GameFields& other) const {
    return name == other.name && path == other.path && args == other.args && iconPath == other.iconPath &&
           storeId == other.storeId && workingFolder == other.workingFolder;
  }
};

std::vector<GameFields> fieldsOf(const std::vector<GameEntry>& games) {
  std::vector<GameFields> fields;
  for (const GameEntry& game : games)
    fields.push_back({game.name, game.path, game.args, game.iconPath, game.storeId, game.workingFolder});
  return fields;
}

// Tells whether all wanted items occur in the same order, with others allowed in between, because
// a mutation may add entries or alter the lines around them. {A, C} is found in {A, X, C}, but {C,
// A} is not. Each item uses up its match, so {A, A} needs two of them.
template <class T>
bool isSubsequence(const std::vector<T>& wanted, const std::vector<T>& within) {
  size_t at = 0;
  for (const T& item : wanted) {
    while (at < within.size() && !(within[at] == item)) ++at;
    if (at == within.size()) return false;
    ++at;
  }
  return true;
}

// A setting left out here, or in settingsOf below, would not be covered by the round trip.
bool operator==(const AppSettings& a, const AppSettings& b) {
  return a.themeColor == b.themeColor && a.language == b.language && a.fontName == b.fontName &&
         a.fontIsAuto == b.fontIsAuto && a.gameOrder == b.gameOrder && a.windowPlace == b.windowPlace &&
         a.whileGameRuns == b.whileGameRuns;
}

// The writer takes complete settings while the parser yields only what the file held, so gaps are
// filled here. Colour and language keep the defaults of AppSettings, and an empty font name means
// the built-in face. Both loads go through the same filling, so a missing line and its written
// default compare as equal.
AppSettings settingsOf(const SettingsFileContent& content) {
  AppSettings settings;
  if (content.themeColor) settings.themeColor = *content.themeColor;
  if (content.language) settings.language = *content.language;
  settings.fontName = content.fontName;
  settings.fontIsAuto = content.fontName.empty();
  settings.gameOrder = content.gameOrder.value_or(GameOrder::Added);
  settings.windowPlace = content.windowPlace;
  settings.whileGameRuns = content.whileGameRuns.value_or(WhileGameRuns::KeepWindow);
  return settings;
}

// The entries as path, seconds and last end, in order.
std::vector<std::tuple<std::wstring, uint64_t, int64_t>> playTimeFieldsOf(const PlayTimes& playTimes) {
  std::vector<std::tuple<std::wstring, uint64_t, int64_t>> fields;
  for (const auto& [path, played] : playTimes) fields.emplace_back(path, played.seconds, played.lastEnded);
  return fields;
}

// Every reader on the bytes, each saved and read again; the empty string, or what went wrong. The stores'
// KeyValues reader reads them too: it either keeps entries or refuses the whole text with a reason.
std::string checkFixedPoints(const std::string& bytes) {
  // This reader has no writer to be paired with, so the only rule checked is that a text refused
  // with an error leaves no entries behind.
  KeyValueText keyValues = readKeyValues(decodeStoredText(bytes));
  if (!keyValues.error.empty() && !keyValues.entries.empty()) return "KeyValues: a refused text kept entries";

  // The same pattern serves all four files. The first load may drop or repair damaged input, so it
  // is not compared with the input itself; from there on, the loaded content and the bytes of a
  // second save must stay the same.
  GamesFileContent games = parseGamesFile(bytes);
  // The unreadable lines are written back along with the games, and comparing them below shows
  // that saving does not lose what could not be understood.
  std::string gamesSaved = gamesFileBytes(games.games, games.unreadableLines);
  GamesFileContent gamesAgain = parseGamesFile(gamesSaved);
  if (!(fieldsOf(gamesAgain.games) == fieldsOf(games.games)) || gamesAgain.unreadableLines != games.unreadableLines)
    return "games.txt: saving and loading again changed the games";
  if (gamesFileBytes(gamesAgain.games, gamesAgain.unreadableLines) != gamesSaved)
    return "games.txt: the second save differs from the first";

  DefaultFileContent defaults = parseDefaultFile(bytes);
  std::string defaultSaved = defaultFileBytes(defaults.isAuto, defaults.game);
  DefaultFileContent defaultsAgain = parseDefaultFile(defaultSaved);
  if (defaultsAgain.isAuto != defaults.isAuto || defaultsAgain.game != defaults.game)
    return "default.txt: saving and loading again changed the default";
  if (defaultFileBytes(defaultsAgain.isAuto, defaultsAgain.game) != defaultSaved)
    return "default.txt: the second save differs from the first";

  AppSettings settings = settingsOf(parseSettingsFile(bytes));
  std::string settingsSaved = settingsFileBytes(settings);
  AppSettings settingsAgain = settingsOf(parseSettingsFile(settingsSaved));
  if (!(settingsAgain == settings)) return "settings.txt: saving and loading again changed the settings";
  if (settingsFileBytes(settingsAgain) != settingsSaved) return "settings.txt: the second save differs from the first";

  PlayTimesFileContent played = parsePlayTimesFile(bytes);
  std::string playedSaved = playTimesFileBytes(played.playTimes, played.unreadableLines);
  PlayTimesFileContent playedAgain = parsePlayTimesFile(playedSaved);
  if (playTimeFieldsOf(playedAgain.playTimes) != playTimeFieldsOf(played.playTimes) ||
      playedAgain.unreadableLines != played.unreadableLines)
    return "playtime.txt: saving and loading again changed the play times";
  if (playTimesFileBytes(playedAgain.playTimes, playedAgain.unreadableLines) != playedSaved)
    return "playtime.txt: the second save differs from the first";
  return {};
}

std::string checkSurvivors(const Fixture& fixture, const Input& input) {
  switch (fixture.reader) {
    case Reader::Games: {
      std::vector<GameFields> wanted;
      for (size_t i = 0; i < fixture.lines.size(); ++i)
        if (fixture.lines[i].valid && untouched(fixture.lines[i], input)) {
          // The expected fields come from reading the line on its own, without its neighbours and
          // in UTF-8. Taking the first game is possible because a valid line yields exactly one.
          GamesFileContent alone = parseGamesFile(utf8ByteOrderMark + wideToUtf8(fixture.lineTexts[i]));
          wanted.push_back(fieldsOf(alone.games)[0]);
        }
      if (!isSubsequence(wanted, fieldsOf(parseGamesFile(input.bytes).games)))
        return "games.txt: a game outside the mutated spans was lost or changed";
      return {};
    }
    case Reader::Default: {
      DefaultFileContent expected = parseDefaultFile(fixture.bytes);
      DefaultFileContent read = parseDefaultFile(input.bytes);
      bool modeKept = untouched(fixture.lines[0], input);
      bool allKept = std::all_of(fixture.lines.begin(), fixture.lines.end(),
                                 [&](const FixtureLine& line) { return untouched(line, input); });
      // With two lines or more the first holds the mode word, which must survive even if the path
      // was damaged. The game is compared only when no line was touched.
      if (fixture.lines.size() >= 2 && modeKept && read.isAuto != expected.isAuto)
        return "default.txt: the mode word outside the mutated spans was lost";
      if (allKept && (read.isAuto != expected.isAuto || read.game != expected.game))
        return "default.txt: the lines outside the mutated spans were lost";
      return {};
    }
    case Reader::Settings: {
      // Settings are compared as the text of their lines, so an untouched line has to come through
      // character for character and in its old order.
      std::vector<std::wstring> wanted;
      for (size_t i = 0; i < fixture.lines.size(); ++i)
        if (fixture.lines[i].valid && untouched(fixture.lines[i], input)) wanted.push_back(fixture.lineTexts[i]);
      if (!isSubsequence(wanted, parseSettingsFile(input.bytes).settingLines))
        return "settings.txt: a setting outside the mutated spans was lost or changed";
      return {};
    }
    case Reader::PlayTimes: {
      // A line outside the mutated spans is still there: a valid one counted in its path's entry (other lines
      // of that path may add to it), a damaged one kept as it was.
      PlayTimesFileContent read = parsePlayTimesFile(input.bytes);
      std::vector<std::wstring> damaged;
      for (size_t i = 0; i < fixture.lines.size(); ++i) {
        const std::wstring& text = fixture.lineTexts[i];
        // The empty line is passed over, as it is neither an entry nor a damaged line that has to
        // be kept.
        if (!untouched(fixture.lines[i], input) || text.empty()) continue;
        if (!fixture.lines[i].valid) {
          damaged.push_back(text);
          continue;
        }
        PlayTimesFileContent line = parsePlayTimesFile(utf8ByteOrderMark + wideToUtf8(text));
        const auto& [path, alone] = *line.playTimes.begin();
        auto found = read.playTimes.find(path);
        // Lines of one path are gathered in one entry, so the values of a single line are lower
        // limits, not exact ones: a line of 43200 seconds is satisfied by 43260 when another line
        // adds 60.
        if (found == read.playTimes.end() || found->second.seconds < alone.seconds ||
            found->second.lastEnded < alone.lastEnded)
          return "playtime.txt: a play time outside the mutated spans was lost or changed";
      }
      if (!isSubsequence(damaged, read.unreadableLines))
        return "playtime.txt: a damaged line outside the mutated spans was not kept as it was";
      return {};
    }
  }
  return {};
}

std::string hexOf(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string hex;
  // Stops after 600 bytes, so that an overlong input does not flood the report; the seed and the
  // input's number are enough to make it again.
  for (size_t i = 0; i < std::min<size_t>(bytes.size(), 600); ++i) {
    // Plain char may be signed, and a byte such as 0xEF would then give a negative index into the
    // digits. As unsigned it gives 14 and 15, printed as EF.
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    hex += digits[b >> 4];
    hex += digits[b & 15];
    hex += ' ';
  }
  if (bytes.size() > 600) hex += "...";
  return hex;
}

uint64_t environmentNumber(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  // An unset or empty variable gives the fallback. Base 0 accepts decimal as well as hexadecimal
  // with 0x, so the seed can be given just as a failure prints it.
  return text && *text ? std::strtoull(text, nullptr, 0) : fallback;
}

}  // namespace

TEST_CASE("the fixtures themselves read back whole") {
  for (const Fixture& fixture : makeFixtures()) {
    CAPTURE(fixture.name);
    // With no spans each line counts as untouched, so all the valid ones must be found. If this
    // test fails, the failures on mutated inputs say little, because the fixture or the reader
    // already disagrees without a mutation.
    Input unchanged{fixture.bytes, {}, "none"};
    CHECK(checkSurvivors(fixture, unchanged).empty());
    CHECK(checkFixedPoints(fixture.bytes).empty());
    // Each fixture has lines that its reader keeps.
    CHECK(std::any_of(fixture.lines.begin(), fixture.lines.end(), [](const FixtureLine& line) { return line.valid; }));
  }
}

TEST_CASE("the readers on mutated fixtures") {
  uint64_t inputs = environmentNumber("ZGL_FUZZ_INPUTS", 100000);
  uint64_t seed = environmentNumber("ZGL_FUZZ_SEED", 0x5A4E4655);
  std::vector<Fixture> fixtures = makeFixtures();
  // One generator serves the whole run, for the choice of fixture and for the mutations alike.
  // Input number n therefore depends on all draws before it: to see it again, run from the start
  // with the same seed and more than n inputs. Adding a fixture or a draw changes the inputs that
  // a seed gives.
  Random random{seed};
  DWORD started = GetTickCount();
  uint64_t checked = 0;
  for (; checked < inputs; ++checked) {
    const Fixture& fixture = fixtures[random.below(fixtures.size())];
    Input input = mutate(random, fixture);
    std::string problem = checkFixedPoints(input.bytes);
    if (problem.empty()) problem = checkSurvivors(fixture, input);
    if (!problem.empty()) {
      // FAIL_CHECK records the failure and goes on, so the count and the seed below are still
      // printed. The loop ends at the first problem, before checked is raised, which makes the
      // number shown that of the failing input.
      FAIL_CHECK(problem << "\n  seed " << seed << ", input " << checked << " of fixture \"" << std::string(fixture.name)
                         << "\"\n  mutations: " << input.description << "\n  bytes: " << hexOf(input.bytes));
      break;
    }
  }
  CHECK(checked == inputs);
  // The tick counter is an unsigned 32-bit number, so the difference stays right even if it wraps
  // round once during the run.
  MESSAGE(checked << " inputs in " << (GetTickCount() - started) << " ms, seed " << seed);
}
