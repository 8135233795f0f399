/*
 * Saves finished game pictures to a file so that a later run can skip decoding them. A lookup
 * tries the pictures made since the last save, then the file's index, and reads pixels only for an
 * entry whose whole key matches. New pictures gather in memory until a save merges them with the
 * file's entries, replaces the file and rebuilds the index.
 */
#include "draw/picture_cache.h"

#include <windows.h>
#include <gdiplus.h>

#include <cstring>
#include <unordered_set>

#include "draw/draw_state.h"
#include "draw/game_pictures.h"
#include "draw/pictures.h"
#include "library/file_system.h"
#include "library/library_state.h"

namespace {

PictureCacheState& cache() { return drawState.pictureCache; }

// The part of a key a later start can know before it looks at the source file.
std::wstring lookupName(const CachedPictureKey& key) {
  // Size and write time stay out, so the pictures of an older and a newer state of one file share
  // a name, and a save keeps just one of them.
  return key.path + L'|' + std::to_wstring(int(key.source)) + L'|' + std::to_wstring(key.side);
}

void readIndexOnce() {
  PictureCacheState& state = cache();
  if (state.indexRead) return;
  // Set before anything can fail, so a missing path or an empty index is not tried again at each
  // lookup.
  state.indexRead = true;
  state.filePath = pictureCachePath();
  if (state.filePath.empty()) return;
  state.index = readPictureCacheIndex(state.filePath);
  for (size_t i = 0; i < state.index.size(); ++i) state.byName[lookupName(state.index[i].key)] = i;
}

std::string pixelsOf(Gdiplus::Bitmap& picture) {
  int side = int(picture.GetWidth());
  // Pictures are taken as square: a side of 44 gives 44 * 44 * 4 = 7744 bytes, rows packed without
  // the stride's padding.
  std::string pixels(size_t(side) * side * 4, '\0');
  Gdiplus::Rect all(0, 0, side, side);
  Gdiplus::BitmapData locked{};
  if (picture.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &locked) != Gdiplus::Ok) return {};
  for (int row = 0; row < side; ++row)
    std::memcpy(pixels.data() + size_t(row) * side * 4,
                static_cast<const char*>(locked.Scan0) + ptrdiff_t(row) * locked.Stride, size_t(side) * 4);
  picture.UnlockBits(&locked);
  return pixels;
}

Picture pictureOf(const CachedPictureKey& key, const std::string& pixels) {
  // Empty pixels record that the source gave no picture; the null still counts as a hit, which
  // spares another attempt.
  if (pixels.empty()) return nullptr;
  return pictureFromPixels(reinterpret_cast<const uint8_t*>(pixels.data()), int(key.side), int(key.side));
}

// The sources the current games would be drawn from.
std::unordered_set<std::wstring> wantedPaths() {
  std::unordered_set<std::wstring> paths;
  for (const GameEntry& game : libraryState.games) {
    paths.insert(game.path);
    if (!game.iconPath.empty()) paths.insert(game.iconPath);
  }
  return paths;
}

}  // namespace

bool findCachedPicture(const CachedPictureKey& key, Picture& picture) {
  if (libraryState.quietMode) return false;
  PictureCacheState& state = cache();
  for (const CachedPicture& made : state.added)
    if (made.key == key) {
      picture = pictureOf(key, made.pixels);
      return true;
    }
  readIndexOnce();
  auto found = state.byName.find(lookupName(key));
  // An entry with the right name but another stamp was made from an earlier state of the file, so
  // it is a miss.
  if (found == state.byName.end() || !(state.index[found->second].key == key)) return false;
  std::optional<std::string> pixels = readCachedPixels(state.filePath, state.index[found->second]);
  if (!pixels) {
    // Damaged or gone: made again, and written afresh.
    state.byName.erase(found);
    return false;
  }
  picture = pictureOf(key, *pixels);
  return true;
}

void keepCachedPicture(const CachedPictureKey& key, Gdiplus::Bitmap* picture) {
  if (libraryState.quietMode || key.side == 0) return;
  CachedPicture made{key, picture ? pixelsOf(*picture) : std::string()};
  // A failed lock must not be stored: its empty pixels would later read as a source without a
  // picture.
  if (picture && made.pixels.empty()) return;
  cache().added.push_back(std::move(made));
}

bool pictureCacheWaiting() { return !cache().added.empty(); }

bool savePictureCache() {
  PictureCacheState& state = cache();
  if (libraryState.quietMode || state.added.empty()) return false;
  readIndexOnce();
  if (state.filePath.empty()) return false;
  std::unordered_set<std::wstring> wanted = wantedPaths();
  uint32_t side = uint32_t(gamePictureSide());
  std::vector<CachedPicture> pictures;
  std::unordered_set<std::wstring> written;
  // The first picture of a name wins, so the order of the calls below decides which one is
  // written.
  auto keep = [&](CachedPicture picture) {
    if (picture.key.side != side || !wanted.count(picture.key.path)) return;
    if (!written.insert(lookupName(picture.key)).second) return;
    pictures.push_back(std::move(picture));
  };
  // The newest first, so that a picture made again replaces the one the file had.
  for (auto made = state.added.rbegin(); made != state.added.rend(); ++made) keep(std::move(*made));
  for (CachedPicture& stored : readCachedPictures(state.filePath)) keep(std::move(stored));
  std::string bytes = pictureCacheBytes(pictures);
  state.added.clear();
  if (replaceFileContents(state.filePath, bytes, false) != ReplaceOutcome::Replaced) return false;
  // The old index describes the replaced file; the new one comes from the bytes just written.
  state.index = pictureCacheIndexOf(bytes);
  state.byName.clear();
  for (size_t i = 0; i < state.index.size(); ++i) state.byName[lookupName(state.index[i].key)] = i;
  return true;
}

void forgetPictureCache() { drawState.pictureCache = PictureCacheState(); }
