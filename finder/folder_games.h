#pragma once
// The games in a folder the user picks: the folder itself when it holds a program, else each of its subfolders,
// each one game whose main program the rules of main_program.h choose.
#include <string>

struct FinderSink;

void findFolderGames(const std::wstring& folder, const FinderSink& sink);
// The name a program gives itself in its version resource (ProductName, else FileDescription); empty without one.
std::wstring programProductName(const std::wstring& path);
