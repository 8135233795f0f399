#pragma once
// The drawing toolkit's part of the launcher's state record: density, font families and the embedded pictures.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "library/picture.h"

namespace Gdiplus {
class Bitmap;
class FontFamily;
class Graphics;
class PrivateFontCollection;
}  // namespace Gdiplus

struct FontFamilyDeleter {
  void operator()(Gdiplus::FontFamily* family) const;
};
struct FontCollectionDeleter {
  void operator()(Gdiplus::PrivateFontCollection* collection) const;
};
using FontFamilyPtr = std::unique_ptr<Gdiplus::FontFamily, FontFamilyDeleter>;
using FontCollectionPtr = std::unique_ptr<Gdiplus::PrivateFontCollection, FontCollectionDeleter>;

// A box in device pixels: left and top inside, right and bottom outside.
struct ClipBox {
  float left, top, right, bottom;
};

// A clip a painter narrowed (ClipScope) on one graphics.
struct PaintClip {
  Gdiplus::Graphics* graphics;
  ClipBox box;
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

  Picture sticker;
  Picture emptyicon;
  Picture creditPicture0;
  Picture creditPicture1;
};

extern DrawingState& drawState;
