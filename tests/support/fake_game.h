#pragma once
// The stand-in game (tests/fake_game.cpp), built beside the tests, and copies of it placed where a case needs.
#include <windows.h>

#include <string>

#include "support/child_process.h"

std::wstring fakeGamePath();
// Copies the fake game to this path, making the folders on the way; returns the path.
std::wstring placeFakeGame(const std::wstring& path);
// The scratch folder for process tests, under the temporary folder; its name has a space in it.
std::wstring processScratchFolder();

// Waits until a launched or started process has ended.
void waitUntilEnded(HANDLE process);
