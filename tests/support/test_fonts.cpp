/*
 * Finds or makes font families with a known trait, asking both GDI and GDI+ because the two see
 * different sets of fonts. Lookups in GDI+ go by name first and then through a collection, the
 * installed one before the private one built from the embedded faces. The raster font is assembled
 * in memory, written to the temporary folder and registered from there.
 */
#include <algorithm>
#include <vector>

#include "draw/draw_state.h"
#include "draw/embedded_resource.h"
#include "draw/font_families.h"
#include "draw/ui_fonts.h"
#include "resources/resource_ids.h"
#include "support/test_fonts.h"

namespace {

using FamilyPtr = std::unique_ptr<Gdiplus::FontFamily>;

// Walks the collection and compares names without regard to case. The result is a clone owned by
// the caller, because the families in the local vector go when the function returns.
FamilyPtr findInCollection(const Gdiplus::FontCollection& collection, const std::wstring& name) {
  INT count = collection.GetFamilyCount();
  if (count <= 0) return nullptr;
  std::vector<Gdiplus::FontFamily> families(static_cast<size_t>(count));
  INT found = 0;
  if (collection.GetFamilies(count, families.data(), &found) != Gdiplus::Ok) return nullptr;
  for (INT i = 0; i < found; ++i) {
    WCHAR listed[LF_FACESIZE] = L"";
    families[i].GetFamilyName(listed, LANG_NEUTRAL);
    if (_wcsicmp(listed, name.c_str()) == 0) return FamilyPtr(families[i].Clone());
  }
  return nullptr;
}

// GDI+ cannot see the faces registered with AddFontMemResourceEx, so they are added to a collection of their
// own. It is never freed: a test program shuts GDI+ down before its statics go.
const Gdiplus::PrivateFontCollection& embeddedFaces() {
  // The lambda runs on the first call only; later calls share the same collection.
  static Gdiplus::PrivateFontCollection* faces = [] {
    auto* collection = new Gdiplus::PrivateFontCollection();
    for (int resource : {IDR_FONT_REGULAR, IDR_FONT_BOLD}) {
      ResourceBytes face = embeddedResource(resource);
      if (face.data) collection->AddMemoryFont(face.data, INT(face.size));
    }
    return collection;
  }();
  return *faces;
}

bool madeByName(const std::wstring& name) {
  Gdiplus::FontFamily family(name.c_str());
  return family.IsAvailable() && family.GetLastStatus() == Gdiplus::Ok;
}

// The header of a Windows 2.0 raster font file (.fnt).
#pragma pack(push, 1)
struct RasterFontHeader {
  WORD version;
  DWORD fileBytes;
  char copyright[60];
  WORD type, points, verticalDpi, horizontalDpi, ascent, internalLeading, externalLeading;
  BYTE italic, underline, strikeOut;
  WORD weight;
  BYTE charSet;
  WORD pixelWidth, pixelHeight;
  BYTE pitchAndFamily;
  WORD averageWidth, widestWidth;
  BYTE firstChar, lastChar, defaultChar, breakChar;
  WORD widthBytes;
  DWORD device, faceOffset, bitsPointer, bitsOffset;
  BYTE reserved;
};
struct RasterGlyph {
  WORD width, bitsOffset;
};
#pragma pack(pop)
// Without the packing the compiler would align the DWORD after the first WORD and shift every
// later field, so the size is checked at compile time.
static_assert(sizeof(RasterFontHeader) == 118, "the 2.0 layout");

// A raster font file of one face: the printable ASCII characters, each an 8 x 8 block.
std::vector<BYTE> bitmapFontFile(const char* face, size_t faceBytes) {
  const BYTE first = 0x20, last = 0x7E, side = 8;
  // 0x7E - 0x20 + 2 gives 96 entries: 95 characters and the closing one.
  const DWORD glyphs = last - first + 2;  // the last entry ends the table
  RasterFontHeader header{};
  header.version = 0x200;
  // The parts follow each other as header, glyph table, face name and bitmaps. With a 16-byte name
  // the name starts at 118 + 96 * 4 = 502, the bitmaps at 518, and the file ends at 518 + 96 * 8 =
  // 1286.
  header.faceOffset = sizeof header + glyphs * sizeof(RasterGlyph);
  header.bitsOffset = header.faceOffset + DWORD(faceBytes);
  header.fileBytes = header.bitsOffset + glyphs * side;
  header.points = 10;
  header.verticalDpi = header.horizontalDpi = 96;
  header.ascent = side - 1;
  header.weight = FW_NORMAL;
  header.charSet = ANSI_CHARSET;
  header.pixelWidth = header.pixelHeight = header.averageWidth = header.widestWidth = side;
  header.pitchAndFamily = FF_MODERN;
  header.firstChar = first;
  header.lastChar = last;
  header.widthBytes = 1;
  std::vector<BYTE> file(reinterpret_cast<const BYTE*>(&header), reinterpret_cast<const BYTE*>(&header + 1));
  for (DWORD i = 0; i < glyphs; ++i) {
    // A glyph takes eight rows of one byte, so entry i points 8 * i bytes past the first bitmap.
    RasterGlyph glyph{side, WORD(header.bitsOffset + i * side)};
    file.insert(file.end(), reinterpret_cast<const BYTE*>(&glyph), reinterpret_cast<const BYTE*>(&glyph + 1));
  }
  file.insert(file.end(), face, face + faceBytes);
  // Growing the file to its full size fills all the bitmaps at once: 0x3C is 00111100, a bar four
  // pixels wide in each row.
  file.resize(header.fileBytes, 0x3C);
  return file;
}

}  // namespace

std::wstring familyFoundOnlyByWalking() {
  enumerateSystemFonts();
  std::wstring firstFound;
  for (const std::wstring& name : drawState.fonts) {
    if (name == L"Comic Neue" || !findFontFamily(name.c_str())) continue;
    // A family the launcher finds but GDI+ cannot make by name wins at once; the first one that
    // can be made is only remembered.
    if (!madeByName(name)) return name;
    if (firstFound.empty()) firstFound = name;
  }
  // Wine's ntdll exports this function and Windows' does not. Under Wine the remembered family
  // lacks the wanted trait, so the answer is empty.
  bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine ? std::wstring() : firstFound;
}

int fontListRow(const std::wstring& family) {
  enumerateSystemFonts();
  const std::vector<std::wstring>& fonts = drawState.fonts;
  auto found = std::find(fonts.begin(), fonts.end(), family);
  // The first name in the list is row 1, as row 0 is taken.
  return found == fonts.end() ? -1 : int(found - fonts.begin()) + 1;
}

std::unique_ptr<Gdiplus::FontFamily> gdiplusFamily(const std::wstring& name) {
  if (madeByName(name)) return FamilyPtr(new Gdiplus::FontFamily(name.c_str()));
  Gdiplus::InstalledFontCollection installed;
  if (FamilyPtr listed = findInCollection(installed, name)) return listed;
  return findInCollection(embeddedFaces(), name);
}

std::wstring installBitmapOnlyFamily() {
  static const char face[] = "Zgl Bitmap Only";
  wchar_t folder[MAX_PATH] = L"";
  GetTempPathW(MAX_PATH, folder);
  std::wstring path = std::wstring(folder) + L"zgl_bitmap_only.fnt";
  // sizeof face counts the closing NUL, which the file needs after the name; the returned string
  // leaves it out.
  std::vector<BYTE> file = bitmapFontFile(face, sizeof face);
  HANDLE written = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD bytes = 0;
  WriteFile(written, file.data(), DWORD(file.size()), &bytes, nullptr);
  CloseHandle(written);
  AddFontResourceExW(path.c_str(), FR_PRIVATE, nullptr);
  return std::wstring(face, face + sizeof face - 1);
}

std::wstring selectedFaceName(const std::wstring& name) {
  HDC screen = GetDC(nullptr);
  HFONT font = CreateFontW(0, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, name.c_str());
  HGDIOBJ previous = SelectObject(screen, font);
  wchar_t selected[LF_FACESIZE] = L"";
  // GetTextFaceW tells the face GDI really mapped the request to, which can differ from the name
  // asked for.
  GetTextFaceW(screen, LF_FACESIZE, selected);
  // The old font goes back first, because a font still selected into a device context must not be
  // deleted.
  SelectObject(screen, previous);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);
  return selected;
}
