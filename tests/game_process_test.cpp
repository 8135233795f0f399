// Launching, scanning, sampling and ending real processes of the stand-in game under Wine.
#include <doctest/doctest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "library/game_library.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "process/cpu_usage.h"
#include "process/exit_watch.h"
#include "process/launch.h"
#include "process/process_scan.h"
#include "process/process_state.h"
#include "process/process_tree.h"
#include "support/fake_game.h"
#include "support/test_files.h"
#include "support/wide_strings.h"

namespace {

// Brings the process state back to a known start between tests. trackedProcesses holds open
// handles, so each process is ended and its handle closed before the list is cleared.
// TerminateProcess returns before the process is gone, so a test that needs the end must wait for
// it. processSource is not touched here: a test that changes it puts it back.
void resetProcesses() {
  resetState();
  libraryState.quietMode = true;  // nothing in these tests is saved
  for (TrackedProcess& tracked : processState.trackedProcesses) {
    TerminateProcess(tracked.process, 0);
    CloseHandle(tracked.process);
  }
  processState.trackedProcesses.clear();
  processState.processRows.clear();
  processState.fakeProcessCount = 0;
}

// Reads a UTF-8 text file as lines. A file that ends with a newline splits into one empty line too
// many, and that one is dropped, so that tests can compare the number of lines exactly.
std::vector<std::wstring> recordedLines(const std::wstring& record) {
  std::vector<std::wstring> lines = splitLines(utf8ToWide(readBytes(record)));
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// Returns the first row with this pid, or null when the scan listed none. The pointer goes into
// processRows itself, so it must not be kept across a scan or any other change of the rows.
const ProcessRow* rowOf(DWORD pid) {
  for (const ProcessRow& row : processState.processRows)
    if (row.pid == pid) return &row;
  return nullptr;
}

}  // namespace

// Each launch starts the fake game, which writes two lines to a record file: the command line it
// received and the folder it runs in. The test compares both with what the stored path and
// arguments should give.
TEST_CASE("launching builds the command line and working folder from the stored game") {
  // A bare "C:" would be the current folder on drive C, which only happens to be its root in a fresh process.
  struct FolderCase {
    // The folder is the text before the last separator, of either kind: "C:\g\x.exe" gives "C:\g".
    // The root of a drive keeps its backslash, even when written "C:/", and a bare file name gives
    // an empty folder.
    const wchar_t *path, *folder;
  } folders[] = {
      {L"C:\\x.exe", L"C:\\"}, {L"C:/x.exe", L"C:\\"}, {L"C:\\g\\x.exe", L"C:\\g"},
      {L"C:\\g\\", L"C:\\g"},  {L"C:\\", L"C:\\"},     {L"\\\\server\\share\\x.exe", L"\\\\server\\share"},
      {L"x.exe", L""},
  };
  for (const FolderCase& c : folders) {
    CAPTURE(c.path);
    CHECK(gameWorkingFolder(c.path) == c.folder);
  }
  resetProcesses();
  std::wstring folder = processScratchFolder();
  std::wstring record = folder + L"\\record.txt";
  // Started programs inherit this process's environment, so the variable must be set before the
  // first launch. It is removed at the end, as it would otherwise reach the games of later tests.
  SetEnvironmentVariableW(L"ZGL_FAKE_RECORD", record.c_str());
  std::wstring spaced = placeFakeGame(folder + L"\\with space\\fake game.exe");
  std::wstring slashed = placeFakeGame(folder + L"\\slash\\fake.exe");
  std::wstring atRoot = placeFakeGame(L"C:\\zgl_fake_root.exe");
  std::wstring bare = placeFakeGame(folder + L"\\bare\\zgl_bare_game.exe");
  // The current folder belongs to the whole process. It is remembered here because the subcase
  // below changes it and must put it back.
  wchar_t launcherFolder[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, launcherFolder);
  struct Case {
    const char* what;
    std::wstring path, args, commandLine, workingFolder;
  } cases[] = {
      {"a path with spaces, quoted", spaced, L"-windowed  --x \"y\"", L"\"" + spaced + L"\" -windowed  --x \"y\"",
       folder + L"\\with space"},
      {"empty arguments give no trailing space", spaced, L"", L"\"" + spaced + L"\"", folder + L"\\with space"},
      {"a forward slash as the last separator", folder + L"\\slash/fake.exe", L"",
       L"\"" + folder + L"\\slash/fake.exe\"", folder + L"\\slash"},
      {"a game in the root of a drive works in that root", atRoot, L"-a", L"\"" + atRoot + L"\" -a", L"C:\\"},
      {"cmd's operators reach a program as typed", spaced, L"& echo x > y ^ %PATH% \"(a)\"",
       L"\"" + spaced + L"\" & echo x > y ^ %PATH% \"(a)\"", folder + L"\\with space"},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    // With the old record gone, the lines read below can only come from this launch.
    DeleteFileW(record.c_str());
    // Emptying the list makes the game added next number 0, the index that is launched and
    // checked.
    libraryState.games.clear();
    listGame(L"游戏", c.path, c.args);
    REQUIRE(launchGame(0) == LaunchResult::Started);
    REQUIRE(processState.trackedProcesses.size() == 1);
    TrackedProcess& tracked = processState.trackedProcesses[0];
    CHECK(tracked.gameIndex == 0);
    CHECK(tracked.gameName == L"游戏");
    CHECK_FALSE(tracked.killedByLauncher);
    // The record is read only after the game has ended, when both of its lines are written.
    waitUntilEnded(tracked.process);
    // The handle is closed and the entry dropped in each round, so that the next one again finds
    // exactly one tracked process.
    CloseHandle(tracked.process);
    processState.trackedProcesses.clear();
    std::vector<std::wstring> lines = recordedLines(record);
    REQUIRE(lines.size() == 2);
    CHECK(lines[0] == c.commandLine);
    CHECK(lines[1] == c.workingFolder);
  }

  SUBCASE("a path without a folder starts in the launcher's own folder") {
    // The game is listed by its file name alone, so it is found through the current folder. As
    // gameWorkingFolder gives "" for such a name, the game is expected to run in that same folder.
    SetCurrentDirectoryW((folder + L"\\bare").c_str());
    DeleteFileW(record.c_str());
    libraryState.games.clear();
    listGame(L"bare", L"zgl_bare_game.exe");
    REQUIRE(launchGame(0) == LaunchResult::Started);
    waitUntilEnded(processState.trackedProcesses[0].process);
    std::vector<std::wstring> lines = recordedLines(record);
    REQUIRE(lines.size() == 2);
    CHECK(lines[1] == folder + L"\\bare");
    SetCurrentDirectoryW(launcherFolder);
  }
  SetEnvironmentVariableW(L"ZGL_FAKE_RECORD", nullptr);
  // This copy lies in the root of the drive, outside the scratch folder, so it is removed here.
  // Its process has ended by now, so the file is no longer in use.
  DeleteFileW(atRoot.c_str());
  resetProcesses();
}

// The first half puts "prog" and "prog.exe" side by side and asks the running process which file
// it came from, as a search that adds ".exe" would start the wrong one. The second half launches a
// batch file, which has no image of its own to ask for, and looks for the file it writes.
TEST_CASE("a game starts by its exact file: no other file of a like name, and a batch file through cmd") {
  resetProcesses();
  std::wstring folder = processScratchFolder() + L"\\exact";
  std::wstring bare = placeFakeGame(folder + L"\\prog");
  placeFakeGame(folder + L"\\prog.exe");
  // The sleep keeps the game running while its image name is asked for.
  listGame(L"prog", bare, L"--sleep 3000");
  REQUIRE(launchGame(0) == LaunchResult::Started);
  wchar_t image[MAX_PATH];
  // The length goes in as the buffer's size in characters and comes back as the length of the
  // name.
  DWORD length = MAX_PATH;
  REQUIRE(QueryFullProcessImageNameW(processState.trackedProcesses[0].process, 0, image, &length));
  CHECK(_wcsicmp(image, bare.c_str()) == 0);
  resetProcesses();

  std::wstring batch = folder + L"\\game.bat", ran = folder + L"\\bat_ran.txt";
  DeleteFileW(ran.c_str());
  // The batch file writes to a relative path, so finding bat_ran.txt beside it shows both that it
  // ran and that it ran in its own folder.
  writeBytes(batch, "@echo off\r\necho ran> bat_ran.txt\r\n");
  listGame(L"batch", batch);
  REQUIRE(launchGame(0) == LaunchResult::Started);
  waitUntilEnded(processState.trackedProcesses[0].process);
  CHECK(fileExists(ran));
  resetProcesses();
}

// The batch file writes its first three arguments to seen.txt. An operator that cmd acted on would
// instead cut the arguments short or create second.txt, so both files are checked.
TEST_CASE("a batch file's arguments reach it as arguments: cmd's operators in them start nothing") {
  resetProcesses();
  std::wstring folder = processScratchFolder() + L"\\script";
  // CreateDirectoryW makes one level at a time, so the parent folder comes first. If either exists
  // already the call fails, which does no harm here.
  CreateDirectoryW(processScratchFolder().c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  std::wstring batch = folder + L"\\args.bat", seen = folder + L"\\seen.txt", second = folder + L"\\second.txt";
  // Each argument is kept in a variable while cmd reads it as text, and written out after that reading.
  writeBytes(batch,
             "@echo off\r\nsetlocal EnableDelayedExpansion\r\n"
             "set \"a1=%~1\"\r\nset \"a2=%~2\"\r\nset \"a3=%~3\"\r\n"
             "> seen.txt echo 1=[!a1!] 2=[!a2!] 3=[!a3!]\r\n");
  // The expected text shows how cmd splits the arguments. "& echo x > second.txt" gives &, echo
  // and x, and the rest is beyond the third. %~1 strips the quotes, so "a & b" arrives as a & b. A
  // quote that is never closed takes everything after it into one argument and leaves the other
  // two empty.
  struct Case {
    const wchar_t* args;
    const char* seen;
  } cases[] = {
      {L"& echo x > second.txt", "1=[&] 2=[echo] 3=[x]"},
      {L"\"a & b\" |(c)>second.txt x^y", "1=[a & b] 2=[|(c)>second.txt] 3=[x^y]"},
      {L"\"unclosed & echo x > second.txt", "1=[unclosed & echo x > second.txt] 2=[] 3=[]"},
  };
  for (const Case& c : cases) {
    CAPTURE(wideToUtf8(c.args));
    DeleteFileW(seen.c_str());
    DeleteFileW(second.c_str());
    libraryState.games.clear();
    listGame(L"script", batch, c.args);
    REQUIRE(launchGame(0) == LaunchResult::Started);
    waitUntilEnded(processState.trackedProcesses[0].process);
    // The comparison is exact. The batch file puts its redirection before echo, so no space ahead
    // of the > sign ends up in the line, and echo adds the \r\n.
    CHECK(readBytes(seen) == std::string(c.seen) + "\r\n");
    CHECK_FALSE(fileExists(second));
    resetProcesses();
  }
}

TEST_CASE("a launch that cannot start tracks nothing, and says why") {
  resetProcesses();
  std::wstring notes = scratchFile(L"notes.txt");
  listGame(L"folder", processScratchFolder());
  listGame(L"missing", processScratchFolder() + L"\\gone.exe");
  listGame(L"empty", L"");
  listGame(L"not a program", notes);
  // A folder and an empty path count as missing, just like a path with no file. Only notes.txt,
  // which exists but cannot be run, gives NotAProgram. With four games listed, 4 is one past the
  // last and -1 one before the first, so indexes out of range are refused too.
  struct Case {
    int index;
    LaunchResult result;
  } cases[] = {{0, LaunchResult::FileMissing},  {1, LaunchResult::FileMissing}, {2, LaunchResult::FileMissing},
               {3, LaunchResult::NotAProgram},  {4, LaunchResult::FileMissing}, {-1, LaunchResult::FileMissing}};
  for (const Case& c : cases) {
    CAPTURE(c.index);
    CHECK(launchGame(c.index) == c.result);
  }
  CHECK(processState.trackedProcesses.empty());
}

TEST_CASE("two launches of one game are tracked apart") {
  resetProcesses();
  listGame(L"twice", placeFakeGame(processScratchFolder() + L"\\twice\\fake.exe"), L"--sleep 3000");
  REQUIRE(launchGame(0) == LaunchResult::Started);
  REQUIRE(launchGame(0) == LaunchResult::Started);
  REQUIRE(processState.trackedProcesses.size() == 2);
  // Both processes still sleep and their handles are open, so Windows cannot have given one pid to
  // both.
  CHECK(processState.trackedProcesses[0].pid != processState.trackedProcesses[1].pid);
  // The launch rescans at once, so both are already in the panel.
  CHECK(rowOf(processState.trackedProcesses[0].pid));
  CHECK(rowOf(processState.trackedProcesses[1].pid));
  resetProcesses();
}

// Doctest runs the whole test once for each subcase, so both processes are started afresh every
// time and ended by the lines after the last subcase. The two files share the name game.exe, so
// only the full path tells them apart.
TEST_CASE("the scan finds listed games' processes by their full path") {
  resetProcesses();
  std::wstring folder = processScratchFolder();
  std::wstring first = placeFakeGame(folder + L"\\scan a\\game.exe");
  std::wstring second = placeFakeGame(folder + L"\\scan b\\game.exe");
  ChildProcess a = startProgram(first, L"--sleep 5000");
  ChildProcess b = startProgram(second, L"--sleep 5000");
  REQUIRE(a.process);
  REQUIRE(b.process);
  // Gives both new processes time to get going before they are scanned.
  Sleep(200);

  SUBCASE("games started outside the launcher, same file name in two folders") {
    listGame(L"A", first);
    listGame(L"B", second);
    scanProcesses();
    REQUIRE(rowOf(a.pid));
    REQUIRE(rowOf(b.pid));
    CHECK(rowOf(a.pid)->gameIndex == 0);
    CHECK(rowOf(a.pid)->gameName == L"A");
    CHECK(_wcsicmp(rowOf(a.pid)->imagePath.c_str(), first.c_str()) == 0);
    CHECK(rowOf(a.pid)->memoryKiB > 0);
    CHECK(rowOf(b.pid)->gameIndex == 1);
    // Exactly two rows: the other processes on the system, this test program among them, match no
    // listed game.
    CHECK(processState.processRows.size() == 2);
  }
  SUBCASE("two entries with one path: the earlier one names the row") {
    // An unrelated first entry makes the expected index 1, so the check cannot pass merely because
    // an index was left at 0.
    listGame(L"unrelated", folder + L"\\elsewhere\\other.exe");
    listGame(L"earlier", first);
    listGame(L"later", first);
    scanProcesses();
    REQUIRE(rowOf(a.pid));
    CHECK(rowOf(a.pid)->gameIndex == 1);
    CHECK(rowOf(a.pid)->gameName == L"earlier");
    CHECK_FALSE(rowOf(b.pid));
  }
  SUBCASE("A to Z are matched without case, other letters exactly") {
    std::wstring upper = first;
    for (wchar_t& c : upper) c = towupper(c);
    listGame(L"upper", upper);
    scanProcesses();
    CHECK(rowOf(a.pid));
  }
  SUBCASE("a process seen before is known by its pid and start time, its path not asked again") {
    // The system's process list is chosen explicitly, whichever source is native here, and the
    // native one is put back at the end of the subcase.
    processState.processSource = ProcessSource::SystemList;
    listGame(L"A", first);
    // This first scan fills knownImages with the true path, the entry that remember changes below.
    scanProcesses();
    REQUIRE(rowOf(a.pid));
    // What the last tick remembered is what the next one believes: another path for the same pid and start
    // shows that no handle was opened; another start time is another process, whose path is read afresh.
    auto remember = [&](uint64_t startShift) {
      for (KnownImage& known : processState.knownImages)
        if (known.pid == a.pid) {
          known.path = L"C:\\elsewhere\\game.exe";
          known.startTime += startShift;
        }
    };
    // With the start time unchanged, the false path is believed. It belongs to no listed game, so
    // the row disappears.
    remember(0);
    scanProcesses();
    CHECK_FALSE(rowOf(a.pid));
    // The false path is still remembered, but the start time is now off by one. The entry
    // therefore no longer fits the process, the true path is read again and the row comes back.
    remember(1);
    scanProcesses();
    CHECK(rowOf(a.pid));
    processState.processSource = nativeProcessSource();
  }
  SUBCASE("an empty library shows nothing") {
    // A leftover row is put in first, so that the check shows the scan clearing old rows and not
    // merely adding none.
    processState.processRows.push_back(ProcessRow{});
    scanProcesses();
    CHECK(processState.processRows.empty());
  }
  TerminateProcess(a.process, 0);
  TerminateProcess(b.process, 0);
  waitForExit(a, 5000);
  waitForExit(b, 5000);
}

TEST_CASE("invented rows of --fakeproc") {
  resetProcesses();
  // A count above zero makes the scan invent its rows instead of looking at real processes. Pids
  // count up from 1001, so 13 rows end at 1013.
  processState.fakeProcessCount = 13;
  scanProcesses();
  std::vector<ProcessRow>& rows = processState.processRows;
  REQUIRE(rows.size() == 13);
  CHECK(rows[0].pid == 1001);
  CHECK(rows[12].pid == 1013);
  CHECK(rows[0].gameIndex == -1);
  CHECK(rows[0].gameName == L"赞福的冒险");
  CHECK(rows[0].imagePath == L"C:\\Games\\Zanfu\\Zanfu.exe");
  // Memory falls by 37888 KiB a row: 421888, then 384000. By row 12 the fall is 454656, more than
  // the start value, hence the wrap checked below.
  CHECK(rows[0].memoryKiB == 421888);
  CHECK(rows[1].memoryKiB == 384000);
  CHECK(rows[12].memoryKiB == 421888u - 37888u * 12u);  // wraps as unsigned 32-bit arithmetic
  // These values fit a fall of 2.1 a row: 17.4 in row 0 and 13.2 in row 2. Row 9 would come to
  // -1.5, so its 0.5 is the lower limit.
  CHECK(rows[0].processor == doctest::Approx(17.4));
  CHECK(rows[2].processor == doctest::Approx(13.2));
  CHECK(rows[9].processor == 0.5);

  // With games listed, the rows take them in turn: of two games, row 2 gets game 0 again and row 3
  // gets game 1.
  listGame(L"one", L"C:\\g\\one.exe");
  listGame(L"two", L"C:\\g\\two.exe");
  scanProcesses();
  CHECK(rows[2].gameIndex == 0);
  CHECK(rows[3].gameName == L"two");
  CHECK(rows[3].imagePath == L"C:\\g\\two.exe");
  processState.fakeProcessCount = 0;
}

// Use is worked out from the difference between two readings of one pid, so the first reading has
// nothing to compare with and gives 0. The 600 ms pause is longer than the 200 ms for which a
// value is held, so the next call computes a new one.
TEST_CASE("processor use between readings") {
  resetProcesses();
  std::wstring game = placeFakeGame(processScratchFolder() + L"\\cpu\\game.exe");
  ChildProcess busy = startProgram(game, L"--busy 4000");
  ChildProcess idle = startProgram(game, L"--sleep 4000");
  Sleep(100);
  CHECK(sampleProcessorUse(busy.pid) == 0);  // the first reading of a pid
  CHECK(sampleProcessorUse(idle.pid) == 0);
  Sleep(600);
  double busyUse = sampleProcessorUse(busy.pid);
  CHECK(busyUse > 70);
  CHECK(busyUse <= 100);
  CHECK(sampleProcessorUse(idle.pid) < 5);
  // Within 200 ms of the last computed reading the value is held.
  CHECK(sampleProcessorUse(busy.pid) == busyUse);
  CHECK(sampleProcessorUse(GetCurrentProcessId() + 4000000) == 0);  // a pid that cannot be opened
  TerminateProcess(busy.process, 0);
  TerminateProcess(idle.process, 0);
  waitForExit(busy, 5000);
  waitForExit(idle, 5000);
}

namespace {

// Joins the two halves of a FILETIME into one count of 100 ns units: high 1 and low 0 give
// 4294967296. The high half is widened before the shift, as shifting a 32-bit value by 32 bits is
// undefined.
uint64_t asCount(const FILETIME& time) {
  return (uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The processor time of a process as the scan read it before, beside the new sources: on Windows its
// GetProcessTimes on a handle of its own; under Wine the sum of its threads' times from a thread snapshot.
uint64_t processTimesOf(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  FILETIME created, exited, kernel, user;
  // The && keeps GetProcessTimes from being called without a handle, and the four times are used
  // only if it succeeded.
  bool read = process && GetProcessTimes(process, &created, &exited, &kernel, &user);
  if (process) CloseHandle(process);
  return read ? asCount(kernel) + asCount(user) : 0;
}

// Adds up the kernel and user time of the process's threads. Only threads that exist at the
// snapshot count, and one that cannot be opened or read adds nothing.
uint64_t threadTimesOf(DWORD pid) {
  uint64_t total = 0;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry{};
  // Thread32First fails unless dwSize is set beforehand.
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    // A thread snapshot covers the whole system, whatever pid it is asked for, so the owner has to
    // be checked here.
    if (entry.th32OwnerProcessID != pid) continue;
    HANDLE thread = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID);
    FILETIME created, exited, kernel, user;
    if (thread && GetThreadTimes(thread, &created, &exited, &kernel, &user)) total += asCount(kernel) + asCount(user);
    if (thread) CloseHandle(thread);
  }
  CloseHandle(snapshot);
  return total;
}

}  // namespace

// For each source, two scans a second apart are set beside an independent reading of the same
// processes' times. The independent readings enclose the scans: one is taken before the first
// scan, the other after the second.
TEST_CASE("each process source gives the rows and percentages its earlier reading gave") {
  resetProcesses();
  std::wstring game = placeFakeGame(processScratchFolder() + L"\\sources\\game.exe");
  listGame(L"fake", game);
  struct Source {
    const char* name;
    ProcessSource source;
    uint64_t (*earlierReading)(DWORD pid);
  } sources[] = {
      {"Windows' path: a Toolhelp walk, times on each process's handle", ProcessSource::Toolhelp, processTimesOf},
      {"Wine's path: the system's process list", ProcessSource::SystemList, threadTimesOf},
  };
  for (const Source& source : sources) {
    std::string name = source.name;
    CAPTURE(name);
    processState.processSource = source.source;
    // Forgetting earlier samples makes the first scan below the first reading for this source as
    // well.
    processState.cpuSamples.clear();
    // Three seconds outlast the pauses of 200 ms and 1 s, so both games still run at the last
    // reading. A game that had ended would read as 0 and make the unsigned difference wrap.
    ChildProcess games[2] = {startProgram(game, L"--busy 3000"), startProgram(game, L"--sleep 3000")};
    Sleep(200);
    uint64_t before[2], after[2];
    for (int k = 0; k < 2; ++k) before[k] = source.earlierReading(games[k].pid);
    DWORD start = GetTickCount();
    scanProcesses();  // the first reading of each
    Sleep(1000);
    scanProcesses();
    for (int k = 0; k < 2; ++k) after[k] = source.earlierReading(games[k].pid);
    DWORD elapsed = GetTickCount() - start;
    for (int k = 0; k < 2; ++k) {
      const ProcessRow* row = rowOf(games[k].pid);
      REQUIRE(row);
      CHECK(row->gameIndex == 0);
      CHECK(_wcsicmp(row->imagePath.c_str(), game.c_str()) == 0);
      CHECK(row->startTime == processStartTime(games[k].process).value_or(1));  // what ending the game compares
      CHECK(row->memoryKiB > 0);
      // Times are in units of 100 ns, so dividing by 10000 gives milliseconds: 5000000 units are
      // 500 ms, which over 1000 ms is 50 percent. The result is not divided by the number of
      // processors. Several busy threads could pass 100, hence the limit.
      double earlier = std::min(100.0, double(after[k] - before[k]) / 10000.0 / elapsed * 100.0);
      // Either reading may be a clock tick of 10 ms off at each end of the 1 s span.
      CHECK(std::abs(row->processor - earlier) <= 4.0);
    }
    // Wine's GetProcessTimes reads nothing for the busy game; its list must.
    if (source.source == nativeProcessSource()) CHECK(rowOf(games[0].pid)->processor > 50);
    for (ChildProcess& child : games) {
      TerminateProcess(child.process, 0);
      waitForExit(child, 5000);
    }
  }
  processState.processSource = nativeProcessSource();
}

TEST_CASE("a process tree takes only processes started after their parent") {
  // Fake start times: 102 claims 100 as its parent but is older, so its parent id was reused.
  std::map<DWORD, uint64_t> started{{100, 50}, {101, 60}, {102, 40}, {103, 70}, {104, 65}, {105, 80}, {108, 50}};
  // Traced from 100, started at 50: 101 (60) is its child and 104 (65) is 101's. 102 (40) is older
  // than 100 and left out, and so is 103, which is reached only through 102. 105 names a parent
  // outside the tree, and 107 has no start time to compare.
  std::vector<ProcessLink> snapshot{{7, 0},     {101, 100}, {102, 100}, {103, 102}, {104, 101},
                                    {105, 106}, {107, 100}, {108, 100}, {100, 9}};
  auto startTimeOf = [&started](DWORD pid) -> std::optional<uint64_t> {
    auto known = started.find(pid);
    if (known == started.end()) return std::nullopt;  // 107: cannot be opened
    return known->second;
  };
  // 108 started in the same instant as its parent: it counts.
  CHECK(processTreeOf(100, snapshot, startTimeOf) == std::vector<DWORD>{100, 101, 104, 108});
  // A root that is not in the snapshot and has no known start time is still returned, alone.
  CHECK(processTreeOf(999, snapshot, startTimeOf) == std::vector<DWORD>{999});
}

TEST_CASE("ending a game ends its children first, all with exit code 1") {
  resetProcesses();
  std::wstring folder = processScratchFolder();
  std::wstring pidFile = folder + L"\\pids.txt";
  DeleteFileW(pidFile.c_str());
  // The game starts two children and writes three pids to the file. The first is its own, which is
  // why pids[0] is the root below.
  listGame(L"tree", placeFakeGame(folder + L"\\tree\\game.exe"),
           L"--children 2 --pidfile \"" + pidFile + L"\" --sleep 30000");
  // Started by the test itself, the bystander is a sibling of the game and not one of its
  // descendants.
  ChildProcess bystander = startProgram(fakeGamePath(), L"--sleep 30000");
  REQUIRE(launchGame(0) == LaunchResult::Started);
  std::vector<std::wstring> pids;
  // Polls for up to 100 times 50 ms, about 5 seconds, until all three pids are in the file.
  for (int wait = 0; wait < 100 && pids.size() < 3; ++wait, Sleep(50)) pids = recordedLines(pidFile);
  REQUIRE(pids.size() == 3);
  // The handles are opened while the processes still run. They keep the exit codes and times
  // readable after the end, and keep the pids from being reused.
  std::vector<HANDLE> handles;
  for (const std::wstring& pid : pids)
    handles.push_back(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, std::stoul(pid)));

  // The root is named by pid and start time together, so a process that had taken over the pid
  // would not match.
  terminateProcessTree(std::stoul(pids[0]), *processStartTime(handles[0]));
  CHECK(processState.trackedProcesses[0].killedByLauncher);
  FILETIME parentExit{};
  for (size_t i = 0; i < handles.size(); ++i) {
    CAPTURE(i);
    REQUIRE(WaitForSingleObject(handles[i], 5000) == WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(handles[i], &code);
    CHECK(code == 1);
    FILETIME created, exited, kernel, user;
    GetProcessTimes(handles[i], &created, &exited, &kernel, &user);
    // Index 0 is the parent. Each child's exit time must be no later than the parent's; equal
    // times are accepted.
    if (i == 0) parentExit = exited;
    else CHECK(CompareFileTime(&exited, &parentExit) <= 0);
    CloseHandle(handles[i]);
  }
  scanProcesses();
  CHECK(processState.processRows.empty());
  // Its end is not a crash.
  CHECK_FALSE(watchExits().crashed);
  CHECK(processState.trackedProcesses.empty());
  // A process that is no child of the game is left alone.
  CHECK(WaitForSingleObject(bystander.process, 0) == WAIT_TIMEOUT);
  TerminateProcess(bystander.process, 0);
  waitForExit(bystander, 5000);
  resetProcesses();
}

namespace {

// A system of made-up processes for endProcessTree: the clock, pids, parents and start times are the script's.
struct ScriptedProcesses {
  struct Process {
    DWORD parent;
    uint64_t start;
    bool refusesQueries = false;
  };
  // The processes alive now, by pid. Scripts may also change entries directly, to make states that
  // start does not produce.
  std::map<DWORD, Process> running;
  // The start time each pid had when it was first queried. An entry stands for a handle kept open
  // and is never removed, so it outlives the process.
  std::map<DWORD, uint64_t> opened;
  std::vector<DWORD> ended;
  int snapshots = 0;
  // Runs after each snapshot was taken, before any process of it is opened.
  std::function<void(ScriptedProcesses&, int snapshot)> afterSnapshot;
  // Runs as each process is ended.
  std::function<void(ScriptedProcesses&, DWORD pid)> onEnd;
  // Moves only forward: by 1 for each start and by 10 for each reading of the time. All start
  // times therefore differ, and a process started after a reading is later than that reading.
  uint64_t clock = 1000;

  void start(DWORD pid, DWORD parent) {
    REQUIRE_FALSE(opened.count(pid));  // an open handle keeps its pid from being reused
    running[pid] = {parent, ++clock};
  }

  // The functions returned capture this, so the object must outlive them.
  ProcessQueries queries() {
    ProcessQueries system;
    system.now = [this] { return clock += 10; };
    system.snapshot = [this] {
      std::vector<ProcessLink> links;
      for (const auto& [pid, process] : running) links.push_back({pid, process.parent});
      // The links are already collected when the script runs, so whatever it starts or ends is
      // missing from this snapshot. The count goes up first, so the script sees 1 for the first
      // one.
      ++snapshots;
      if (afterSnapshot) afterSnapshot(*this, snapshots);
      return links;
    };
    system.startTime = [this](DWORD pid) -> std::optional<uint64_t> {
      // A pid opened once keeps giving the start time it had then, even after its process has
      // ended, as a real handle would.
      auto known = opened.find(pid);
      if (known != opened.end()) return known->second;
      auto process = running.find(pid);
      if (process == running.end() || process->second.refusesQueries) return std::nullopt;
      return opened[pid] = process->second.start;
    };
    system.end = [this](DWORD pid) {
      auto process = running.find(pid);
      REQUIRE(opened.count(pid));
      // Ending acts on the process that was opened: if it is gone, or its pid now belongs to one
      // with another start time, nothing happens and nothing is recorded.
      if (process == running.end() || process->second.start != opened[pid]) return;
      running.erase(process);
      ended.push_back(pid);
      if (onEnd) onEnd(*this, pid);
    };
    return system;
  }
};

}  // namespace

// Each script builds a small system with 100 as the root. The test then checks which pids were
// ended, in which order, and how many snapshots it took. A walk that finds nothing new is the last
// one, so a tree ended in one go counts 2.
TEST_CASE("ending a process tree: the root's start time, reused pids, late children, repeated walks") {
  struct Case {
    const char* what;
    std::function<void(ScriptedProcesses&)> script;
    uint64_t expectedRootStart;  // 0: the root's own
    std::vector<DWORD> ended;
    int snapshots;
  } cases[] = {
      {"descendants before their ancestors, the root last, a bystander left alone",
       [](ScriptedProcesses& s) {
         s.start(100, 4);
         s.start(101, 100);
         s.start(102, 100);
         s.start(103, 101);
         s.start(200, 4);
       },
       0, {103, 102, 101, 100}, 2},
      {"a root whose pid another process took since the scan: nothing is ended",
       [](ScriptedProcesses& s) {
         // The 1 below is added to the root's true start time, so the two do not match. The count
         // of 0 shows that the root is checked before any snapshot is taken.
         s.start(100, 4);
         s.start(101, 100);
       },
       1, {}, 0},
      {"a root that refuses queries: nothing is ended",
       [](ScriptedProcesses& s) {
         s.start(100, 4);
         s.start(101, 100);
         s.running[100].refusesQueries = true;
       },
       0, {}, 0},
      {"a child whose pid is reused between the snapshot and its opening is left alone",
       [](ScriptedProcesses& s) {
         s.start(100, 4);
         s.start(101, 100);
         s.start(102, 100);
         s.afterSnapshot = [](ScriptedProcesses& s, int snapshot) {
           if (snapshot != 1) return;
           // 101 ends by itself, and an unrelated process that 100 did not start takes its pid.
           s.running.erase(101);
           // The newcomer is younger than 100, so comparing it with its supposed parent would not
           // rule it out. What gives it away is a start later than the snapshot that listed its
           // pid.
           s.start(101, 300);
         };
       },
       0, {102, 100}, 2},
      {"a child started by the root after the snapshot is ended by the next walk",
       [](ScriptedProcesses& s) {
         // The first walk ends 101 and 100. The second still finds 104 through its parent's pid,
         // although 100 is gone by then, and the third finds nothing.
         s.start(100, 4);
         s.start(101, 100);
         s.afterSnapshot = [](ScriptedProcesses& s, int snapshot) {
           if (snapshot == 1) s.start(104, 100);
         };
       },
       0, {101, 100, 104}, 3},
      {"a child started while the tree was being ended, below an ended child",
       [](ScriptedProcesses& s) {
         s.start(100, 4);
         s.start(101, 100);
         s.start(102, 101);
         s.onEnd = [](ScriptedProcesses& s, DWORD pid) {
           // 105 is started when 102 ends, just before its parent 101 is ended too. The next walk
           // must therefore still remember 101 as part of the tree.
           if (pid == 102) s.start(105, 101);
         };
       },
       0, {102, 101, 100, 105}, 3},
      {"an older process that names a dead parent's pid is no child of it",
       [](ScriptedProcesses& s) {
         // 101 starts at 1001 and the root at 1002. Only then is 101's parent set to 100, which
         // makes it a supposed child older than its parent.
         s.start(101, 77);
         s.start(100, 4);
         s.running[101].parent = 100;
       },
       0, {100}, 2},
      {"children that keep coming: four walks at most",
       [](ScriptedProcesses& s) {
         s.start(100, 4);
         s.start(101, 100);
         // Each ended process leaves a new child of 100 behind: ending 101 and 100 starts 1101 and
         // 1100, and so on. The fourth walk ends 3101 and 3100, and 4101 and 4100 are left
         // running.
         s.onEnd = [](ScriptedProcesses& s, DWORD pid) { s.start(pid + 1000, 100); };
       },
       0, {101, 100, 1101, 1100, 2101, 2100, 3101, 3100}, 4},
  };
  for (const Case& c : cases) {
    CAPTURE(c.what);
    ScriptedProcesses system;
    c.script(system);
    // The root's start is read straight from the script's data and not through queries, so the
    // root does not count as opened before endProcessTree begins.
    uint64_t rootStart = system.running.count(100) ? system.running[100].start : 0;
    uint64_t expected = c.expectedRootStart ? rootStart + c.expectedRootStart : rootStart;
    CHECK(endProcessTree(system.queries(), 100, expected) == c.ended);
    CHECK(system.snapshots == c.snapshots);
  }
  CHECK(maxTreeWalks == 4);
}

TEST_CASE("a live process whose start time is not the expected one is not ended") {
  resetProcesses();
  ChildProcess game = startProgram(fakeGamePath(), L"--sleep 30000");
  REQUIRE(game.process);
  uint64_t start = *processStartTime(game.process);
  CHECK_FALSE(terminateProcessTree(game.pid, start + 1));
  // A start time of 0 is compared like any other value. It does not mean that any process will do.
  CHECK_FALSE(terminateProcessTree(game.pid, 0));
  // TerminateProcess takes effect after it returns, so a process ended by mistake gets 300 ms to
  // show it.
  CHECK(WaitForSingleObject(game.process, 300) == WAIT_TIMEOUT);
  CHECK(terminateProcessTree(game.pid, start));
  CHECK(WaitForSingleObject(game.process, 5000) == WAIT_OBJECT_0);
  waitForExit(game, 1000);
}
