#pragma once
// The names the launcher's two window classes are registered under: start-up registers them, a second start
// finds the first one's window by the main class, and tests and benchmarks find the launcher's windows by them.

constexpr wchar_t mainWindowClass[] = L"ZanfuGameLauncherW";
constexpr wchar_t popupWindowClass[] = L"ZanfuGameLauncherModal";
