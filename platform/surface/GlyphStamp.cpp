#include "platform/surface/private/GlyphStamp.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// x * a / 255 for each byte of x, rounded as the raster engine rounds it:
// (t + t / 256 + 128) / 256 for t = byte x a. Coverage 255 leaves a byte as
// it is and 0 clears it, so one formula serves every coverage; and the
// colour's part and the pixel's part of a blend never add up past 255.
inline quint32 ScaleBytes(quint32 x, quint32 a)
{
    quint32 low = (x & 0x00FF00FFu) * a;
    low = ((low + ((low >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    quint32 high = ((x >> 8) & 0x00FF00FFu) * a;
    high = (high + ((high >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
    return high | low;
}

// The pictures are opaque and stay so.
inline quint32 Blend(quint32 pixel, quint32 colour, quint32 a)
{
    return (ScaleBytes(colour, a) + ScaleBytes(pixel, 255 - a)) | 0xFF000000u;
}

void BlendRowPlain(QRgb* pixel, const uchar* cover, int n, quint32 colour)
{
    for (int i = 0; i < n; ++i)
        if (cover[i] != 0)
            pixel[i] = Blend(pixel[i], colour, cover[i]);
}

#if defined(__x86_64__)

// The same blend, several pixels at a time, each channel in a 16-bit lane:
// four pixels in SSE2's registers, eight in AVX2's where the processor has
// it.
class Blender
{
public:
    explicit Blender(quint32 colour) : m_colour(colour) {}

    // n pixels of coverage; up to `room` pixels may be written (a zero
    // coverage writes a pixel back unchanged) and read from cover.
    void Row(QRgb* pixel, const uchar* cover, int n, int room) const
    {
        int i = s_avx2 ? RowOfEights(pixel, cover, std::min((n + 7) & ~7, room & ~7), m_colour) : 0;
        const int fours = std::min((n + 3) & ~3, room & ~3);
        for (; i < fours; i += 4)
            Four(pixel + i, cover + i);
        if (i < n)
            BlendRowPlain(pixel + i, cover + i, n - i, m_colour);
    }

    // Rows top to bottom of n pixels from `left`, their coverage `stride`
    // bytes apart: in blocks of eight throughout, in one call, where each
    // row has room for its last block (nearly every glyph).
    void Area(const AfxPixelTarget& target, int left, int top, int bottom, const uchar* cover, int stride, int n,
              int room) const
    {
        const int eights = (n + 7) & ~7;
        if (s_avx2 && eights <= (room & ~7)) {
            AreaOfEights(target, left, top, bottom, cover, stride, eights, m_colour);
            return;
        }
        for (int y = top; y <= bottom; ++y, cover += stride)
            Row(target.Row(y) + left, cover, n, room);
    }

private:
    static __m128i Scale(__m128i x, __m128i a)
    {
        __m128i t = _mm_mullo_epi16(x, a);
        t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_set1_epi16(0x80)), 8);
    }

    void Four(QRgb* pixel, const uchar* cover) const
    {
        quint32 four;
        std::memcpy(&four, cover, sizeof four);
        if (four == 0)
            return;
        const __m128i zero = _mm_setzero_si128();
        __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
        a = _mm_unpacklo_epi8(a, a);
        a = _mm_unpacklo_epi16(a, a); // each coverage once per channel
        const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(m_colour)), zero);
        const auto mix = [&](__m128i pixels, __m128i cover16) {
            return _mm_add_epi16(Scale(colour, cover16), Scale(pixels, _mm_sub_epi16(_mm_set1_epi16(255), cover16)));
        };
        auto* at = reinterpret_cast<__m128i*>(pixel);
        const __m128i p = _mm_loadu_si128(at);
        const __m128i low = mix(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(a, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(a, zero));
        _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000u))));
    }

    __attribute__((target("avx2"), always_inline)) static inline __m256i Scale8(__m256i x, __m256i a)
    {
        __m256i t = _mm256_mullo_epi16(x, a);
        t = _mm256_add_epi16(t, _mm256_srli_epi16(t, 8));
        return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_set1_epi16(0x80)), 8);
    }

    // The colour over two pixels' channels at their coverage.
    __attribute__((target("avx2"), always_inline)) static inline __m256i Mix8(__m256i colour, __m256i pixels,
                                                                              __m256i cover16)
    {
        const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(255), cover16);
        return _mm256_add_epi16(Scale8(colour, cover16), Scale8(pixels, rest));
    }

    // The first `count` pixels (a multiple of eight) in blocks of eight;
    // answers count.
    __attribute__((target("avx2"))) static int RowOfEights(QRgb* pixel, const uchar* cover, int count, quint32 c)
    {
        const __m256i colour = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(c)), _mm256_setzero_si256());
        Eights(pixel, cover, count, colour);
        return count;
    }

    __attribute__((target("avx2"))) static void AreaOfEights(const AfxPixelTarget& target, int left, int top,
                                                             int bottom, const uchar* cover, int stride, int count,
                                                             quint32 c)
    {
        const __m256i colour = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(c)), _mm256_setzero_si256());
        for (int y = top; y <= bottom; ++y, cover += stride)
            Eights(target.Row(y) + left, cover, count, colour);
    }

    // colour: the colour's channels in 16-bit lanes, twice.
    __attribute__((target("avx2"), always_inline)) static inline void Eights(QRgb* pixel, const uchar* cover, int count,
                                                                             __m256i colour)
    {
        const __m256i zero = _mm256_setzero_si256();
        const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        for (int i = 0; i < count; i += 8) {
            const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cover + i));
            if (_mm_cvtsi128_si64(eight) == 0)
                continue;
            const __m128i twice = _mm_unpacklo_epi8(eight, eight);
            // Pixels 0 to 3 in the low half, 4 to 7 in the high half, as
            // they load.
            const __m256i a = _mm256_set_m128i(_mm_unpackhi_epi16(twice, twice), _mm_unpacklo_epi16(twice, twice));
            auto* at = reinterpret_cast<__m256i*>(pixel + i);
            const __m256i p = _mm256_loadu_si256(at);
            const __m256i low = Mix8(colour, _mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(a, zero));
            const __m256i high = Mix8(colour, _mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(a, zero));
            _mm256_storeu_si256(at, _mm256_or_si256(_mm256_packus_epi16(low, high), opaque));
        }
    }

    static inline const bool s_avx2 = __builtin_cpu_supports("avx2");
    quint32 m_colour;
};

#else

class Blender
{
public:
    explicit Blender(quint32 colour) : m_colour(colour) {}
    void Row(QRgb* pixel, const uchar* cover, int n, int /*room*/) const { BlendRowPlain(pixel, cover, n, m_colour); }
    void Area(const AfxPixelTarget& target, int left, int top, int bottom, const uchar* cover, int stride, int n,
              int room) const
    {
        for (int y = top; y <= bottom; ++y, cover += stride)
            Row(target.Row(y) + left, cover, n, room);
    }

private:
    quint32 m_colour;
};

#endif

} // namespace

void AfxStampGlyphs(const AfxPixelTarget& target, QPoint origin, const std::vector<AfxGlyphStamp>& stamps, QRgb colour,
                    const QRect& clip)
{
    const Blender blender(colour | 0xFF000000u);
    for (const AfxGlyphStamp& stamp : stamps) {
        const AfxGlyphMask& mask = *stamp.mask;
        const QRect placed(origin + stamp.at, mask.box.size());
        const QRect area = placed & clip;
        if (area.isEmpty())
            continue;
        const int stride = mask.stride;
        const int skipped = area.left() - placed.left();
        const int room = std::min(stride - skipped, clip.right() + 1 - area.left());
        const uchar* cover = mask.coverage.data() + (area.top() - placed.top()) * stride + skipped;
        blender.Area(target, area.left(), area.top(), area.bottom(), cover, stride, area.width(), room);
    }
}
