#pragma once

// Platform-internal: text drawn by stamping each glyph's coverage into a
// 32-bit picture, glyph after glyph, blended as the toolkit's raster engine
// blends a grey-antialiased glyph in a solid colour. A text whose glyphs
// have been captured once this way is drawn with no painter call at all,
// which is what keeps a crowded column's names cheap. Whether a font's
// glyphs may be stamped is checked against the raster engine itself (see
// AfxTextCache), so a different blending there falls back to the painter.

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <cstddef>
#include <vector>

#include "platform/surface/private/PixelRaster.h"

// One glyph at one sub-pixel position, as its coverage: 0 (untouched) to
// 255 (set to the colour) for each device pixel of its box. The box is
// relative to the whole device pixel the glyph stands on.
struct AfxGlyphMask {
    QRect box;
    // Row by row, each row padded with zero coverage to `stride` bytes, a
    // multiple of eight, so that rows blend in whole blocks of pixels.
    int stride = 0;
    std::vector<uchar> coverage;
};

// A glyph of a text: its mask, and the device offset of the mask's box's
// top-left corner from the device point where the text's baseline starts.
struct AfxGlyphStamp {
    const AfxGlyphMask* mask;
    QPoint at;
};

// Blends the glyphs in order, in colour (opaque), with the text's baseline
// starting at device point origin, touching only pixels within clip (device
// pixels, within the picture).
void AfxStampGlyphs(const AfxPixelTarget& target, QPoint origin, const std::vector<AfxGlyphStamp>& stamps, QRgb colour,
                    const QRect& clip);

// One glyph of a text, blended as AfxStampGlyphs blends each of a text's
// glyphs; the telling form blends pixel by pixel and says whether any pixel
// changed.
void AfxStampGlyph(const AfxPixelTarget& target, QPoint origin, const AfxGlyphStamp& stamp, QRgb colour,
                   const QRect& clip);
bool AfxStampGlyphTelling(const AfxPixelTarget& target, QPoint origin, const AfxGlyphStamp& stamp, QRgb colour,
                          const QRect& clip);

// Stamps the texts of a crowded column, whose names land on the same pixels
// one after another in one colour, with the pixels they give drawing each
// name in full, but without blending what cannot change anything.
//
// A blend of colour c moves each channel of a pixel toward c's, never past
// it; and for nearly every channel value of c, the values a blend leaves as
// they are reach from c without a gap (AfxKeepsIdleStamps). In such a
// colour, a glyph that was blended at one place and changed nothing there
// changes nothing there again while only glyphs of the same colour follow:
// they move its pixels toward c, within what it leaves alone. Any other
// drawing, or another colour, and everything is forgotten.
class AfxStampMemo
{
public:
    // The picture was drawn into otherwise: nothing known holds any more.
    void Forget();
    // As AfxStampGlyphs. Only a text at the device point where the text
    // before it started is looked at closely; any other is stamped as it is.
    void Stamp(const AfxPixelTarget& target, QPoint origin, const std::vector<AfxGlyphStamp>& stamps, QRgb colour,
               const QRect& clip);

private:
    // Once: blended before; Idle: blended since and changed nothing.
    enum class Seen : unsigned char { Free, Once, Idle };
    // A glyph over the device pixels it is blended over, in an open table
    // (a free slot ends a search).
    struct Slot {
        const AfxGlyphMask* mask;
        int left, top, right, bottom;
        Seen seen;
    };

    void StampClosely(const AfxPixelTarget& target, QPoint origin, const std::vector<AfxGlyphStamp>& stamps,
                      const QRect& clip);
    // The slot of this glyph at this place, or the free slot where it goes.
    Slot& SlotOf(const AfxGlyphMask* mask, const QRect& area);
    void Grow();

    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    bool m_started = false; // a text was stamped since the last Forget
    QPoint m_origin;
    QRgb m_colour = 0;
};

// Whether a colour's three channel values let a glyph that changed nothing
// be left out while the same colour is blended (see AfxStampMemo); checked
// over every blend once, at the first call.
bool AfxKeepsIdleStamps(QRgb colour);
