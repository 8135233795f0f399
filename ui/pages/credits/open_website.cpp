#include "ui/pages/credits/open_website.h"

#include <windows.h>
#include <shellapi.h>

#include "draw/com_apartment.h"

namespace {

void shellOpen(const wchar_t* verb, const wchar_t* address) {
  // The shell may hand the address to a shell extension, and those run on COM.
  ensureComApartment();
  ShellExecuteW(nullptr, verb, address, nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace

AddressOpener openAddress = shellOpen;
