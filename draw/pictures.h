#pragma once
// Pictures as square 32-bit bitmaps, ready to draw.
#include "library/picture.h"

// A PNG (or any picture GDI+ decodes) stored as an RCDATA resource of the program; null when missing.
Picture loadResourcePicture(int resourceId);
