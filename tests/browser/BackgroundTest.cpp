// The background gradient and the offscreen surface over memory and
// printing targets.

#include <QImage>
#include <QPainter>

#include "tests/platform_surface/SurfaceFixture.h"
#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"

namespace {

// Colour index of a row, read back from the gradient's colour table.
int IndexOfColour(COLORREF c)
{
    // Blue falls by 4 a step, from 255 at index 0 to 3 at index 63, so the colours stay distinct
    // even after red and green have reached 0, and the first match is the only one.
    for (int j = 0; j < kGradientSteps; ++j)
        if (GradientColour(j) == c)
            return j;
    return -1;
}

std::vector<int> RowIndices(int width, int height)
{
    // One row more than the gradient covers, so that the white check below it has a row to read; a
    // height of 0 still gives a surface 2 rows high.
    MemorySurface s(width, std::max(height, 1) + 1);
    DrawBackground(&s.dc, CRect(0, 0, width, height));
    std::vector<int> rows;
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(s.dc.GetPixel(0, y), s.dc.GetPixel(width - 1, y));
        rows.push_back(IndexOfColour(s.dc.GetPixel(width / 2, y)));
    }
    EXPECT_TRUE(s.Is(0, height, MemorySurface::kWhite)) << "nothing below the client area";
    return rows;
}

} // namespace

TEST(Background, GradientColoursAndRowIndices)
{
    EXPECT_EQ(GradientColour(0), RGB(185, 205, 255));
    EXPECT_EQ(GradientColour(46), RGB(1, 21, 71));
    EXPECT_EQ(GradientColour(63), RGB(0, 0, 3));

    EXPECT_TRUE(RowIndices(5, 0).empty());
    EXPECT_EQ(RowIndices(5, 1), std::vector<int>{0});
    // Row y takes index y * 63 / height, rounded down: row 4 of 10 gives 252 / 10 = 25. The last
    // of 1080 rows gives 67977 / 1080 = 62, which is why index 63 must not occur below.
    EXPECT_EQ(RowIndices(7, 10), (std::vector<int>{0, 6, 12, 18, 25, 31, 37, 44, 50, 56}));
    const std::vector<int> tall = RowIndices(3, 1080);
    EXPECT_EQ(tall.front(), 0);
    EXPECT_EQ(tall.back(), 62);
    EXPECT_TRUE(std::is_sorted(tall.begin(), tall.end()));
    EXPECT_EQ(std::count(tall.begin(), tall.end(), 63), 0);
}

TEST(Offscreen, CopiesOnlyTheTargetsClipBoxAndDrawsInItsCoordinates)
{
    MemorySurface target(100, 80);
    target.dc.IntersectClipRect(20, 10, 60, 40);
    {
        COffscreenDC surface(&target.dc);
        CRect clip;
        surface.GetClipBox(&clip);
        EXPECT_EQ(clip, CRect(20, 10, 60, 40));
        surface.FillSolidRect(0, 0, 100, 80, RGB(0, 0, 120));
        surface.FillSolidRect(25, 15, 2, 2, RGB(255, 255, 0));
        EXPECT_TRUE(target.Is(30, 20, MemorySurface::kWhite)) << "nothing reaches the target before the end";
        surface.Flush();
        EXPECT_TRUE(target.Is(30, 20, RGB(0, 0, 120)));
        // Drawn after the Flush, so it stays off the target until the surface is destroyed at the
        // end of the block; the last check finds it red.
        surface.FillSolidRect(30, 20, 1, 1, RGB(255, 0, 0));
        EXPECT_TRUE(target.Is(30, 20, RGB(0, 0, 120)));
    }
    target.dc.SelectClipRgn(nullptr);
    EXPECT_EQ(target.InkBox(), CRect(20, 10, 60, 40));
    // Had the surface counted from its own corner, this pixel would have landed at (45, 25).
    EXPECT_TRUE(target.Is(25, 15, RGB(255, 255, 0)));
    EXPECT_TRUE(target.Is(30, 20, RGB(255, 0, 0)));
}

TEST(Offscreen, PrintingDrawsStraightOntoThePrinterSurface)
{
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    CDC printer;
    ASSERT_TRUE(printer.AttachPainter(&painter, TRUE));
    EXPECT_TRUE(printer.IsPrinting());
    CRect clip;
    printer.GetClipBox(&clip);
    EXPECT_EQ(clip, CRect(0, 0, 300, 200));
    {
        COffscreenDC surface(&printer);
        EXPECT_TRUE(surface.IsPrinting());
        EXPECT_EQ(surface.m_hDC, printer.m_hDC);
        DrawBackground(&surface, CRect(0, 0, 300, 200));
        surface.FillSolidRect(10, 0, 1, 1, RGB(1, 2, 3));
        surface.Flush();
        EXPECT_EQ(page.pixel(10, 0) & 0xFFFFFF, 0x010203u) << "a printer's Flush copies nothing";
    }
    EXPECT_NE(printer.m_hDC, nullptr) << "the printer keeps its device";
    printer.DeleteDC();
    painter.end();
    EXPECT_EQ(page.pixel(11, 0) & 0xFFFFFF, 0xB9CDFFu);
    // Row 199 of 200 gives 12537 / 200 = 62, where red and green are already 0 and blue is 7, so
    // the blue value alone equals the whole pixel.
    EXPECT_EQ(page.pixel(10, 199) & 0xFFFFFF, static_cast<QRgb>(GetBValue(GradientColour(62))));
}
