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
    {L"来自", L"From"},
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
    // The keys popup: its title (the "?" button's name too), its headings, keys and what they do.
    {L"按键与鼠标", L"Keys and mouse"},
    {L"关闭", L"Close"},
    {L"启动页", L"Launch page"},
    {L"管理页", L"Manage page"},
    {L"编辑游戏", L"Game editor"},
    {L"设置页", L"Settings page"},
    {L"所有页面", L"Every page"},
    {L"鼠标", L"Mouse"},
    {L"滚轮", L"Wheel"},
    {L"Enter / 空格", L"Enter / Space"},
    {L"方向键", L"Arrow keys"},
    {L"拖动标题栏", L"Drag the title bar"},
    {L"双击标题栏", L"Double-click the title"},
    {L"拖动窗口边缘", L"Drag an edge"},
    {L"拖入文件", L"Drop files"},
    {L"没有选中任何元素时：启动默认游戏", L"With nothing focused: launch the default game"},
    {L"滚动游戏进程列表", L"Scroll the list of game processes"},
    {L"在游戏卡片上：打开它的编辑页；选择游戏时勾选或取消",
     L"On a game card: open its editor; when selecting, tick or untick it"},
    {L"删除焦点所在卡片的游戏，选择游戏时删除勾选的游戏（先问一次）",
     L"Delete the focused card's game; when selecting, the ticked games (asks first)"},
    {L"在搜索框里：清空搜索", L"In the search field: clear it"},
    {L"指针在列表上时：滚动游戏列表", L"Over the list: scroll the games"},
    {L"在输入框里：保存修改", L"In a text field: save the changes"},
    {L"不保存，回到游戏列表", L"Back to the game list, unsaved"},
    {L"在字体框上：打开字体列表；在列表里：选用这个字体", L"On the font box: open the list; in the list: use that font"},
    {L"关闭字体列表", L"Close the font list"},
    {L"滚动打开的字体列表", L"Scroll the open font list"},
    {L"在官方网站按钮上：用浏览器打开网站", L"On a Website button: open the site in the browser"},
    {L"回到设置页", L"Back to the Settings page"},
    {L"按阅读顺序移到下一个 / 上一个元素", L"Next / previous element, in reading order"},
    {L"在同一行或同一列的元素之间移动", L"Move within a row or a list"},
    {L"按下选中的元素，和点击一样", L"Press the focused element, as a click does"},
    {L"下一页 / 上一页（选择游戏时除外）", L"Next / previous page (not while selecting)"},
    {L"到管理页的搜索框", L"Go to the Manage page's search field"},
    {L"显示这个列表", L"Show this list"},
    {L"在弹窗里：确认 / 取消", L"In a popup: confirm / cancel"},
    {L"移动窗口", L"Move the window"},
    {L"最大化或还原窗口", L"Maximise or restore the window"},
    {L"改变窗口大小（最大化时除外）", L"Resize the window (unless maximised)"},
    {L"添加游戏：一个文件打开添加向导，多个直接加入", L"Add games: one opens Add Game, several are added at once"},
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
    // What a screen reader hears: the buttons that show only a sign, the swatches' colours, the editor's page
    // and the word for every default action.
    {L"启动 %s", L"Play %s"},
    {L"结束 %s", L"Stop %s"},
    {L"按下", L"Press"},
    {L"绿色", L"Green"},
    {L"蓝色", L"Blue"},
    {L"紫色", L"Purple"},
    {L"红色", L"Red"},
    {L"橙色", L"Orange"},
    {L"青色", L"Teal"},
    {L"粉色", L"Pink"},
    {L"石墨灰", L"Graphite"},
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
