/*
 * Derives each benchmark game from its number alone, so the list can be rebuilt without reading
 * the games back from disk. A request for the first count games consults the marker file, makes
 * only the files still lacking, and then computes the entries. Storing a profile takes the same
 * path first, so the paths it writes out belong to games already set up.
 */
#include "bench/bench_library.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/bench_process.h"
#include "draw/pictures.h"
#include "library/default_file.h"
#include "library/file_system.h"
#include "library/games_file.h"
#include "library/settings_file.h"
#include "library/stored_files.h"

namespace {

constexpr int pictureSize = 256;

std::wstring libraryFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp) + L"zgl_bench_library";
}

// Names of mixed lengths, a third of them with Chinese words, as the launcher's users name their games.
std::wstring gameName(int i) {
  static const wchar_t* const words[] = {L"Star",   L"Dragon",   L"Legend", L"Racer", L"Kingdom", L"Chronicles",
                                         L"Shadow", L"Frontier", L"赞福",   L"冒险",  L"三国",    L"江湖"};
  constexpr int count = int(sizeof words / sizeof words[0]);
  // The second word never equals the first, and the number at the end keeps names unique. Game 1
  // takes words 1 and (7 + 5) % 12 = 0, giving "Dragon Star 1".
  return std::wstring(words[i % count]) + L" " + words[(i * 7 + 5) % count] + L" " + std::to_wstring(i);
}

std::wstring gameFolder(int i) {
  wchar_t name[16];
  std::swprintf(name, 16, L"game_%05d", i);
  return libraryFolder() + L"\\" + name;
}

GameEntry libraryGame(int i) {
  GameEntry game;
  game.name = gameName(i);
  std::wstring folder = gameFolder(i);
  // The cut keeps its backslash, so game 42 ends in \game_00042\game_00042.exe.
  game.path = folder + folder.substr(folder.rfind(L'\\')) + L".exe";
  if (i % 2 == 0) game.iconPath = folder + L"\\cover.png";
  game.iconPending = true;
  return game;
}

// Blends each colour channel by itself and forces alpha to opaque. The arithmetic is signed
// because a channel may fall: from 200 to 100 at step 255 of 510 gives 150. steps must not be
// zero.
uint32_t mix(uint32_t a, uint32_t b, int step, int steps) {
  uint32_t result = 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    int from = int(a >> shift & 0xFF), to = int(b >> shift & 0xFF);
    result |= uint32_t(from + (to - from) * step / steps) << shift;
  }
  return result;
}

// A diagonal blend between two colours of the game's own, with a checker of darker squares and a lighter disc
// placed by the game's number: no two games share their pixels.
bool savePicture(int i, const std::wstring& path) {
  Gdiplus::Bitmap picture(pictureSize, pictureSize, PixelFormat32bppARGB);
  Gdiplus::Rect all(0, 0, pictureSize, pictureSize);
  Gdiplus::BitmapData pixels;
  if (picture.LockBits(&all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &pixels) != Gdiplus::Ok) return false;
  uint32_t from = uint32_t(i + 1) * 2654435761u, to = uint32_t(i + 7) * 40503u * 2246822519u;
  // The centre lies in 64..191 and the radius in 24..63, so the disc stays within pixels 1..254.
  int discX = 64 + i * 37 % 128, discY = 64 + i * 91 % 128, discRadius = 24 + i % 40;
  for (int y = 0; y < pictureSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels.Scan0) + y * pixels.Stride);
    for (int x = 0; x < pictureSize; ++x) {
      uint32_t color = mix(from, to, x + y, 2 * pictureSize - 2);
      // Halving shifts each channel's lowest bit into its neighbour; the mask removes those bits
      // before alpha is restored.
      if ((x / 32 + y / 32 + i) % 3 == 0) color = (color >> 1 & 0x7F7F7F) | 0xFF000000u;
      int dx = x - discX, dy = y - discY;
      if (dx * dx + dy * dy < discRadius * discRadius) color |= 0xFF808080u;
      row[x] = color;
    }
  }
  picture.UnlockBits(&pixels);
  return savePicturePng(picture, path);
}

// How many games earlier runs made completely, as the marker file beside them says.
int gamesMade(const std::wstring& marker) {
  std::optional<std::string> text = readWholeFile(marker);
  return text ? std::atoi(text->c_str()) : 0;
}

// Makes the games from..to-1. The library folder must already exist, since CreateDirectoryW makes
// one level only. Existing folders and programs do no harm, so an interrupted batch can be
// repeated.
void makeGameFiles(int from, int to) {
  std::wstring program = benchFolder() + L"\\zgl_library_game.exe";
  for (int i = from; i < to; ++i) {
    GameEntry game = libraryGame(i);
    CreateDirectoryW(gameFolder(i).c_str(), nullptr);
    CopyFileW(program.c_str(), game.path.c_str(), FALSE);
    if (!game.iconPath.empty()) savePicture(i, game.iconPath);
  }
}

}  // namespace

std::vector<GameEntry> benchLibraryGames(int count) {
  std::wstring folder = libraryFolder(), marker = folder + L"\\made.txt";
  int made = gamesMade(marker);
  if (made < count) {
    CreateDirectoryW(folder.c_str(), nullptr);
    std::printf("note: making games %d to %d of the benchmark library\n", made, count - 1);
    std::fflush(stdout);
    makeGameFiles(made, count);
    // Written last, so a run that stops early leaves the old count and the next run starts there.
    // With 500 made, a request for 200 makes nothing and leaves the marker at 500.
    replaceFileContents(marker, std::to_string(count));
  }
  std::vector<GameEntry> games;
  games.reserve(size_t(count));
  for (int i = 0; i < count; ++i) games.push_back(libraryGame(i));
  return games;
}

void storeBenchProfile(int count) {
  std::vector<GameEntry> games = benchLibraryGames(count);
  writeStoredFile(gamesFileName, gamesFileBytes(games, {}));
  writeStoredFile(defaultFileName, defaultFileBytes(true, games.empty() ? std::wstring() : games[0].path));
  writeStoredFile(settingsFileName, settingsFileBytes(AppSettings()));
}
