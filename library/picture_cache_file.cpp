/*
 * Turns pictures into the bytes of a cache file and reads them back, whole or one entry at a time.
 * A reader checks the header, then the index's checksum, then each entry's ranges, and one bad
 * entry rejects the whole index. Pixels have checksums of their own, compared only when they are
 * fetched, so the index can be loaded without touching them. Writing the bytes to disk is left to
 * the caller.
 */
#include "library/picture_cache_file.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>

#include "library/file_system.h"
#include "library/user_folders.h"

namespace {

// The last byte changes with the layout: a file with another value fails the comparison in
// parseIndex and counts as empty.
constexpr char magic[8] = {'Z', 'G', 'L', 'P', 'I', 'C', 'S', 1};
constexpr size_t headerLength = 8 + 4 + 4 + 4;
// 44 bytes per entry before its path. The sum has to match the fields that pictureCacheBytes puts
// and parseIndex takes, in the same order, or the offsets written there come out wrong.
constexpr size_t entryFixedLength = 4 + 1 + 3 + 4 + 8 + 8 + 8 + 4 + 4;
// Sanity bounds on what an index may claim, far above anything the launcher writes.
constexpr uint32_t maxEntries = 1u << 20;
constexpr uint32_t maxIndexLength = 256u << 20;
// Also keeps side * side * 4 within 32 bits: 1024 gives 4194304.
constexpr uint32_t maxSide = 1024;
constexpr uint32_t maxPathLength = 32767;

uint32_t checksumOf(const char* data, size_t length) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (size_t i = 0; i < length; ++i) hash = (hash ^ uint8_t(data[i])) * 16777619u;
  return hash;
}

// Appends the value's bytes as they lie in memory, without padding between values, which on
// Windows means little-endian.
template <typename T>
void put(std::string& bytes, T value) {
  char raw[sizeof value];
  std::memcpy(raw, &value, sizeof value);
  bytes.append(raw, sizeof value);
}

// Reads fixed-width values from a byte range, failing once anything would read past its end.
struct Reader {
  const char* data;
  size_t length;
  size_t at = 0;
  bool failed = false;

  template <typename T>
  T take() {
    // A failed read gives zero and moves nothing, so a caller may take several fields and test
    // failed once. As at never passes length, the subtraction cannot wrap.
    T value{};
    if (failed || length - at < sizeof value) {
      failed = true;
      return value;
    }
    std::memcpy(&value, data + at, sizeof value);
    at += sizeof value;
    return value;
  }
};

// Only entries that pass here may be used for allocating and reading pixels. The side is bounded
// before it is multiplied, so a side of 32 asks for exactly 4096 bytes, or 0 for no picture.
bool plausible(const CacheIndexEntry& entry, uint64_t dataStart, uint64_t fileLength) {
  const CachedPictureKey& key = entry.key;
  if (key.source != PictureSource::PictureFile && key.source != PictureSource::FileIcon) return false;
  if (key.side == 0 || key.side > maxSide || key.path.empty()) return false;
  if (entry.length != 0 && entry.length != key.side * key.side * 4) return false;
  // The offset is compared with the file's length first, since the subtraction after it would wrap
  // for an offset past the end.
  return entry.offset >= dataStart && entry.offset <= fileLength && fileLength - entry.offset >= entry.length;
}

// The index held by the first bytes of a file of fileLength bytes; empty unless all of it checks out.
std::vector<CacheIndexEntry> parseIndex(const std::string& start, uint64_t fileLength) {
  std::vector<CacheIndexEntry> entries;
  if (start.size() < headerLength || std::memcmp(start.data(), magic, sizeof magic) != 0) return entries;
  Reader header{start.data() + sizeof magic, headerLength - sizeof magic};
  uint32_t count = header.take<uint32_t>(), indexLength = header.take<uint32_t>();
  uint32_t checksum = header.take<uint32_t>();
  if (count > maxEntries || indexLength > maxIndexLength || start.size() - headerLength < indexLength) return entries;
  const char* index = start.data() + headerLength;
  // Checked before any field is decoded, so accidental damage is mostly caught here; the checks
  // below still hold for an index whose checksum matches.
  if (checksumOf(index, indexLength) != checksum) return entries;
  Reader reader{index, indexLength};
  uint64_t dataStart = headerLength + uint64_t(indexLength);
  entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    CacheIndexEntry entry;
    uint32_t pathLength = reader.take<uint32_t>();
    entry.key.source = PictureSource(reader.take<uint8_t>());
    reader.take<uint8_t>();
    reader.take<uint16_t>();
    entry.key.side = reader.take<uint32_t>();
    entry.key.fileSize = reader.take<uint64_t>();
    entry.key.writeTime = reader.take<uint64_t>();
    entry.offset = reader.take<uint64_t>();
    entry.length = reader.take<uint32_t>();
    entry.checksum = reader.take<uint32_t>();
    // Halving the bytes left avoids doubling an unchecked length: with 10 bytes left, a path of 5
    // units passes and one of 6 is refused. This must come before the resize and the copy.
    if (reader.failed || pathLength > maxPathLength || (indexLength - reader.at) / 2 < pathLength) return {};
    entry.key.path.resize(pathLength);
    std::memcpy(entry.key.path.data(), index + reader.at, size_t(pathLength) * 2);
    reader.at += size_t(pathLength) * 2;
    if (!plausible(entry, dataStart, fileLength)) return {};
    entries.push_back(std::move(entry));
  }
  // Bytes left over mean that the count and the index disagree, so nothing of it is used.
  if (reader.at != indexLength) return {};
  return entries;
}

// Sharing writing and deletion lets another handle replace or remove the file while this one is
// open.
HANDLE openForReading(const std::wstring& path) {
  return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// ReadFile succeeds with fewer bytes at the end of the file, so the count is compared too.
bool readAt(HANDLE file, uint64_t offset, char* into, uint32_t length) {
  LARGE_INTEGER position;
  position.QuadPart = LONGLONG(offset);
  if (!SetFilePointerEx(file, position, nullptr, FILE_BEGIN)) return false;
  DWORD got = 0;
  return ReadFile(file, into, length, &got, nullptr) && got == length;
}

}  // namespace

bool operator==(const CachedPictureKey& a, const CachedPictureKey& b) {
  return a.path == b.path && a.source == b.source && a.side == b.side && a.fileSize == b.fileSize &&
         a.writeTime == b.writeTime;
}

std::wstring pictureCachePath() {
  std::wstring localAppData = userFolderPath(CSIDL_LOCAL_APPDATA);
  if (localAppData.empty()) return {};
  std::wstring folder = localAppData + L"\\ZanfuGameLauncher";
  // The result is not looked at: the call also fails when the folder exists already, and a folder
  // that is really absent shows when the file is opened.
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder + L"\\pictures.cache";
}

std::vector<CacheIndexEntry> readPictureCacheIndex(const std::wstring& path) {
  HANDLE file = openForReading(path);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::vector<CacheIndexEntry> entries;
  LARGE_INTEGER length{};
  std::string start(headerLength, '\0');
  // A file shorter than the header fails this read, so the subtraction below cannot wrap.
  if (GetFileSizeEx(file, &length) && readAt(file, 0, start.data(), headerLength)) {
    uint32_t indexLength = 0;
    // The index length follows the 8 magic bytes and the 4 of the count, hence 12. It is bounded
    // before the buffer grows to hold the index.
    std::memcpy(&indexLength, start.data() + 12, sizeof indexLength);
    if (indexLength <= maxIndexLength && uint64_t(length.QuadPart) - headerLength >= indexLength) {
      start.resize(headerLength + indexLength);
      if (readAt(file, headerLength, start.data() + headerLength, indexLength))
        entries = parseIndex(start, uint64_t(length.QuadPart));
    }
  }
  CloseHandle(file);
  return entries;
}

std::optional<std::string> readCachedPixels(const std::wstring& path, const CacheIndexEntry& entry) {
  // An empty string is a valid answer, the source having no picture; nullopt means the pixels
  // could not be had.
  if (entry.length == 0) return std::string();
  HANDLE file = openForReading(path);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string pixels(entry.length, '\0');
  bool read = readAt(file, entry.offset, pixels.data(), entry.length);
  CloseHandle(file);
  // The file may have been replaced since the index was read, so the old offset can point at other
  // pixels; the checksum tells.
  if (!read || checksumOf(pixels.data(), pixels.size()) != entry.checksum) return std::nullopt;
  return pixels;
}

std::vector<CachedPicture> readCachedPictures(const std::wstring& path) {
  std::vector<CachedPicture> pictures;
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) return pictures;
  for (const CacheIndexEntry& entry : parseIndex(*bytes, bytes->size())) {
    // parseIndex has shown that offset and length lie inside these bytes, so substr neither throws
    // nor comes up short. An entry without pixels passes too, as its checksum was made over no
    // bytes.
    std::string pixels = bytes->substr(size_t(entry.offset), entry.length);
    if (checksumOf(pixels.data(), pixels.size()) == entry.checksum) pictures.push_back({entry.key, std::move(pixels)});
  }
  return pictures;
}

// Offsets count from the start of the file, so the index length is summed before any entry is
// written. One path of 10 units gives an index of 44 + 20 = 64 bytes and pixels at 84; with 4096
// bytes of them, a second picture's would follow directly. Each key and pixel length must satisfy
// plausible, or the reader refuses the entire file.
std::string pictureCacheBytes(const std::vector<CachedPicture>& pictures) {
  size_t indexLength = 0;
  for (const CachedPicture& picture : pictures) indexLength += entryFixedLength + picture.key.path.size() * 2;
  uint64_t offset = headerLength + indexLength;
  std::string index;
  index.reserve(indexLength);
  for (const CachedPicture& picture : pictures) {
    const CachedPictureKey& key = picture.key;
    put(index, uint32_t(key.path.size()));
    put(index, uint8_t(key.source));
    put(index, uint8_t(0));
    put(index, uint16_t(0));
    put(index, key.side);
    put(index, key.fileSize);
    put(index, key.writeTime);
    put(index, offset);
    put(index, uint32_t(picture.pixels.size()));
    put(index, checksumOf(picture.pixels.data(), picture.pixels.size()));
    index.append(reinterpret_cast<const char*>(key.path.data()), key.path.size() * 2);
    offset += picture.pixels.size();
  }
  std::string bytes(magic, sizeof magic);
  put(bytes, uint32_t(pictures.size()));
  put(bytes, uint32_t(index.size()));
  put(bytes, checksumOf(index.data(), index.size()));
  bytes += index;
  // Same order as the index loop, since the offsets were counted that way.
  for (const CachedPicture& picture : pictures) bytes += picture.pixels;
  return bytes;
}

std::vector<CacheIndexEntry> pictureCacheIndexOf(const std::string& bytes) { return parseIndex(bytes, bytes.size()); }
