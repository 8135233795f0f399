// Finding 500 installed games (250 in a Steam library, 150 Epic manifests, 100 GOG keys, each game a folder with
// its program), beside the floor of reading the same files and registry values plainly: each manifest read
// whole, each game folder listed once, each GOG value read.
#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "finder/find_games.h"

namespace {

// A volatile store must be carried out, so the floor's reads cannot be optimised away as unused.
volatile size_t sink;

const std::wstring root = L"C:\\zgl_finder_bench";
const wchar_t* const gogKey = L"SOFTWARE\\GOG.com\\Games";

// This folder lies outside root, so removeFixture has to name it separately.
std::wstring manifestFolder() {
  wchar_t common[MAX_PATH];
  SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, common);
  return std::wstring(common) + L"\\Epic\\EpicGamesLauncher\\Data\\Manifests";
}

void makeFolders(const std::wstring& path) {
  // The search starts at 3 to skip the backslash of "C:\", so the path must be absolute with a
  // drive letter. For C:\a\b\c it makes C:\a, then C:\a\b, and the last call makes the full path.
  // Levels that already exist just fail and are passed over.
  for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
    CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  CreateDirectoryW(path.c_str(), nullptr);
}

void writeFile(const std::wstring& path, const std::string& bytes) {
  makeFolders(path.substr(0, path.find_last_of(L'\\')));
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// Keeps one byte per character, which is right only for ASCII; the ids, names and paths made here
// are all ASCII.
std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

void setText(HKEY key, const wchar_t* name, const std::wstring& value) {
  // The size is in bytes and includes the closing null: "Game" takes (4 + 1) * 2 = 10.
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 DWORD((value.size() + 1) * sizeof(wchar_t)));
}

// What the floor needs to repeat the finder's reading without searching: the lists are filled
// while the files and keys are made, so both sides work on the same games.
struct Fixture {
  std::vector<std::wstring> files;        // every manifest, as the floor reads them
  std::vector<std::wstring> gameFolders;  // every game's folder, as the floor lists them
  std::vector<std::wstring> gogIds;
};

Fixture makeFixture() {
  Fixture fixture;
  std::wstring steam = root + L"\\Steam";
  HKEY key;
  RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
  setText(key, L"SteamPath", steam);
  RegCloseKey(key);
  fixture.files.push_back(steam + L"\\steamapps\\libraryfolders.vdf");
  // An empty list, so every Steam game of the fixture sits under the one Steam folder named in the
  // registry.
  writeFile(fixture.files.back(), "\"libraryfolders\"\n{\n}\n");
  for (int i = 0; i < 250; ++i) {
    std::wstring id = std::to_wstring(1000 + i), folder = L"Game " + id;
    fixture.files.push_back(steam + L"\\steamapps\\appmanifest_" + id + L".acf");
    // installdir holds the folder's name only; the game itself is placed under steamapps\common,
    // where the next lines put it.
    writeFile(fixture.files.back(), "\"AppState\"\n{\n\t\"appid\"\t\t\"" + narrow(id) + "\"\n\t\"name\"\t\t\"Game " +
                                        narrow(id) + "\"\n\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"" +
                                        narrow(folder) + "\"\n}\n");
    fixture.gameFolders.push_back(steam + L"\\steamapps\\common\\" + folder);
    writeFile(fixture.gameFolders.back() + L"\\game.exe", "MZ");
  }
  for (int i = 0; i < 150; ++i) {
    std::wstring app = L"App" + std::to_wstring(i), location = root + L"\\Epic\\" + app;
    fixture.files.push_back(manifestFolder() + L"\\" + app + L".item");
    std::string where;
    // JSON reads a backslash as an escape, so each one is doubled: C:\zgl_finder_bench is written
    // as C:\\zgl_finder_bench.
    for (char c : narrow(location)) where += c == '\\' ? std::string("\\\\") : std::string(1, c);
    writeFile(fixture.files.back(), "{\"DisplayName\": \"" + narrow(app) + "\", \"InstallLocation\": \"" + where +
                                        "\", \"LaunchExecutable\": \"game.exe\", \"CatalogNamespace\": \"ns\", "
                                        "\"CatalogItemId\": \"item" + narrow(app) + "\", \"AppName\": \"" + narrow(app) +
                                        "\", \"AppCategories\": [\"public\", \"games\"]}");
    fixture.gameFolders.push_back(location);
    writeFile(location + L"\\game.exe", "MZ");
  }
  for (int i = 0; i < 100; ++i) {
    std::wstring id = std::to_wstring(1200000000 + i), folder = root + L"\\GOG\\" + id;
    // The keys go into the 32-bit view of the registry. The floor and removeFixture open the same
    // view; without the flag, a 64-bit build would look in another place and miss them. Writing
    // under HKEY_LOCAL_MACHINE needs administrator rights.
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, (std::wstring(gogKey) + L"\\" + id).c_str(), 0, nullptr, 0,
                    KEY_WRITE | KEY_WOW64_32KEY, nullptr, &key, nullptr);
    setText(key, L"gameName", L"Gog " + id);
    setText(key, L"path", folder);
    setText(key, L"exe", folder + L"\\game.exe");
    setText(key, L"launchParam", L"");
    setText(key, L"workingDir", folder);
    RegCloseKey(key);
    fixture.gogIds.push_back(id);
    fixture.gameFolders.push_back(folder);
    writeFile(folder + L"\\game.exe", "MZ");
  }
  return fixture;
}

// Runs before the fixture is made as well as after the measurement, so leftovers of an interrupted
// run do not change the count of games. The second folder is the manifest path cut before
// \EpicGamesLauncher, so it ends in \Epic.
void removeFixture() {
  for (const std::wstring& folder : {root, manifestFolder().substr(0, manifestFolder().find(L"\\EpicGamesLauncher"))}) {
    // pFrom is a list that ends with two nulls: one is added here and c_str supplies the other.
    std::wstring list = folder + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_NO_UI;
    SHFileOperationW(&operation);
  }
  RegDeleteKeyExW(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", 0, 0);
  HKEY software;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &software) == ERROR_SUCCESS) {
    RegDeleteTreeW(software, L"GOG.com");
    RegCloseKey(software);
  }
}

// The floor: the same files read whole, the same folders listed, the same registry values read.
auto plainReads(const Fixture& fixture) {
  // Holds the fixture by reference, so the fixture must outlive the returned function, as the one
  // in main does.
  return [&fixture] {
    size_t bytes = 0;
    // One buffer of 64 KiB serves every file. The manifests written here are far smaller, so a
    // single read takes each one whole.
    std::vector<char> buffer(1 << 16);
    for (const std::wstring& path : fixture.files) {
      HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
      DWORD got = 0;
      if (file != INVALID_HANDLE_VALUE && ReadFile(file, buffer.data(), DWORD(buffer.size()), &got, nullptr)) bytes += got;
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    for (const std::wstring& folder : fixture.gameFolders) {
      WIN32_FIND_DATAW entry;
      HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
      // A folder, file or value that cannot be opened is skipped, and the floor goes on with the
      // rest. The total only gives the reads a visible result; nobody compares it.
      if (find == INVALID_HANDLE_VALUE) continue;
      while (FindNextFileW(find, &entry)) ++bytes;
      FindClose(find);
    }
    HKEY games;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, gogKey, 0, KEY_READ | KEY_WOW64_32KEY, &games) == ERROR_SUCCESS) {
      for (const std::wstring& id : fixture.gogIds) {
        HKEY key;
        if (RegOpenKeyExW(games, id.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS) continue;
        for (const wchar_t* name : {L"gameName", L"path", L"exe", L"launchParam", L"workingDir"}) {
          wchar_t value[1024];
          // Set anew for each value, because RegQueryValueExW replaces it with the length of what
          // it read.
          DWORD size = sizeof value;
          if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS)
            bytes += size;
        }
        RegCloseKey(key);
      }
      RegCloseKey(games);
    }
    sink = bytes;
  };
}

}  // namespace

int main() {
  // Comes before any change to disk or registry, so asking for another figure leaves both alone.
  if (!benchWanted("find-games-500")) return 0;
  removeFixture();
  Fixture fixture = makeFixture();
  FinderSink counting;
  size_t found = 0;
  counting.found = [&](const FoundGame&) { ++found; };
  auto findAll = [&] { findInstalledGames({}, {}, counting); };
  // One run outside the timing checks the fixture: 250 + 150 + 100 = 500 games. found is never
  // reset, so the check has to follow exactly one run; after a second it would read 1000. This run
  // also brings the files into the system's cache before the first timed sample.
  findAll();
  if (found != 500) std::printf("find-games-500: %zu games found, not 500\n", found);
  benchAgainstFloor("find-games-500", 21, findAll, plainReads(fixture));
  removeFixture();
  return 0;
}
