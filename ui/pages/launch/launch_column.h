#pragma once
// The Launch page's left column: the default game large, with its name, and the Launch Game and Manage Game
// buttons under it. The process panel (process_panel.h) fills the rest of the content area.
#include "ui/base/frame_layout.h"

namespace Gdiplus {
class Graphics;
}

struct LaunchColumnLayout {
  int width = 0;  // the column's; the process panel starts beyond it
  Box picture, nameLine, launchButton, manageButton;
  Box playTimeLine, missingLine;  // under the name: its play time, then the line that says its file is missing
  // From the name line down: what may stand under the picture, the name with its two lines, or in their place the
  // note of a game list not read yet.
  Box caption;
  // Under the empty library's caption: the Find Games checklist. An empty box while the library has games, or has
  // not been read yet.
  Box findButton;
};

enum LaunchButton { LaunchGameButton = 0, ManageGameButton = 1, FindGamesLaunchButton = 2 };

LaunchColumnLayout launchColumnLayout(const FrameLayout& frame);

// On the Launch page: the LaunchButton under the point, or -1.
int hitLaunchButtons(int x, int y);

// The focus stops of the column: Find Games when it shows, Launch Game, then Manage Game.
void launchColumnFocusOrder(const FrameLayout& frame, FocusOrder& order);

void paintLaunchColumn(Gdiplus::Graphics& graphics, const FrameLayout& frame);

// The release actions of the buttons; Launch Game and Manage Game act on the default game.
void launchPageButtonAction(int button);
