#include "ui/popup/choose_folder.h"

#include <shlobj.h>
#include <shobjidl.h>

#include "draw/com_apartment.h"
#include "draw/ui_text.h"
#include "library/library_state.h"

namespace {

// The common item dialog in its folder mode; false when the system has none (it came with Vista), else true with
// chosen telling whether the user picked a folder.
bool pickWithItemDialog(HWND owner, const wchar_t* title, std::wstring& folder, bool& chosen) {
  IFileOpenDialog* dialog = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                              reinterpret_cast<void**>(&dialog))))
    return false;
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  dialog->SetTitle(title);
  chosen = false;
  HRESULT shown = dialog->Show(owner);
  IShellItem* item = nullptr;
  if (SUCCEEDED(shown) && SUCCEEDED(dialog->GetResult(&item))) {
    wchar_t* path = nullptr;
    if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) && path) {
      folder = path;
      chosen = true;
      CoTaskMemFree(path);
    }
    item->Release();
  }
  dialog->Release();
  return true;
}

bool pickWithFolderBrowser(HWND owner, const wchar_t* title, std::wstring& folder) {
  BROWSEINFOW browse{};
  browse.hwndOwner = owner;
  browse.lpszTitle = title;
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&browse);
  if (!list) return false;
  wchar_t path[MAX_PATH] = L"";
  bool chosen = SHGetPathFromIDListW(list, path) && path[0];
  CoTaskMemFree(list);
  if (chosen) folder = path;
  return chosen;
}

bool showFolderDialog(HWND owner, const wchar_t* title, std::wstring& folder) {
  // Captures and self-checks run without a user: a dialog would wait for ever.
  if (libraryState.quietMode || !ensureComApartment()) return false;
  const wchar_t* shownTitle = uiText(title);
  bool chosen = false;
  if (pickWithItemDialog(owner, shownTitle, folder, chosen)) return chosen;
  return pickWithFolderBrowser(owner, shownTitle, folder);
}

}  // namespace

FolderChooser chooseFolder = showFolderDialog;
