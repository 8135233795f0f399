#include "draw/ui_text.h"

#include <cwchar>
#include <iterator>
#include <map>
#include <string>

#include "library/library_state.h"

const UiTextPair uiTextPairs[] = {
    {L"启动", L"Launch"},
    {L"管理", L"Manage"},
    {L"设置", L"Settings"},
    {L"启动游戏", L"Launch Game"},
    {L"管理游戏", L"Manage Game"},
    {L"运行中", L"Running"},
    {L"默认", L"Default"},
    {L"搜索游戏", L"Find a game"},
    {L"没有匹配的游戏", L"No matching game"},
    {L"添加顺序", L"As added"},
    {L"按名称", L"By name"},
    {L"最近玩过", L"Last played"},
    {L"暂无游戏进程", L"No game process running"},
    {L"暂无游戏", L"No game yet"},
    {L"内存", L"Memory"},
    {L"你还没有添加游戏，请在管理界面设置！", L"You haven't added any game yet. Add one on the Manage page!"},
    {L" 启动成功！", L" launched!"},
    {L" 启动失败，请检查游戏文件是否还在", L" failed to start. Check whether the game file still exists"},
    {L"添加游戏", L"Add Game"},
    {L"选择游戏", L"Select Games"},
    {L"退出选择", L"Exit Selection"},
    {L"设为默认游戏", L"Set as Default"},
    {L"删除", L"Delete"},
    {L"全选", L"Select All"},
    {L"全不选", L"Deselect All"},
    // The Find Games checklist: the games already on this PC, found in the stores' files and in folders the user
    // picks, and added in one step.
    {L"查找游戏", L"Find Games"},
    {L"找到 %d 个，%d 个是新的", L"%d found, %d new"},
    {L"已在列表中", L"Already listed"},
    {L"文件夹", L"Folder"},
    {L"添加文件夹…", L"Add Folder..."},
    {L"选择要查找游戏的文件夹", L"Choose a folder to look for games in"},
    {L"添加 %d 个游戏", L"Add %d Games"},
    {L"停止", L"Stop"},
    {L"正在查找已安装的游戏…", L"Looking for installed games\u2026"},
    {L"正在读取 %ls（%d 个文件）", L"Reading %ls (%d files)"},
    {L"没有找到游戏", L"No games found"},
    {L"已设为默认游戏", L"Set as default"},
    {L"【滚木】", L"[ Nothing here ]"},
    {L"输入游戏名字", L"Enter a name"},
    {L"请写出游戏启动文件路径，或点击“浏览”按钮进行选择。", L"Type the path to the game file, or click Browse."},
    {L"浏览", L"Browse"},
    {L"确认", L"OK"},
    {L"取消", L"Cancel"},
    {L"退回一步", L"Back"},
    {L"导入游戏图标", L"Import an icon"},
    {L"自定义图片", L"Custom image"},
    {L"根本就没有这一个文件！", L"This file doesn't exist!"},
    {L"你只是怕了", L"Fine"},
    {L"确定要删除吗？", L"Delete it for sure?"},
    {L"保存失败，存档文件写不进去。", L"Could not save: the data file cannot be written."},
    {L"不确定", L"Not sure"},
    {L"确定", L"Confirm"},
    {L"修改成功！", L"Saved!"},
    {L"保存修改", L"Save"},
    {L"游戏名字", L"Game name"},
    {L"游戏文件", L"Game file"},
    {L"启动参数", L"Launch args"},
    {L"参数会原样接在游戏路径后面一起启动，留空即可不传。",
     L"Args are appended to the game path as typed. Empty means none."},
    {L"游戏异常退出", L"Game crashed"},
    {L"我知道了", L"Got it"},
    {L"有未知的报错，日志已放到桌面，请自行查找原因。",
     L"Unknown error. A log is on your desktop - please look into it."},
    {L"选择图标图片", L"Choose an icon image"},
    {L"选择游戏文件", L"Choose a game file"},
    {L"未命名游戏", L"Untitled"},
    {L"主题色", L"Theme color"},
    {L"语言", L"Language"},
    {L"字体", L"Font"},
    {L"游戏运行时", L"While a game runs"},
    {L"保持窗口", L"Keep the window"},
    {L"最小化", L"Minimise"},
    {L"清除存档", L"Clear data"},
    {L"软件内置 Comic", L"Built-in Comic"},
    {L"是否清除存档？无法恢复！", L"Clear all save data? It cannot be undone!"},
    {L"我删了你就受着呗", L"Yes"},
    {L"那算了", L"No"},
    {L"外观", L"Look & feel"},
    {L"换个更像你的颜色", L"Pick the color you like"},
    {L"点一下立刻生效，全部绿色都会跟着变。", L"Click a swatch - every green in the app follows."},
    {L"清除你在这个软件里保存的数据（游戏列表、默认游戏、这些设置）。",
     L"Wipes the game list, default game and these settings."},
    {L"清空", L"Wipe"},
    {L"制作名单", L"Credits"},
    {L"版本", L"Version"},
    {L"查看制作名单", L"View Credits"},
    {L"官方网站", L"Website"},
    {L"资源与提示词制作与管理，启动器的管理方", L"Resources & prompts: creation and curation; launcher maintainer"},
    {L"奎洛AI", L"Quillo AI"},
    {L"所有代码的写作与编译AI", L"AI that wrote and compiled all the code"},
    {L"访问冲突（多半是空指针，或者往不该写的内存里写了东西）",
     L"Access violation (usually a null pointer, or writing somewhere it shouldn't)"},
    {L"栈溢出（递归太深或局部变量太大）", L"Stack overflow (recursion too deep or a huge local buffer)"},
    {L"堆损坏（内存被写坏了）", L"Heap corruption (memory got overwritten)"},
    {L"整数除零", L"Integer divide by zero"},
    {L"非法指令", L"Illegal instruction"},
    {L"访问的内存页已不在物理内存中", L"The page accessed is no longer in physical memory"},
    {L"内存不足，系统没能分配出游戏要的内存", L"Out of memory - the game asked for more than the system had"},
    {L"DLL 初始化失败", L"DLL initialization failed"},
    {L"缺少游戏需要的 DLL", L"A DLL the game needs is missing"},
    {L"栈缓冲区溢出（安全检查失败，程序被直接终止）", L"Stack buffer overrun (security check failed)"},
    {L"程序主动快速失败（FailFast）", L"Deliberate fast fail (FailFast)"},
    {L"回调过程中抛出异常", L"An exception escaped a callback"},
    {L"整数溢出", L"Integer overflow"},
    {L"被 Ctrl+C 或控制台关闭终止", L"Terminated by Ctrl+C or the console closing"},
    // The crash notice's text when the crash log could not be written.
    {L"有未知的报错，崩溃日志没能写到桌面。", L"Unknown error. The crash log could not be written to your desktop."},
    // Why a file named as a game's is refused, and why a launch failed.
    {L"这不是可以启动的程序。", L"This file is not a program."},
    {L" 启动失败，找不到游戏文件", L" failed to start: the game file is missing"},
    {L" 启动失败，没有权限打开游戏文件", L" failed to start: access to the game file was refused"},
    {L" 启动失败，这不是可以启动的程序", L" failed to start: the file is not a program"},
    {L" 启动失败，未安装 Steam", L" failed to start: Steam is not installed"},
    {L" 启动失败，未安装 Epic Games 启动器", L" failed to start: the Epic Games Launcher is not installed"},
    // Toasts after a game's name.
    {L" 已设为默认游戏", L" is now the default game"},
    {L" 修改成功！", L" saved!"},
    // Toasts with a game's name (%s) inside, and counts of games (%d).
    {L"已添加《%s》", L"\"%s\" added"},
    {L"已删除《%s》", L"\"%s\" deleted"},
    {L"已删除 %d 个游戏", L"%d games deleted"},
    // After files dropped on the window: how many were added, were not programs or were listed already, in
    // parts joined by the comma; while they are examined; and a drop refused while the editor or a popup is open.
    {L"已添加 %d 个游戏", L"%d games added"},
    {L"%d 个文件不是程序", L"%d files are not programs"},
    {L"%d 个文件已在列表中", L"%d files are already listed"},
    {L"，", L", "},
    {L"拖入的文件都不是程序", L"None of the dropped files is a program"},
    {L"拖入的文件都已在列表中", L"All the dropped files are already listed"},
    {L"《%s》已在列表中", L"\"%s\" is already listed"},
    {L"正在添加拖入的文件（%d / %d）", L"Adding the dropped files (%d of %d)"},
    {L"请先保存或关闭编辑器，再拖入文件", L"Save or close the editor first, then drop the files"},
    {L"请先关闭弹窗，再拖入文件", L"Close the dialog first, then drop the files"},
    // The delete confirmation's line for several games.
    {L"共 %d 个游戏", L"%d games"},
    {L"数据已清除", L"Data cleared"},
    // A Manage card and the Launch page when a game's file is not there.
    {L"找不到游戏文件", L"Game file not found"},
    // A stored file another program holds or the user marked read-only, and a game list not read yet.
    {L"存档文件被占用，稍后自动保存。", L"The data file is in use; the change will be saved when it is free."},
    {L"存档文件是只读的，没有保存。", L"The data file is read-only; the change was not saved."},
    {L"游戏列表暂时读不到，稍后自动重试", L"The game list cannot be read right now; retrying"},
    // The open-file dialogs' filters.
    {L"程序和快捷方式", L"Programs and shortcuts"},
    {L"图片文件", L"Picture files"},
    {L"所有文件", L"All files"},
    // A game's play time, put together with its numbers: "已玩 12 小时 · 上次 3 天前".
    {L"从未玩过", L"Never played"},
    {L"已玩", L"Played"},
    {L"小时", L"h"},
    {L"分钟", L"min"},
    {L"不到 1 分钟", L"under a minute"},
    {L"上次", L"last"},
    {L"今天", L"today"},
    {L"昨天", L"yesterday"},
    {L"天前", L"days ago"},
};
const size_t uiTextPairCount = std::size(uiTextPairs);

// The English of a count of one, for the texts with a count whose English is plural.
const UiTextPair uiTextSingulars[] = {
    {L"已添加 %d 个游戏", L"%d game added"},
    {L"%d 个文件不是程序", L"%d file is not a program"},
    {L"%d 个文件已在列表中", L"%d file is already listed"},
    {L"添加 %d 个游戏", L"Add %d Game"},
    {L"正在读取 %ls（%d 个文件）", L"Reading %ls (%d file)"},
};
const size_t uiTextSingularCount = std::size(uiTextSingulars);

namespace {

// Built on the first lookup in English mode; a run that stays in Chinese never builds it.
std::map<std::wstring, std::wstring>& englishTable(bool build) {
  static std::map<std::wstring, std::wstring> table;
  if (build && table.empty())
    for (const UiTextPair& pair : uiTextPairs) table[pair.chinese] = pair.english;
  return table;
}

}  // namespace

const wchar_t* uiText(const wchar_t* text) {
  if (libraryState.language == 0 || !text) return text;
  const std::map<std::wstring, std::wstring>& table = englishTable(true);
  auto found = table.find(text);
  return found == table.end() ? text : found->second.c_str();
}

const wchar_t* uiCountText(const wchar_t* text, long long count) {
  if (libraryState.language != 0 && count == 1)
    for (const UiTextPair& pair : uiTextSingulars)
      if (std::wcscmp(pair.chinese, text) == 0) return pair.english;
  return uiText(text);
}

size_t uiTextTableSize() {
  return englishTable(false).size();
}
