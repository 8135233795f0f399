// A stand-in for Windows' timeout.exe, which a fresh Wine prefix lacks: "timeout /t N" waits N seconds.
#include <windows.h>

#include <cwchar>
#include <cwctype>

int wmain(int argc, wchar_t** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::towlower(argv[i][1]) == L't' && (argv[i][0] == L'/' || argv[i][0] == L'-')) {
      Sleep(DWORD(std::wcstol(argv[i + 1], nullptr, 10)) * 1000);
      return 0;
    }
  return 1;
}
