// Which colours let a crowded column leave out glyphs that change nothing:
// the table the surface keeps, against the blend itself, value by value.

#include <gtest/gtest.h>

#include <QImage>

#include "platform/surface/private/GlyphStamp.h"

namespace {

// What blending grey `c` at coverage `a` makes of every channel value:
// entry x is the value x becomes.
std::vector<int> BlendedValues(int c, int a)
{
    QImage row(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        row.setPixel(x, 0, qRgb(x, x, x));
    AfxGlyphMask mask;
    mask.box = QRect(0, 0, 256, 1);
    mask.stride = 256;
    mask.coverage.assign(256, static_cast<uchar>(a));
    const AfxPixelTarget target{row.bits(), row.bytesPerLine(), row.rect()};
    AfxStampGlyphs(target, QPoint(), {AfxGlyphStamp{&mask, QPoint()}}, qRgb(c, c, c), row.rect());
    std::vector<int> values(256);
    for (int x = 0; x < 256; ++x)
        values[x] = qRed(row.pixel(x, 0));
    return values;
}

// Every blend of c takes a value toward c, not past it, and leaves alone
// every value between c and one it leaves alone.
bool KeepsIdle(int c)
{
    for (int a = 0; a < 256; ++a) {
        const std::vector<int> y = BlendedValues(c, a);
        for (int x = 0; x < 256; ++x) {
            if (x <= c ? (y[x] < x || y[x] > c) : (y[x] > x || y[x] < c))
                return false;
            if (y[x] == x)
                for (int z = std::min(x, c); z <= std::max(x, c); ++z)
                    if (y[z] != z)
                        return false;
        }
    }
    return true;
}

} // namespace

TEST(StampMemo, ColoursKeepIdleGlyphsExactlyWhereTheBlendAllowsIt)
{
    int kept = 0;
    for (int c = 0; c < 256; ++c) {
        const bool expected = KeepsIdle(c);
        EXPECT_EQ(AfxKeepsIdleStamps(qRgb(c, c, c)), expected) << c;
        kept += expected ? 1 : 0;
    }
    // Most values allow it (the browser's own colours among them), a few
    // do not, and one such channel is enough to refuse a colour.
    EXPECT_GT(kept, 200);
    EXPECT_LT(kept, 256);
    EXPECT_TRUE(AfxKeepsIdleStamps(qRgb(70, 50, 0)));
    EXPECT_TRUE(AfxKeepsIdleStamps(qRgb(255, 255, 0)));
    EXPECT_FALSE(AfxKeepsIdleStamps(qRgb(70, 152, 0)));
}
