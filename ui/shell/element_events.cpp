#include "ui/shell/element_events.h"

#include <oleacc.h>

#include "ui/popup/popup_elements.h"
#include "ui/shell/element_description.h"

namespace {

// A window's elements as last announced.
struct SeenWindow {
  HWND window = nullptr;
  std::wstring name;
  std::vector<AccessibleElement> elements;
  FocusTarget focus;
};

SeenWindow seenMain, seenPopup;
std::wstring seenToastText;
DWORD seenToastTick = 0;

// States a reader is told of when they change; focus and scrolling into view are told by other events.
constexpr long toldStates = STATE_SYSTEM_CHECKED | STATE_SYSTEM_SELECTED | STATE_SYSTEM_UNAVAILABLE |
                            STATE_SYSTEM_EXPANDED | STATE_SYSTEM_COLLAPSED;

// The same elements in the same places. A card is named by its place in the list, so another game at a place
// (the list sorted, a game added before it) is a new order, not a renamed card.
bool sameList(const std::vector<AccessibleElement>& a, const std::vector<AccessibleElement>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!(a[i].target == b[i].target)) return false;
    if (a[i].target.group == FocusCard && a[i].name != b[i].name) return false;
  }
  return true;
}

FocusTarget focusedTarget(const std::vector<AccessibleElement>& elements) {
  for (const AccessibleElement& element : elements)
    if (element.state & STATE_SYSTEM_FOCUSED) return element.target;
  return {};
}

void tell(HWND window, DWORD event, long child) { NotifyWinEvent(event, window, OBJID_CLIENT, child); }

// Compares the window with what it showed and tells the differences, the focus last.
void announceWindow(SeenWindow& seen, HWND window, const std::wstring& name, std::vector<AccessibleElement> now) {
  bool same = seen.window == window;
  if (same && seen.name != name) tell(window, EVENT_OBJECT_NAMECHANGE, CHILDID_SELF);
  if (same && !sameList(seen.elements, now)) {
    tell(window, EVENT_OBJECT_REORDER, CHILDID_SELF);
  } else if (same) {
    for (size_t i = 0; i < now.size(); ++i) {
      const AccessibleElement &was = seen.elements[i], &is = now[i];
      long child = long(i + 1);
      if (was.name != is.name) tell(window, EVENT_OBJECT_NAMECHANGE, child);
      if (was.description != is.description) tell(window, EVENT_OBJECT_DESCRIPTIONCHANGE, child);
      if (was.value != is.value) tell(window, EVENT_OBJECT_VALUECHANGE, child);
      if ((was.state ^ is.state) & toldStates) tell(window, EVENT_OBJECT_STATECHANGE, child);
    }
  }
  FocusTarget focus = focusedTarget(now);
  if ((!same || !(focus == seen.focus)) && focus.group != NoFocus && GetFocus() == window)
    tell(window, EVENT_OBJECT_FOCUS, elementChildId(now, focus));
  seen.window = window;
  seen.name = name;
  seen.elements = std::move(now);
  seen.focus = focus;
}

void announceToast() {
  const Toast& toast = uiState.toast;
  bool fresh = toast.visible && (toast.text != seenToastText || toast.startTick != seenToastTick);
  seenToastText = toast.visible ? toast.text : L"";
  seenToastTick = toast.visible ? toast.startTick : 0;
  if (fresh) tell(uiState.mainWindow, EVENT_SYSTEM_ALERT, elementChildId(seenMain.elements, {ElementToast, 0}));
}

void announcePopup() {
  HWND window = uiState.modal ? uiState.popup.window : nullptr;
  if (seenPopup.window && seenPopup.window != window) {
    NotifyWinEvent(EVENT_SYSTEM_DIALOGEND, seenPopup.window, OBJID_WINDOW, CHILDID_SELF);
    seenPopup = SeenWindow();
  }
  if (!window) return;
  bool opened = seenPopup.window != window;
  std::vector<AccessibleElement> elements = popupElements();
  if (opened) {
    NotifyWinEvent(EVENT_OBJECT_SHOW, window, OBJID_WINDOW, CHILDID_SELF);
    NotifyWinEvent(EVENT_SYSTEM_DIALOGSTART, window, OBJID_WINDOW, CHILDID_SELF);
    if (uiState.modalKind == CrashNotice) tell(window, EVENT_SYSTEM_ALERT, elementChildId(elements, crashReasonElement));
  }
  std::wstring name = popupAccessible.windowName();
  announceWindow(seenPopup, window, name, std::move(elements));
}

}  // namespace

void announceElementChanges() {
  if (!accessibleTreeAsked() || !uiState.mainWindow) return;
  announceWindow(seenMain, uiState.mainWindow, windowAccessibleName(), windowElements(currentFrame()));
  announceToast();
  announcePopup();
}
