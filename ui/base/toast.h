#pragma once
// The toast: the banner that reports the outcome of an action, sliding in above the tab strip.
#include <string>

// A toast's life: it slides in during its first 200 ms, rests, and slides out during its last 240 ms.
constexpr unsigned toastSlideInMs = 200;
constexpr unsigned toastSlideOutStartMs = 2200;
constexpr unsigned toastLifetimeMs = 2440;

// Replaces the current toast at once and restarts the clock. The text is shown as given: the caller has looked up
// its own words in the text table.
void raiseToast(const std::wstring& text, bool isError);
// A toast that follows work under way: the toast that shows takes the text and stays at rest, for a whole life
// from now, without sliding in again; raised as usual when none shows.
void holdToast(const std::wstring& text);
// A toast about a game: its name, then the suffix looked up in the text table. A name too long for the window
// is shortened, so that the suffix always shows.
void raiseGameToast(const std::wstring& name, const wchar_t* suffix, bool isError);
// A toast about a game whose name sits inside the message: pattern is the Chinese text with %s where the name
// goes, looked up in the text table as it stands. The name is shortened as in raiseGameToast.
void raiseNamedToast(const wchar_t* pattern, const std::wstring& name);
void hideToast();
// The error toast after a change that could not be stored, saying why (lastSaveFailure): the file cannot be
// written, another program holds it and the change will follow, or it is read-only. Starts the retries of the
// stored files when something waits for one.
void reportSaveFailure();
// Timer 3: hides the toast at the end of its life; every tick draws its next frame.
void toastTick();
