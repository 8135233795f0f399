#pragma once
// The floor of the Manage page's frames: the elements the launcher paints there at the same places (the title
// bar with its text and glyphs, the two header buttons, the cards in view clipped to the list with their pictures,
// names and paths, the scroll bar, the tab strip), drawn the plainest way with GDI into the back buffer and
// copied to the target: rounded rectangles without anti-aliasing, DrawTextW in the same fonts (the Chinese labels
// in the Chinese face) with no fallback between faces, pictures alpha-blended from bitmaps made beforehand. The
// layout is the launcher's, taken once; only the cards follow the scroll offset.
#include <windows.h>
#include <gdiplus.h>

#include <vector>

#include "ui/pages/manage/manage_layout.h"

struct PlainManagePage {
  // The page as the launcher lays it out now, with the pictures of the first pictureCount games as the
  // launcher shows them.
  PlainManagePage(int width, int height, int pictureCount);
  ~PlainManagePage();
  PlainManagePage(const PlainManagePage&) = delete;
  PlainManagePage& operator=(const PlainManagePage&) = delete;

  FrameLayout frame;
  ManageHeader header;
  ManageLayout list;
  Box tabs[3];
  std::vector<HBITMAP> pictures;
  HDC pictureDc;
  HFONT chineseButtonFont, chineseTabFont;
  HBRUSH background, bar, barEdge, findButton, addButton, selectButton, cardFace, scrollTrack, scrollThumb, white;
  HPEN cardBorder, glyph;
};

void paintPlainManagePage(const PlainManagePage& page, Gdiplus::Bitmap& backBuffer, HDC target);
