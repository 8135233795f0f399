/*
 * Opens addresses with the Windows shell, through openAddress, a variable that starts as
 * shellOpen.
 */
#include "ui/pages/open_website.h"

#include <shellapi.h>

namespace {

void shellOpen(const wchar_t* verb, const wchar_t* address) {
  ShellExecuteW(nullptr, verb, address, nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

AddressOpener openAddress = shellOpen;
