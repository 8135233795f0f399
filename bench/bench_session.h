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

// The fonts and font families are GDI+ objects too: they go before GDI+ shuts down.
inline void endBenchSession() {
  deleteUiFonts();
  app.font_comic.reset();
  app.font_zh.reset();
  app.activeFamily = nullptr;
  app.embeddedFaces.reset();
  Gdiplus::GdiplusShutdown(app.gdiplusToken);
  CoUninitialize();
}
