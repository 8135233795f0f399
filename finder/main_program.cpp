/*
 * Lists the .exe files below a game's folder and picks the one most likely to be the game.
 * findPrograms walks the folder level by level and records each program's depth and size;
 * chooseMainProgram then drops the helpers and ranks the rest by those values and by name. The
 * index it returns refers to the list it was given, so the list has to stay unchanged until the
 * index is used.
 */
#include "finder/main_program.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "finder/finder_files.h"
#include "finder/found_game.h"

namespace {

std::wstring lowerCase(std::wstring text) {
  for (wchar_t& c : text) c = wchar_t(towlower(c));
  return text;
}

// The result is in lower case even when nothing is cut off. findPrograms relies on this: a name is
// an .exe file exactly when this result differs from its lower-case form. A file called just
// ".exe" is left whole and so is not listed.
std::wstring withoutExe(const std::wstring& fileName) {
  std::wstring lower = lowerCase(fileName);
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, L".exe") == 0) return lower.substr(0, lower.size() - 4);
  return lower;
}

// Letters and digits only, in lower case: "Hollow Knight" and "hollow_knight.exe" are named alike.
std::wstring nameKey(const std::wstring& text) {
  std::wstring key;
  for (wchar_t c : lowerCase(text))
    if (iswalnum(c)) key += c;
  return key;
}

bool namedLikeFolder(const std::wstring& folderName, const std::wstring& fileName) {
  std::wstring folder = nameKey(folderName), program = nameKey(withoutExe(fileName));
  // A name without letters or digits has an empty key, which would otherwise match a folder whose
  // key is empty too.
  return !program.empty() && program == folder;
}

}  // namespace

bool isHelperProgram(const std::wstring& fileName) {
  std::wstring name = withoutExe(fileName);
  // This prefix counts only at the start of the name, as in unins000.exe; the parts below count
  // anywhere in it, so UnityCrashHandler64.exe is caught by "crash".
  if (name.rfind(L"unins", 0) == 0) return true;
  // Uninstallers, setups and redistributables, crash reporters, and the helpers engines and anti-cheat
  // services put beside a game.
  static const wchar_t* const parts[] = {L"uninstall", L"setup",       L"vcredist",      L"vc_redist",
                                         L"redist",    L"dxsetup",     L"directx",       L"dotnet",
                                         L"crash",     L"prereq",      L"cefsubprocess", L"browsersubprocess",
                                         L"easyanticheat", L"battleye", L"helper",       L"updater"};
  for (const wchar_t* part : parts)
    if (name.find(part) != std::wstring::npos) return true;
  return false;
}

int chooseMainProgram(const std::wstring& folderName, const std::vector<ProgramFile>& programs) {
  int best = -1;
  // Each rule decides only when the ones before it tie: hollow_knight.exe two levels down beats a
  // larger launcher.exe at the top of the folder "Hollow Knight". The path comes last so that the
  // choice does not depend on the order in which the files were listed.
  auto better = [&](const ProgramFile& a, const ProgramFile& b) {
    bool aNamed = namedLikeFolder(folderName, a.fileName), bNamed = namedLikeFolder(folderName, b.fileName);
    if (aNamed != bNamed) return aNamed;
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.size != b.size) return a.size > b.size;
    return lowerCase(a.path) < lowerCase(b.path);
  };
  for (size_t i = 0; i < programs.size(); ++i) {
    if (isHelperProgram(programs[i].fileName)) continue;
    if (best < 0 || better(programs[i], programs[best])) best = int(i);
  }
  return best;
}

ProgramSearch findPrograms(const std::wstring& folder, const FinderSink& sink) {
  ProgramSearch search;
  std::vector<std::wstring> level{plainFolderPath(folder)};
  // Counts files and folders over the whole walk, not per folder, since it limits the total work.
  size_t seen = 0;
  for (int depth = 0; depth <= maxProgramDepth && !level.empty(); ++depth) {
    std::vector<std::wstring> next;
    for (const std::wstring& current : level) {
      WIN32_FIND_DATAW entry;
      HANDLE find = FindFirstFileExW(joinPath(current, L"*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                     nullptr, 0);
      if (find == INVALID_HANDLE_VALUE) continue;
      do {
        std::wstring name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        if (++seen > maxFolderEntries) {
          search.truncated = true;
          // Leaves only the inner loop, so the find handle is still closed before the return
          // below. The programs found up to here are kept.
          break;
        }
        if (seen % 1000 == 0) {
          if (sink.progress) sink.progress(folder, seen);
          if (sink.cancelled()) {
            search.cancelled = true;
            break;
          }
        }
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
        std::wstring path = joinPath(current, name);
        if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          next.push_back(path);
        } else if (withoutExe(name) != lowerCase(name)) {
          // The high half is widened before the shift; a 32-bit value cannot be shifted by 32.
          // High 1 and low 0 give 4294967296 bytes.
          search.programs.push_back(
              {path, name, depth, (uint64_t(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow});
        }
      } while (FindNextFileW(find, &entry));
      FindClose(find);
      if (search.truncated || search.cancelled) return search;
    }
    level = std::move(next);
  }
  return search;
}
