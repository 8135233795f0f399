#pragma once
// The capture mode's popups: opening one in a chosen state, and putting it into the window's picture.
#include <windows.h>

#include "app/command_line.h"
#include "library/picture.h"

// "--modal" (with "--iconhot") and "--crash": opens the popup at rest, its slide-in completed.
void presetModal(const StartupOptions& options);
void presetCrashNotice(int crash);
// "--findgames" (with "--findfolder"): opens the checklist at rest and waits for its search to end.
void presetChecklist(const std::wstring& folder);
// The window's client area as it prints itself, with its visible child windows (text fields).
Picture printClient(HWND window, int width, int height);
// Draws the open popup onto the main window's picture at its place, its corners rounded.
void compositePopup(Gdiplus::Bitmap& picture, HWND mainWindow);
