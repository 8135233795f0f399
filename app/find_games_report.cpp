/*
 * Runs the game finder against the current library and writes its results as text. The finder
 * reports through two callbacks: found games go straight to the file, while skipped entries are
 * gathered and written once the search is over. Both callbacks hold references to locals, so they
 * are valid only during this call.
 */
#include "app/find_games_report.h"

#include "app/app_state.h"
#include "app/report_file.h"
#include "finder/find_games.h"

namespace {

// A TAB or line break inside a field would split the line: it becomes a space.
std::wstring field(std::wstring text) {
  for (wchar_t& c : text)
    if (c == L'\t' || c == L'\r' || c == L'\n') c = L' ';
  return text;
}

}  // namespace

bool writeFoundGames(const std::wstring& outputPath, const std::vector<std::wstring>& folders) {
  ReportFile report(outputPath);
  if (!report.open()) return false;
  std::vector<SkippedEntry> skipped;
  FinderSink sink;
  sink.found = [&](const FoundGame& game) {
    report.line(std::wstring(sourceWord(game.source)) + L'\t' + field(game.storeId) + L'\t' + field(game.name) + L'\t' +
                field(game.programPath) + L'\t' + field(launchFormOf(game)) + L'\t' +
                (game.listed ? L"listed" : L"new") + L'\n');
  };
  sink.skipped = [&](const SkippedEntry& entry) { skipped.push_back(entry); };
  // The skipped entries are written after this returns, so they follow the games even if the
  // finder reports the two kinds mixed.
  findInstalledGames(listedGamesOf(app.games), folders, sink);
  for (const SkippedEntry& entry : skipped)
    report.line(std::wstring(sourceWord(entry.source)) + L"\tskipped\t" + field(entry.where) + L'\t' +
                field(entry.reason) + L'\n');
  return true;
}
