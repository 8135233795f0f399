#pragma once
// Plain-language reasons for well-known Windows exit codes, and the texts for any other abnormal end.
#include <cstdint>

// The Chinese reason for one of the fourteen well-known codes, or null.
const wchar_t* crashReasonFor(uint32_t exitCode);

// For a code outside the table, depending on whether the crash log reached the desktop.
constexpr const wchar_t* unknownCrashReason = L"有未知的报错，日志已放到桌面，请自行查找原因。";
constexpr const wchar_t* unknownCrashReasonNoLog = L"有未知的报错，崩溃日志没能写到桌面。";
