// Lines, shapes and fills land on exact pixels.

#include <cmath>
#include <set>
#include <utility>

#include "SurfaceFixture.h"

namespace {

// The tests draw through the dc of in-memory surfaces and read the result back as exact pixel
// sets, single probes, colour counts or the box around the ink. For lines, PixelsOf gathers what
// was painted and Block builds what is expected, so a stray pixel fails as surely as a missing
// one. Selected pens and brushes, the window origin and the clip stay in force from step to step,
// so the order of calls within a test matters.
constexpr COLORREF kRed = RGB(255, 0, 0);
using Pixels = std::set<std::pair<int, int>>;

Pixels PixelsOf(MemorySurface& s, COLORREF colour, int width, int height)
{
    Pixels out;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (s.Is(x, y, colour))
                out.insert({x, y});
    return out;
}

// Right and bottom are exclusive: Block(5, 10, 15, 11) is the ten pixels x = 5..14 of row 10.
Pixels Block(int left, int top, int right, int bottom)
{
    Pixels out;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            out.insert({x, y});
    return out;
}

struct LineCase {
    const char* name;
    int width;
    CPoint from, to;
    Pixels expected;
};

} // namespace

TEST(Lines, PenLinesSetExactlyTheOriginalPixelsAndLeaveOutTheEndPoint)
{
    const LineCase cases[] = {
        {"1px horizontal", 1, {5, 10}, {15, 10}, Block(5, 10, 15, 11)},
        {"1px vertical upward", 1, {7, 20}, {7, 12}, Block(7, 13, 8, 21)},
        {"1px diagonal", 1, {2, 2}, {6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"1px zero length", 1, {9, 9}, {9, 9}, {}},
        // A 2-pixel pen covers, for each pixel of the thin line, the block
        // reaching one pixel up and left: rows y-1..y, columns x-1..x.
        {"2px horizontal", 2, {5, 10}, {15, 10}, Block(4, 9, 15, 11)},
        {"2px vertical", 2, {8, 3}, {8, 9}, Block(7, 2, 9, 9)},
        {"3px horizontal", 3, {5, 10}, {8, 10}, Block(4, 9, 9, 12)},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySurface s(30, 30);
        CPen pen(PS_SOLID, c.width, kRed);
        s.dc.SelectObject(&pen);
        s.dc.MoveTo(c.from);
        s.dc.LineTo(c.to);
        EXPECT_EQ(PixelsOf(s, kRed, 30, 30), c.expected);
        // 900 is the whole 30x30 surface. PixelsOf matches red exactly and would overlook a
        // blended shade, but such a pixel makes this sum fall short.
        EXPECT_EQ(s.Count(kRed) + s.Count(MemorySurface::kWhite), 900) << "no blended pixels";
        // The position moves to the end point although that pixel stays unpainted; the next LineTo
        // starts there and paints it.
        EXPECT_EQ(s.dc.GetCurrentPosition(), c.to);
    }
}

TEST(Lines, TwoPixelBoxIsAClosedFrameStraddlingTheRectangle)
{
    MemorySurface s(40, 40);
    CPen pen(PS_SOLID, 2, kRed);
    s.dc.SelectObject(&pen);
    const CRect k(10, 10, 30, 20);
    s.dc.MoveTo(k.left, k.top);
    s.dc.LineTo(k.right, k.top);
    s.dc.LineTo(k.right, k.bottom);
    s.dc.LineTo(k.left, k.bottom);
    s.dc.LineTo(k.left, k.top);
    // The pen covers each coordinate and the one before it: the left side at 10 takes columns
    // 9..10, the right side at 30 takes 29..30. That leaves columns 11..28 and rows 11..18 open.
    Pixels frame = Block(9, 9, 31, 21);
    for (const auto& p : Block(11, 11, 29, 19))
        frame.erase(p);
    EXPECT_EQ(PixelsOf(s, kRed, 40, 40), frame);
}

TEST(Shapes, EllipseAndPieCoverTheirBoxWithoutRightAndBottomEdges)
{
    MemorySurface s(70, 80);
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    s.dc.SelectObject(&black);
    s.dc.SelectStockObject(GRAY_BRUSH);
    s.dc.Ellipse(10, 20, 50, 60);
    EXPECT_EQ(s.InkBox(), CRect(10, 20, 50, 60));
    EXPECT_TRUE(s.Is(30, 40, RGB(128, 128, 128)));
    for (const CPoint corner : {CPoint(10, 20), CPoint(49, 20), CPoint(10, 59), CPoint(49, 59)})
        EXPECT_TRUE(s.Is(corner.x, corner.y, MemorySurface::kWhite)) << corner.x << "," << corner.y;
    for (const CPoint rim : {CPoint(10, 40), CPoint(49, 40), CPoint(30, 20), CPoint(30, 59)})
        EXPECT_TRUE(s.Is(rim.x, rim.y, RGB(0, 0, 0))) << rim.x << "," << rim.y;

    s.dc.SelectStockObject(LTGRAY_BRUSH);
    // The arc runs counter-clockwise from the first radial to the second, so swapping the two
    // points would fill the right part instead. Ellipse's gray stays visible outside the wedge.
    s.dc.Pie(10, 20, 50, 60, 25, 20, 25, 60);
    const COLORREF light = RGB(192, 192, 192), gray = RGB(128, 128, 128);
    // The wedge from 104 to 256 degrees: the left part of the disk.
    EXPECT_TRUE(s.Is(15, 40, light));
    EXPECT_TRUE(s.Is(22, 30, light));
    EXPECT_TRUE(s.Is(22, 50, light));
    EXPECT_TRUE(s.Is(40, 40, gray));
    EXPECT_TRUE(s.Is(30, 25, gray));
    EXPECT_TRUE(s.Is(30, 55, gray));
    // Its radials are outlined from the centre towards (25, 20) and (25, 60).
    EXPECT_TRUE(s.Is(27, 30, RGB(0, 0, 0)) || s.Is(28, 30, RGB(0, 0, 0)));
    // Halfway from the centre (30, 40) to (25, 60) the radial is at x = 27.5, so either
    // neighbouring column is accepted.
    EXPECT_TRUE(s.Is(27, 50, RGB(0, 0, 0)) || s.Is(28, 50, RGB(0, 0, 0)));
    EXPECT_EQ(s.InkBox(), CRect(10, 20, 50, 60));
    const int wedge = s.Count(light);
    // The radius is 20 less one pixel for the black rim. The tolerance leaves room for the
    // outlined radials, which also take pixels from the wedge.
    const double disk = std::acos(-1.0) * 19.0 * 19.0;
    EXPECT_NEAR(wedge / disk, 151.9 / 360.0, 0.05);
}

TEST(Shapes, FillsRectanglesAndTheWindowOrigin)
{
    MemorySurface s(40, 40);
    CBrush brush(PALETTERGB(10, 20, 30));
    s.dc.FillRect(CRect(2, 3, 6, 5), &brush);
    EXPECT_EQ(s.InkBox(), CRect(2, 3, 6, 5));
    EXPECT_TRUE(s.Is(5, 4, RGB(10, 20, 30)));

    s.dc.SetWindowOrg(10, 10);
    s.dc.FillSolidRect(CRect(10, 10, 12, 11), kRed);
    // FillSolidRect leaves its colour behind as the background colour.
    EXPECT_EQ(s.dc.GetBkColor(), kRed);
    CRect clip;
    EXPECT_EQ(s.dc.GetClipBox(&clip), SIMPLEREGION);
    // The clip box is in logical units: the 40x40 surface moved by the origin (10, 10).
    EXPECT_EQ(clip, CRect(10, 10, 50, 50));
    EXPECT_EQ(s.dc.SetWindowOrg(0, 0), CPoint(10, 10));
    EXPECT_TRUE(s.Is(0, 0, kRed) && s.Is(1, 0, kRed) && s.Is(2, 0, MemorySurface::kWhite));

    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    s.dc.SelectObject(&pen);
    s.dc.SelectStockObject(NULL_BRUSH);
    s.dc.Rectangle(20, 20, 30, 26);
    EXPECT_TRUE(s.Is(20, 20, RGB(0, 0, 255)) && s.Is(29, 25, RGB(0, 0, 255)));
    EXPECT_TRUE(s.Is(25, 23, MemorySurface::kWhite));
    EXPECT_TRUE(s.Is(30, 26, MemorySurface::kWhite));
}

TEST(Shapes, DrawingOutsideThePictureOrClipIsIgnored)
{
    MemorySurface s(20, 20);
    s.dc.IntersectClipRect(5, 5, 10, 10);
    CPen pen(PS_SOLID, 5, kRed);
    s.dc.SelectObject(&pen);
    s.dc.MoveTo(-2000000000, -5);
    // The horizontal distance is 4000000000, more than a 32-bit int holds, so line arithmetic in
    // plain int would overflow.
    s.dc.LineTo(2000000000, 2000000000);
    s.dc.MoveTo(2000000000, 7);
    s.dc.LineTo(-2000000000, 7);
    s.dc.Ellipse(-50, -50, 100, 100);
    s.dc.FillSolidRect(-100, -100, 1000, 1000, kRed);
    // This pixel exists but lies outside the clip, which is enough for CLR_INVALID; (500, 5) below
    // is outside the picture itself.
    EXPECT_EQ(s.dc.GetPixel(0, 0), CLR_INVALID);
    s.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(s.InkBox(), CRect(5, 5, 10, 10));
    EXPECT_EQ(s.dc.GetPixel(500, 5), CLR_INVALID);

    // Far-off lines cost only their visible part and land where the thin line would.
    MemorySurface far(20, 20);
    far.dc.MoveTo(-2000000000, 7);
    far.dc.LineTo(2000000000, 7);
    EXPECT_EQ(far.InkBox(), CRect(0, 7, 20, 8));
}

TEST(Blit, CopiesClippedBlocksBetweenMemorySurfaces)
{
    MemorySurface source(20, 20), target(20, 20);
    source.dc.FillSolidRect(4, 4, 6, 6, kRed);
    source.dc.SetWindowOrg(100, 100);
    // With the source origin at (100, 100), logical 104 is pixel 4, the corner of the red block.
    // Only 10x10 of the requested 20x20 fits on the target, and the 6x6 block lands whole at
    // 10..15.
    EXPECT_TRUE(target.dc.BitBlt(10, 10, 20, 20, &source.dc, 104, 104, SRCCOPY));
    EXPECT_EQ(target.InkBox(), CRect(10, 10, 16, 16));
    EXPECT_EQ(target.Count(kRed), 36);
    EXPECT_FALSE(target.dc.BitBlt(0, 0, 5, 5, &source.dc, 0, 0, 0x00EE0086));
    EXPECT_FALSE(target.dc.BitBlt(0, 0, 5, 5, nullptr, 0, 0, SRCCOPY));

    // Overlapping copy within one picture moves the block intact.
    target.dc.BitBlt(11, 11, 10, 10, &target.dc, 10, 10, SRCCOPY);
    EXPECT_EQ(target.InkBox(), CRect(10, 10, 17, 17));
    // The block moves to 11..16 with its 36 pixels. Of the old one, row 10 (6 pixels) and the rest
    // of column 10 (5) are not overwritten. Reading pixels already overwritten by the copy would
    // smear the block and change the count.
    EXPECT_EQ(target.Count(kRed), 36 + 6 + 5);
}
