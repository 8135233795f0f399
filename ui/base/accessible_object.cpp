/*
 * Exposes a self-drawn window to screen readers as one COM object whose children are plain
 * numbers. answerGetObject creates a WindowAccessible for the reader, and its methods turn a child
 * id into an entry of the source's element list through find. Coordinates pass between client and
 * screen pixels by way of clientOrigin. A default action takes a detour: accDoDefaultAction posts
 * the element's target to the window, and runElementAction looks that target up again before
 * acting.
 */
#include "ui/base/accessible_object.h"

#include <oleacc.h>

#include "ui/base/accessible_com.h"

namespace {

// Set by the first OBJID_CLIENT request and never cleared, so it stays true even after the reader
// has gone.
bool asked = false;

POINT clientOrigin(HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return origin;
}

// The window's tree. Active Accessibility is a COM interface: this object is its one implementation here, and
// every answer reads the source's list as it is at the moment of the question.
class WindowAccessible : public AccessibleBase {
 public:
  // The source is kept by reference, not copied: it must outlive the object, which a reader may
  // hold for as long as it likes.
  WindowAccessible(HWND window, const AccessibleSource& source) : window_(window), source_(source) {}

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_INVALIDARG;
    *parent = nullptr;
    // The parent is the system's standard object for the window as a whole, frame included, which
    // links this client object into the rest of the desktop's tree.
    return CreateStdAccessibleObject(window_, OBJID_WINDOW, IID_IDispatch, reinterpret_cast<void**>(parent));
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!count) return E_INVALIDARG;
    *count = long(source_.elements().size());
    return S_OK;
  }
  // The children are simple elements, answered by this object through their child ids.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
    if (!child) return E_INVALIDARG;
    *child = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // The member pointer picks the field for an element; the last argument is the answer for the
    // window itself.
    return answerText(child, name, &AccessibleElement::name, source_.windowName());
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return answerText(child, value, &AccessibleElement::value, L"");
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return answerText(child, description, &AccessibleElement::description, L"");
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_INVALIDARG;
    AccessibleElement element;
    if (!find(child, element)) return E_INVALIDARG;
    // For CHILDID_SELF find succeeds but leaves element at its defaults, so isSelf has to choose
    // the window's role here instead of element.role.
    setLong(role, isSelf(child) ? source_.windowRole : element.role);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_INVALIDARG;
    AccessibleElement element;
    if (!find(child, element)) return E_INVALIDARG;
    long self = GetFocus() == window_ ? STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_FOCUSABLE;
    setLong(state, isSelf(child) ? self : element.state);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_INVALIDARG;
    focus->vt = VT_EMPTY;
    // Without the keyboard focus in this window nothing in it counts as focused, even if an
    // element's state still carries the focused flag.
    if (GetFocus() != window_) return S_FALSE;
    std::vector<AccessibleElement> elements = source_.elements();
    for (size_t i = 0; i < elements.size(); ++i)
      if (elements[i].state & STATE_SYSTEM_FOCUSED) {
        // Child ids start at 1 because 0 is CHILDID_SELF: a focused element at index 1 is reported
        // as child 2.
        setLong(focus, long(i + 1));
        return S_OK;
      }
    // The window has the focus but no element claims it, so the window itself is the answer.
    setLong(focus, CHILDID_SELF);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!action) return E_INVALIDARG;
    *action = nullptr;
    AccessibleElement element;
    if (!find(child, element)) return E_INVALIDARG;
    if (isSelf(child) || !element.acts) return S_FALSE;
    return giveText(action, defaultActionName());
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    AccessibleElement element;
    if (isSelf(child) || !find(child, element)) return E_INVALIDARG;
    // Taking the focus is the only selection supported. Other flags are ignored when they come
    // with SELFLAG_TAKEFOCUS, and without it the call changes nothing.
    if (!(flags & SELFLAG_TAKEFOCUS) || !(element.state & STATE_SYSTEM_FOCUSABLE)) return S_FALSE;
    source_.takeFocus(element.target);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    if (!left || !top || !width || !height) return E_INVALIDARG;
    AccessibleElement element;
    if (!find(child, element)) return E_INVALIDARG;
    POINT origin = clientOrigin(window_);
    if (isSelf(child)) {
      RECT client{};
      GetClientRect(window_, &client);
      // The client area is put into the unused element's box, so that the window and its elements
      // share the conversion below. Its position is 0, 0, which lands exactly on the client
      // origin.
      element.box = Box(0, 0, float(client.right), float(client.bottom));
    }
    *left = origin.x + long(element.box.x);
    *top = origin.y + long(element.box.y);
    *width = long(element.box.w);
    *height = long(element.box.h);
    return S_OK;
  }
  // Through the reading order; the children of the window are its elements.
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_INVALIDARG;
    end->vt = VT_EMPTY;
    long count = long(source_.elements().size());
    // A zero in to means there is no such neighbour, and directions not handled below leave it so.
    long from = isSelf(start) ? 0 : start.lVal, to = 0;
    if (direction == NAVDIR_FIRSTCHILD && isSelf(start)) to = 1;
    else if (direction == NAVDIR_LASTCHILD && isSelf(start)) to = count;
    else if (direction == NAVDIR_NEXT && !isSelf(start)) to = from + 1;
    else if (direction == NAVDIR_PREVIOUS && !isSelf(start)) to = from - 1;
    // Catches both ends and the empty list. With three elements, next from 3 gives 4 and previous
    // from 1 gives 0, both refused; with none, the first child would be 1 and the last 0, refused
    // as well.
    if (to < 1 || to > count) return S_FALSE;
    setLong(end, to);
    return S_OK;
  }
  // The last listed element under the point answers: later elements (the toast) lie over earlier ones.
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (!hit) return E_INVALIDARG;
    hit->vt = VT_EMPTY;
    POINT origin = clientOrigin(window_);
    float cx = float(x - origin.x), cy = float(y - origin.y);
    RECT client{};
    GetClientRect(window_, &client);
    // The right and bottom edges are exclusive: in a client area 800 wide, cx 799 is inside and
    // 800 is not.
    if (cx < 0 || cy < 0 || cx >= float(client.right) || cy >= float(client.bottom)) return S_FALSE;
    std::vector<AccessibleElement> elements = source_.elements();
    long at = CHILDID_SELF;
    // The decrement happens in the test, so three elements are visited as 2, 1, 0 and the unsigned
    // index never runs below zero inside the body.
    for (size_t i = elements.size(); i-- > 0;)
      if (!(elements[i].state & STATE_SYSTEM_INVISIBLE) && elements[i].box.contains(cx, cy)) {
        at = long(i + 1);
        break;
      }
    setLong(hit, at);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    AccessibleElement element;
    if (isSelf(child) || !find(child, element)) return E_INVALIDARG;
    if (!element.acts || (element.state & STATE_SYSTEM_UNAVAILABLE)) return DISP_E_MEMBERNOTFOUND;
    // The target is posted rather than the child id, because the list may have changed by the time
    // the message is handled and the same number could then mean another element.
    PostMessageW(window_, elementActionMessage, WPARAM(element.target.group), LPARAM(element.target.index));
    return S_OK;
  }

 private:
  static bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

  // The element of a child id; the window itself answers for CHILDID_SELF.
  bool find(const VARIANT& child, AccessibleElement& element) const {
    if (child.vt != VT_I4) return false;
    if (child.lVal == CHILDID_SELF) return true;
    std::vector<AccessibleElement> elements = source_.elements();
    if (child.lVal < 1 || child.lVal > long(elements.size())) return false;
    // Copied out, since the list is a local that goes away on return. With three elements, id 3
    // reads index 2 and id 4 has already been refused.
    element = elements[child.lVal - 1];
    return true;
  }

  HRESULT answerText(const VARIANT& child, BSTR* out, std::wstring AccessibleElement::*field,
                     const std::wstring& ofWindow) const {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    AccessibleElement element;
    if (!find(child, element)) return E_INVALIDARG;
    const std::wstring& text = isSelf(child) ? ofWindow : element.*field;
    // An empty text is reported as S_FALSE with a null string, which tells the reader there is
    // nothing to say rather than that the call failed.
    if (text.empty()) return S_FALSE;
    return giveText(out, text);
  }

  HWND window_;
  const AccessibleSource& source_;
};

}  // namespace

AccessibleElement staticTextElement(const FocusTarget& target, const std::wstring& name,
                                    const std::wstring& description, const Box& box) {
  AccessibleElement element;
  element.target = target;
  element.role = ROLE_SYSTEM_STATICTEXT;
  element.name = name;
  element.description = description;
  element.box = box;
  // Without STATE_SYSTEM_FOCUSABLE accSelect declines to move the focus here, and with acts false
  // accDoDefaultAction refuses too.
  element.state = STATE_SYSTEM_READONLY;
  element.acts = false;
  return element;
}

LRESULT answerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleSource& source) {
  if (LONG(lParam) != OBJID_CLIENT) return 0;
  asked = true;
  auto* object = new WindowAccessible(window, source);
  LRESULT result = LresultFromObject(accessibleInterfaceId, wParam, object);
  // Drops the reference the object was created with; the reader's own references keep it alive
  // from here.
  object->Release();
  return result;
}

void runElementAction(WPARAM wParam, LPARAM lParam, const AccessibleSource& source) {
  FocusTarget target{int(wParam), int(lParam)};
  for (const AccessibleElement& element : source.elements())
    if (element.target == target) return source.act(target);
}

bool accessibleTreeAsked() { return asked; }

long elementChildId(const std::vector<AccessibleElement>& elements, const FocusTarget& target) {
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i].target == target) return long(i + 1);
  return CHILDID_SELF;
}
