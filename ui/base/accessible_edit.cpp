/*
 * Puts a renaming wrapper around the system's accessible object for an EDIT control.
 * answerNamedEditObject obtains the system object, hands it to a NamedEdit and passes that to the
 * reader through LresultFromObject. From then on the reader's COM calls reach the wrapper, which
 * answers the control's own name from the label callback and forwards other questions to the
 * system object. The reference counts decide how long both objects live.
 */
#include "draw/ui_text.h"
#include "ui/base/accessible_com.h"
#include "ui/base/accessible_object.h"

const wchar_t* defaultActionName() { return uiText(L"按下"); }

namespace {

// The system's own object of an EDIT, which knows its text, caret and selection, with the name the launcher
// paints beside the field (the field itself holds no label a reader could find).
class NamedEdit : public AccessibleBase {
 public:
  // Takes over the caller's reference to system without an AddRef, so the caller must not release
  // it afterwards. The forwarding methods use system_ unchecked, so it must not be null.
  NamedEdit(HWND edit, IAccessible* system, const wchar_t* (*label)(HWND edit))
      : edit_(edit), system_(system), label_(label) {}
  ~NamedEdit() override { system_->Release(); }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_INVALIDARG;
    // Only CHILDID_SELF gets the label; another child id, or a VARIANT that is not VT_I4, is left
    // to the system object.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return system_->get_accName(child, name);
    // The text is built as a std::wstring from the returned pointer, so label_ must never return
    // null. An empty label still gives S_OK with an empty string.
    return giveText(name, label_(edit_));
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return system_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return system_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return system_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return system_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return system_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return system_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return system_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override { return system_->get_accFocus(focus); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return system_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return system_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override { return system_->accHitTest(x, y, hit); }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return system_->accDoDefaultAction(child); }
  // Forwarded because the base would refuse with E_NOTIMPL; put_accName is not overridden and
  // keeps that refusal.
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  HWND edit_;
  IAccessible* system_;
  const wchar_t* (*label_)(HWND edit);
};

}  // namespace

LRESULT answerNamedEditObject(HWND edit, WPARAM wParam, LPARAM lParam, const wchar_t* (*label)(HWND edit)) {
  // Object ids are 32-bit values, so lParam is cut to LONG before the comparison; OBJID_CLIENT is
  // negative and could otherwise differ in its upper half in a 64-bit build.
  if (LONG(lParam) != OBJID_CLIENT) return 0;
  IAccessible* system = nullptr;
  if (FAILED(CreateStdAccessibleObject(edit, OBJID_CLIENT, accessibleInterfaceId, reinterpret_cast<void**>(&system))) ||
      !system)
    return 0;
  auto* named = new NamedEdit(edit, system, label);
  LRESULT result = LresultFromObject(accessibleInterfaceId, wParam, named);
  // The object starts with one reference, ours, and LresultFromObject takes what the reader needs.
  // Dropping ours leaves the reader in charge; if no other reference was taken, this deletes the
  // wrapper and, through its destructor, releases the system object.
  named->Release();
  return result;
}
