#pragma once
// The picture cache in use: the index of the cache file, read when a picture is first looked up, and the
// pictures made since, written with the ones still wanted when the window has been quiet for a while and at
// exit. Quiet mode (captures, self-checks) neither reads nor writes it.
#include <string>
#include <unordered_map>
#include <vector>

#include "library/picture.h"
#include "library/picture_cache_file.h"

namespace Gdiplus {
class Bitmap;
}

struct PictureCacheState {
  bool indexRead = false;
  std::wstring filePath;
  std::vector<CacheIndexEntry> index;
  std::unordered_map<std::wstring, size_t> byName;  // lookupName of each index entry
  std::vector<CachedPicture> added;                 // made since the file was last written
};

// What the cache holds for this key: true with the picture (null when the source gave none) on a hit.
bool findCachedPicture(const CachedPictureKey& key, Picture& picture);
// Keeps a picture just made from the key's source (null: the source gave none) for the next write.
void keepCachedPicture(const CachedPictureKey& key, Gdiplus::Bitmap* picture);
// True while pictures made since the last write wait to be written.
bool pictureCacheWaiting();
// Writes the file: the entries still wanted (their source is a current game's file or picture, at the current
// size) and the pictures made since. False when nothing needed writing or it could not be written.
bool savePictureCache();
// Forgets everything read and made: the cache starts again from its file, or from nothing once that is gone.
void forgetPictureCache();
