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
