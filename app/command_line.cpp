#include "app/command_line.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "library/decimal_text.h"
#include "process/process_state.h"

namespace {

enum class OptionKind { Integer, Path, Flag, FakeProcessCount, FindGames };

struct CommandOption {
  const wchar_t* name;
  OptionKind kind;
  int StartupOptions::*integer;
  std::wstring StartupOptions::*path;
  bool StartupOptions::*flag;
};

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
    integerOption(L"--dpichange", &StartupOptions::dpiChange),
    pathOption(L"--flowtest", &StartupOptions::flowTestPath),
    pathOption(L"--iotest", &StartupOptions::ioTestPath),
    flagOption(L"--version", &StartupOptions::version),
    {L"--find-games", OptionKind::FindGames, nullptr, nullptr, nullptr},
};

const CommandOption* findOption(const std::wstring& argument) {
  for (const CommandOption& option : optionTable)
    if (argument == option.name) return &option;
  return nullptr;
}

int readInteger(const std::wstring& text) {
  const wchar_t* cursor = text.c_str();
  int value = 0;
  readDecimal(cursor, value);
  return value;
}

}  // namespace

StartupOptions parseArguments(const std::vector<std::wstring>& arguments) {
  StartupOptions options;
  bool afterFindGames = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const CommandOption* option = findOption(arguments[i]);
    if (!option) {
      if (afterFindGames) options.findGamesFolders.push_back(arguments[i]);
      continue;
    }
    bool hasNext = i + 1 < arguments.size();
    switch (option->kind) {
      case OptionKind::Flag:
        options.*option->flag = true;
        break;
      case OptionKind::Integer:
        if (hasNext) options.*option->integer = readInteger(arguments[++i]);
        break;
      case OptionKind::Path:
        if (hasNext) options.*option->path = arguments[++i];
        break;
      case OptionKind::FakeProcessCount:
        // The count is optional: only an argument that starts with a digit is taken as one.
        options.fakeProcessGiven = true;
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

StartupOptions parseCommandLine() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!argv) return {};
  std::vector<std::wstring> arguments(argv + (count > 0 ? 1 : 0), argv + count);
  LocalFree(argv);
  StartupOptions options = parseArguments(arguments);
  if (options.fakeProcessGiven) processState.fakeProcessCount = options.fakeProcessCount;
  return options;
}

RunMode runModeOf(const StartupOptions& options) {
  if (options.version) return RunMode::Version;
  if (!options.ioTestPath.empty()) return RunMode::IoTest;
  if (!options.capturePath.empty()) return RunMode::Capture;
  if (!options.flowTestPath.empty()) return RunMode::FlowTest;
  if (!options.findGamesPath.empty()) return RunMode::FindGames;
  return RunMode::Normal;
}
