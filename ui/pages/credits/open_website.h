#pragma once
// Opening a web address in the user's default browser.

// Hands the address to the shell with the verb ("open"); a failure shows nothing. A variable, so that tests
// can stand in for the shell and no test run opens a browser.
using AddressOpener = void (*)(const wchar_t* verb, const wchar_t* address);
extern AddressOpener openAddress;
