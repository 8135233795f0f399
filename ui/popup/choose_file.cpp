#include "ui/popup/choose_file.h"

#include <commdlg.h>

#include <vector>

#include "draw/com_apartment.h"

namespace {

using OpenFileDialog = BOOL(WINAPI*)(OPENFILENAMEW*);

// The dialog library brings the printing stack with it (some megabytes under Wine, with the printing
// system's own libraries), so it is loaded when a dialog first opens rather than with the program.
OpenFileDialog openFileDialog() {
  static OpenFileDialog function = [] {
    HMODULE library = LoadLibraryW(L"comdlg32.dll");
    return library ? reinterpret_cast<OpenFileDialog>(reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")))
                   : nullptr;
  }();
  return function;
}

bool showOpenFileDialog(HWND owner, const wchar_t* title, bool images, std::wstring& path) {
  // Filter strings are pairs of NUL-terminated texts ending in an extra NUL.
  static const wchar_t pictureFilter[] =
      L"图片文件\0*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.tif;*.tiff;*.webp\0所有文件\0*.*\0";
  static const wchar_t anyFilter[] = L"所有文件\0*.*\0";
  std::vector<wchar_t> buffer(2048, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = images ? pictureFilter : anyFilter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = DWORD(buffer.size());
  dialog.lpstrTitle = title;
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  // The dialog shows its folders through shell extensions, which run on COM.
  ensureComApartment();
  OpenFileDialog open = openFileDialog();
  if (!open || !open(&dialog)) return false;
  path = buffer.data();
  return true;
}

}  // namespace

FileChooser chooseFile = showOpenFileDialog;
