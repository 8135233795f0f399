#pragma once
// The pixel path of the shape primitives: shapes and pictures drawn straight into 32-bit RGB pixels, anti-aliased
// from each pixel's distance to the shape's edge, without GDI+ (which under Wine costs 0.1 to 12 ms a call).
#include <cstddef>
#include <cstdint>

#include "draw/raster_shapes.h"

// A box of whole pixels: left and top inside, right and bottom outside.
struct PixelBox {
  int left, top, right, bottom;
};

// 32-bit pixels, rows `stride` bytes apart; `pixels` is the pixel at (left, top) of the drawing's coordinates.
struct PixelImage {
  uint8_t* pixels;
  ptrdiff_t stride;
  int left, top, width, height;
};

// Where and how shapes land: only pixels of the image within the clip change. Pixel (i, j) takes the coverage of
// the sample point (i + sampleOffset, j + sampleOffset), which is partial along edges when anti-aliased and else
// all or nothing.
struct RasterTarget {
  PixelImage image;
  PixelBox clip;
  float sampleOffset;
  bool antiAlias;
};

// Every pixel the shape can touch, whatever the sample offset; empty (right <= left) for an empty shape.
PixelBox shapePixels(const RasterShape& shape);
// The shape in an unpremultiplied ARGB colour, blended over the pixels.
void fillShape(const RasterTarget& target, const RasterShape& shape, uint32_t color);
// The source's pixels over the target's where they overlap, at one weight: 0 leaves the target, 255 copies.
void blendImage(const RasterTarget& target, const PixelImage& source, unsigned weight);
// An unpremultiplied ARGB picture, its top-left pixel at (source.left, source.top), blended over the target's
// pixels by its own alpha.
void blendImageByAlpha(const RasterTarget& target, const PixelImage& source);
// The clip's rows moved down by offset within it and laid at a weight (0 to 255) over what is under them, in place:
// each row over its own pixels, or over a colour of its own (underRows[row - clip.top], unpremultiplied RGB) when
// given. The rows the move uncovers at the top show what is under them alone.
void riseInPlace(const RasterTarget& target, int offset, unsigned weight, const uint32_t* underRows);
