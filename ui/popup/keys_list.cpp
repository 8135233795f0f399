#include "ui/popup/keys_list.h"

#include "ui/base/ui_state.h"

namespace {

constexpr unsigned on(int page) { return 1u << page; }
constexpr unsigned everyPage = (1u << keysPageCount) - 1;
// The editor holds the window still: its tabs, the title's drag and drops of files do nothing there.
constexpr unsigned outsideEditor = everyPage & ~on(EditorKeys);

struct ListedKey {
  const wchar_t* keys;
  const wchar_t* what;
  unsigned pages;  // the KeysPage bits it works on
};

// Each page's heading, by KeysPage.
constexpr const wchar_t* pageHeadings[keysPageCount] = {L"启动页", L"管理页", L"编辑游戏", L"设置页", L"制作名单"};

const ListedKey pageKeys[] = {
    {L"Enter", L"没有选中任何元素时：启动默认游戏", on(LaunchKeys)},
    {L"滚轮", L"滚动游戏进程列表", on(LaunchKeys)},
    {L"Enter / 空格", L"在游戏卡片上：打开它的编辑页；选择游戏时勾选或取消", on(ManageKeys)},
    {L"Delete", L"删除焦点所在卡片的游戏，选择游戏时删除勾选的游戏（先问一次）", on(ManageKeys)},
    {L"Esc", L"在搜索框里：清空搜索", on(ManageKeys)},
    {L"滚轮", L"指针在列表上时：滚动游戏列表", on(ManageKeys)},
    {L"Enter", L"在输入框里：保存修改", on(EditorKeys)},
    {L"Esc", L"不保存，回到游戏列表", on(EditorKeys)},
    {L"Enter / 空格", L"在字体框上：打开字体列表；在列表里：选用这个字体", on(SettingsKeys)},
    {L"Esc", L"关闭字体列表", on(SettingsKeys)},
    {L"滚轮", L"滚动打开的字体列表", on(SettingsKeys)},
    {L"Enter / 空格", L"在官方网站按钮上：用浏览器打开网站", on(CreditsKeys)},
    {L"Esc", L"回到设置页", on(CreditsKeys)},
};

const ListedKey sharedKeys[] = {
    {L"Tab / Shift+Tab", L"按阅读顺序移到下一个 / 上一个元素", everyPage},
    {L"方向键", L"在同一行或同一列的元素之间移动", everyPage},
    {L"Enter / 空格", L"按下选中的元素，和点击一样", everyPage},
    {L"Ctrl+Tab / Ctrl+Shift+Tab", L"下一页 / 上一页（选择游戏时除外）", outsideEditor},
    {L"Ctrl+F", L"到管理页的搜索框", outsideEditor},
    {L"F1", L"显示这个列表", everyPage},
    {L"Enter / Esc", L"在弹窗里：确认 / 取消", everyPage},
};

const ListedKey pointerGestures[] = {
    {L"拖动标题栏", L"移动窗口", outsideEditor},
    {L"双击标题栏", L"最大化或还原窗口", outsideEditor},
    {L"拖动窗口边缘", L"改变窗口大小（最大化时除外）", everyPage},
    {L"拖入文件", L"添加游戏：一个文件打开添加向导，多个直接加入", outsideEditor},
};

template <size_t n>
void addSection(std::vector<KeyLine>& lines, const wchar_t* heading, const ListedKey (&keys)[n], int page) {
  lines.push_back({nullptr, heading});
  for (const ListedKey& key : keys)
    if (key.pages & on(page)) lines.push_back({key.keys, key.what});
}

}  // namespace

int shownKeysPage() {
  if (uiState.page == Launch) return LaunchKeys;
  if (uiState.page == Manage) return uiState.detailOpen ? EditorKeys : ManageKeys;
  return uiState.creditsOpen ? CreditsKeys : SettingsKeys;
}

std::vector<KeyLine> keyLines(int keysPage) {
  std::vector<KeyLine> lines;
  if (keysPage < 0 || keysPage >= keysPageCount) return lines;
  addSection(lines, pageHeadings[keysPage], pageKeys, keysPage);
  addSection(lines, L"所有页面", sharedKeys, keysPage);
  addSection(lines, L"鼠标", pointerGestures, keysPage);
  return lines;
}
