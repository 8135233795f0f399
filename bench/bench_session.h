#pragma once
// COM and GDI+ for one benchmark program, joined and left as the launcher does, with the fonts a benchmark made.
#include <windows.h>
#include <gdiplus.h>
#include <objbase.h>

#include "app/app_state.h"
#include "draw/ui_fonts.h"

inline void startBenchSession() {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&app.gdiplusToken, &input, nullptr);
}

inline void endBenchSession() {
  deleteUiFonts();
  Gdiplus::GdiplusShutdown(app.gdiplusToken);
  CoUninitialize();
}
