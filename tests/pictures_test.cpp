// Pictures made square: files, icons, the embedded pictures and the off-screen render.
#include <doctest/doctest.h>
#include <windows.h>
#include <gdiplus.h>

#include "draw/game_pictures.h"
#include "draw/pictures.h"
#include "resources/resource_ids.h"
#include "support/canvas.h"
#include "support/test_files.h"
#include "support/wide_strings.h"

namespace {

// Saves a solid picture of this size as a PNG file in the scratch folder.
std::wstring writePicture(int width, int height, uint32_t color) {
  std::wstring path = scratchFile(L"picture.png");
  Gdiplus::Bitmap picture(width, height, PixelFormat32bppARGB);
  {
    Gdiplus::Graphics graphics(&picture);
    graphics.Clear(Gdiplus::Color(color));
  }
  UINT count = 0, bytes = 0;
  Gdiplus::GetImageEncodersSize(&count, &bytes);
  std::vector<uint8_t> buffer(bytes);
  auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
  Gdiplus::GetImageEncoders(count, bytes, encoders);
  for (UINT i = 0; i < count; ++i)
    if (std::wstring(encoders[i].MimeType) == L"image/png") picture.Save(path.c_str(), &encoders[i].Clsid, nullptr);
  return path;
}

uint8_t alphaAt(Gdiplus::Bitmap* picture, int x, int y) {
  Gdiplus::Color color;
  picture->GetPixel(x, y, &color);
  return color.GetA();
}

// An icon whose colour bitmap is a 32-bit DIB section filled with one value.
HICON makeIcon(uint32_t fill) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 32;
  info.bmiHeader.biHeight = -32;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP color = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  for (int i = 0; i < 32 * 32; ++i) static_cast<uint32_t*>(bits)[i] = fill;
  HBITMAP mask = CreateBitmap(32, 32, 1, 1, nullptr);
  ICONINFO parts{TRUE, 0, 0, mask, color};
  HICON icon = CreateIconIndirect(&parts);
  DeleteObject(color);
  DeleteObject(mask);
  return icon;
}

}  // namespace

TEST_CASE("a picture file is letterboxed, whole and centred, in a transparent square") {
  Picture square = loadPictureFile(writePicture(256, 128, 0xFF2080C0), 44);
  REQUIRE(square);
  CHECK(square->GetWidth() == 44);
  CHECK(square->GetHeight() == 44);
  for (int y : {0, 5, 9, 34, 38, 43}) CHECK(alphaAt(square.get(), 22, y) == 0);  // the 11-pixel bands
  for (int y : {12, 22, 31}) {
    Gdiplus::Color color;
    square->GetPixel(22, y, &color);
    CHECK(color.GetValue() == 0xFF2080C0);
  }
  for (int x : {0, 43}) CHECK(alphaAt(square.get(), x, 22) == 255);  // the long side fills the square
  CHECK_FALSE(loadPictureFile(scratchFile(L"not_a_picture.txt"), 44));
  CHECK_FALSE(loadPictureFile(L"C:\\no\\such\\picture.png", 44));
}

TEST_CASE("icons become 32-bit pictures") {
  SUBCASE("an icon without any alpha comes out opaque") {
    HICON icon = makeIcon(0x00336699);
    Picture picture = iconToBitmap(icon, 32);
    REQUIRE(picture);
    Gdiplus::Color color;
    picture->GetPixel(5, 5, &color);
    CHECK(color.GetValue() == 0xFF336699);
    DestroyIcon(icon);
  }
  SUBCASE("an icon with alpha keeps it") {
    HICON icon = makeIcon(0x80336699);
    Picture picture = iconToBitmap(icon, 32);
    REQUIRE(picture);
    CHECK(alphaAt(picture.get(), 5, 5) == 0x80);
    DestroyIcon(icon);
  }
  SUBCASE("an icon without a colour bitmap gives no picture") {
    HBITMAP mask = CreateBitmap(32, 64, 1, 1, nullptr);  // monochrome: AND and XOR masks stacked
    ICONINFO parts{TRUE, 0, 0, mask, nullptr};
    HICON icon = CreateIconIndirect(&parts);
    DeleteObject(mask);
    REQUIRE(icon);
    CHECK_FALSE(iconToBitmap(icon, 32));
    DestroyIcon(icon);
    CHECK_FALSE(iconToBitmap(nullptr, 32));
  }
  SUBCASE("an executable's shell icon, stretched to the asked size") {
    Picture picture = loadFileIcon(L"C:\\windows\\system32\\notepad.exe", 44);
    REQUIRE(picture);
    CHECK(picture->GetWidth() == 44);
    CHECK(picture->GetHeight() == 44);
  }
}

TEST_CASE("scaling to a square") {
  Picture same(new Gdiplus::Bitmap(44, 44, PixelFormat32bppARGB));
  Gdiplus::Bitmap* before = same.get();
  CHECK(scaleSquare(std::move(same), 44).get() == before);
  Picture stretched = scaleSquare(Picture(new Gdiplus::Bitmap(32, 16, PixelFormat32bppARGB)), 44);
  REQUIRE(stretched);
  CHECK(stretched->GetWidth() == 44);
  CHECK(stretched->GetHeight() == 44);
  CHECK_FALSE(scaleSquare(nullptr, 44));
}

TEST_CASE("a game's picture: its own file when that loads, else its executable's icon") {
  std::wstring exe = L"C:\\windows\\system32\\notepad.exe";
  Picture fromFile = gameIconPicture(writePicture(10, 10, 0xFFFF0000), exe);
  REQUIRE(fromFile);
  Gdiplus::Color color;
  fromFile->GetPixel(22, 22, &color);
  CHECK(color.GetValue() == 0xFFFF0000);
  for (const wchar_t* iconPath : {L"", L"C:\\no\\such.png"}) {
    Picture fromIcon = gameIconPicture(iconPath, exe);
    REQUIRE(fromIcon);
    CHECK(fromIcon->GetWidth() == 44);
  }
}

TEST_CASE("each embedded picture loads at its size") {
  struct Case {
    int resource, size;
  } cases[] = {{IDR_STICKER, 96}, {IDR_EMPTY_LIBRARY, 258}, {IDR_CREDIT_0, 128}, {IDR_CREDIT_1, 128}};
  for (const Case& c : cases) {
    CAPTURE(c.resource);
    Picture picture = loadResourcePicture(c.resource);
    REQUIRE(picture);
    CHECK(picture->GetWidth() == UINT(c.size));
    CHECK(picture->GetHeight() == UINT(c.size));
    CHECK(alphaAt(picture.get(), 0, 0) == 0);  // transparent around the picture
  }
  CHECK_FALSE(loadResourcePicture(999));
}

