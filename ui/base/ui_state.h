#pragma once
// The main window's part of the launcher's state record: page, animation, toast, scroll offsets and the
// pointer's hover and press state per element group. Element indices and hit codes are -1 for none.
#include <windows.h>

#include <cstdint>
#include <string>

#include "draw/box.h"
#include "library/library_state.h"
#include "library/picture.h"
#include "ui/base/framed_fields.h"

enum Page { Launch = 0, Manage = 1, Settings = 2 };

// The fade-and-slide animation: the opening of the window, or a page transition over the content area.
struct Transition {
  bool pending = false;   // a page transition asked for, to start with the next frame
  bool active = false;
  bool pageMode = false;  // a page transition; otherwise the opening animation
  DWORD startTick = 0;
  int durationMs = 0;
  int slidePx = 0;  // device pixels
  int x = 0, y = 0, w = 0, h = 0;  // the part of the client that moves
};

struct Toast {
  bool visible = false;
  bool isError = false;
  std::wstring text;
  // A game's name in the text, from nameStart, nameLength long; it is shortened when the text must be.
  size_t nameStart = 0, nameLength = 0;
  DWORD startTick = 0;
};

// A scroll thumb being dragged.
struct ScrollDrag {
  bool active = false;
  int startY = 0;       // pointer y at the press
  int startScroll = 0;  // scroll offset at the press
  int maxScroll = 0;
  int trackRange = 0;   // track height minus thumb height
};

// A click that changed the scene under the pointer, whose double-click's second press is to be ignored.
struct PressGuard {
  bool active = false;
  DWORD since = 0;  // GetTickCount after its action
  POINT at{};
};

// What is wrong with a game file the user named: the wizard's path step and the editor's file field show it.
enum class FileProblem { None, Missing, NotAProgram };

// The element groups the keyboard focus moves among; a target's index is the element's code or position in its
// group (a tab's Page, a card's position in the shown list, a Settings page code, a popup button's code).
enum FocusGroup {
  NoFocus = 0,
  FocusTab,
  FocusToolbar,
  FocusLaunchButton,
  FocusStopButton,
  FocusHeader,
  FocusSearch,
  FocusCard,
  FocusCardPlay,
  FocusDetail,
  FocusDetailField,  // the editor's text fields, 0 to 2 from the top
  FocusSettings,
  FocusFontRow,
  FocusCredits,
  FocusTitle,  // the title bar's "?" button
};

struct FocusTarget {
  int group = NoFocus;
  int index = -1;
  bool operator==(const FocusTarget& other) const { return group == other.group && index == other.index; }
};

enum ModalKind {
  AddGameWizard = 0,
  DeleteConfirm = 1,
  CrashNotice = 2,
  ClearDataConfirm = 3,
  KeysPopup = 4,
  FindGamesPopup = 5
};

// The one popup, while it is open, and the add-game wizard's choices so far.
struct PopupState {
  HWND window = nullptr;
  HWND edit = nullptr;  // the wizard's text box, a child of the popup
  int width = 0, height = 0;  // device pixels
  int logicalWidth = 0, logicalHeight = 0;  // what they are made from at each density
  int left = 0, top = 0;      // final screen position
  int wizardStep = 0;
  int hover = -1, pressed = -1;  // button codes
  int focus = -1;                // the PopupFocus or button code the keyboard acts on; -1 the text box, if any
  bool pickerHover = false;
  bool pickerPressed = false;  // the press went down on the picture box
  bool mouseTracked = false;
  bool sliding = false;
  DWORD slideStart = 0;
  Picture buffer;

  // What the confirmation's confirming button does, given by whoever opened it.
  void (*confirmed)() = nullptr;

  int keysPage = 0;    // the keys popup's list: the KeysPage it was opened on
  int keysScroll = 0;  // device pixels its list is scrolled by

  std::wstring wizardPath, wizardName, wizardPicturePath;
  std::wstring wizardArgs;          // a shortcut's arguments, taken with its target
  std::wstring wizardProposedName;  // the name used when the name step is left blank
  Picture wizardPicture;
  bool customPicture = false;
  FileProblem fileProblem = FileProblem::None;
};

struct UiState {
  HWND mainWindow = nullptr;
  // Client size the main window takes when created; set only in capture mode.
  int presetClientSize[2] = {0, 0};
  // While a density change moves the window: the size the system suggested, taken as it is (it may be larger
  // than the screen the window was on).
  int suggestedSize[2] = {0, 0};

  int page = Launch;
  int clientWidth = 0;
  int clientHeight = 0;
  Picture backBuffer;  // off-screen copy of the client area, remade when the size changes
  HBRUSH editBrushNormal = nullptr;
  HBRUSH editBrushDimmed = nullptr;
  Transition anim;
  Toast toast;

  bool detailOpen = false;  // the game detail editor replaces the Manage page's list
  int detailIndex = -1;
  bool detailFromLaunch = false;
  FileProblem fileProblem = FileProblem::None;  // of the editor's file field: red frame, error line
  std::wstring chosenIconPath;  // a picture picked in the editor, kept only when the edit is saved
  Picture chosenIcon;           // its preview
  // The editor's text fields: system EDIT controls, children of the main window, made on the first opening.
  HWND nameEdit = nullptr, pathEdit = nullptr, argsEdit = nullptr;
  WNDPROC editBaseProc = nullptr;  // the system EDIT procedure they were subclassed from
  FramedFields detailFields;       // hidden and painted in the frame while a transition moves the page
  // The Manage page's search field and the text it finds cards by (never stored).
  HWND searchEdit = nullptr;
  WNDPROC searchBaseProc = nullptr;
  FramedFields searchFields;
  int searchCueLanguage = -1;  // the language its grey cue was last set in
  std::wstring searchText;
  bool creditsOpen = false;  // the credits replace the Settings page
  bool fontDrop = false;     // the Settings page's font list is open
  int fontScroll = 0;        // its first visible row
  bool selMode = false;      // the Manage page's selection mode
  int manageScroll = 0;      // pixels
  int procScroll = 0;        // pixels
  Box tabRects[3];           // the tab items, or the selection toolbar's buttons, as last painted
  int tabDraws = 0;          // paints of the bottom strip

  int hoverTitle = -1, hoverTab = -1, hoverLaunch = -1, hoverProcess = -1, hoverHeader = -1, hoverCard = -1,
      hoverToolbar = -1, hoverDetail = -1, hoverCredits = -1, hoverSettings = -1, hoverFontRow = -1, hoverPlay = -1;
  int pressTitle = -1, pressLaunch = -1, pressProcess = -1, pressHeader = -1, pressToolbar = -1, pressDetail = -1,
      pressCredits = -1, pressPlay = -1;
  // Cards and tab items have no pressed look, but act only on a release over the element the press hit.
  int pressCard = -1, pressTab = -1;
  // The process whose stop button was pressed: the rows are rebuilt every 800 ms, so the release must find
  // the same process again, not just the same row.
  DWORD pressProcessPid = 0;
  uint64_t pressProcessStart = 0;
  // The last click that changed what lies under the pointer: when, and where (screen pixels).
  PressGuard pressGuard;
  bool mouseTracked = false;
  // The content under the pointer changed since the window last looked (contentChanged).
  bool contentChanged = false;
  // The element the keyboard acts on; none until a key moves it there. The ring that marks it shows only after
  // the first key, as Windows hides focus cues from users of the pointer alone.
  FocusTarget focus;
  bool focusShown = false;
  // The system's move or size loop runs: the window's place is stored at its end.
  bool sizingOrMoving = false;
  WindowPlace windowShownAt;  // where the window is, as last stored or taken at creation
  // Maximised by the launcher itself over its monitor's work area, and the rectangle it comes back to.
  bool maximised = false;
  RECT restoredRect{};
  // Minimised by a game's start, to come back when the last tracked game ends.
  bool steppedAside = false;
  ScrollDrag manageDrag, procDrag;
  int wheelRemainder = 0;  // wheel delta below one notch, kept for the next message

  bool modal = false;  // a popup is open: the window ignores the pointer and the exit watch waits
  int modalKind = 0;   // ModalKind of the open popup; 0 when none is open
  PopupState popup;
};

// The interface's slice of the state record; bound to the record itself by the application.
extern UiState& uiState;
