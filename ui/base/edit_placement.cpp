/*
 * Fits EDIT controls into painted frames: measures the font's line height, centres the control,
 * and handles focus and font changes.
 */
#include "ui/base/edit_placement.h"

#include <algorithm>
#include <string>

#include "draw/ui_fonts.h"

namespace {

int lineHeightOf(HWND edit) {
  HDC dc = GetDC(edit);
  // The zero is raised to 1 by the clamp in editRectInFrame.
  if (!dc) return 0;
  HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(edit, dc);
  return int(metrics.tmHeight);
}

}  // namespace

RECT editRectInFrame(HWND edit, const Box& frame, int insetX) {
  int room = std::max(1, int(frame.h) - 2);
  int height = std::clamp(lineHeightOf(edit), 1, room);
  int left = int(frame.x) + insetX;
  // With a frame 30 high and a line of 16, the edit starts 7 below the frame's top.
  int top = int(frame.y) + (int(frame.h) - height) / 2;
  int width = std::max(10, int(frame.w) - 2 * insetX);
  return {left, top, left + width, top + height};
}

void placeEditInFrame(HWND edit, const Box& frame, int insetX) {
  if (!edit) return;
  RECT rect = editRectInFrame(edit, frame, insetX);
  SetWindowPos(edit, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void focusEditFromFrame(HWND edit) {
  if (!edit || !IsWindowVisible(edit)) return;
  SetFocus(edit);
  int end = GetWindowTextLengthW(edit);
  // An empty selection at the text's end puts the caret there.
  SendMessageW(edit, EM_SETSEL, WPARAM(end), LPARAM(end));
}

bool fitEditFont(HWND edit, int leftMargin, int rightMargin) {
  if (!edit) return false;
  // One extra character makes room for the terminator GetWindowTextW writes; the resize then trims
  // to the count copied.
  std::wstring text(size_t(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(size_t(GetWindowTextW(edit, text.data(), int(text.size()))));
  HFONT font = editFontFor(text.c_str());
  if (reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)) == font) return false;
  SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // Set after the font, since changing it can alter the margins.
  SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(leftMargin, rightMargin));
  return true;
}
