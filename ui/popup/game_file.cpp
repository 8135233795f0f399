#include "ui/popup/game_file.h"

#include <windows.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cwctype>

#include "draw/com_apartment.h"
#include "draw/ui_text.h"
#include "library/file_system.h"
#include "library/game_library.h"
#include "library/game_names.h"

namespace {

std::wstring lowerExtensionOf(const std::wstring& path) {
  size_t dot = path.rfind(L'.');
  size_t separator = path.find_last_of(L"\\/");
  if (dot == std::wstring::npos || (separator != std::wstring::npos && dot < separator)) return {};
  std::wstring extension = path.substr(dot);
  for (wchar_t& c : extension) c = wchar_t(std::towlower(c));
  return extension;
}

// Releases a COM interface when it goes out of scope.
template <typename Interface>
struct Held {
  Interface* pointer = nullptr;
  ~Held() {
    if (pointer) pointer->Release();
  }
};

struct ShortcutTarget {
  std::wstring path, args;
};

// What the shortcut starts, asked of the shell's link object without any window (a target that moved is looked
// for, but the user is never asked). False when the link cannot be read or names no file.
bool resolveShortcut(const std::wstring& link, ShortcutTarget& target) {
  if (!ensureComApartment()) return false;
  Held<IShellLinkW> shellLink;
  Held<IPersistFile> file;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shellLink.pointer))) ||
      FAILED(shellLink.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer))) ||
      FAILED(file.pointer->Load(link.c_str(), STGM_READ)))
    return false;
  // The high word is how long the search for a moved target may take, in milliseconds.
  shellLink.pointer->Resolve(nullptr, SLR_NO_UI | SLR_NOUPDATE | (1000u << 16));
  wchar_t path[MAX_PATH * 4] = L"";
  if (FAILED(shellLink.pointer->GetPath(path, int(std::size(path)), nullptr, 0)) || !path[0]) return false;
  wchar_t args[INFOTIPSIZE] = L"";
  if (FAILED(shellLink.pointer->GetArguments(args, int(std::size(args))))) args[0] = L'\0';
  target.path = path;
  target.args = args;
  return true;
}

}  // namespace

bool isProgramPath(const std::wstring& path) {
  std::wstring extension = lowerExtensionOf(path);
  return extension == L".exe" || extension == L".com" || extension == L".bat" || extension == L".cmd";
}

bool isShortcutPath(const std::wstring& path) {
  return lowerExtensionOf(path) == L".lnk";
}

GameFileChoice examineGameFile(const std::wstring& text) {
  GameFileChoice choice;
  choice.path = fullPathOf(text);
  if (text.empty() || !isExistingFile(choice.path)) return choice;
  choice.name = gameNameFromPath(choice.path);
  if (isShortcutPath(choice.path)) {
    ShortcutTarget target;
    choice.shortcut = true;
    if (!resolveShortcut(choice.path, target)) {
      choice.problem = FileProblem::NotAProgram;
      return choice;
    }
    choice.path = fullPathOf(target.path);
    choice.args = target.args;
    if (!isExistingFile(choice.path)) return choice;
  }
  choice.problem = isProgramPath(choice.path) ? FileProblem::None : FileProblem::NotAProgram;
  return choice;
}

FileProblem quickFileProblem(const std::wstring& text) {
  if (text.empty()) return FileProblem::None;
  std::wstring path = fullPathOf(text);
  if (!isExistingFile(path)) return FileProblem::Missing;
  return isProgramPath(path) || isShortcutPath(path) ? FileProblem::None : FileProblem::NotAProgram;
}

const wchar_t* fileProblemText(FileProblem problem) {
  return uiText(problem == FileProblem::NotAProgram ? L"这不是可以启动的程序。" : L"根本就没有这一个文件！");
}
