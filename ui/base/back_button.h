#pragma once
// The back button of the editor and the credits page: a grey rounded square with a chevron pointing left.
#include "draw/box.h"

namespace Gdiplus {
class Graphics;
}

void paintBackButton(Gdiplus::Graphics& graphics, const Box& button, bool hovered, bool pressed);
