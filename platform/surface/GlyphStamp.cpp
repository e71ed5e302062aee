#include "platform/surface/private/GlyphStamp.h"

#include <algorithm>
#include <cstdint>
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

// Where a glyph is blended: the part of its box within the clip, its
// coverage from that part's first pixel and how far a row may be written.
struct Placed {
    QRect area;
    const uchar* cover;
    int stride;
    int room;
};

bool Place(const AfxGlyphStamp& stamp, QPoint origin, const QRect& clip, Placed& placed)
{
    const AfxGlyphMask& mask = *stamp.mask;
    const QRect box(origin + stamp.at, mask.box.size());
    // The intersection with the clip, worked out here: this runs for every
    // glyph of every name.
    const int left = std::max(box.left(), clip.left()), right = std::min(box.right(), clip.right());
    const int top = std::max(box.top(), clip.top()), bottom = std::min(box.bottom(), clip.bottom());
    if (left > right || top > bottom)
        return false;
    placed.area = QRect(QPoint(left, top), QPoint(right, bottom));
    placed.stride = mask.stride;
    const int skipped = placed.area.left() - box.left();
    placed.room = std::min(placed.stride - skipped, clip.right() + 1 - placed.area.left());
    placed.cover = mask.coverage.data() + (placed.area.top() - box.top()) * placed.stride + skipped;
    return true;
}

void BlendPlaced(const AfxPixelTarget& target, const Blender& blender, const Placed& p)
{
    blender.Area(target, p.area.left(), p.area.top(), p.area.bottom(), p.cover, p.stride, p.area.width(), p.room);
}

// The same blend pixel by pixel; whether it changed any pixel.
bool BlendTelling(const AfxPixelTarget& target, const Placed& p, quint32 colour)
{
    bool changed = false;
    const uchar* cover = p.cover;
    for (int y = p.area.top(); y <= p.area.bottom(); ++y, cover += p.stride) {
        QRgb* pixel = target.Row(y) + p.area.left();
        for (int i = 0; i < p.area.width(); ++i) {
            if (cover[i] == 0)
                continue;
            const quint32 blended = Blend(pixel[i], colour, cover[i]);
            changed = changed || blended != pixel[i];
            pixel[i] = blended;
        }
    }
    return changed;
}

// For one channel value c of the colour, over every coverage: each blend
// takes a value toward c and never past it, and a value it leaves alone has
// only such values between itself and c.
bool ChannelKeepsIdleStamps(quint32 c)
{
    for (quint32 a = 0; a <= 255; ++a) {
        bool idle[256];
        for (quint32 x = 0; x <= 255; ++x) {
            const quint32 y = Blend(x, c, a) & 0xFFu;
            if (x <= c ? (y < x || y > c) : (y > x || y < c))
                return false;
            idle[x] = y == x;
        }
        for (quint32 x = 0; x < c; ++x)
            if (idle[x] && !idle[x + 1])
                return false;
        for (quint32 x = c + 1; x <= 255; ++x)
            if (idle[x] && !idle[x - 1])
                return false;
    }
    return true;
}

// Glyphs known to change nothing are held for this many places at most.
constexpr std::size_t kMostKnownStamps = 1u << 16;

} // namespace

void AfxStampGlyphs(const AfxPixelTarget& target, QPoint origin, const std::vector<AfxGlyphStamp>& stamps, QRgb colour,
                    const QRect& clip)
{
    const Blender blender(colour | 0xFF000000u);
    Placed placed{};
    for (const AfxGlyphStamp& stamp : stamps)
        if (Place(stamp, origin, clip, placed))
            BlendPlaced(target, blender, placed);
}

void AfxStampGlyph(const AfxPixelTarget& target, QPoint origin, const AfxGlyphStamp& stamp, QRgb colour,
                   const QRect& clip)
{
    Placed placed{};
    if (Place(stamp, origin, clip, placed))
        BlendPlaced(target, Blender(colour | 0xFF000000u), placed);
}

bool AfxStampGlyphTelling(const AfxPixelTarget& target, QPoint origin, const AfxGlyphStamp& stamp, QRgb colour,
                          const QRect& clip)
{
    Placed placed{};
    return Place(stamp, origin, clip, placed) && BlendTelling(target, placed, colour | 0xFF000000u);
}

bool AfxKeepsIdleStamps(QRgb colour)
{
    static const std::vector<bool> keeps = [] {
        std::vector<bool> table(256);
        for (quint32 c = 0; c <= 255; ++c)
            table[c] = ChannelKeepsIdleStamps(c);
        return table;
    }();
    return keeps[qRed(colour)] && keeps[qGreen(colour)] && keeps[qBlue(colour)];
}

void AfxStampMemo::Forget()
{
    if (m_used != 0) {
        for (Slot& slot : m_slots)
            slot.seen = Seen::Free;
        m_used = 0;
    }
    m_started = false;
}

void AfxStampMemo::Stamp(const AfxPixelTarget& target, QPoint origin, const std::vector<AfxGlyphStamp>& stamps,
                         QRgb colour, const QRect& clip)
{
    const QRgb opaque = colour | 0xFF000000u;
    const bool again = m_started && origin == m_origin && opaque == m_colour;
    if (m_started && opaque != m_colour)
        Forget();
    m_started = true;
    m_origin = origin;
    m_colour = opaque;
    if (again && AfxKeepsIdleStamps(opaque))
        StampClosely(target, origin, stamps, clip);
    else
        AfxStampGlyphs(target, origin, stamps, colour, clip);
}

AfxStampMemo::Slot& AfxStampMemo::SlotOf(const AfxGlyphMask* mask, const QRect& area)
{
    std::size_t h = reinterpret_cast<std::uintptr_t>(mask) >> 4;
    for (int v : {area.left(), area.top(), area.right(), area.bottom()})
        h = (h ^ static_cast<unsigned>(v)) * 0x9E3779B97F4A7C15ull;
    const std::size_t last = m_slots.size() - 1;
    for (std::size_t i = (h >> 20) & last;; i = (i + 1) & last) {
        Slot& slot = m_slots[i];
        if (slot.seen == Seen::Free || (slot.mask == mask && slot.left == area.left() && slot.top == area.top() &&
                                        slot.right == area.right() && slot.bottom == area.bottom()))
            return slot;
    }
}

// Doubles the table (or clears it once it holds as many glyphs as it may);
// it stays at most half full.
void AfxStampMemo::Grow()
{
    if (m_used >= kMostKnownStamps) {
        Forget();
        m_started = true;
        return;
    }
    std::vector<Slot> old(std::max<std::size_t>(1024, 2 * m_slots.size()), Slot{nullptr, 0, 0, 0, 0, Seen::Free});
    old.swap(m_slots);
    for (const Slot& slot : old)
        if (slot.seen != Seen::Free)
            SlotOf(slot.mask, QRect(QPoint(slot.left, slot.top), QPoint(slot.right, slot.bottom))) = slot;
}

void AfxStampMemo::StampClosely(const AfxPixelTarget& target, QPoint origin, const std::vector<AfxGlyphStamp>& stamps,
                                const QRect& clip)
{
    const Blender blender(m_colour);
    Placed placed{};
    for (const AfxGlyphStamp& stamp : stamps) {
        if (!Place(stamp, origin, clip, placed))
            continue;
        if (2 * (m_used + 1) > m_slots.size())
            Grow();
        Slot& slot = SlotOf(stamp.mask, placed.area);
        if (slot.seen == Seen::Free) {
            const QRect& a = placed.area;
            slot = Slot{stamp.mask, a.left(), a.top(), a.right(), a.bottom(), Seen::Once};
            ++m_used;
            BlendPlaced(target, blender, placed);
        } else if (slot.seen == Seen::Once && !BlendTelling(target, placed, m_colour)) {
            slot.seen = Seen::Idle;
        }
    }
}
