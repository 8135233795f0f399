/*
 * Draws a plain GDI copy of the Manage page, to time against the launcher's own frame. The
 * constructor does the slow work once: it takes the layout and makes the brushes, pens, Chinese
 * fonts and picture bitmaps, which the destructor frees. Each paint then borrows a device context
 * from the back buffer, draws from the background up and copies the result to the target. Games,
 * scroll offset and selected tab are read from the shared state at every paint, so they may change
 * between paints, while boxes, theme colours and pictures stay as they were at construction.
 */
#include "bench/plain_manage_page.h"

#include <algorithm>
#include <initializer_list>

#include "draw/colors.h"
#include "draw/draw_state.h"
#include "draw/game_pictures.h"
#include "draw/palette.h"
#include "draw/scale.h"
#include "library/library_state.h"
#include "ui/pages/manage/manage_layout.h"

namespace {

// Colours come as 0xAARRGGBB, while a COLORREF keeps red in its lowest byte, so the channels are
// picked out one by one and alpha is dropped: 0xFF298C4A becomes 0x004A8C29.
COLORREF colorRef(uint32_t argb) { return RGB(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF); }

HBRUSH brushOf(uint32_t argb) { return CreateSolidBrush(colorRef(argb)); }

// The casts cut fractions off rather than round, so an edge at 10.7 lands on pixel 10.
RECT rectOf(const Box& box) { return {LONG(box.x), LONG(box.y), LONG(box.right()), LONG(box.bottom())}; }

void fill(HDC dc, const Box& box, HBRUSH brush) {
  RECT rect = rectOf(box);
  FillRect(dc, &rect, brush);
}

// RoundRect wants the corner ellipse's full width and height, hence twice the radius. A null pen
// selects the stock null pen, since otherwise the pen left from an earlier shape would draw an
// outline. Brush and pen stay selected until the caller restores the device context.
void roundRect(HDC dc, const Box& box, int radius, HBRUSH brush, HPEN pen) {
  SelectObject(dc, brush);
  SelectObject(dc, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
  RECT rect = rectOf(box);
  RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, 2 * radius, 2 * radius);
}

void text(HDC dc, const wchar_t* label, HFONT font, const Box& box, uint32_t color, UINT format) {
  SelectObject(dc, font);
  SetTextColor(dc, colorRef(color));
  RECT rect = rectOf(box);
  // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in a
  // game's name from turning into an underline.
  DrawTextW(dc, label, -1, &rect, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The same size and weight in the Chinese face: the floor draws each Chinese label in a face that has its glyphs,
// as the launcher's fallback does, without looking for them.
HFONT chineseFontLike(HFONT font) {
  // Only the face name is replaced in the copied description. The new font belongs to the caller,
  // here the page, whose destructor deletes it.
  LOGFONTW look{};
  GetObjectW(font, sizeof look, &look);
  lstrcpynW(look.lfFaceName, drawState.zhFaceName, LF_FACESIZE);
  return CreateFontIndirectW(&look);
}

void line(HDC dc, float x0, float y0, float x1, float y1) {
  MoveToEx(dc, int(x0), int(y0), nullptr);
  LineTo(dc, int(x1), int(y1));
}

void paintTitleBar(HDC dc, const PlainManagePage& page) {
  const FrameLayout& frame = page.frame;
  fill(dc, Box(0, 0, float(frame.width), float(frame.titleHeight)), page.bar);
  fill(dc, Box(0, float(frame.titleHeight - 1), float(frame.width), 1), page.barEdge);
  text(dc, L"Zanfu Game Launcher", drawState.fontTitle, frame.titleText, whiteColor, DT_LEFT | DT_END_ELLIPSIS);
  SelectObject(dc, page.glyph);
  const Box &minimize = frame.minimizeButton, &close = frame.closeButton;
  float cx = minimize.x + minimize.w / 2, cy = minimize.y + minimize.h / 2;
  line(dc, cx - 6, cy, cx + 6, cy);
  cx = close.x + close.w / 2;
  cy = close.y + close.h / 2;
  line(dc, cx - 5, cy - 5, cx + 6, cy + 6);
  line(dc, cx - 5, cy + 5, cx + 6, cy - 6);
}

void paintHeader(HDC dc, const PlainManagePage& page) {
  int radius = dpiScale(8);
  roundRect(dc, page.header.findButton, radius, page.findButton, nullptr);
  text(dc, L"查找游戏", page.chineseButtonFont, page.header.findButton, whiteColor, DT_CENTER);
  roundRect(dc, page.header.addButton, radius, page.addButton, nullptr);
  text(dc, L"添加游戏", page.chineseButtonFont, page.header.addButton, whiteColor, DT_CENTER);
  roundRect(dc, page.header.selectButton, radius, page.selectButton, nullptr);
  text(dc, L"选择游戏", page.chineseButtonFont, page.header.selectButton, whiteColor, DT_CENTER);
}

void paintCards(HDC dc, const PlainManagePage& page) {
  const ManageLayout& list = page.list;
  // Saved so that the list's clipping ends with the cards; the scroll bar below is drawn without
  // it.
  SaveDC(dc);
  RECT viewport = rectOf(list.viewport());
  IntersectClipRect(dc, viewport.left, viewport.top, viewport.right, viewport.bottom);
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  int games = int(libraryState.games.size());
  // Starts at the first card the scroll offset leaves in view: with a pitch of 60 and an offset of
  // 150, that is card 2, partly cut off by the clipping.
  for (int k = uiState.manageScroll / list.cardPitch; k < games; ++k) {
    CardLayout parts = cardLayout(list, k);
    if (parts.card.y > viewport.bottom) break;
    roundRect(dc, parts.card, dpiScale(10), page.cardFace, page.cardBorder);
    // There may be more games than prepared pictures, and an entry is null where no bitmap was
    // made; such a card is drawn without a picture.
    if (k < int(page.pictures.size()) && page.pictures[size_t(k)]) {
      SelectObject(page.pictureDc, page.pictures[size_t(k)]);
      const Box& picture = parts.picture;
      GdiAlphaBlend(dc, int(picture.x), int(picture.y), int(picture.w), int(picture.h), page.pictureDc, 0, 0,
                    int(picture.w), int(picture.h), blend);
    }
    const GameEntry& game = libraryState.games[size_t(k)];
    text(dc, game.name.c_str(), drawState.fontCardName, parts.nameLine, textColor, DT_LEFT | DT_END_ELLIPSIS);
    text(dc, game.path.c_str(), drawState.fontSmall, parts.pathLine, pathTextColor, DT_LEFT | DT_PATH_ELLIPSIS);
  }
  RestoreDC(dc, -1);
  if (list.scrollable) {
    int radius = dpiScale(4);
    roundRect(dc, list.track, radius, page.scrollTrack, nullptr);
    roundRect(dc, list.thumb, radius, page.scrollThumb, nullptr);
  }
}

void paintTabStrip(HDC dc, const PlainManagePage& page) {
  const FrameLayout& frame = page.frame;
  float top = float(frame.tabStripTop());
  fill(dc, Box(0, top, float(frame.width), float(frame.tabStripHeight)), page.bar);
  fill(dc, Box(0, top, float(frame.width), float(dpiScale(1))), page.barEdge);
  uint32_t quietTab = mixWithWhite(libraryState.themeColor, 0.72f);
  for (int i = 0; i < 3; ++i) {
    const Box& item = page.tabs[i];
    bool selected = i == uiState.page;
    text(dc, tabLabels[i], page.chineseTabFont, item, selected ? whiteColor : quietTab, DT_CENTER);
    if (!selected) continue;
    // The selected tab's bar leaves 24 scaled pixels on each side but is never narrower than 18:
    // unscaled, a tab 100 wide gets 52, and one 60 wide gets 18 rather than 12.
    float barWidth = float(std::max(int(item.w) - 2 * dpiScale(24), dpiScale(18)));
    roundRect(dc, Box(item.x + (item.w - barWidth) / 2, item.bottom() - dpiScale(8), barWidth, float(dpiScale(3))),
              dpiScale(1), page.white, nullptr);
  }
}

}  // namespace

// The header and list are laid out from frame, so frame must stay declared before them. The fonts
// in drawState must already exist, as the Chinese ones are copied from them.
PlainManagePage::PlainManagePage(int width, int height, int pictureCount)
    : frame(frameLayout(width, height)),
      header(manageHeader(frame)),
      list(manageLayout(frame)),
      pictureDc(CreateCompatibleDC(nullptr)),
      chineseButtonFont(chineseFontLike(drawState.fontPageButton)),
      chineseTabFont(chineseFontLike(drawState.fontTab)) {
  tabItems(frame, tabs);
  uint32_t theme = libraryState.themeColor;
  background = brushOf(backgroundColor);
  bar = brushOf(theme);
  barEdge = brushOf(shadeColor(theme, -0.22f));
  addButton = brushOf(shadeColor(theme, 0.10f));
  selectButton = brushOf(dangerColor);
  findButton = brushOf(accentColor);
  cardFace = brushOf(cardFaceColor);
  scrollTrack = brushOf(scrollTrackColor);
  scrollThumb = brushOf(scrollThumbColor);
  white = brushOf(whiteColor);
  cardBorder = CreatePen(PS_SOLID, 1, colorRef(cardBorderColor));
  glyph = CreatePen(PS_SOLID, 2, colorRef(whiteColor));
  for (int k = 0; k < pictureCount; ++k) {
    HBITMAP bitmap = nullptr;
    if (Gdiplus::Bitmap* picture = gamePicture(k)) picture->GetHBITMAP(Gdiplus::Color(0, 0, 0, 0), &bitmap);
    // Null entries are stored too, so that an index into pictures is still the game's index.
    pictures.push_back(bitmap);
  }
}

PlainManagePage::~PlainManagePage() {
  // The last picture drawn is still selected into this context, and GDI does not delete a selected
  // bitmap, so the context goes first.
  DeleteDC(pictureDc);
  for (HBITMAP bitmap : pictures) DeleteObject(bitmap);
  for (HGDIOBJ object :
       std::initializer_list<HGDIOBJ>{background, bar, barEdge, findButton, addButton, selectButton, cardFace, scrollTrack,
                                      scrollThumb, white, cardBorder, glyph, chineseButtonFont, chineseTabFont})
    DeleteObject(object);
}

void paintPlainManagePage(const PlainManagePage& page, Gdiplus::Bitmap& backBuffer, HDC target) {
  Gdiplus::Graphics surface(&backBuffer);
  HDC dc = surface.GetHDC();
  int saved = SaveDC(dc);
  SetBkMode(dc, TRANSPARENT);
  fill(dc, Box(0, 0, float(page.frame.width), float(page.frame.height)), page.background);
  paintCards(dc, page);
  paintHeader(dc, page);
  paintTitleBar(dc, page);
  paintTabStrip(dc, page);
  BitBlt(target, 0, 0, page.frame.width, page.frame.height, dc, 0, 0, SRCCOPY);
  // Puts back the context's original objects, so that none of the page's brushes, pens or fonts is
  // still selected when the page deletes them. This and the copy must come before ReleaseHDC,
  // which ends the context's use.
  RestoreDC(dc, saved);
  surface.ReleaseHDC(dc);
}
