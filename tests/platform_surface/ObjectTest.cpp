// Selecting drawing objects: what comes back, and what stays valid.

#include "SurfaceFixture.h"

#include <QImage>
#include <QPainter>

TEST(Objects, SelectObjectReturnsTheObjectItReplaced)
{
    MemorySurface s(10, 10);
    CPen red(PS_SOLID, 1, RGB(255, 0, 0)), blue(PS_SOLID, 2, RGB(0, 0, 255));
    // Selecting returns the previous object, here the stock pen a new surface starts with. The
    // test keeps it in order to put it back later.
    CPen* defaultPen = s.dc.SelectObject(&red);
    ASSERT_NE(defaultPen, nullptr);
    EXPECT_EQ(defaultPen->m_hObject, GetStockObject(BLACK_PEN));
    // The very address of the selected CPen comes back, not another object for the same handle.
    EXPECT_EQ(s.dc.SelectObject(&blue), &red);
    EXPECT_EQ(s.dc.SelectObject(defaultPen), &blue);
    EXPECT_EQ(s.dc.GetCurrentPen(), defaultPen);

    CFont font;
    font.CreatePointFont(80, "Arial");
    CFont* systemFont = s.dc.SelectObject(&font);
    ASSERT_NE(systemFont, nullptr);
    EXPECT_EQ(systemFont->m_hObject, GetStockObject(SYSTEM_FONT));
    LOGFONT lf{};
    systemFont->GetObject(sizeof(lf), &lf);
    // Reading the font through the returned pointer shows that it is usable, and that the system
    // font is bold.
    EXPECT_EQ(lf.lfWeight, FW_BOLD);

    CGdiObject* previousBrush = s.dc.SelectStockObject(GRAY_BRUSH);
    ASSERT_NE(previousBrush, nullptr);
    EXPECT_EQ(previousBrush->m_hObject, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(s.dc.SelectStockObject(LTGRAY_BRUSH)->m_hObject, GetStockObject(GRAY_BRUSH));

    // A font that was never created selects nothing and leaves the current one.
    CFont empty;
    EXPECT_EQ(s.dc.SelectObject(&empty), nullptr);
    EXPECT_EQ(s.dc.GetCurrentFont(), &font);
    // The font is declared after the surface and so is destroyed first; it is deselected before
    // that.
    s.dc.SelectObject(systemFont);
}

TEST(Objects, BitmapsSelectOnlyIntoOneMemorySurface)
{
    CDC first, second;
    first.CreateCompatibleDC(nullptr);
    second.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&first, 8, 4));
    BITMAP bm{};
    bitmap.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 8);
    EXPECT_EQ(bm.bmHeight, 4);
    // The bitmap the surface started with is kept, since selecting it again is what releases the
    // test's own bitmap.
    CBitmap* original = first.SelectObject(&bitmap);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(second.SelectObject(&bitmap), nullptr);
    // The last pixel of the 8 x 4 bitmap still reads black, so the refused selection did not take
    // the bitmap from the first surface.
    EXPECT_EQ(first.GetPixel(7, 3), RGB(0, 0, 0));
    EXPECT_EQ(first.SelectObject(original), &bitmap);
    // Works now only because the line before took the bitmap out of the first surface.
    EXPECT_NE(second.SelectObject(&bitmap), nullptr);
}

TEST(Objects, ObjectsDeletedWhileSelectedKeepDrawingUntilReplaced)
{
    MemorySurface s(20, 20);
    CPen* original = nullptr;
    {
        // The inner scope destroys the CPen while it is still selected.
        CPen pen(PS_SOLID, 1, RGB(0, 255, 0));
        original = s.dc.SelectObject(&pen);
    }
    s.dc.MoveTo(0, 5);
    s.dc.LineTo(10, 5);
    EXPECT_TRUE(s.Is(3, 5, RGB(0, 255, 0)));
    // The original CPen no longer exists, so the pointer is to another object standing for the
    // same handle, whose attributes can still be read.
    CPen* gone = s.dc.SelectObject(original);
    ASSERT_NE(gone, nullptr);
    LOGPEN lp{};
    EXPECT_EQ(gone->GetObject(sizeof(lp), &lp), static_cast<int>(sizeof(LOGPEN)));
    EXPECT_EQ(lp.lopnColor, RGB(0, 255, 0));
    EXPECT_FALSE(gone->DeleteObject()) << "the object handed back for an orphan handle owns nothing";
}

TEST(Objects, DeviceCapsAndPrintingFlagOfAMemorySurface)
{
    MemorySurface s(64, 32);
    EXPECT_FALSE(s.dc.IsPrinting());
    EXPECT_EQ(s.dc.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(s.dc.GetDeviceCaps(LOGPIXELSX), 96);
    EXPECT_EQ(s.dc.GetDeviceCaps(HORZRES), 64);
    EXPECT_EQ(s.dc.GetDeviceCaps(VERTRES), 32);
    // A CDC with no surface behind it reports failure through each call's own return value: null,
    // CLR_INVALID or false.
    CDC none;
    EXPECT_EQ(none.SelectStockObject(GRAY_BRUSH), nullptr);
    EXPECT_EQ(none.GetPixel(0, 0), CLR_INVALID);
    EXPECT_FALSE(none.TextOut(0, 0, "x", 1));
}

// A printer page of 1250 x 1000 pixels at 600 dpi, drawn on through a
// painter scaled to screen pixels as printing does.
TEST(Objects, DeviceCapsOfAScaledPrinterSurfaceAreInTheUnitsDrawnIn)
{
    QImage page(1250, 1000, QImage::Format_RGB32);
    // 23622 dots per metre x 0.0254 is 599.9988, which rounds to the 600 dpi asserted below.
    page.setDotsPerMeterX(23622);
    page.setDotsPerMeterY(23622);
    ASSERT_EQ(page.logicalDpiY(), 600);
    QPainter painter(&page);
    // The factor is 6.25, so the page measures 1250 / 6.25 = 200 by 1000 / 6.25 = 160 units.
    painter.scale(600.0 / 96, 600.0 / 96);
    {
        // The scope ends the CDC before painter.end(), so it never holds a finished painter.
        CDC printer;
        ASSERT_TRUE(printer.AttachPainter(&painter, TRUE));
        CRect clip;
        printer.GetClipBox(&clip);
        EXPECT_EQ(clip, CRect(0, 0, 200, 160));
        EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 96);
        EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 96);
        EXPECT_EQ(printer.GetDeviceCaps(HORZRES), clip.Width());
        EXPECT_EQ(printer.GetDeviceCaps(VERTRES), clip.Height());
        // 1250 pixels at 600 dpi are 52.9 mm, and the fraction is dropped. The scale must not
        // enter here.
        EXPECT_EQ(printer.GetDeviceCaps(HORZSIZE), 52) << "millimetres stay those of the paper";
    }
    painter.end();
}
