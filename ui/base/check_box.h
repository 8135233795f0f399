#pragma once
// The check box of the Manage page's selection mode and of the Find Games checklist.
#include "draw/box.h"

namespace Gdiplus {
class Graphics;
}

// A clear box with a thin grey border, or filled in the theme colour with a tick. An inert box (a row that cannot
// be ticked) is a grey one, with no tick.
void paintCheckBox(Gdiplus::Graphics& graphics, const Box& box, bool ticked, bool inert = false);
