// Games' pictures made late, when first painted: the same pixels as when they were made while games.txt was read,
// there by the first paint that shows them, and the same again when they come from the picture cache.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/message_loop.h"
#include "draw/com_apartment.h"
#include "draw/draw_state.h"
#include "draw/game_pictures.h"
#include "draw/picture_cache.h"
#include "draw/pictures.h"
#include "library/clear_data.h"
#include "library/default_game.h"
#include "library/game_library.h"
#include "library/games_file.h"
#include "library/picture_cache_file.h"
#include "library/stored_files.h"
#include "support/box_points.h"
#include "support/launcher_window.h"
#include "support/test_files.h"
#include "support/wide_strings.h"
#include "ui/base/frame_layout.h"
#include "ui/pages/launch/launch_column.h"

namespace {

const wchar_t* const notepad = L"C:\\windows\\system32\\notepad.exe";

std::wstring scratchPath(const std::wstring& name) {
  std::wstring path = scratchFile(name);
  DeleteFileW(path.c_str());
  return path;
}

// A 30 x 20 picture in a colour and alpha gradient (opaque as a JPEG), so that a decoding or scaling difference
// would show; or one solid colour.
std::wstring savePicture(const std::wstring& name, bool jpeg, uint32_t solid = 0) {
  Gdiplus::Bitmap picture(30, 20, PixelFormat32bppARGB);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) {
      uint32_t alpha = jpeg ? 255 : 40 + 7 * x;
      picture.SetPixel(x, y, Gdiplus::Color(solid ? solid : alpha << 24 | (8 * x) << 16 | (12 * y) << 8 | 0x60));
    }
  std::wstring path = scratchPath(name);
  if (!jpeg) {
    savePicturePng(picture, path);
  } else {
    CLSID jpeg;
    REQUIRE(CLSIDFromString(L"{557CF401-1A04-11D3-9A73-0000F81EF32E}", &jpeg) == S_OK);  // GDI+'s JPEG encoder
    picture.Save(path.c_str(), &jpeg, nullptr);
  }
  REQUIRE(fileExists(path));
  return path;
}

void put(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xFF);
}

// An icon file with one 16 x 16 32-bit image whose alpha grows from left to right.
std::wstring writeIconFile(const std::wstring& name) {
  const int side = 16;
  std::string image;
  put(image, 40, 4);        // BITMAPINFOHEADER
  put(image, side, 4);
  put(image, 2 * side, 4);  // colour and mask stacked
  put(image, 1, 2);
  put(image, 32, 2);
  for (int i = 0; i < 6; ++i) put(image, 0, 4);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) put(image, uint32_t(16 * x) << 24 | uint32_t(15 * y) << 16 | 0x2080, 4);
  image.append(size_t(side) * 4, '\0');  // the mask, rows of 32 bits
  std::string file;
  put(file, 0, 2);
  put(file, 1, 2);  // an icon
  put(file, 1, 2);  // one image
  put(file, side, 1);
  put(file, side, 1);
  put(file, 0, 2);
  put(file, 1, 2);
  put(file, 32, 2);
  put(file, uint32_t(image.size()), 4);
  put(file, 22, 4);
  std::wstring path = scratchPath(name);
  writeBytes(path, file + image);
  return path;
}

std::vector<uint32_t> pixelsOf(Gdiplus::Bitmap* picture) {
  int width = int(picture->GetWidth()), height = int(picture->GetHeight());
  std::vector<uint32_t> pixels(size_t(width) * height);
  Gdiplus::Rect all(0, 0, width, height);
  Gdiplus::BitmapData locked{};
  REQUIRE(picture->LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &locked) == Gdiplus::Ok);
  for (int y = 0; y < height; ++y)
    std::memcpy(&pixels[size_t(y) * width], static_cast<uint8_t*>(locked.Scan0) + ptrdiff_t(y) * locked.Stride,
                size_t(width) * 4);
  picture->UnlockBits(&locked);
  return pixels;
}

// The picture as it was made while games.txt was read: its file decoded by GDI+, else the executable's icon.
Picture madeAtLoading(const std::wstring& iconPath, const std::wstring& exePath) {
  Picture picture;
  if (!iconPath.empty() && fileExists(iconPath)) {
    Picture source(Gdiplus::Bitmap::FromFile(iconPath.c_str()));
    if (source && source->GetLastStatus() == Gdiplus::Ok) picture = letterboxSquare(*source, 44);
  }
  if (!picture) picture = loadFileIcon(exePath, 44);
  return picture;
}

// Stores games with these executables and picture paths, in order, and reads them back as start-up does.
void loadGamesWithPictures(const std::vector<std::wstring>& exePaths, const std::vector<std::wstring>& iconPaths) {
  std::wstring text;
  for (size_t i = 0; i < iconPaths.size(); ++i)
    text += L"game " + std::to_wstring(i) + L"\t" + exePaths[i] + L"\t\t" + iconPaths[i] + L"\n";
  writeBytes(dataFile(gamesFileName), std::string(utf8ByteOrderMark) + utf8(text));
  resetState();
  libraryState.quietMode = true;
  loadGameList();
  ensureDefaultGame();
}

uint32_t colorAt(Gdiplus::Bitmap* picture, int x, int y) {
  Gdiplus::Color color;
  picture->GetPixel(x, y, &color);
  return color.GetValue();
}

}  // namespace

TEST_CASE("a game's picture made late has the pixels it had when it was made at loading") {
  // Late pictures are decoded through WIC once the window has joined COM, as it does after its first paint.
  ensureComApartment();
  struct Case {
    const char* kind;
    std::wstring iconPath;
    bool fromFile;
  } cases[] = {
      {"PNG", savePicture(L"late.png", false), true},
      {"JPEG", savePicture(L"late.jpg", true), true},
      {"icon file", writeIconFile(L"late.ico"), true},
      {"broken file", scratchFile(L"late_broken.png"), false},
      {"missing file", L"C:\\no\\such\\picture.png", false},
      {"the executable's icon", L"", false},
  };
  std::vector<std::wstring> paths;
  for (const Case& c : cases) paths.push_back(c.iconPath);
  loadGamesWithPictures(std::vector<std::wstring>(paths.size(), notepad), paths);
  REQUIRE(libraryState.games.size() == std::size(cases));
  for (const GameEntry& game : libraryState.games) {
    CHECK(game.iconPending);  // reading the list made no picture
    CHECK_FALSE(game.icon);
  }
  std::vector<uint32_t> exeIcon = pixelsOf(loadFileIcon(notepad, 44).get());
  for (int i = 0; i < int(std::size(cases)); ++i) {
    std::string kind = cases[i].kind;
    CAPTURE(kind);
    Gdiplus::Bitmap* late = gamePicture(i);
    Picture before = madeAtLoading(cases[i].iconPath, notepad);
    REQUIRE(late);
    REQUIRE(before);
    CHECK(late->GetWidth() == 44);
    CHECK(pixelsOf(late) == pixelsOf(before.get()));
    CHECK((pixelsOf(late) != exeIcon) == cases[i].fromFile);
    CHECK_FALSE(libraryState.games[i].iconPending);
    CHECK(gamePicture(i) == late);  // made once
  }
  resetState();
}

TEST_CASE("the first paint shows the default game's own picture, and only shown pictures are made") {
  const uint32_t colors[3] = {0xFFD02040, 0xFF20A060, 0xFF3050E0};
  std::vector<std::wstring> exes, paths;
  for (int i = 0; i < 3; ++i) {
    exes.push_back(scratchFile(L"game" + std::to_wstring(i) + L".exe"));
    paths.push_back(savePicture(L"solid" + std::to_wstring(i) + L".png", false, colors[i]));
  }
  loadGamesWithPictures(exes, paths);
  REQUIRE(defaultGameIndex() == 2);  // the last one, in automatic mode

  // As at start-up, where the window joins COM only after its first paint: that paint's picture comes from GDI+.
  leaveComApartment();
  openMainWindow();
  Box picture = launchColumnLayout(frameLayout(900, 600)).picture;
  REQUIRE(app.backBuffer);
  CHECK(colorAt(app.backBuffer.get(), centreOf(picture).x, centreOf(picture).y) == colors[2]);
  // Idle moments make nothing: the others wait until they are shown.
  for (int i = 0; i < 5; ++i) handleNextEvents(20);
  CHECK(libraryState.games[0].iconPending);
  CHECK(libraryState.games[1].iconPending);
  CHECK_FALSE(libraryState.games[2].iconPending);
  for (int i = 0; i < 3; ++i) CHECK(colorAt(gamePicture(i), 22, 22) == colors[i]);
  closeMainWindow();
  resetState();
}

TEST_CASE("after a move to a monitor of another density, pictures already made are made at the new one") {
  std::vector<std::wstring> exes(2, notepad);
  std::vector<std::wstring> paths{savePicture(L"density0.png", false), savePicture(L"density1.png", false)};
  loadGamesWithPictures(exes, paths);
  HWND window = openMainWindow();
  REQUIRE(drawState.dpi == 96);
  // Both pictures made at 96 dpi, as shown before the move.
  for (int i = 0; i < 2; ++i) REQUIRE(gamePicture(i)->GetWidth() == 44u);

  RECT now{};
  GetWindowRect(window, &now);
  RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, 3, 2),
                 now.top + MulDiv(now.bottom - now.top, 3, 2)};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  UpdateWindow(window);
  for (int i = 0; i < 2; ++i) {
    CAPTURE(i);
    Gdiplus::Bitmap* shown = gamePicture(i);
    REQUIRE(shown);
    CHECK(shown->GetWidth() == 66u);
    CHECK(pixelsOf(shown) == pixelsOf(loadPictureFile(paths[i], 66).get()));
  }
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&now));
  closeMainWindow();
  resetState();
}

TEST_CASE("a long library keeps only the recently shown pictures; the others come back when shown") {
  const int count = keptGamePictures + 40;
  std::vector<std::wstring> exes(count, notepad), paths(count, savePicture(L"shared.png", false, 0xFF806040));
  loadGamesWithPictures(exes, paths);
  for (int i = 0; i < count; ++i) REQUIRE(gamePicture(i));
  int made = 0;
  for (const GameEntry& game : libraryState.games) made += game.icon != nullptr;
  CHECK(made <= keptGamePictures);
  // The most recently shown are kept; the first ones went and are made again when asked for.
  CHECK(libraryState.games[count - 1].icon);
  CHECK_FALSE(libraryState.games[0].icon);
  CHECK(colorAt(gamePicture(0), 22, 22) == 0xFF806040);
  resetState();
}

namespace {

// Overwrites the file's bytes with as many others and puts its last-write time back: to its stamp it is the same
// file, but no decoder reads a picture from it any more.
void garbleKeepingStamp(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  REQUIRE(file != INVALID_HANDLE_VALUE);
  FILETIME written{};
  GetFileTime(file, nullptr, nullptr, &written);
  LARGE_INTEGER size{};
  GetFileSizeEx(file, &size);
  std::string junk(size_t(size.QuadPart), 'x');
  DWORD done = 0;
  WriteFile(file, junk.data(), DWORD(junk.size()), &done, nullptr);
  SetFileTime(file, nullptr, nullptr, &written);
  CloseHandle(file);
}

// As a new start sees the library: no picture made, the cache read again from its file.
void startAgain() {
  forgetPictureCache();
  for (GameEntry& game : libraryState.games) {
    game.icon.reset();
    game.iconPending = true;
  }
}

void changeWriteTime(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  REQUIRE(file != INVALID_HANDLE_VALUE);
  FILETIME written{};
  GetFileTime(file, nullptr, nullptr, &written);
  written.dwLowDateTime += 10000000;  // a second later
  SetFileTime(file, nullptr, nullptr, &written);
  CloseHandle(file);
}

}  // namespace

TEST_CASE("the picture cache: a hit decodes nothing; a changed file, a damaged cache or another size decode again") {
  std::wstring cache = pictureCachePath();
  REQUIRE_FALSE(cache.empty());
  std::vector<uint32_t> exeIcon = pixelsOf(loadFileIcon(notepad, 44).get());
  struct Case {
    const char* what;
    void (*change)(const std::wstring& picture, const std::wstring& cache);
    bool fromCache;  // the picture the file had, though the file no longer gives it
  } cases[] = {
      {"the same file: from the cache", [](const std::wstring&, const std::wstring&) {}, true},
      {"another write time: decoded again",
       [](const std::wstring& picture, const std::wstring&) { changeWriteTime(picture); }, false},
      {"another size: decoded again",
       [](const std::wstring& picture, const std::wstring&) {
         std::string bytes = readBytes(picture);
         writeBytes(picture, bytes + "more");
       },
       false},
      {"a damaged cache file: ignored",
       [](const std::wstring&, const std::wstring& cache) {
         std::string bytes = readBytes(cache);
         bytes[bytes.size() - 5] ^= 0x5A;  // in the pixels: the index still reads
         writeBytes(cache, bytes);
       },
       false},
      {"a foreign file in its place: ignored",
       [](const std::wstring&, const std::wstring& cache) { writeBytes(cache, "not a cache at all"); }, false},
      {"a cache made at another density: not used", [](const std::wstring&, const std::wstring&) { app.dpi = 144; },
       false},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    DeleteFileW(cache.c_str());
    std::wstring picture = savePicture(L"cached.png", false);
    loadGamesWithPictures({notepad}, {picture});
    libraryState.quietMode = false;
    forgetPictureCache();
    std::vector<uint32_t> made = pixelsOf(gamePicture(0));
    REQUIRE(made != exeIcon);
    REQUIRE(savePictureCache());

    garbleKeepingStamp(picture);
    c.change(picture, cache);
    startAgain();
    Gdiplus::Bitmap* shown = gamePicture(0);
    REQUIRE(shown);
    if (c.fromCache)
      CHECK(pixelsOf(shown) == made);
    else
      CHECK(pixelsOf(shown) == pixelsOf(loadFileIcon(notepad, gamePictureSide()).get()));

    // A hit leaves nothing to write; whatever else the cache held, it is written afresh and reads back.
    CHECK(savePictureCache() == !c.fromCache);
    CHECK_FALSE(readPictureCacheIndex(cache).empty());
    app.dpi = 96;
  }
  resetState();
}

TEST_CASE("a warm start's first paint shows what a cold one showed, and clearing the data removes the cache") {
  std::wstring cache = pictureCachePath();
  DeleteFileW(cache.c_str());
  std::wstring picture = savePicture(L"warm.png", false);
  auto firstPaint = [&] {
    loadGamesWithPictures({notepad}, {picture});
    openMainWindow();
    libraryState.quietMode = false;
    startAgain();
    InvalidateRect(app.mainWindow, nullptr, FALSE);
    UpdateWindow(app.mainWindow);
    std::vector<uint32_t> pixels = pixelsOf(app.backBuffer.get());
    closeMainWindow();  // writes the cache, as leaving the program does
    return pixels;
  };
  std::vector<uint32_t> cold = firstPaint();
  REQUIRE(fileExists(cache));
  garbleKeepingStamp(picture);
  CHECK(firstPaint() == cold);

  libraryState.quietMode = false;
  clearAllData();
  CHECK_FALSE(fileExists(cache));
  resetState();
}
