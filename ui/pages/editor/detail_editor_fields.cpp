#include "ui/pages/editor/detail_editor_fields.h"

#include <vector>

#include "draw/draw_state.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "draw/ui_text.h"
#include "resources/resource_ids.h"
#include "ui/base/accessible_object.h"
#include "ui/base/edit_placement.h"
#include "ui/base/frame_layout.h"
#include "ui/base/framed_fields.h"
#include "ui/base/window_requests.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/pages/editor/detail_layout.h"
#include "ui/popup/game_file.h"

namespace {

struct Field {
  HWND UiState::*handle;
  int controlId;
  DetailElement frame;
};
const Field fields[] = {{&UiState::nameEdit, IDC_DETAIL_NAME, DetailNameField},
                        {&UiState::pathEdit, IDC_DETAIL_FILE, DetailFileField},
                        {&UiState::argsEdit, IDC_DETAIL_ARGS, DetailArgsField}};

// The fields sit outside the popup, which cannot cover them: while it is open they take no input at all.
bool isUserInput(UINT message) {
  bool keyboard = (message >= WM_KEYFIRST && message <= WM_IME_KEYLAST) || message == WM_IME_CHAR ||
                  message == WM_IME_KEYDOWN || message == WM_IME_KEYUP;
  bool pointer = (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_MOUSEACTIVATE;
  return keyboard || pointer;
}

// A field is named by the label the editor paints above it.
const wchar_t* detailFieldName(HWND field) {
  return uiText(field == uiState.nameEdit ? detailFieldLabels[0]
                : field == uiState.pathEdit ? detailFieldLabels[1]
                                            : detailFieldLabels[2]);
}

LRESULT CALLBACK detailEditProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT)
    if (LRESULT named = answerNamedEditObject(field, wParam, lParam, detailFieldName)) return named;
  if (uiState.modal && isUserInput(message)) return message == WM_MOUSEACTIVATE ? MA_NOACTIVATEANDEAT : 0;
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    saveDetailEdit();
    return 0;
  }
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
    closeDetailEditor();
    return 0;
  }
  // Tab moves on through the window's focus order, which the window keeps; F1 is the window's too.
  if (message == WM_KEYDOWN && (wParam == VK_TAB || wParam == VK_F1)) {
    SendMessageW(uiState.mainWindow, WM_KEYDOWN, wParam, lParam);
    return 0;
  }
  // Enter and Tab arrive as characters too: swallowed, they neither beep nor insert anything.
  if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n' || wParam == L'\t')) return 0;
  return CallWindowProcW(uiState.editBaseProc, field, message, wParam, lParam);
}

HWND makeField(int controlId) {
  auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(uiState.mainWindow, GWLP_HINSTANCE));
  HWND field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL, 0, 0, 10, 10, uiState.mainWindow,
                               reinterpret_cast<HMENU>(INT_PTR(controlId)), instance, nullptr);
  if (!field) return nullptr;
  if (!uiState.editBaseProc)
    uiState.editBaseProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(field, GWLP_WNDPROC));
  SetWindowLongPtrW(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(detailEditProc));
  return field;
}

// Each field in the font its text is shown in, its margins set again after a new font; true when one changed.
bool fitDetailFieldFonts() {
  bool changed = false;
  for (const Field& f : fields) changed |= fitEditFont(uiState.*f.handle, dpiScale(8), dpiScale(6));
  return changed;
}

}  // namespace

void prepareDetailFields() {
  for (const Field& f : fields) {
    HWND& field = uiState.*f.handle;
    if (!field && uiState.mainWindow) field = makeField(f.controlId);
  }
  fitDetailFieldFonts();
}

void placeDetailFields() {
  DetailLayout layout = detailLayout(currentFrame());
  for (const Field& f : fields) {
    const Box& frame = layout.elements[f.frame];
    placeEditInFrame(uiState.*f.handle, frame, 1);
  }
}

namespace {

HWND detailField(int i) { return uiState.*fields[i].handle; }

}  // namespace

void showDetailFields(bool visible) {
  showFramedFields(uiState.detailFields, {detailField(0), detailField(1), detailField(2)}, visible);
}

void showTransitionFields() { showDetailFields(uiState.detailOpen); }

void focusDetailField(HWND field) { focusFramedField(uiState.detailFields, field); }

std::vector<PaintedField> paintedFieldText() {
  std::vector<PaintedField> painted;
  DetailLayout layout = detailLayout(currentFrame());
  for (const Field& f : fields) {
    HWND field = uiState.*f.handle;
    if (!field) continue;
    RECT rect = editRectInFrame(field, layout.elements[f.frame], 1);
    DWORD margins = DWORD(SendMessageW(field, EM_GETMARGINS, 0, 0));
    float left = float(rect.left + LOWORD(margins)), right = float(rect.right - HIWORD(margins));
    painted.push_back({Box(left, float(rect.top), right - left, float(rect.bottom - rect.top)), fieldText(field)});
  }
  return painted;
}

bool focusDetailFieldAt(int x, int y) {
  DetailLayout layout = detailLayout(currentFrame());
  for (const Field& f : fields)
    if (layout.elements[f.frame].contains(float(x), float(y))) {
      focusEditFromFrame(uiState.*f.handle);
      return true;
    }
  return false;
}

void forgetDetailFields() {
  for (const Field& f : fields) uiState.*f.handle = nullptr;
}

std::wstring fieldText(HWND field) {
  if (!field) return {};
  std::vector<wchar_t> text(size_t(GetWindowTextLengthW(field)) + 1, L'\0');
  GetWindowTextW(field, text.data(), int(text.size()));
  return text.data();
}

void setFieldText(HWND field, const std::wstring& text) {
  if (field) SetWindowTextW(field, text.c_str());
}

void detailFieldChanged() {
  if (fitDetailFieldFonts()) placeDetailFields();
  FileProblem problem = quickFileProblem(fieldText(uiState.pathEdit));
  if (problem == uiState.fileProblem) return;
  uiState.fileProblem = problem;
  repaintMainWindow();
}

LRESULT detailFieldColors(HDC dc) {
  bool dimmed = uiState.modal;
  if (systemColorsOn() && !dimmed) return reinterpret_cast<LRESULT>(paintSystemField(dc));
  SetTextColor(dc, dimmed ? RGB(0x18, 0x1B, 0x1E)
                          : RGB(fieldTextColor >> 16 & 0xFF, fieldTextColor >> 8 & 0xFF, fieldTextColor & 0xFF));
  SetBkColor(dc, dimmed ? RGB(0x80, 0x80, 0x80) : RGB(0xFF, 0xFF, 0xFF));
  HBRUSH brush = dimmed ? uiState.editBrushDimmed : uiState.editBrushNormal;
  return reinterpret_cast<LRESULT>(brush ? brush : GetStockObject(WHITE_BRUSH));
}
