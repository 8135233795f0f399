/*
 * Finds the Chinese text for an exit code by a linear search of a constant table.
 */
#include "process/crash_reasons.h"

namespace {

struct CrashReason {
  uint32_t exitCode;
  const wchar_t* text;
};

const CrashReason crashReasons[] = {
    {0xC0000005, L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）"},
    {0xC0000017, L"内存不足，系统没能分配出游戏要的内存"},
    {0xC00000FD, L"栈溢出（递归太深或局部变量太大）"},
    {0xC0000409, L"栈缓冲区溢出（安全检查失败，程序被直接终止）"},
    {0xC0000374, L"堆损坏（内存被写坏了）"},
    {0xC0000094, L"整数除零"},
    {0xC0000095, L"整数溢出"},
    {0xC000001D, L"非法指令"},
    {0xC0000135, L"缺少游戏需要的 DLL"},
    {0xC0000142, L"DLL 初始化失败"},
    {0xC000013A, L"被 Ctrl+C 或控制台关闭终止"},
    {0xC0000006, L"访问的内存页已不在物理内存中"},
    {0xC0000602, L"程序主动快速失败（FailFast）"},
    {0xC000041D, L"回调过程中抛出异常"},
};

}  // namespace

// The text is a string literal, so callers may keep the pointer and must not free it. On null, the
// exit watch writes a crash log instead.
const wchar_t* crashReasonFor(uint32_t exitCode) {
  for (const CrashReason& reason : crashReasons)
    if (reason.exitCode == exitCode) return reason.text;
  return nullptr;
}
