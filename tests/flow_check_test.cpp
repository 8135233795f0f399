// The flow self-check of the launcher's own executable, end to end in the test prefix: the wizard, a launch,
// the process scan and stop, the Launch page's buttons on an empty library, the crash log and deletes.
#include <doctest/doctest.h>
#include <windows.h>
#include <shlobj.h>

#include "library/stored_files.h"
#include "library/text_convert.h"
#include "support/child_process.h"
#include "support/test_files.h"
#include "support/wide_strings.h"

namespace {

std::wstring besideThisProgram(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

// A Windows machine has timeout.exe, which the check's process step runs through cmd; a fresh prefix has not.
void installTimeoutStandIn() {
  wchar_t system[MAX_PATH];
  GetSystemDirectoryW(system, MAX_PATH);
  std::wstring target = std::wstring(system) + L"\\timeout.exe";
  REQUIRE(CopyFileW(besideThisProgram(L"zgl_timeout.exe").c_str(), target.c_str(), FALSE));
}

std::vector<std::wstring> desktopFiles() {
  wchar_t desktop[MAX_PATH];
  SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, desktop);
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((std::wstring(desktop) + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

bool startsWith(const std::wstring& line, const std::wstring& head) {
  return line.compare(0, head.size(), head) == 0;
}

}  // namespace

TEST_CASE("the flow self-check reports a correct program, stores nothing and leaves no log") {
  installTimeoutStandIn();
  clearDataFolder();
  const std::string settings = "\xEF\xBB\xBFtheme 41 140 74\nlang zh\nfont \n";
  writeBytes(dataFile(L"settings.txt"), settings);
  std::vector<std::wstring> desktopBefore = desktopFiles();
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  std::wstring output = std::wstring(temp) + L"zgl_flowtest_out.txt";
  DeleteFileW(output.c_str());
  REQUIRE(runProgram(launcherPath(), L"--flowtest \"" + output + L"\"", 60000) == 0);
  std::string bytes = readBytes(output);
  REQUIRE(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0);
  std::vector<std::wstring> lines = splitLines(utf8ToWide(bytes.substr(3)));
  REQUIRE(lines.size() == 22);
  CHECK(lines.back().empty());  // every line ends in LF

  const wchar_t* const exact[] = {
      L"bad_path step=0 err=1",
      L"path_ok step=1 cue=[cmd]",
      L"other_file step=1 cue=[notepad]",  // the name a blank field stands for follows the file
      L"name_ok step=2 icon=1 name=[记事本测试]",
      L"back step=1",
      L"done games=1 active=0 toast=[已添加《记事本测试》]",
      L"item name=[记事本测试] path=[C:\\Windows\\System32\\notepad.exe] icon=1",
      L"default_after_add=[C:\\Windows\\System32\\notepad.exe] auto=1 match=1",
      L"run_ret=1 toast=[] toast_err=0",
  };
  for (size_t i = 0; i < std::size(exact); ++i) CHECK(lines[i] == exact[i]);
  CHECK(startsWith(lines[9], L"run_ok=1 pid="));
  CHECK(lines[9].find(L" exit_code=0 normal_exit=1") != std::wstring::npos);
  CHECK(lines[10] == L"reason_map_ok=1 reason=[访问冲突（多半是空指针，或者往不该写的内存里写了东西）]");
  CHECK(startsWith(lines[11], L"proc_scan=1 matched=1 count="));
  CHECK(startsWith(lines[12], L"killed_tracked_left=0 still_in_list="));
  const std::wstring noGame = L"toast=[你还没有添加游戏，请在管理界面设置！]";
  CHECK(lines[13] == L"empty_run page=1 err=1 " + noGame + L" games=0");
  CHECK(lines[14] == L"empty_manage page=1 err=1 " + noGame);
  CHECK(lines[15] == L"run_click page=0 err=0 tracked=1 toast=[启动提示测试 启动成功！]");
  CHECK(startsWith(lines[16], L"crash_log_ok=1 bytes="));
  // The delete confirmation names one game and counts several; the toast after it says which went.
  const wchar_t* const deletes[] = {
      L"delete lang=0 line=[乙] toast=[已删除《乙》] left=2",
      L"delete lang=0 line=[共 3 个游戏] toast=[已删除 3 个游戏] left=0",
      L"delete lang=1 line=[乙] toast=[\"乙\" deleted] left=2",
      L"delete lang=1 line=[3 games] toast=[3 games deleted] left=0",
  };
  for (size_t i = 0; i < std::size(deletes); ++i) CHECK(lines[17 + i] == deletes[i]);

  CHECK(dataFolderListing() == std::vector<std::wstring>{L"settings.txt"});
  CHECK(readBytes(dataFile(L"settings.txt")) == settings);
  clearDataFolder();
  CHECK(desktopFiles() == desktopBefore);
}
