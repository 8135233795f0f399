#include "draw/game_pictures.h"

#include "draw/draw_state.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "library/file_system.h"
#include "library/library_state.h"

namespace {

void makePicture(GameEntry& game) {
  game.iconPending = false;
  // A picture put in place meanwhile (the detail editor's) is newer than what the files said at loading.
  if (!game.icon) game.icon = gameIconPicture(game.iconPath, game.path);
}

}  // namespace

Picture gameIconPicture(const std::wstring& iconPath, const std::wstring& exePath) {
  int size = dpiScale(44);
  Picture picture;
  if (!iconPath.empty() && isExistingFile(iconPath)) picture = loadPictureFile(iconPath, size);
  if (!picture) picture = loadFileIcon(exePath, size);
  return picture;
}

Gdiplus::Bitmap* gamePicture(int gameIndex) {
  std::vector<GameEntry>& games = libraryState.games;
  if (gameIndex >= 0 && gameIndex < int(games.size())) {
    GameEntry& game = games[gameIndex];
    if (game.iconPending) makePicture(game);
    if (game.icon) return game.icon.get();
  }
  return embeddedPicture(&DrawingState::sticker);
}

bool makeNextGamePicture() {
  for (GameEntry& game : libraryState.games)
    if (game.iconPending) {
      makePicture(game);
      return true;
    }
  return false;
}
