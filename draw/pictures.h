#pragma once
// Pictures as square 32-bit bitmaps, ready to draw. Every result is owned by the caller and null on failure.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draw/box.h"
#include "library/picture.h"

namespace Gdiplus {
class Bitmap;
class Graphics;
}
struct DrawingState;

// A picture the program carries as an RCDATA resource: a 32-bit top-down BMP with straight alpha. Its pixels are
// copied as they are, so the pictures of the first paint need no image decoder (under Wine, loading one costs
// more than a megabyte of the program's memory).
Picture loadResourcePicture(int resourceId);
// One of the program's embedded pictures (the `sticker`, `emptyicon` and credit slots of the drawing state),
// decoded on first use so that start-up does not wait for pictures it may never show; null when it fails.
Gdiplus::Bitmap* embeddedPicture(Picture DrawingState::*slot);
// Frees the embedded pictures; the next use decodes them again.
void releaseEmbeddedPictures();
// A picture of top-down rows of blue, green, red and straight alpha, width * 4 bytes each, copied.
Picture pictureFromPixels(const uint8_t* pixels, int width, int height);
// The shell's icon for the file, as a size x size picture (device pixels).
Picture loadFileIcon(const std::wstring& path, int size);
// A 32-bit icon as a size x size picture; an icon whose alpha is all zero comes out opaque, and an icon that is
// not 32-bit gives none.
Picture iconToBitmap(HICON icon, int size);
// Any picture file WIC or GDI+ decodes, whole, letterboxed and centred on transparency in a size x size square.
Picture loadPictureFile(const std::wstring& path, int size);
// The whole bitmap letterboxed and centred on transparency in a new size x size square.
Picture letterboxSquare(Gdiplus::Bitmap& source, int size);
// The picture stretched to size x size (the same object when it already is); takes ownership.
Picture scaleSquare(Picture picture, int size);
// The picture at this size: itself when it has it, else a copy stretched once and kept while the picture lives.
Gdiplus::Bitmap* pictureAtSize(Gdiplus::Bitmap* picture, int width, int height);
// Drops the stretched copies of a picture that is being freed.
void forgetScaledPictures(const Gdiplus::Bitmap* picture);
// Draws the picture stretched into the box, within the clip of the painter's scopes; nothing for no picture.
void drawPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap* picture, const Box& box);
// What is painted in the box, moved down by offset device pixels within it and faded in at an opacity of 0 to 1
// over what lies under it: its own pixels, or when underRows is given one colour for each row of the box from its
// top. Done in the pixels of the bitmap drawn on, with no copy of them; nothing changes on another surface.
void riseIntoPlace(Gdiplus::Graphics& graphics, const Box& box, int offset, float opacity,
                   const std::vector<uint32_t>* underRows = nullptr);
// Draws the w x h part of the picture at (sourceX, sourceY) at (x, y), unscaled, at an opacity of 0 to 1.
void blendPicture(Gdiplus::Graphics& graphics, Gdiplus::Bitmap* picture, int sourceX, int sourceY, int w, int h,
                  int x, int y, float opacity);
// Saves the picture as a PNG file with the first PNG encoder GDI+ has; false when it could not be saved.
bool savePicturePng(Gdiplus::Bitmap& picture, const std::wstring& path);
