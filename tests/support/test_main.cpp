// Test programs run with COM and GDI+ up, as the launcher itself does.
#include <windows.h>
#include <gdiplus.h>
#include <objbase.h>

#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest/doctest.h>

int main(int argc, char** argv) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  doctest::Context context(argc, argv);
  int result = context.run();
  Gdiplus::GdiplusShutdown(token);
  CoUninitialize();
  return result;
}
