#pragma once
// The picture cache file: the games' pictures as they were made, scaled, so that a start decodes no picture file
// and asks the shell for no icon it asked for before. It lives in the local (not roaming) application-data
// folder, since it is the machine's copy of files the user keeps elsewhere; losing it loses nothing.
//
// Layout, little-endian: the header ("ZGLPICS" and a format byte, the number of entries, the index's length and
// its checksum), the index (per entry: the source's path length in UTF-16 units, the kind, the picture's side in
// pixels, the source file's size and last-write time, the pixels' offset in the file, their length and checksum,
// then the path), then the pixels of each entry (side x side, 4 bytes each, top-down BGRA with straight alpha).
// An entry without pixels says that the source gave no picture. Anything that does not check out is ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a picture was made from.
enum class PictureSource : uint8_t { PictureFile = 0, FileIcon = 1 };

struct CachedPictureKey {
  std::wstring path;
  PictureSource source = PictureSource::PictureFile;
  uint32_t side = 0;  // the picture's width and height, device pixels
  uint64_t fileSize = 0;
  uint64_t writeTime = 0;  // FILETIME units
};
bool operator==(const CachedPictureKey& a, const CachedPictureKey& b);

struct CacheIndexEntry {
  CachedPictureKey key;
  uint64_t offset = 0;  // of the pixels, from the start of the file
  uint32_t length = 0;  // 0: the source gave no picture
  uint32_t checksum = 0;
};

struct CachedPicture {
  CachedPictureKey key;
  std::string pixels;  // empty: the source gave no picture
};

// %LOCALAPPDATA%\ZanfuGameLauncher\pictures.cache, its folder created; empty when the shell names no folder.
std::wstring pictureCachePath();

// The index of the cache file; empty when there is none, or it is damaged, foreign or of another format.
std::vector<CacheIndexEntry> readPictureCacheIndex(const std::wstring& path);
// The pixels of one entry, read from the file and checked against the index; nothing when they do not check out.
std::optional<std::string> readCachedPixels(const std::wstring& path, const CacheIndexEntry& entry);

// Every entry of the file whose pixels check out, for writing it again; empty when the file does not check out.
std::vector<CachedPicture> readCachedPictures(const std::wstring& path);

// The bytes of a cache file holding these pictures.
std::string pictureCacheBytes(const std::vector<CachedPicture>& pictures);
// The index those bytes begin with, as readPictureCacheIndex would read it.
std::vector<CacheIndexEntry> pictureCacheIndexOf(const std::string& bytes);
