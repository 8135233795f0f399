#include "support/fake_game.h"

std::wstring fakeGamePath() {
  return programFolder() + L"\\zgl_fake_game.exe";
}

std::wstring placeFakeGame(const std::wstring& path) {
  for (size_t at = path.find_first_of(L"\\/", 3); at != std::wstring::npos; at = path.find_first_of(L"\\/", at + 1))
    CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  CopyFileW(fakeGamePath().c_str(), path.c_str(), FALSE);
  return path;
}

std::wstring processScratchFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp) + L"zgl process tests";
}

void waitUntilEnded(HANDLE process) {
  WaitForSingleObject(process, 20000);
}
