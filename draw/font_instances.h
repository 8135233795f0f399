#pragma once
// Keeps the rasterised glyphs of the interface fonts alive between paints.
#include <windows.h>

// Selects the font into a device context of its own that lives until releaseFontInstance; a font already held is
// left as it is, so painters call it before each use. Windows (and Wine)
// keep the glyph cache of a font instance only while some device context holds it, or among the last few
// released; a frame draws with more fonts than that, so without this every text would be rasterised again.
void holdFontInstance(HFONT font);
void releaseFontInstance(HFONT font);
