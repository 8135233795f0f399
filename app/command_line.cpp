/*
 * Turns the process's command line into a StartupOptions and decides which mode it asks for.
 * splitCommandLine cuts the raw text into arguments, parseArguments looks each up in optionTable
 * and stores its value through a pointer to member, and runModeOf reads the result. A plain option
 * therefore needs only a field and a table row; one with rules of its own needs an OptionKind and
 * a case in the switch. parseCommandLine is the only step here that touches state outside the
 * options.
 */
#include "app/command_line.h"

#include <windows.h>

#include <algorithm>

#include "library/decimal_text.h"
#include "process/process_state.h"

namespace {

enum class OptionKind { Integer, Path, Flag, FakeProcessCount, FindGames };

// At most one of the three pointers is set, the one that matches kind; the switch in
// parseArguments relies on that when it dereferences it. Kinds with their own rules leave all
// three null.
struct CommandOption {
  const wchar_t* name;
  OptionKind kind;
  int StartupOptions::*integer;
  std::wstring StartupOptions::*path;
  bool StartupOptions::*flag;
};

// These helpers tie the kind to the type of the field, so a table row cannot pair an integer
// option with a text field.
constexpr CommandOption integerOption(const wchar_t* name, int StartupOptions::*field) {
  return {name, OptionKind::Integer, field, nullptr, nullptr};
}
constexpr CommandOption pathOption(const wchar_t* name, std::wstring StartupOptions::*field) {
  return {name, OptionKind::Path, nullptr, field, nullptr};
}
constexpr CommandOption flagOption(const wchar_t* name, bool StartupOptions::*field) {
  return {name, OptionKind::Flag, nullptr, nullptr, field};
}

const CommandOption optionTable[] = {
    pathOption(L"--capture", &StartupOptions::capturePath),
    integerOption(L"--phase", &StartupOptions::phase),
    integerOption(L"--page", &StartupOptions::page),
    integerOption(L"--about", &StartupOptions::about),
    integerOption(L"--lang", &StartupOptions::language),
    integerOption(L"--modal", &StartupOptions::modal),
    integerOption(L"--demo", &StartupOptions::demo),
    integerOption(L"--defidx", &StartupOptions::defaultIndex),
    integerOption(L"--iconhot", &StartupOptions::iconHot),
    integerOption(L"--scroll", &StartupOptions::scroll),
    integerOption(L"--detail", &StartupOptions::detailIndex),
    flagOption(L"--egdel", &StartupOptions::egDel),
    flagOption(L"--sel", &StartupOptions::sel),
    integerOption(L"--selcheck", &StartupOptions::selCheck),
    flagOption(L"--toast", &StartupOptions::toast),
    flagOption(L"--egsave", &StartupOptions::egSave),
    pathOption(L"--search", &StartupOptions::search),
    integerOption(L"--sort", &StartupOptions::sort),
    flagOption(L"--played", &StartupOptions::played),
    {L"--fakeproc", OptionKind::FakeProcessCount, nullptr, nullptr, nullptr},
    integerOption(L"--crash", &StartupOptions::crash),
    flagOption(L"--findgames", &StartupOptions::findGames),
    pathOption(L"--findfolder", &StartupOptions::findFolder),
    pathOption(L"--dbg", &StartupOptions::dumpPath),
    integerOption(L"--cx", &StartupOptions::clickX),
    integerOption(L"--cy", &StartupOptions::clickY),
    integerOption(L"--cx2", &StartupOptions::click2X),
    integerOption(L"--cy2", &StartupOptions::click2Y),
    integerOption(L"--tabs", &StartupOptions::tabs),
    flagOption(L"--f1", &StartupOptions::keysPopup),
    integerOption(L"--dpichange", &StartupOptions::dpiChange),
    flagOption(L"--high-contrast", &StartupOptions::highContrast),
    integerOption(L"--text-scale", &StartupOptions::textScale),
    pathOption(L"--flowtest", &StartupOptions::flowTestPath),
    pathOption(L"--iotest", &StartupOptions::ioTestPath),
    flagOption(L"--version", &StartupOptions::version),
    {L"--find-games", OptionKind::FindGames, nullptr, nullptr, nullptr},
};

// Names must match exactly, including case and the dashes; null means the argument is no option.
const CommandOption* findOption(const std::wstring& argument) {
  for (const CommandOption& option : optionTable)
    if (argument == option.name) return &option;
  return nullptr;
}

// Starts from 0, which is the result if readDecimal stores nothing.
int readInteger(const std::wstring& text) {
  const wchar_t* cursor = text.c_str();
  int value = 0;
  readDecimal(cursor, value);
  return value;
}

}  // namespace

// Later options overwrite earlier ones of the same name. An option that needs a value but comes
// last leaves its field at the default.
StartupOptions parseArguments(const std::vector<std::wstring>& arguments) {
  StartupOptions options;
  bool afterFindGames = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const CommandOption* option = findOption(arguments[i]);
    if (!option) {
      // Plain arguments count only after --find-games and are otherwise ignored. "--find-games
      // out.txt D:\A --lang 1 D:\B" gives the folders D:\A and D:\B, since out.txt and 1 are
      // consumed as values.
      if (afterFindGames) options.findGamesFolders.push_back(arguments[i]);
      continue;
    }
    bool hasNext = i + 1 < arguments.size();
    switch (option->kind) {
      case OptionKind::Flag:
        options.*option->flag = true;
        break;
      case OptionKind::Integer:
        // The next argument is the value whatever it looks like, and the increment keeps it from
        // being read again as an option.
        if (hasNext) options.*option->integer = readInteger(arguments[++i]);
        break;
      case OptionKind::Path:
        if (hasNext) options.*option->path = arguments[++i];
        break;
      case OptionKind::FakeProcessCount:
        // The count is optional: only an argument that starts with a digit is taken as one.
        options.fakeProcessGiven = true;
        // An empty next argument is fine here: index 0 of an empty string is the terminating null,
        // which is no digit. "--fakeproc 20000" gives 10000, and "--fakeproc --demo" gives 2 and
        // leaves --demo to be read as an option.
        if (hasNext && arguments[i + 1][0] >= L'0' && arguments[i + 1][0] <= L'9')
          options.fakeProcessCount = std::min(readInteger(arguments[++i]), maxFakeProcesses);
        else
          options.fakeProcessCount = 2;
        break;
      case OptionKind::FindGames:
        if (hasNext) options.findGamesPath = arguments[++i];
        afterFindGames = true;
        break;
    }
  }
  return options;
}

std::vector<std::wstring> splitCommandLine(const wchar_t* commandLine) {
  std::vector<std::wstring> arguments;
  const wchar_t* at = commandLine;
  auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
  // The program name follows simpler rules than the arguments: backslashes have no special meaning
  // in it, so it is skipped separately.
  if (*at == L'"') {
    for (++at; *at;)
      if (*at++ == L'"') break;
  } else {
    while (*at && !isBlank(*at)) ++at;
  }
  for (;;) {
    while (isBlank(*at)) ++at;
    if (!*at) return arguments;
    std::wstring argument;
    bool quoted = false;
    // Blanks end the argument only outside quotes; an unclosed quote runs on to the end of the
    // line.
    while (*at && (quoted || !isBlank(*at))) {
      // Backslashes are counted first, because their meaning depends on whether a quote follows
      // the run.
      size_t backslashes = 0;
      while (*at == L'\\') {
        ++backslashes;
        ++at;
      }
      if (*at != L'"') {
        argument.append(backslashes, L'\\');
        // After a run of backslashes the next character is left for the loop's own test. Taking it
        // here would swallow a blank that ends the argument, as in a path with a trailing
        // backslash.
        if (backslashes == 0) argument += *at++;
        continue;
      }
      // Two backslashes and a quote give one backslash, and the quote opens or closes; three give
      // one backslash and a literal quote, as 3 / 2 is 1 with a remainder.
      argument.append(backslashes / 2, L'\\');
      ++at;
      if (backslashes % 2) {
        argument += L'"';
      } else if (quoted && *at == L'"') {
        // The pair also ends the quoted stretch: "a""b c" splits into a"b and c, because the blank
        // now stands outside quotes.
        argument += L'"';
        ++at;
        quoted = false;
      } else {
        quoted = !quoted;
      }
    }
    // Pushed even when empty, so a bare pair of quotes counts as an argument and can serve as an
    // option's value.
    arguments.push_back(std::move(argument));
  }
}

StartupOptions parseCommandLine() {
  // Split here rather than by CommandLineToArgvW: the shell's library, and what it brings, would load at every
  // start for it alone.
  StartupOptions options = parseArguments(splitCommandLine(GetCommandLineW()));
  // Written only when the option was given, so that the process state otherwise keeps its own
  // value.
  if (options.fakeProcessGiven) processState.fakeProcessCount = options.fakeProcessCount;
  return options;
}

// A mode with a path counts as asked for only when the path is not empty, so "--capture" as the
// last argument, with no file after it, does not select capture mode.
RunMode runModeOf(const StartupOptions& options) {
  if (options.version) return RunMode::Version;
  if (!options.ioTestPath.empty()) return RunMode::IoTest;
  if (!options.capturePath.empty()) return RunMode::Capture;
  if (!options.flowTestPath.empty()) return RunMode::FlowTest;
  if (!options.findGamesPath.empty()) return RunMode::FindGames;
  return RunMode::Normal;
}
