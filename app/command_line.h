#pragma once
// The launcher's command-line options: the mode to run and the state a capture shows.
#include <string>
#include <vector>

struct StartupOptions {
  std::wstring capturePath;     // --capture: capture mode, PNG to write
  int phase = -1;               // --phase: page transition frozen at phase/1000
  int page = 0;                 // --page
  int about = 0;                // --about: show the credits
  int language = -1;            // --lang
  int modal = -1;               // --modal: popup to open
  int demo = 0;                 // --demo: fill the library with the demo games
  int defaultIndex = -1;        // --defidx
  int iconHot = 0;              // --iconhot
  int scroll = 0;               // --scroll
  int detailIndex = -1;         // --detail
  bool egDel = false;           // --egdel
  bool sel = false;             // --sel
  int selCheck = -1;            // --selcheck
  bool toast = false;           // --toast
  bool egSave = false;          // --egsave
  std::wstring search;          // --search: the Manage page's search text
  int sort = -1;                // --sort: 0 as added, 1 by name, 2 by last played
  bool played = false;          // --played: the demo games have play time, the first most recently
  bool fakeProcessGiven = false;  // --fakeproc was given (its count is fakeProcessCount)
  int fakeProcessCount = 0;
  int crash = 0;                // --crash
  bool findGames = false;       // --findgames: the Find Games checklist, filled by its search
  std::wstring findFolder;      // --findfolder: a folder it also searches, as if the user had added it
  std::wstring dumpPath;        // --dbg
  int clickX = -1, clickY = -1;      // --cx, --cy
  int click2X = -1, click2Y = -1;    // --cx2, --cy2
  int tabs = 0;                      // --tabs: Tab pressed this many times, after the clicks
  bool keysPopup = false;            // --f1: F1 pressed after the Tabs
  int dpiChange = 0;                 // --dpichange: the window is told it moved onto a monitor of this density
  bool highContrast = false;         // --high-contrast: painted as when the system asks for high contrast
  int textScale = 0;                 // --text-scale: the system's text size in percent, 100 to 225
  std::wstring flowTestPath;    // --flowtest
  std::wstring ioTestPath;      // --iotest
  bool version = false;         // --version: print the version and end
  std::wstring findGamesPath;   // --find-games: the installed games found, written to this file
  std::vector<std::wstring> findGamesFolders;  // the plain arguments after it: folders scanned as the user's
};

// More invented process rows than this are taken as this many: a panel of them is already far longer than a
// screen, and each costs memory.
constexpr int maxFakeProcesses = 10000;

enum class RunMode { Normal, Version, IoTest, Capture, FlowTest, FindGames };

// The arguments of a Windows command line after the program name, split by the system's rules (those of
// CommandLineToArgvW): spaces and tabs part arguments outside quotes; 2n backslashes and a quote give n backslashes
// and open or close a quoted stretch, 2n + 1 backslashes and a quote give n backslashes and a literal quote, other
// backslashes are themselves; inside a quoted stretch two quotes give a literal quote and close it. The program
// name is taken as it is, up to its closing quote or the first space or tab.
std::vector<std::wstring> splitCommandLine(const wchar_t* commandLine);
// Reads the arguments that follow the program name.
StartupOptions parseArguments(const std::vector<std::wstring>& arguments);
// Parses the process's own command line and applies --fakeproc to the process scan.
StartupOptions parseCommandLine();
// "--version" wins over "--iotest", which wins over "--capture", which wins over "--flowtest", which wins over
// "--find-games".
RunMode runModeOf(const StartupOptions& options);
