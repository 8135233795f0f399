#pragma once
// The game-process part of the launcher's state record: launched games, the process panel's rows,
// processor samples and the last crash report.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "process/game_index.h"

// A game the launcher started whose end has not been seen yet. Owns its process handle.
struct TrackedProcess {
  DWORD pid = 0;
  HANDLE process = nullptr;
  int gameIndex = -1;        // position in the library at launch time, not updated later
  std::wstring gameName;     // display name at launch time
  std::wstring gamePath;     // its game's executable: what it runs as and its play time is counted under (it
                             // follows an edit of the path)
  uint64_t launchedAt = 0;   // system time at launch, FILETIME units
  bool killedByLauncher = false;  // ended by the stop button: never reported as a crash
  // A process found in a store game's folder that is not the game's main program: its end is never reported.
  bool helperProcess = false;
};

// A store's game the launcher asked its store to start. The store starts the game's process; the scan tracks the
// first process it finds inside the install folder, and after that one has ended the next one found there (a
// game's own launcher often starts the game and quits), until none has been seen for storeLaunchPatienceMs.
struct StoreLaunch {
  std::wstring gamePath;  // the game's main program: a crash of this one is reported
  std::wstring gameName;
  int gameIndex = -1;
  std::wstring folder;    // ends with a backslash
  uint64_t launchedAt = 0;   // FILETIME units: the play time of the next tracked process counts from no earlier
  DWORD lastSeenTick = 0;    // when the launch was made or a process of the game was last seen
};

// How long a store may take to start its game (an update, a sign-in), and how long after its last process the
// game may still start another.
constexpr DWORD storeLaunchPatienceMs = 120000;

// One running process of a listed game, as the process panel shows it.
struct ProcessRow {
  DWORD pid = 0;
  uint64_t startTime = 0;  // creation time (FILETIME units), which tells a reused pid from the process seen
  bool invented = false;   // a made-up row of "--fakeproc": its pid belongs to some unrelated process
  int gameIndex = -1;
  std::wstring gameName;
  std::wstring imagePath;
  uint32_t memoryKiB = 0;
  double processor = 0;  // percent of one processor, 0 to 100
  bool ending = false;   // its stop was pressed: shown as ending, its button inert
};

// A row whose stop button was pressed. It keeps its place in processRows, marked ending, until its process has
// gone and the hold has passed since the press, so that the second click of a double-click lands on it again
// rather than on the row that would have moved up under the pointer.
struct EndingRow {
  ProcessRow row;   // as last listed
  size_t position;  // its place in processRows
  DWORD since;      // GetTickCount at the press
  DWORD holdMs;
};

// The processor time a process had used at its last computed reading.
struct CpuSample {
  DWORD pid = 0;
  uint64_t lastTotal = 0;  // kernel plus user time, 100-ns units
  DWORD lastTick = 0;      // GetTickCount at that reading
  double lastPercent = 0;
};

// Where the scan reads the running processes. Toolhelp: a snapshot walk, each matched process's memory and times
// read on its own handle (GetProcessTimes, as Windows documents it). SystemList: one query of the system's
// process list gives names, memory and times, and only the image path is read on the handle; Wine's
// GetProcessTimes reports next to nothing for other processes, while that list has their times right.
enum class ProcessSource { Toolhelp, SystemList };
// The system's list under Wine, Toolhelp on Windows.
ProcessSource nativeProcessSource();

// The image path of a process the scan has seen in the system's list, so that later ticks need no handle to it.
// Empty when the process would not say.
struct KnownImage {
  DWORD pid = 0;
  uint64_t startTime = 0;
  std::wstring path;
};

struct ProcessState {
  std::vector<TrackedProcess> trackedProcesses;
  std::vector<StoreLaunch> storeLaunches;
  std::vector<ProcessRow> processRows;
  std::vector<EndingRow> endingRows;
  std::vector<CpuSample> cpuSamples;
  ProcessSource processSource = nativeProcessSource();
  // The scan's look-up of the games, kept while the library's paths stay the same.
  GameIndex gameIndex;
  // The processes of the last tick whose file name was some game's, by pid: a pid listed again with the same
  // start time is the same process.
  std::vector<KnownImage> knownImages;
  // When 1 or more, the process scan shows this many invented rows instead of reading the system.
  int fakeProcessCount = 0;
  // The abnormal end being reported; the reason is kept in Chinese and shown through the text table.
  std::wstring crashGameName;
  std::wstring crashReason;
};

extern ProcessState& processState;
