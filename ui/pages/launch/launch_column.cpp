#include "ui/pages/launch/launch_column.h"

#include <gdiplus.h>

#include <algorithm>
#include <string>

#include "draw/colors.h"
#include "draw/game_pictures.h"
#include "draw/palette.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "draw/shapes.h"
#include "draw/text_engine.h"
#include "draw/ui_text.h"
#include "library/default_game.h"
#include "library/game_library.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "process/launch.h"
#include "ui/base/page_switch.h"
#include "ui/base/play_game.h"
#include "ui/base/play_time_text.h"
#include "ui/base/toast.h"
#include "ui/pages/editor/detail_editor.h"
#include "ui/popup/find_games_popup.h"

namespace {

void paintButton(Gdiplus::Graphics& graphics, const Box& button, int code, const wchar_t* label,
                 const ButtonColors& colors, uint32_t labelColor) {
  uint32_t fill = byState(colors, uiState.hoverLaunch == code, uiState.pressLaunch == code);
  fillRoundRect(graphics, Box(button.x + 0.5f, button.y + 0.5f, button.w - 1, button.h - 1), float(dpiScale(9)), fill);
  drawText(graphics, uiText(label), drawState.fontPageButton, button, labelColor, centredLine);
}

}  // namespace

LaunchColumnLayout launchColumnLayout(const FrameLayout& frame) {
  LaunchColumnLayout layout;
  int column = std::min(dpiScale(336), frame.width / 2);
  layout.width = column;
  int pictureSize = dpiScale(104);
  int pictureTop = frame.contentTop + dpiScale(56);
  layout.picture = pixelBox((column - pictureSize) / 2, pictureTop, pictureSize, pictureSize);
  int lineWidth = std::max(column - 2 * dpiScale(18), dpiScale(40));
  layout.nameLine = pixelBox(dpiScale(18), pictureTop + pictureSize + dpiScale(14), lineWidth, dpiScale(30));
  layout.playTimeLine = pixelBox(dpiScale(18), int(layout.nameLine.bottom()), lineWidth, dpiScale(20));
  layout.missingLine = pixelBox(dpiScale(18), int(layout.playTimeLine.bottom()), lineWidth, dpiScale(20));
  layout.caption = pixelBox(dpiScale(18), pictureTop + pictureSize + dpiScale(14), lineWidth, dpiScale(70));
  if (defaultGameIndex() < 0 && !storedFileUnread(gamesFileName)) {
    int label = measureWidest(drawState.fontPageButton, {uiText(L"查找游戏")});
    int findWidth = std::min(lineWidth, std::max(label + dpiScale(36), dpiScale(160)));
    layout.findButton = pixelBox((column - findWidth) / 2, int(layout.nameLine.bottom()) + dpiScale(12), findWidth,
                                 dpiScale(36));
  }

  // The two buttons sit in the lower half of the content area, centred in what is left below its middle.
  int buttonWidth = std::min(lineWidth, dpiScale(260));
  int buttonHeight = dpiScale(40), gap = dpiScale(14);
  int half = frame.contentHeight / 2;
  int top = frame.contentTop + half + std::max(0, (frame.contentHeight - (gap + 2 * buttonHeight) - half) / 2);
  int buttonX = (column - buttonWidth) / 2;
  layout.launchButton = pixelBox(buttonX, top, buttonWidth, buttonHeight);
  layout.manageButton = pixelBox(buttonX, top + buttonHeight + gap, buttonWidth, buttonHeight);
  return layout;
}

int hitLaunchButtons(int x, int y) {
  if (uiState.page != Launch) return -1;
  LaunchColumnLayout layout = launchColumnLayout(currentFrame());
  if (layout.launchButton.contains(float(x), float(y))) return LaunchGameButton;
  if (layout.manageButton.contains(float(x), float(y))) return ManageGameButton;
  if (layout.findButton.contains(float(x), float(y))) return FindGamesLaunchButton;
  return -1;
}

void paintLaunchColumn(Gdiplus::Graphics& graphics, const FrameLayout& frame) {
  LaunchColumnLayout layout = launchColumnLayout(frame);
  float column = float(layout.width);
  fillRoundRect(graphics, Box(0, float(frame.contentTop), column, float(frame.contentHeight)), 0, launchPanelColor);
  fillRoundRect(graphics, Box(column - 1, float(frame.contentTop), 1, float(frame.contentHeight)), 0,
                launchDividerColor);

  const Box& picture = layout.picture;
  const Box& name = layout.nameLine;
  int index = defaultGameIndex();
  if (index < 0) {
    float grow = float(dpiScale(9));
    drawPicture(graphics, embeddedPicture(&DrawingState::emptyicon),
                Box(picture.x - grow, picture.y - grow, picture.w + 2 * grow, picture.h + 2 * grow));
    if (storedFileUnread(gamesFileName))
      // A games.txt another program held at start-up: the list is not empty, only not read yet.
      drawText(graphics, uiText(L"游戏列表暂时读不到，稍后自动重试"), drawState.fontBody, layout.caption, textColor,
               DT_CENTER | DT_WORDBREAK);
    else
      drawText(graphics, uiText(L"暂无游戏"), drawState.fontGameTitle, name, textColor, centredLine);
  } else {
    const GameEntry& game = libraryState.games[index];
    drawPicture(graphics, gamePicture(index), picture);
    drawText(graphics, game.name.c_str(), drawState.fontGameTitle, name, textColor, centredLine | DT_END_ELLIPSIS);
    drawText(graphics, gamePlayTimeText(game).c_str(), drawState.fontSmall, layout.playTimeLine, quietTextColor,
             centredLine | DT_END_ELLIPSIS);
    if (game.fileMissing) {
      // Faded, with the reason under its name, as on its card.
      fillRoundRect(graphics, picture, 0, withAlpha(launchPanelColor, 0xB4));
      drawText(graphics, uiText(L"找不到游戏文件"), drawState.fontError, layout.missingLine, errorColor, centredLine);
    }
  }

  graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
  if (layout.findButton.w > 0)
    paintButton(graphics, layout.findButton, FindGamesLaunchButton, L"查找游戏", manageButtonColors, whiteColor);
  const wchar_t* launchLabel = gameRunning(index) ? L"运行中" : L"启动游戏";
  paintButton(graphics, layout.launchButton, LaunchGameButton, launchLabel, launchButtonColors, textColor);
  paintButton(graphics, layout.manageButton, ManageGameButton, L"管理游戏", manageButtonColors, whiteColor);
}

void launchPageButtonAction(int button) {
  if (button == FindGamesLaunchButton) {
    openFindGamesPopup();
    return;
  }
  int index = defaultGameIndex();
  if (index < 0) {
    // The Manage page reads an unread games.txt again; until it can, the list is not empty, only unread.
    switchPage(Manage);
    bool unread = storedFileUnread(gamesFileName);
    raiseToast(uiText(unread ? L"游戏列表暂时读不到，稍后自动重试" : L"你还没有添加游戏，请在管理界面设置！"),
               true);
    return;
  }
  if (button == ManageGameButton) {
    switchPage(Manage);
    openDetailEditor(index, true);
    return;
  }
  playGame(index);
}

void launchColumnFocusOrder(const FrameLayout& frame, FocusOrder& order) {
  LaunchColumnLayout column = launchColumnLayout(frame);
  if (column.findButton.w > 0)
    addFocusStop(order, FocusLaunchButton, FindGamesLaunchButton, column.findButton, float(dpiScale(9)));
  addFocusStop(order, FocusLaunchButton, LaunchGameButton, column.launchButton, float(dpiScale(9)));
  addFocusStop(order, FocusLaunchButton, ManageGameButton, column.manageButton, float(dpiScale(9)));
}
