#include "platform/surface/private/GlyphStamp.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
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

#if defined(__SSE2__)

// The same blend, four pixels at a time, each channel in a 16-bit lane.
class Blender
{
public:
    explicit Blender(quint32 colour)
        : m_colour(_mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), _mm_setzero_si128())),
          m_colourWord(colour)
    {}

    // n pixels of coverage; up to `room` pixels may be written (a zero
    // coverage writes a pixel back unchanged) and read from cover.
    void Row(QRgb* pixel, const uchar* cover, int n, int room) const
    {
        const int blocks = std::min((n + 3) & ~3, room & ~3);
        int i = 0;
        for (; i < blocks; i += 4) {
            quint32 four;
            std::memcpy(&four, cover + i, sizeof four);
            if (four == 0)
                continue;
            __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
            a = _mm_unpacklo_epi8(a, a);
            a = _mm_unpacklo_epi16(a, a); // each coverage once per channel
            const __m128i zero = _mm_setzero_si128();
            auto* at = reinterpret_cast<__m128i*>(pixel + i);
            const __m128i p = _mm_loadu_si128(at);
            const __m128i low = Mix(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(a, zero));
            const __m128i high = Mix(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(a, zero));
            _mm_storeu_si128(at,
                             _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xFF000000u))));
        }
        if (i < n)
            BlendRowPlain(pixel + i, cover + i, n - i, m_colourWord);
    }

private:
    static __m128i Scale(__m128i x, __m128i a)
    {
        __m128i t = _mm_mullo_epi16(x, a);
        t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_set1_epi16(0x80)), 8);
    }
    // Two pixels' channels.
    __m128i Mix(__m128i pixels, __m128i a) const
    {
        return _mm_add_epi16(Scale(m_colour, a), Scale(pixels, _mm_sub_epi16(_mm_set1_epi16(255), a)));
    }

    __m128i m_colour; // the colour's channels, twice
    quint32 m_colourWord;
};

#else

class Blender
{
public:
    explicit Blender(quint32 colour) : m_colour(colour) {}
    void Row(QRgb* pixel, const uchar* cover, int n, int /*room*/) const { BlendRowPlain(pixel, cover, n, m_colour); }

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
        for (int y = area.top(); y <= area.bottom(); ++y, cover += stride)
            blender.Row(target.Row(y) + area.left(), cover, area.width(), room);
    }
}
