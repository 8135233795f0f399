#pragma once
// Which program of a game's folder is the game: never an uninstaller, a setup or redistributable, a crash
// reporter or an engine helper; of the others the one named like its folder, then the shallowest, then the
// largest.
#include <cstdint>
#include <string>
#include <vector>

struct FinderSink;

struct ProgramFile {
  std::wstring path;
  std::wstring fileName;
  int depth = 0;  // 0 in the game's folder itself
  uint64_t size = 0;
};

// A program's file name (with or without ".exe") that is never a game's main program.
bool isHelperProgram(const std::wstring& fileName);
// The main program among these, for a folder of this name; -1 when every one is a helper (or there are none).
int chooseMainProgram(const std::wstring& folderName, const std::vector<ProgramFile>& programs);

// Folders deeper than this below a game's folder are not searched for its program.
constexpr int maxProgramDepth = 3;
// Entries looked at in one game's folder at most; the walk goes by depth, so the shallow programs come first.
constexpr size_t maxFolderEntries = 20000;

struct ProgramSearch {
  std::vector<ProgramFile> programs;
  bool truncated = false;  // maxFolderEntries were reached
  bool cancelled = false;
};
// The .exe files in the folder and its subfolders to maxProgramDepth, shallow ones first. Linked folders
// (junctions, symbolic links) are not entered, so a loop cannot hold the walk.
ProgramSearch findPrograms(const std::wstring& folder, const FinderSink& sink);
