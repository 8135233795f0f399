#include "app/startup.h"

#include <gdiplus.h>

#include <algorithm>
#include <iterator>

#include "app/app_state.h"
#include "app/caller_output.h"
#include "app/capture_mode.h"
#include "app/find_games_report.h"
#include "app/command_line.h"
#include "app/flow_self_check.h"
#include "app/io_self_check.h"
#include "app/message_loop.h"
#include "app/single_instance.h"
#include "draw/com_apartment.h"
#include "draw/contrast_mode.h"
#include "draw/font_families.h"
#include "draw/picture_decoder.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/text_scale.h"
#include "library/default_file.h"
#include "library/default_game.h"
#include "library/game_library.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/playtime_file.h"
#include "library/stored_files.h"
#include "resources/resource_ids.h"
#include "resources/version.h"
#include "resources/window_classes.h"
#include "ui/base/animation.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/popup/popup_input.h"
#include "ui/shell/frame_painter.h"
#include "ui/shell/main_window.h"
#include "ui/shell/minimum_size.h"
#include "ui/shell/window_frame.h"
#include "ui/shell/window_place.h"

namespace {

// The built-in face is Comic Neue; a system that has Comic Sans MS itself gets that.
const wchar_t* const latinCandidates[] = {L"Comic Sans MS", L"Comic Neue"};
const wchar_t* const cjkCandidates[] = {
    L"Microsoft YaHei UI", L"Microsoft YaHei", L"SimHei",           L"SimSun",   L"Noto Sans CJK SC",
    L"Noto Sans SC",       L"WenQuanYi Micro Hei", L"Microsoft JhengHei", L"Arial Unicode MS", L"MiSans",
    L"Source Han Sans SC"};

}  // namespace

void chooseStartupFonts() {
  registerEmbeddedFont(IDR_FONT_REGULAR);
  registerEmbeddedFont(IDR_FONT_BOLD);
  app.font_comic = chooseFontFamily(latinCandidates, int(std::size(latinCandidates)), L"Segoe UI");
  app.activeFace = app.font_comic;
  app.font_zh = chooseFontFamily(cjkCandidates, int(std::size(cjkCandidates)), L"Microsoft Sans Serif");
  if (app.font_zh) lstrcpynW(app.zhFaceName, app.font_zh.name.c_str(), int(std::size(app.zhFaceName)));
}

bool registerWindowClasses() {
  WNDCLASSEXW mainClass{};
  mainClass.cbSize = sizeof mainClass;
  mainClass.style = CS_HREDRAW | CS_VREDRAW | CS_DROPSHADOW;
  mainClass.lpfnWndProc = mainWindowProc;
  mainClass.hInstance = app.instance;
  mainClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  mainClass.hIcon = static_cast<HICON>(LoadImageW(app.instance, MAKEINTRESOURCEW(IDI_LAUNCHER), IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  mainClass.hIconSm = static_cast<HICON>(LoadImageW(app.instance, MAKEINTRESOURCEW(IDI_LAUNCHER), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  mainClass.lpszClassName = mainWindowClass;
  if (!RegisterClassExW(&mainClass)) return false;

  WNDCLASSEXW popupClass{};
  popupClass.cbSize = sizeof popupClass;
  popupClass.style = CS_DROPSHADOW;
  popupClass.lpfnWndProc = modalWindowProc;
  popupClass.hInstance = app.instance;
  popupClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  popupClass.lpszClassName = popupWindowClass;
  return RegisterClassExW(&popupClass) != 0;
}

namespace {

// Each game's file is asked about after the first paint (13 to 17 µs each under Wine, seconds for a long
// library on a slow share), except the default game's, which that paint shows.
void loadStoredLibrary() {
  loadGameList(FileCheck::Later);
  loadDefaultGame();
  ensureDefaultGame();
  loadPlayTimes();
  checkGameFile(defaultGameIndex());
}

struct WindowPlacement {
  int x, y, width, height;
};

WindowPlacement mainWindowPlacement(RunMode mode) {
  RECT work{0, 0, 1280, 800};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
  int dpi = screenDpi();

  int width = MulDiv(900, dpi, 96), height = MulDiv(600, dpi, 96);
  if (mode == RunMode::Capture) {
    app.presetClientSize[0] = width;
    app.presetClientSize[1] = height;
    // Off every screen: a capture never shows.
    return {-4000, -4000, width, height};
  }
  width = std::max(std::min(width, screenWidth - 40), minimumClientWidth());
  height = std::max(std::min(height, screenHeight - 80), minimumClientHeight());
  return {int(work.left + (work.right - work.left - width) / 2), int(work.top + (work.bottom - work.top - height) / 2),
          width, height};
}

// The pictures and games' pictures are GDI+ objects: they must go before GDI+ shuts down.
void releaseSharedResources() {
  app.backBuffer.reset();
  app.scaledPictures.clear();
  releaseEmbeddedPictures();
  app.games.clear();
}

int shutDown() {
  releaseSharedResources();
  Gdiplus::GdiplusShutdown(app.gdiplusToken);
  releasePictureDecoder();
  leaveComApartment();
  return 0;
}

// The finished window fades in over the bare theme-coloured bars while it rises into place. Started before the
// window shows, so that its first frame is the animation's first: the finished frame never flashes before it.
void playOpeningAnimation() {
  stopAnimation();
  startAnimation(0, 0, app.clientWidth, app.clientHeight, 340, 18, false);
}


}  // namespace

void installLayerHooks() { libraryHooks.pictureFreed = forgetScaledPictures; }

int runLauncher(HINSTANCE instance) {
  app.instance = instance;
  app.quietMode = false;
  Gdiplus::GdiplusStartupInput gdiplusInput;
  if (Gdiplus::GdiplusStartup(&app.gdiplusToken, &gdiplusInput, nullptr) != Gdiplus::Ok) return 1;
  installLayerHooks();
  chooseStartupFonts();
  if (!registerWindowClasses()) return 1;

  StartupOptions options = parseCommandLine();
  RunMode mode = runModeOf(options);
  // The other modes run straight through and are not waited for: they join COM up front, as they always did.
  if (mode != RunMode::Normal) ensureComApartment();
  if (mode == RunMode::Version) {
    writeToCaller(L"Zanfu Game Launcher " ZGL_VERSION_WIDE);
    return shutDown();
  }
  if (mode == RunMode::Normal && handOverToRunningCopy()) return shutDown();
  // The games' pictures are made at the screen's density when first shown.
  app.dpi = screenDpi();
  // In every mode, before anything is loaded: what an interrupted self-check or writer left is put right. The
  // self-check takes its copies only after that, while the stored files are still held.
  HANDLE storedFiles = holdStoredFiles();
  repairStoredFiles();
  removeIoCheckLeftovers();
  if (mode != RunMode::Capture && mode != RunMode::FlowTest) loadStoredLibrary();
  if (mode == RunMode::IoTest) runIoSelfCheck(options.ioTestPath);
  releaseStoredFiles(storedFiles);
  if (mode == RunMode::IoTest) return shutDown();
  if (mode == RunMode::FindGames) {
    app.quietMode = true;
    bool written = writeFoundGames(options.findGamesPath, options.findGamesFolders);
    shutDown();
    return written ? 0 : 1;
  }
  // Captures and the flow check save nothing, not even the font choice applied while the window is created.
  if (mode == RunMode::Capture || mode == RunMode::FlowTest) app.quietMode = true;

  // The window reads the system's text size and colours while it is made.
  if (options.highContrast) forceSystemColors();
  if (options.textScale > 0) forceTextScale(options.textScale);
  WindowPlacement place = mainWindowPlacement(mode);
  // Dropped files are taken by the style (what DragAcceptFiles sets), without loading the shell's library for it.
  DWORD extendedStyle = mode == RunMode::Capture ? 0 : WS_EX_APPWINDOW | WS_EX_ACCEPTFILES;
  HWND window = CreateWindowExW(extendedStyle, mainWindowClass, L"Zanfu Game Launcher", mainWindowStyle, place.x,
                                place.y, place.width, place.height, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  app.mainWindow = window;
  applyWindowRegion(window, windowMaximised(window));
  if (mode == RunMode::Capture) {
    runCapture(options);
    return shutDown();
  }
  if (mode == RunMode::FlowTest) {
    runFlowSelfCheck(options.flowTestPath);
    return shutDown();
  }

  // Maximised before the animation takes the client size; nothing paints until UpdateWindow.
  if (app.windowPlace && app.windowPlace->maximised) maximiseWindow(window);
  playOpeningAnimation();
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  // Painted: now COM, before any input can reach a shell call or a file dialog.
  ensureComApartment();
  // What the first paint did not wait for: the files of the games other than the default.
  recheckGameFiles();
  runMessageLoop();
  return shutDown();
}
