// The launcher's own executable read from another process as a screen reader reads it, through Active
// Accessibility: the elements of each page and of a popup with their roles, names, states and boxes, a default
// action doing what a click does, and the events that tell of the focus, a popup and a failed start.
#include <doctest/doctest.h>
#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "library/stored_files.h"
#include "support/child_process.h"
#include "support/test_files.h"
#include "ui/base/accessible_com.h"

namespace {

const std::string bom = "\xEF\xBB\xBF";

// One child of a tree as read at one moment. The box is in screen coordinates, so it compares
// directly with GetWindowRect.
struct Element {
  long role = 0;
  std::wstring name;
  long state = 0;
  RECT box{};
};

// Takes over the string and frees it, so the caller must not use it again. A null string gives an
// empty result, and SysFreeString accepts null.
std::wstring takeText(BSTR text) {
  std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return taken;
}

// An integer variant owns nothing, so it can be passed as a temporary and needs no VariantClear.
VARIANT childId(long id) {
  VARIANT child;
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// The caller owns the returned reference and must release it; null means the window gave no tree.
IAccessible* treeOf(HWND window) {
  IAccessible* tree = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), accessibleInterfaceId,
                                        reinterpret_cast<void**>(&tree))))
    return nullptr;
  return tree;
}

// Asks the one object for each child by number, from 1 to the count, so the child with id n ends
// up at index n - 1. A failed CHECK is recorded and the reading goes on; only a failed count ends
// the test.
std::vector<Element> readChildren(IAccessible* tree) {
  long count = 0;
  REQUIRE(tree->get_accChildCount(&count) == S_OK);
  std::vector<Element> elements;
  for (long id = 1; id <= count; ++id) {
    Element element;
    BSTR name = nullptr;
    VARIANT role{}, state{};
    CHECK(tree->get_accName(childId(id), &name) == S_OK);
    element.name = takeText(name);
    CHECK(tree->get_accRole(childId(id), &role) == S_OK);
    CHECK(tree->get_accState(childId(id), &state) == S_OK);
    element.role = role.lVal;
    element.state = state.lVal;
    long left = 0, top = 0, width = 0, height = 0;
    CHECK(tree->accLocation(&left, &top, &width, &height, childId(id)) == S_OK);
    // accLocation gives a size, not a far corner: left 100 and width 40 make right 140.
    element.box = {left, top, left + width, top + height};
    elements.push_back(element);
  }
  return elements;
}

// CHILDID_SELF asks for the name of the object itself, not of a child. If the call fails, the name
// stays null and the result is empty.
std::wstring windowName(IAccessible* tree) {
  BSTR name = nullptr;
  tree->get_accName(childId(CHILDID_SELF), &name);
  return takeText(name);
}

// The child id (1 to n) of the element of that role and name; 0 when there is none.
long find(const std::vector<Element>& elements, long role, const std::wstring& name) {
  // The first match wins. Index 0 becomes id 1, which leaves 0 free to mean that nothing matched.
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i].role == role && elements[i].name == name) return long(i + 1);
  return 0;
}

// Hook calls reach this thread only while it handles messages, so waiting with Sleep alone would
// leave heard empty. The messages are handled at least once even for 0 ms, and the unsigned
// difference survives a wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32 ms.
void pumpFor(DWORD ms) {
  DWORD start = GetTickCount();
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(10);
  } while (GetTickCount() - start < ms);
}

// Waits until the tree has the element, pumping this thread's messages (the event hook's calls).
std::vector<Element> waitForElement(IAccessible* tree, long role, const std::wstring& name) {
  std::vector<Element> elements;
  // Gives up after about five seconds of pumping, plus the time the reads take. The last reading
  // is returned even without the element, so the caller has to look it up again.
  for (int tries = 0; tries < 100; ++tries) {
    elements = readChildren(tree);
    if (find(elements, role, name)) break;
    pumpFor(50);
  }
  return elements;
}

struct Heard {
  DWORD event;
  HWND window;
  LONG object, child;
};
// Filled by hear while messages are pumped, and cleared before an action so that only the events
// that follow it are found.
std::vector<Heard> heard;

// An out-of-context hook calls back on the thread that set it, during its message handling, so
// heard needs no lock.
void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  heard.push_back({event, window, object, child});
}

// Gives the earliest event of that kind. The pointer is into heard, so it holds only until the
// next pump may add an event or the list is cleared.
const Heard* heardOf(DWORD event) {
  for (const Heard& h : heard)
    if (h.event == event) return &h;
  return nullptr;
}

// The event's ids are turned into an object plus a child variant, and both are needed: the name is
// asked of that object for that child.
std::wstring nameFromEvent(const Heard& h) {
  IAccessible* source = nullptr;
  VARIANT child{};
  if (FAILED(AccessibleObjectFromEvent(h.window, DWORD(h.object), DWORD(h.child), &source, &child)) || !source)
    return L"";
  BSTR name = nullptr;
  source->get_accName(child, &name);
  source->Release();
  return takeText(name);
}

struct Expected {
  long role;
  const wchar_t* name;
};

}  // namespace

// doctest runs the body again from the top for each subcase, so each one gets a fresh launcher and
// goes through the page loop first. The loop ends on Settings, which is where every subcase
// begins.
TEST_CASE("a screen reader reads every page and a popup, acts on them and hears the focus, a popup and a failure") {
  clearDataFolder();
  // The stored order puts Zeta before Notepad, so sorting by name has to swap them. Zeta's path
  // names no existing file, which the failed start relies on.
  writeBytes(dataFile(gamesFileName), bom + utf8(L"Zeta\tC:\\nowhere\\zeta.exe\t\t\n"
                                                 L"Notepad\tC:\\windows\\system32\\notepad.exe\t\t\n"));
  // The names looked up below are the English ones, so the language is fixed here.
  writeBytes(dataFile(settingsFileName), bom + "theme 41 140 74\nlang en\nfont \n");
  ChildProcess launcher = startProgram(launcherPath(), L"");
  HWND window = waitForWindow(launcher.pid, L"ZanfuGameLauncherW");
  REQUIRE(window);
  IAccessible* tree = treeOf(window);
  REQUIRE(tree);
  // Out of context, for the launcher's process alone (without WINEVENT_SKIPOWNPROCESS, which Wine drops).
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, hear, launcher.pid, 0, WINEVENT_OUTOFCONTEXT);
  REQUIRE(hook);
  RECT frame{};
  GetWindowRect(window, &frame);

  // Each page by its tab, with some of what it must hold and the tab that shows it selected.
  const struct {
    const wchar_t* tab;
    // The first entry also serves as the sign that the page has turned, so it must be something
    // the page before does not show.
    std::vector<Expected> holds;
  } pages[] = {
      {L"Launch",
       {{ROLE_SYSTEM_PUSHBUTTON, L"Launch Game"}, {ROLE_SYSTEM_PUSHBUTTON, L"Manage Game"},
        {ROLE_SYSTEM_STATICTEXT, L"Notepad"}, {ROLE_SYSTEM_PUSHBUTTON, L"Minimise"}, {ROLE_SYSTEM_PUSHBUTTON, L"Close"}}},
      {L"Manage",
       {{ROLE_SYSTEM_TEXT, L"Find a game"}, {ROLE_SYSTEM_PUSHBUTTON, L"Add Game"},
        {ROLE_SYSTEM_PUSHBUTTON, L"Select Games"}, {ROLE_SYSTEM_LISTITEM, L"Zeta"},
        {ROLE_SYSTEM_PUSHBUTTON, L"Play Zeta"}, {ROLE_SYSTEM_LISTITEM, L"Notepad"}}},
      {L"Settings",
       {{ROLE_SYSTEM_RADIOBUTTON, L"Green"}, {ROLE_SYSTEM_RADIOBUTTON, L"English"}, {ROLE_SYSTEM_COMBOBOX, L"Font"},
        {ROLE_SYSTEM_PUSHBUTTON, L"Clear data"}, {ROLE_SYSTEM_PUSHBUTTON, L"View Credits"}}},
  };
  for (const auto& page : pages) {
    CAPTURE(std::string(page.tab, page.tab + wcslen(page.tab)));
    std::vector<Element> elements = readChildren(tree);
    long tab = find(elements, ROLE_SYSTEM_PAGETAB, page.tab);
    REQUIRE(tab);
    if (!(elements[tab - 1].state & STATE_SYSTEM_SELECTED)) {
      // The tab's default action turns the page, as a click does.
      CHECK(tree->accDoDefaultAction(childId(tab)) == S_OK);
      elements = waitForElement(tree, page.holds[0].role, page.holds[0].name);
      // The elements were read anew after the turn, so the tab's id is looked up again before it
      // is used as an index.
      tab = find(elements, ROLE_SYSTEM_PAGETAB, page.tab);
    }
    CHECK(windowName(tree).find(page.tab) != std::wstring::npos);
    CHECK((elements[tab - 1].state & STATE_SYSTEM_SELECTED));
    for (const Expected& expected : page.holds) {
      CAPTURE(std::string(expected.name, expected.name + wcslen(expected.name)));
      CHECK(find(elements, expected.role, expected.name));
    }
    // Every element shown lies inside the window, none empty.
    for (const Element& element : elements) {
      if (element.state & STATE_SYSTEM_INVISIBLE) continue;
      CAPTURE(std::string(element.name.begin(), element.name.end()));
      CHECK(element.box.right > element.box.left);
      CHECK(element.box.bottom > element.box.top);
      CHECK(element.box.left >= frame.left);
      CHECK(element.box.bottom <= frame.bottom);
    }
    if (std::wstring(page.tab) == L"Settings") {
      CHECK((elements[find(elements, ROLE_SYSTEM_RADIOBUTTON, L"English") - 1].state & STATE_SYSTEM_CHECKED));
      CHECK_FALSE((elements[find(elements, ROLE_SYSTEM_RADIOBUTTON, L"Blue") - 1].state & STATE_SYSTEM_CHECKED));
    }
  }

  SUBCASE("the focus moved by Tab is told with the child id of the focused element") {
    // Drops the events caused by turning the pages, which could otherwise be taken for the one the
    // key brings.
    heard.clear();
    SetForegroundWindow(window);
    PostMessageW(window, WM_KEYDOWN, VK_TAB, 0);
    pumpFor(500);
    std::vector<Element> elements = readChildren(tree);
    const Heard* focus = heardOf(EVENT_OBJECT_FOCUS);
    REQUIRE(focus);
    CHECK(focus->window == window);
    // An id of 0 would mean the window itself and would give index -1 below.
    REQUIRE(focus->child >= 1);
    CHECK((elements[focus->child - 1].state & STATE_SYSTEM_FOCUSED));
    CHECK(elements[focus->child - 1].name == L"Green");
  }

  SUBCASE("a popup is its own tree, announced, and its Cancel closes it") {
    CHECK(tree->accDoDefaultAction(childId(find(readChildren(tree), ROLE_SYSTEM_PAGETAB, L"Manage"))) == S_OK);
    std::vector<Element> elements = waitForElement(tree, ROLE_SYSTEM_PUSHBUTTON, L"Add Game");
    heard.clear();
    CHECK(tree->accDoDefaultAction(childId(find(elements, ROLE_SYSTEM_PUSHBUTTON, L"Add Game"))) == S_OK);
    HWND popup = waitForWindow(launcher.pid, L"ZanfuGameLauncherModal", 5000);
    REQUIRE(popup);
    IAccessible* dialog = treeOf(popup);
    REQUIRE(dialog);
    // The popup's window can be found before its elements are, so its tree is polled as well.
    std::vector<Element> parts = waitForElement(dialog, ROLE_SYSTEM_PUSHBUTTON, L"Cancel");
    CHECK(windowName(dialog) == L"Add Game");
    CHECK(find(parts, ROLE_SYSTEM_TEXT, L"Add Game"));
    CHECK(find(parts, ROLE_SYSTEM_PUSHBUTTON, L"Browse"));
    // The system's own text box, named by the step it asks for.
    HWND edit = FindWindowExW(popup, nullptr, L"Edit", nullptr);
    REQUIRE(edit);
    IAccessible* field = treeOf(edit);
    REQUIRE(field);
    CHECK(windowName(field) == L"Add Game");
    VARIANT role{};
    CHECK(field->get_accRole(childId(CHILDID_SELF), &role) == S_OK);
    CHECK(role.lVal == ROLE_SYSTEM_TEXT);
    field->Release();
    // Events are delivered only while pumping, and waitForElement does not pump when its first
    // reading already has the element.
    pumpFor(300);
    const Heard* start = heardOf(EVENT_SYSTEM_DIALOGSTART);
    REQUIRE(start);
    CHECK(start->window == popup);
    CHECK(dialog->accDoDefaultAction(childId(find(parts, ROLE_SYSTEM_PUSHBUTTON, L"Cancel"))) == S_OK);
    // The popup closes in the other process, so its end is polled for, up to about five seconds.
    for (int tries = 0; tries < 100 && IsWindow(popup); ++tries) pumpFor(50);
    CHECK_FALSE(IsWindow(popup));
    pumpFor(300);
    CHECK(heardOf(EVENT_SYSTEM_DIALOGEND));
    dialog->Release();
  }

  SUBCASE("the cards in another order are told as a new order of the page") {
    CHECK(tree->accDoDefaultAction(childId(find(readChildren(tree), ROLE_SYSTEM_PAGETAB, L"Manage"))) == S_OK);
    std::vector<Element> elements = waitForElement(tree, ROLE_SYSTEM_PUSHBUTTON, L"As added");
    // Lets the events of the page turn arrive before the list is cleared, so that a late reorder
    // from it is not credited to the sort button.
    pumpFor(300);
    heard.clear();
    CHECK(tree->accDoDefaultAction(childId(find(elements, ROLE_SYSTEM_PUSHBUTTON, L"As added"))) == S_OK);
    // The button is named after the order in force, so its new name shows that the press took
    // effect.
    elements = waitForElement(tree, ROLE_SYSTEM_PUSHBUTTON, L"By name");
    pumpFor(300);
    // Child ids follow the order of the cards, so the smaller id is the earlier card.
    CHECK(find(elements, ROLE_SYSTEM_LISTITEM, L"Notepad") < find(elements, ROLE_SYSTEM_LISTITEM, L"Zeta"));
    const Heard* reorder = heardOf(EVENT_OBJECT_REORDER);
    REQUIRE(reorder);
    CHECK(reorder->window == window);
  }

  SUBCASE("a start that fails is announced with its reason") {
    CHECK(tree->accDoDefaultAction(childId(find(readChildren(tree), ROLE_SYSTEM_PAGETAB, L"Manage"))) == S_OK);
    std::vector<Element> elements = waitForElement(tree, ROLE_SYSTEM_PUSHBUTTON, L"Play Zeta");
    heard.clear();
    CHECK(tree->accDoDefaultAction(childId(find(elements, ROLE_SYSTEM_PUSHBUTTON, L"Play Zeta"))) == S_OK);
    pumpFor(600);
    const Heard* alert = heardOf(EVENT_SYSTEM_ALERT);
    REQUIRE(alert);
    // The reason is read back through the event's own ids, as a screen reader would get it, and
    // not searched for on the page.
    CHECK(nameFromEvent(*alert) == L"Zeta failed to start: the game file is missing");
  }

  UnhookWinEvent(hook);
  tree->Release();
  TerminateProcess(launcher.process, 0);
  // The process must be gone before the folder is cleared, since Windows normally refuses to
  // delete a file that is still open.
  waitForExit(launcher, 10000);
  clearDataFolder();
}
