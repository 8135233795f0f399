#include "ui/popup/choose_file.h"

#include <commdlg.h>

#include <vector>

#include "draw/com_apartment.h"
#include "draw/pictures.h"
#include "draw/ui_text.h"
#include "library/library_state.h"
#include "library/system_library.h"

namespace {

using OpenFileDialog = BOOL(WINAPI*)(OPENFILENAMEW*);

// The dialog library brings the printing stack with it (some megabytes under Wine, with the printing
// system's own libraries), so it is loaded when a dialog first opens rather than with the program.
OpenFileDialog openFileDialog() {
  static OpenFileDialog function = [] {
    HMODULE library = loadSystemLibrary(L"comdlg32.dll");
    return library ? reinterpret_cast<OpenFileDialog>(reinterpret_cast<void*>(GetProcAddress(library, "GetOpenFileNameW")))
                   : nullptr;
  }();
  return function;
}

bool showOpenFileDialog(HWND owner, const wchar_t* title, bool images, std::wstring& path) {
  // Captures and self-checks run without a user: a dialog would wait for ever.
  if (libraryState.quietMode) return false;
  FileDialogTexts texts = fileDialogTexts(title, images);
  std::vector<wchar_t> buffer(2048, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = texts.filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = DWORD(buffer.size());
  dialog.lpstrTitle = texts.title.c_str();
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  // A chosen shortcut comes back as itself, so that its arguments are read with its target.
  if (!images) dialog.Flags |= OFN_NODEREFERENCELINKS;
  // The dialog shows its folders through shell extensions, which run on COM.
  ensureComApartment();
  OpenFileDialog open = openFileDialog();
  if (!open || !open(&dialog)) return false;
  path = buffer.data();
  return true;
}

}  // namespace

FileChooser chooseFile = showOpenFileDialog;

FileDialogTexts fileDialogTexts(const wchar_t* title, bool images) {
  FileDialogTexts texts{uiText(title), {}};
  auto add = [&texts](const wchar_t* name, const wchar_t* patterns) {
    texts.filter += uiText(name);
    texts.filter += L'\0';
    texts.filter += patterns;
    texts.filter += L'\0';
  };
  if (images) add(L"图片文件", L"*.png;*.jpg;*.jpeg;*.bmp;*.gif;*.ico;*.tif;*.tiff;*.webp");
  else add(L"程序和快捷方式", L"*.exe;*.com;*.bat;*.cmd;*.lnk");
  add(L"所有文件", L"*.*");
  return texts;
}

bool chooseIconPicture(HWND owner, int side, std::wstring& path, Picture& picture) {
  std::wstring chosen;
  if (!chooseFile(owner, L"选择图标图片", true, chosen)) return false;
  Picture made = loadPictureFile(chosen, side);
  if (!made) return false;
  picture = std::move(made);
  path = chosen;
  return true;
}
