#pragma once
// One action per press. When a click changes what lies under the pointer (another page, the editor or a popup
// opened or closed, a game started, a list moved or re-sorted), the second click of a double-click would land on
// an element its user never saw: so the next press at that point within the system's double-click time acts on
// nothing, in the main window and in the popup alike.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// What decides the elements under a resting pointer, as far as a click can change it.
struct PointerScene {
  int page = 0;
  bool detailOpen = false, creditsOpen = false, selMode = false, fontDrop = false, modal = false;
  int detailIndex = -1, modalKind = 0, wizardStep = 0;
  int manageScroll = 0, procScroll = 0, fontScroll = 0;
  int language = 0;
  bool fontIsAuto = true;
  std::wstring fontName;
  std::vector<int> shownGames;
  // Per process row its pid and whether it is ending (its place kept, its button inert); and the count of the
  // games the launcher started.
  std::vector<std::pair<DWORD, bool>> processRows;
  size_t trackedProcesses = 0;
  bool operator==(const PointerScene& other) const;
};

PointerScene pointerScene();
// After the action of a press or release at a screen point: when the scene is no longer the one before it, the
// presses of the next double-click time around that point are ignored.
void guardPressesAfter(const PointerScene& before, POINT screen);
// True for a press at this screen point that is the second click of a double-click on a changed scene.
bool pressIgnoredAt(POINT screen);
// The client point of a window in screen coordinates.
POINT screenPoint(HWND window, int x, int y);
