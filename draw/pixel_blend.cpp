#include "draw/pixel_blend.h"

#include <emmintrin.h>
#include <intrin.h>

namespace {

constexpr uint32_t opaque = 0xFF000000;

// (x + 128 + ((x + 128) >> 8)) >> 8 is x / 255 rounded to nearest for every x up to 255 * 255, without a division.
unsigned divideBy255(unsigned x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// The same division in each 16-bit lane; no lane overflows, as 255 * 255 + 128 + 254 < 65536.
__m128i divideBy255(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

}  // namespace

uint32_t blendPixel(uint32_t target, uint32_t source, unsigned weight) {
  if (weight >= 255) return source | opaque;
  uint32_t result = opaque;
  for (int shift = 0; shift < 24; shift += 8) {
    unsigned s = (source >> shift) & 0xFF, t = (target >> shift) & 0xFF;
    result |= divideBy255(s * weight + t * (255 - weight)) << shift;
  }
  return result;
}

void blendRun(uint32_t* target, const uint32_t* source, int sourceStep, int count, unsigned weight) {
  if (weight == 0 || count <= 0) return;
  if (weight >= 255) {
    // A string store fills a row about 1.7 times as fast as a loop of vector stores (measured under Wine here).
    if (sourceStep == 0)
      __stosd(reinterpret_cast<unsigned long*>(target), *source | opaque, size_t(count));
    else
      for (int i = 0; i < count; ++i) target[i] = source[i] | opaque;
    return;
  }
  // Four pixels at a time, their channels widened to 16 bits: the page-transition overlay blends 460,000 pixels
  // a frame, too many for one channel at a time.
  const __m128i zero = _mm_setzero_si128();
  const __m128i sourceWeight = _mm_set1_epi16(short(weight));
  const __m128i targetWeight = _mm_set1_epi16(short(255 - weight));
  const __m128i top = _mm_set1_epi32(int(opaque));
  const __m128i color = _mm_set1_epi32(int(*source));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i s = sourceStep ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i)) : color;
    __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + i));
    __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), sourceWeight),
                                _mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), targetWeight));
    __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), sourceWeight),
                                 _mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), targetWeight));
    __m128i blended = _mm_packus_epi16(divideBy255(low), divideBy255(high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + i), _mm_or_si128(blended, top));
  }
  for (; i < count; ++i) target[i] = blendPixel(target[i], source[i * sourceStep], weight);
}
