#include "draw/game_pictures.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "draw/draw_state.h"
#include "draw/picture_cache.h"
#include "draw/pictures.h"
#include "draw/scale.h"
#include "library/file_system.h"
#include "library/library_state.h"

namespace {

// The key of a picture made from this file now, or nothing when there is no such file.
std::optional<CachedPictureKey> keyOf(const std::wstring& path, PictureSource source) {
  std::optional<FileStamp> stamp = fileStampOf(path);
  if (!stamp) return std::nullopt;
  return CachedPictureKey{path, source, uint32_t(gamePictureSide()), stamp->size, stamp->writeTime};
}

// The picture of the source as the cache has it, or as made now (and kept for the cache).
Picture pictureFrom(const std::wstring& path, PictureSource source) {
  std::optional<CachedPictureKey> key = keyOf(path, source);
  if (!key) return nullptr;
  Picture picture;
  if (findCachedPicture(*key, picture)) return picture;
  int side = gamePictureSide();
  picture = source == PictureSource::PictureFile ? loadPictureFile(path, side) : loadFileIcon(path, side);
  keepCachedPicture(*key, picture.get());
  return picture;
}

void makePicture(GameEntry& game) {
  game.iconPending = false;
  // A picture put in place meanwhile (the detail editor's) is newer than what the files said at loading.
  if (game.icon) return;
  if (!game.iconPath.empty()) game.icon = pictureFrom(game.iconPath, PictureSource::PictureFile);
  if (!game.icon) game.icon = pictureFrom(game.path, PictureSource::FileIcon);
  // A game whose file is gone still shows its executable's generic icon, as the shell gives it.
  if (!game.icon && !fileStampOf(game.path)) game.icon = loadFileIcon(game.path, gamePictureSide());
}

// Drops the least recently shown pictures once more than keptGamePictures are made, down to three quarters of
// that: the pictures of the frame being painted are the most recent, so none of them goes.
void dropLeastRecentPictures() {
  std::vector<GameEntry>& games = libraryState.games;
  std::vector<GameEntry*> made;
  for (GameEntry& game : games)
    if (game.icon) made.push_back(&game);
  if (made.size() <= size_t(keptGamePictures)) return;
  size_t dropped = made.size() - keptGamePictures * 3 / 4;
  std::nth_element(made.begin(), made.begin() + dropped, made.end(),
                   [](const GameEntry* a, const GameEntry* b) { return a->pictureUse < b->pictureUse; });
  for (size_t i = 0; i < dropped; ++i) {
    made[i]->icon.reset();
    made[i]->iconPending = true;
  }
}

}  // namespace

int gamePictureSide() { return dpiScale(44); }

Picture gameIconPicture(const std::wstring& iconPath, const std::wstring& exePath) {
  int side = gamePictureSide();
  Picture picture;
  if (!iconPath.empty() && isExistingFile(iconPath)) picture = loadPictureFile(iconPath, side);
  if (!picture) picture = loadFileIcon(exePath, side);
  return picture;
}

Gdiplus::Bitmap* gamePicture(int gameIndex) {
  std::vector<GameEntry>& games = libraryState.games;
  if (gameIndex >= 0 && gameIndex < int(games.size())) {
    GameEntry& game = games[gameIndex];
    game.pictureUse = ++drawState.pictureUses;
    if (game.iconPending) {
      makePicture(game);
      dropLeastRecentPictures();
    }
    if (game.icon) return game.icon.get();
  }
  return embeddedPicture(&DrawingState::sticker);
}

void remakePicturesAtDensity() {
  for (GameEntry& game : libraryState.games) {
    game.icon.reset();
    game.iconPending = true;
  }
  drawState.scaledPictures.clear();
}
