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
class Graphics;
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

// A font family as the interface fonts are made from it: the family's own spelling of its name and, in design
// units, the em square and the line spacing of its regular face, which sizes the bold fonts too. No name: none.
struct FontFace {
  std::wstring name;
  int emSquare = 0;
  int lineSpacing = 0;
  explicit operator bool() const { return !name.empty(); }
};

// A clip a painter narrowed (ClipScope) on one graphics.
struct PaintClip {
  Gdiplus::Graphics* graphics;
  Box box;
};

struct DrawingState {
  int dpi = 96;
  // The system's text size, in percent (100 to 225): interface text and what holds it grow by it (textScale).
  int textScalePercent = 100;
  // The surface being painted (SurfaceScope) and the clips its painters narrowed, innermost last.
  Gdiplus::Graphics* paintGraphics = nullptr;
  Gdiplus::Bitmap* paintBitmap = nullptr;
  std::vector<PaintClip> paintClips;

  FontFace font_comic;  // Latin family chosen at start-up, the built-in choice
  FontFace font_zh;     // CJK family chosen at start-up; lends its name to the fallback fonts
  FontFace activeFace;  // font_comic, or the family of the user's font choice
  wchar_t zhFaceName[32] = L"Microsoft YaHei";

  // The interface fonts, one per text role, made from activeFace.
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
