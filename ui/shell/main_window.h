#pragma once
// The main window, class "ZanfuGameLauncherW": it owns all interaction and paints itself.
#include <windows.h>

#include "process/exit_watch.h"

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the whole client area into the back buffer and copies it to the device context (the window's, or
// the one a print request gives). It only reads the state: what a change asks of the window besides the picture
// (contentChanged) is answered before, as the message that made it ends or the next one begins.
void paintWindowInto(HDC target);

// Runs the exit watch and answers what it saw: the window comes back from stepping aside once no tracked game is
// left, and an abnormal end opens the crash notice in front of it.
ExitWatch answerGameExits();

// Timer 4: on the Launch page, notice ended games, rescan the processes and repaint; elsewhere it stops itself.
void processWatchTick();
