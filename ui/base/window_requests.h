#pragma once
// What pages and popups ask of the main window: a repaint, a new look at what lies under the pointer, the process
// watch of the Launch page, and the check of the games' files.
#include <windows.h>

// The main window's timers, by the id each is set with.
enum WindowTimer {
  animationTimer = 1,     // 16 ms, while a fade-and-slide animation runs
  toastTimer = 3,         // 16 ms, while a toast shows
  processWatchTimer = 4,  // 800 ms, while the Launch page shows
  storedFileTimer = 5,    // 3 s, while a stored file waits to be read or written
  pictureCacheTimer = 6,  // once, when the window has painted no new game picture for 10 s
  dropTimer = 7,          // at once, again and again, while a large drop of files is examined
};

// Posted to the main window by the check of the games' files when results wait (game_file_checks.h).
constexpr UINT gameFilesCheckedMessage = WM_APP + 1;

// Asks for a repaint of the whole main window, without erasing, when it exists.
void repaintMainWindow();
// The content under a resting pointer moved or changed (a page switch, a scroll, cards or rows added or deleted,
// a search, another size), or a text field's place did: asks for a repaint, and the window works out its hover
// and places and shows its text fields again before it paints (answerContentChange). The paint itself only reads.
void contentChanged();
// Whether a change waits for that answer; taking it clears the request.
bool takeContentChange();
// Starts the 800 ms process watch again: whoever shows the Launch page calls it (it stops itself elsewhere).
void resumeProcessWatch();
// Stops it while the Launch page is not shown: waking an idle window every 800 ms costs processor time.
void pauseProcessWatch();
// Checks every game's file again and marks the missing ones: beside the window, which shows each mark as it comes
// (the marks change no place on the page); at once while a capture or self-check runs straight through, or
// without a window.
void recheckGameFiles();
// Sets the marks that have come; the main window calls it on gameFilesCheckedMessage.
void takeGameFileMarks();
