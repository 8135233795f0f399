#pragma once
// The games' pictures. Loading the library only marks them as not made yet: making them (about 1 to 4 ms each
// under Wine) would hold the window back by seconds for a long library. Each is made when it is first painted,
// or earlier, one at a time, while the window thread has nothing else to do.
#include <string>

#include "library/picture.h"

namespace Gdiplus {
class Bitmap;
}

// The 44-pixel picture of a game: its picture file when that loads, else its executable's icon.
Picture gameIconPicture(const std::wstring& iconPath, const std::wstring& exePath);
// What the game at this index shows, made now if it had not been: its own picture, else the default picture
// (`sticker`, also for an index that names no game; null only when that fails). Every painter of a game's
// picture asks here.
Gdiplus::Bitmap* gamePicture(int gameIndex);
// Makes one picture that has not been made yet; false when none was left. For the message loop's idle moments.
bool makeNextGamePicture();
