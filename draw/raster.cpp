#include "draw/raster.h"

#include <algorithm>
#include <vector>

#include "draw/pixel_blend.h"

namespace {

PixelBox intersect(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

PixelBox imageBox(const PixelImage& image) {
  return {image.left, image.top, image.left + image.width, image.top + image.height};
}

// The pixels of the image and the clip that may change.
PixelBox drawable(const RasterTarget& target) { return intersect(target.clip, imageBox(target.image)); }

uint32_t* pixelAt(const PixelImage& image, int x, int y) {
  return reinterpret_cast<uint32_t*>(image.pixels + (y - image.top) * image.stride) + (x - image.left);
}

// Floor and ceiling of values already clamped to the range of int, without a call into the C library for each.
int floorToInt(float v) {
  int i = int(v);
  return float(i) > v ? i - 1 : i;
}

int ceilToInt(float v) { return -floorToInt(-v); }

// A run of whole pixels: begin inside, end outside.
struct PixelRun {
  int begin, end;
};

// The pixels of the row between left and right whose sample points lie in the spans, as sorted runs that
// neither overlap nor touch.
void pixelRuns(std::vector<Span>& spans, float offset, int left, int right, std::vector<PixelRun>& runs) {
  runs.clear();
  if (spans.size() > 1) std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
  for (const Span& span : spans) {
    int begin = ceilToInt(std::clamp(span.lo - offset, float(left), float(right)));
    int end = floorToInt(std::clamp(span.hi - offset, float(left - 1), float(right - 1))) + 1;
    if (begin >= end) continue;
    if (!runs.empty() && begin <= runs.back().end)
      runs.back().end = std::max(runs.back().end, end);
    else
      runs.push_back({begin, end});
  }
}

// Distances nearer the edge than half a pixel give partial cover; without anti-aliasing a pixel is covered when its
// sample point is inside or on the edge.
unsigned edgeWeight(const RasterTarget& target, float distance, unsigned alpha) {
  if (!target.antiAlias) return distance <= 0 ? alpha : 0;
  float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
  return unsigned(float(alpha) * coverage + 0.5f);
}

}  // namespace

PixelBox shapePixels(const RasterShape& shape) {
  ShapeBounds bounds = shapeBounds(shape);
  if (!(bounds.left <= bounds.right && bounds.top <= bounds.bottom)) return {0, 0, 0, 0};
  // Anti-aliasing reaches half a pixel past the edge and the sample offset shifts pixels by up to one more.
  // Clamped while still floats, so that far-off geometry cannot overflow an int.
  const float limit = 1e7f;
  auto low = [&](float v) { return floorToInt(std::clamp(v, -limit, limit)) - 2; };
  auto high = [&](float v) { return ceilToInt(std::clamp(v, -limit, limit)) + 2; };
  return {low(bounds.left), low(bounds.top), high(bounds.right), high(bounds.bottom)};
}

void fillShape(const RasterTarget& target, const RasterShape& shape, uint32_t color) {
  unsigned alpha = color >> 24;
  PixelBox area = intersect(drawable(target), shapePixels(shape));
  if (alpha == 0 || area.left >= area.right) return;
  float offset = target.sampleOffset;
  // A pixel half a pixel or more outside gets no cover: leaving out those within 1/512 of it (whose cover rounds to
  // nothing) spares a distance at every straight edge that lies on whole pixels.
  float reachLevel = target.antiAlias ? 0.5f - 1.0f / 512 : 0.0f, coreLevel = target.antiAlias ? -0.5f : 0.0f;
  std::vector<Span> spans;
  std::vector<PixelRun> reach, core;
  std::vector<float> distances(size_t(area.right - area.left));
  std::vector<unsigned> weights(distances.size());
  for (int y = area.top; y < area.bottom; ++y) {
    float sampleY = float(y) + offset;
    spans.clear();
    addShapeSpans(shape, sampleY, reachLevel, false, spans);
    pixelRuns(spans, offset, area.left, area.right, reach);
    if (reach.empty()) continue;
    spans.clear();
    addShapeSpans(shape, sampleY, coreLevel, true, spans);
    pixelRuns(spans, offset, area.left, area.right, core);
    uint32_t* pixels = pixelAt(target.image, area.left, y);
    // Pixels along an edge, measured together; those of equal cover, as along a level edge, blend as one run.
    auto measure = [&](int begin, int end) {
      int count = end - begin;
      if (count <= 0) return;
      shapeDistances(shape, float(begin) + offset, sampleY, count, distances.data());
      for (int i = 0; i < count; ++i) weights[i] = edgeWeight(target, distances[i], alpha);
      for (int i = 0, same; i < count; i = same) {
        for (same = i + 1; same < count && weights[same] == weights[i];) ++same;
        blendRun(pixels + (begin + i - area.left), &color, 0, same - i, weights[i]);
      }
    };
    // Within the reach, the core is covered in full and only the rest needs a distance per pixel.
    size_t next = 0;
    for (const PixelRun& run : reach) {
      int x = run.begin;
      while (x < run.end) {
        while (next < core.size() && core[next].end <= x) ++next;
        int coreBegin = next < core.size() ? std::clamp(core[next].begin, x, run.end) : run.end;
        measure(x, coreBegin);
        if (coreBegin == run.end) break;
        int coreEnd = std::min(core[next].end, run.end);
        blendRun(pixels + (coreBegin - area.left), &color, 0, coreEnd - coreBegin, alpha);
        x = coreEnd;
      }
    }
  }
}

void blendImage(const RasterTarget& target, const PixelImage& source, unsigned weight) {
  PixelBox area = intersect(drawable(target), imageBox(source));
  for (int y = area.top; y < area.bottom; ++y)
    blendRun(pixelAt(target.image, area.left, y), pixelAt(source, area.left, y), 1, area.right - area.left, weight);
}

void blendImageByAlpha(const RasterTarget& target, const PixelImage& source) {
  PixelBox area = intersect(drawable(target), imageBox(source));
  for (int y = area.top; y < area.bottom; ++y) {
    uint32_t* pixels = pixelAt(target.image, area.left, y);
    const uint32_t* colors = pixelAt(source, area.left, y);
    for (int i = 0, count = area.right - area.left; i < count; ++i) {
      unsigned alpha = colors[i] >> 24;
      if (alpha) pixels[i] = blendPixel(pixels[i], colors[i], alpha);
    }
  }
}

void riseInPlace(const RasterTarget& target, int offset, unsigned weight, const uint32_t* underRows) {
  PixelBox area = drawable(target);
  int width = area.right - area.left;
  if (width <= 0 || offset < 0) return;
  // From the bottom up: the row a row takes its pixels from lies above it and is still as painted.
  for (int y = area.bottom - 1; y >= area.top; --y) {
    uint32_t* row = pixelAt(target.image, area.left, y);
    int from = y - offset;
    if (!underRows) {
      if (from >= area.top) blendRun(row, pixelAt(target.image, area.left, from), 1, width, weight);
      continue;
    }
    uint32_t under = underRows[y - area.top] | 0xFF000000u;
    if (from < area.top) {
      std::fill(row, row + width, under);
      continue;
    }
    if (from != y) std::copy(pixelAt(target.image, area.left, from), pixelAt(target.image, area.left, from) + width, row);
    blendRun(row, &under, 0, width, 255 - weight);
  }
}
