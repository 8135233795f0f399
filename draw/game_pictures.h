#pragma once
// The games' pictures. Loading the library only marks them as not made yet; each is made when a painter first
// asks for it, from the picture cache when it has the picture of that very file, else from the file itself (about
// 1 to 4 ms under Wine), and kept for the cache. The least recently shown go again once more than a few screens'
// worth are made, so a library of thousands costs no more memory than a short one.
#include <string>

#include "library/picture.h"

namespace Gdiplus {
class Bitmap;
}

// The side of a game's picture in device pixels, at the screen's density.
int gamePictureSide();
// The picture of a game: its picture file when that loads, else its executable's icon.
Picture gameIconPicture(const std::wstring& iconPath, const std::wstring& exePath);
// What the game at this index shows, made now if it had not been: its own picture, else the default picture
// (`sticker`, also for an index that names no game; null only when that fails). Every painter of a game's
// picture asks here, and may use the result until it asks for this many other games' pictures.
Gdiplus::Bitmap* gamePicture(int gameIndex);
// After a change of density: every game's picture is made again at the new size when next shown (from the
// picture cache or its file), and the stretched copies of all pictures, the carried ones' included, go.
void remakePicturesAtDensity();
// How many made pictures are kept at most before the least recently shown are dropped.
constexpr int keptGamePictures = 128;
