/*
 * Finds games in a picked folder by looking for programs. findFolderGames reads the top level once
 * and decides whether the folder is one game or a collection of subfolders, each a possible game.
 * offerFolder then has findPrograms gather the programs of one such folder and chooseMainProgram
 * pick among them, and names the game from the program's version resource or else from the folder.
 * The version functions are loaded once and shared by later calls.
 */
#include "finder/folder_games.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "finder/finder_files.h"
#include "finder/found_game.h"
#include "finder/main_program.h"

namespace {

// version.dll, from the system folder, on first use: most runs of the launcher never scan a folder.
struct VersionCalls {
  // A null pointer means that the function could not be loaded; programProductName then gives an
  // empty name.
  decltype(&GetFileVersionInfoSizeW) size = nullptr;
  decltype(&GetFileVersionInfoW) info = nullptr;
  decltype(&VerQueryValueW) query = nullptr;
};

const VersionCalls& versionCalls() {
  // The static is set up once, even with several threads calling. The module is not freed, because
  // the pointers into it stay in use.
  static const VersionCalls calls = [] {
    VersionCalls loaded;
    HMODULE module = LoadLibraryExW(L"version.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) module = LoadLibraryW(L"version.dll");  // systems without the search flags
    if (!module) return loaded;
    loaded.size = reinterpret_cast<decltype(&GetFileVersionInfoSizeW)>(
        reinterpret_cast<void*>(GetProcAddress(module, "GetFileVersionInfoSizeW")));
    loaded.info = reinterpret_cast<decltype(&GetFileVersionInfoW)>(
        reinterpret_cast<void*>(GetProcAddress(module, "GetFileVersionInfoW")));
    loaded.query = reinterpret_cast<decltype(&VerQueryValueW)>(
        reinterpret_cast<void*>(GetProcAddress(module, "VerQueryValueW")));
    return loaded;
  }();
  return calls;
}

std::wstring lastComponent(const std::wstring& folder) {
  size_t separator = folder.find_last_of(L'\\');
  return separator == std::wstring::npos ? folder : folder.substr(separator + 1);
}

void offerFolder(const std::wstring& folder, const FinderSink& sink) {
  ProgramSearch search = findPrograms(folder, sink);
  // A cancelled search may have seen only part of the folder, so it yields neither a game nor a
  // skip.
  if (search.cancelled) return;
  std::wstring folderName = lastComponent(folder);
  int main = chooseMainProgram(folderName, search.programs);
  // A cut-off search is no failure by itself: when a main program was found among the files read,
  // the game is still offered. The flag only changes the reason given here.
  if (main < 0)
    return sink.skip(GameSource::Folder, folder, search.truncated ? L"too many files and no program among the first"
                                                                  : L"no program of its own");
  FoundGame game;
  game.source = GameSource::Folder;
  game.programPath = search.programs[main].path;
  game.name = programProductName(game.programPath);
  if (game.name.empty()) game.name = folderName;
  if (sink.found) sink.found(game);
}

}  // namespace

std::wstring programProductName(const std::wstring& path) {
  const VersionCalls& calls = versionCalls();
  if (!calls.size || !calls.info || !calls.query) return std::wstring();
  DWORD ignored = 0;
  DWORD size = calls.size(path.c_str(), &ignored);
  // Zero means no version information; more than 1 MiB is refused before the block is allocated.
  if (size == 0 || size > (1u << 20)) return std::wstring();
  std::vector<BYTE> block(size);
  if (!calls.info(path.c_str(), 0, size, block.data())) return std::wstring();
  struct Translation {
    WORD language, codePage;
  };
  Translation* translations = nullptr;
  UINT length = 0;
  // The query returns a pointer into block, so the pairs are copied to a list of their own that
  // can be added to. The length is in bytes and a pair takes 4, so 8 bytes are two translations.
  std::vector<Translation> tried;
  if (calls.query(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &length))
    tried.assign(translations, translations + length / sizeof(Translation));
  tried.push_back({0x0409, 0x04B0});  // US English, Unicode: what most programs without a table use
  // The field is the outer loop, so a ProductName in any of the translations goes before a
  // FileDescription in the first.
  for (const wchar_t* field : {L"ProductName", L"FileDescription"}) {
    for (const Translation& translation : tried) {
      wchar_t query[80];
      // The pair 0x0409, 0x04B0 gives \StringFileInfo\040904b0\ProductName. The longer field makes
      // 40 characters, well within the 80.
      swprintf(query, 80, L"\\StringFileInfo\\%04x%04x\\%ls", translation.language, translation.codePage, field);
      wchar_t* text = nullptr;
      UINT chars = 0;
      if (calls.query(block.data(), query, reinterpret_cast<void**>(&text), &chars) && text && chars > 0) {
        std::wstring name(text, wcsnlen(text, chars));
        while (!name.empty() && name.back() == L' ') name.pop_back();
        // A name that is blank or has 200 characters or more is passed over, and the next
        // translation or field is tried.
        if (!name.empty() && name.size() < 200) return name;
      }
    }
  }
  return std::wstring();
}

void findFolderGames(const std::wstring& picked, const FinderSink& sink) {
  std::wstring folder = plainFolderPath(picked);
  if (!isFolder(folder)) return sink.skip(GameSource::Folder, folder, L"folder missing");
  std::vector<std::wstring> subfolders;
  bool holdsProgram = false;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileExW(joinPath(folder, L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                 nullptr, 0);
  size_t seen = 0;
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::wstring name = entry.cFileName;
      // In a do loop, continue goes to the condition, so the next entry is still fetched.
      if (name == L"." || name == L"..") continue;
      // Stopping at one above the limit lets the test after the loop tell a folder cut short from
      // one that holds exactly the limit.
      if (++seen > maxFolderEntries) break;
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        // Junctions and symbolic links are left out: they could lead back to a parent folder or
        // show the same game twice.
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) subfolders.push_back(joinPath(folder, name));
      } else if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".exe") == 0) {
        holdsProgram = true;
      }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  if (seen > maxFolderEntries) sink.skip(GameSource::Folder, folder, L"too many entries: only the first were read");
  // A folder with a program of its own is a game's folder: its subfolders are that game's.
  if (holdsProgram) return offerFolder(folder, sink);
  std::sort(subfolders.begin(), subfolders.end());
  for (size_t i = 0; i < subfolders.size(); ++i) {
    if (sink.cancelled()) return;
    // The count is the number of subfolders before this one, so it starts at 0.
    if (sink.progress) sink.progress(subfolders[i], i);
    offerFolder(subfolders[i], sink);
  }
}
