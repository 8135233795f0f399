#pragma once
// The drawing toolkit's part of the launcher's state record: density, font families and the embedded pictures.
#include <memory>

#include "library/picture.h"

namespace Gdiplus {
class FontFamily;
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

struct DrawingState {
  int dpi = 96;
  FontFamilyPtr font_comic;  // Latin family chosen at start-up, the built-in choice
  FontFamilyPtr font_zh;     // CJK family chosen at start-up; lends its name to the fallback fonts
  FontFamilyPtr chosenFamily;  // family of the user's font choice, while one is active
  Gdiplus::FontFamily* activeFamily = nullptr;  // font_comic or chosenFamily
  wchar_t zhFaceName[32] = L"Microsoft YaHei";
  // GDI+ cannot see fonts registered with AddFontMemResourceEx, so the embedded faces are kept here too.
  FontCollectionPtr embeddedFaces;

  Picture sticker;
  Picture emptyicon;
  Picture creditPicture0;
  Picture creditPicture1;
};

extern DrawingState& drawState;
