#pragma once
// The drawing toolkit's part of the launcher's state record: density, font families and the embedded pictures.
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "draw/box.h"
#include "draw/picture_cache.h"
#include "library/picture.h"

namespace Gdiplus {
class Bitmap;
class FontFamily;
class Graphics;
class PrivateFontCollection;
}  // namespace Gdiplus
struct IWICImagingFactory;

// Scaled copies of pictures are freed without telling anyone: nothing keeps copies of them.
struct ScaledPictureDeleter {
  void operator()(Gdiplus::Bitmap* picture) const;
};
using ScaledPicture = std::unique_ptr<Gdiplus::Bitmap, ScaledPictureDeleter>;

// A picture at one size in device pixels.
struct PictureSize {
  const Gdiplus::Bitmap* picture;
  int width, height;
  bool operator<(const PictureSize& other) const {
    return std::tie(picture, width, height) < std::tie(other.picture, other.width, other.height);
  }
};

struct FontFamilyDeleter {
  void operator()(Gdiplus::FontFamily* family) const;
};
struct FontCollectionDeleter {
  void operator()(Gdiplus::PrivateFontCollection* collection) const;
};
using FontFamilyPtr = std::unique_ptr<Gdiplus::FontFamily, FontFamilyDeleter>;
using FontCollectionPtr = std::unique_ptr<Gdiplus::PrivateFontCollection, FontCollectionDeleter>;

// A clip a painter narrowed (ClipScope) on one graphics.
struct PaintClip {
  Gdiplus::Graphics* graphics;
  Box box;
};

struct DrawingState {
  int dpi = 96;
  // The surface being painted (SurfaceScope) and the clips its painters narrowed, innermost last.
  Gdiplus::Graphics* paintGraphics = nullptr;
  Gdiplus::Bitmap* paintBitmap = nullptr;
  std::vector<PaintClip> paintClips;

  FontFamilyPtr font_comic;  // Latin family chosen at start-up, the built-in choice
  FontFamilyPtr font_zh;     // CJK family chosen at start-up; lends its name to the fallback fonts
  FontFamilyPtr chosenFamily;  // family of the user's font choice, while one is active
  Gdiplus::FontFamily* activeFamily = nullptr;  // font_comic or chosenFamily
  wchar_t zhFaceName[32] = L"Microsoft YaHei";
  // GDI+ cannot see fonts registered with AddFontMemResourceEx, so the embedded faces are kept here too.
  FontCollectionPtr embeddedFaces;

  // The interface fonts, one per text role, made from activeFamily.
  HFONT fontTitle = nullptr;
  HFONT fontTab = nullptr;
  HFONT fontGameTitle = nullptr;
  HFONT fontPageButton = nullptr;
  HFONT fontEmpty = nullptr;
  HFONT fontHeading = nullptr;
  HFONT fontCardName = nullptr;
  HFONT fontSmall = nullptr;
  HFONT fontPopupTitle = nullptr;
  HFONT fontBody = nullptr;
  HFONT fontError = nullptr;
  HFONT fontButton = nullptr;
  HFONT fontCaption = nullptr;
  HFONT fontEdit = nullptr;
  HFONT fontLabel = nullptr;
  HFONT fontCreditName = nullptr;
  HFONT fontPanelTitle = nullptr;
  HFONT fontPanelText = nullptr;

  // Installed font families for the Settings page's list, sorted; filled once, when first needed.
  std::vector<std::wstring> fonts;
  bool fontsLoaded = false;

  // Pictures stretched to the sizes they are drawn at, made once (GDI+ under Wine takes about a millisecond
  // to stretch a 44-pixel icon to 104 at every paint). An entry goes when its picture is freed.
  std::map<PictureSize, ScaledPicture> scaledPictures;
  // Every ask for a game's picture counts here; the least recently asked are dropped first.
  unsigned pictureUses = 0;
  PictureCacheState pictureCache;

  // The embedded pictures, each decoded when first drawn (embeddedPicture); a bit per picture already tried.
  Picture sticker;
  Picture emptyicon;
  Picture creditPicture0;
  Picture creditPicture1;
  unsigned embeddedPicturesTried = 0;

  // Joined on first need (ensureComApartment), left at shutdown.
  bool comJoined = false;
  // The one imaging factory picture files are decoded with, made on first use.
  IWICImagingFactory* imagingFactory = nullptr;
};

extern DrawingState& drawState;
