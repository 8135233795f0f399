/*
 * Fills the library with a fixed set of sample games through addGame, then gives one of them its
 * arguments by index. The table is constant, and its order matters because that index counts into
 * it.
 */
#include "app/demo_games.h"

#include "draw/game_pictures.h"
#include "library/game_library.h"
#include "library/library_state.h"

// The second entry has a very long name and path and takes its icon from another program,
// mspaint.exe.
const DemoGame demoGames[10] = {
    {L"赞福的冒险", L"C:\\Windows\\System32\\notepad.exe", L"C:\\Windows\\System32\\notepad.exe"},
    {L"一个名字特别特别长的游戏用来测试标题省略",
     L"C:\\Users\\Public\\Documents\\Games\\SomeVeryLongFolderName\\AnotherLongSubfolder\\MoreFolders\\"
     L"EvenMoreFolders\\StillGoing\\TheActualGameExecutableWithAVeryLongName.exe",
     L"C:\\Windows\\System32\\mspaint.exe"},
    {L"命令行工具", L"C:\\Windows\\System32\\cmd.exe", L"C:\\Windows\\System32\\cmd.exe"},
    {L"任务管理器", L"C:\\Windows\\System32\\taskmgr.exe", L"C:\\Windows\\System32\\taskmgr.exe"},
    {L"字符映射表", L"C:\\Windows\\System32\\charmap.exe", L"C:\\Windows\\System32\\charmap.exe"},
    {L"放大镜", L"C:\\Windows\\System32\\magnify.exe", L"C:\\Windows\\System32\\magnify.exe"},
    {L"屏幕键盘", L"C:\\Windows\\System32\\osk.exe", L"C:\\Windows\\System32\\osk.exe"},
    {L"资源管理器", L"C:\\Windows\\explorer.exe", L"C:\\Windows\\explorer.exe"},
    {L"又一条测试条目", L"C:\\Windows\\System32\\notepad.exe", L"C:\\Windows\\System32\\notepad.exe"},
    {L"最后一条测试条目", L"C:\\Windows\\System32\\mspaint.exe", L"C:\\Windows\\System32\\mspaint.exe"},
};

void addDemoGames() {
  size_t first = libraryState.games.size();
  for (const DemoGame& demo : demoGames)
    addGame(demo.name, demo.path, gameIconPicture(L"", demo.iconSource), L"", L"");
  // Counted from the size before the loop: with 5 games already listed, first is 5 and index 7 is
  // the cmd.exe entry. Moving that entry in the table means changing the 2.
  libraryState.games[first + 2].args = L"/c exit";
}
