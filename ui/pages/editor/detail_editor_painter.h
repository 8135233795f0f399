#pragma once
// The detail editor's painter: everything but the text inside the three fields, which the EDIT controls
// paint themselves over the frames drawn here.
#include "ui/base/frame_layout.h"

namespace Gdiplus {
class Graphics;
}

void paintDetailEditor(Gdiplus::Graphics& graphics, const FrameLayout& frame);
