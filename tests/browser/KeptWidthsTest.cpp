// The names' widths the layout keeps in the entries from paint to paint
// hold only while the surface measures as it did: a paint on a surface
// that measures in another font (a page, here) measures every name again,
// and so does the next paint on the screen after it.

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/surface/CFont.h"
#include "tests/browser/BrowserTestFixture.h"

namespace {

std::vector<LONG> BoxWidths(const CDirLevel& level)
{
    std::vector<LONG> widths;
    level.ForEachEntry([&](const CDirEntry& entry) { widths.push_back(entry.GetBox()->right - entry.GetBox()->left); });
    return widths;
}

std::vector<LONG> MeasuredWidths(const CDirLevel& level, CDC& surface)
{
    std::vector<LONG> widths;
    level.ForEachEntry([&](const CDirEntry& entry) {
        widths.push_back(surface.GetTextExtent(entry.GetName().GetText(), entry.GetName().GetLength()).cx);
    });
    return widths;
}

} // namespace

TEST_F(BrowserTest, KeptWidthsAreMeasuredAgainOnASurfaceThatMeasuresOtherwise)
{
    m_tree.Dir("alpha");
    m_tree.Dir("a much longer name");
    m_tree.Dir("W");
    m_tree.Activate();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    const CDirLevel& level = host.View().GetCurrentLevel();
    ASSERT_EQ(level.GetCount(), 3);
    const std::vector<LONG> onScreen = BoxWidths(level);

    QImage page(1200, 900, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    CFont large;
    ASSERT_TRUE(large.CreatePointFont(300, "DejaVu Sans"));
    CDC printer;
    ASSERT_TRUE(printer.AttachPainter(&painter, TRUE));
    printer.SelectObject(&large);
    const std::vector<LONG> printed = MeasuredWidths(level, printer);
    ASSERT_NE(printed, onScreen) << "the page must measure otherwise than the screen";
    host.View().OnDraw(&printer);
    EXPECT_EQ(BoxWidths(level), printed);
    printer.DeleteDC();
    painter.end();

    host.Paint();
    EXPECT_EQ(BoxWidths(level), onScreen);
}

// Right and Left read again the directory they leave the columns for; its
// names keep the widths they were measured at, name by name, so that a
// directory made between the keys, which has none, is measured as new and
// gives no other name its width: the boxes are those of a browser that
// read the directory whole.
TEST_F(BrowserTest, ALevelReadAgainTakesEachNamesOwnWidth)
{
    for (const char* name : {"alpha", "a much longer name", "W", "mm"})
        m_tree.Dir(std::string("top/") + name);
    m_tree.Activate();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    host.Key(VK_RIGHT); // into "top": its names on the right
    host.Paint();
    m_tree.Dir("top/b made between the keys");
    m_tree.Dir("top/zz");
    host.Key(VK_RIGHT); // into its first directory: "top" on the left
    host.Paint();

    CBrowserHost fresh(m_document, 640, 480);
    fresh.Paint();
    fresh.Key(VK_RIGHT);
    fresh.Paint();
    ASSERT_EQ(fresh.View().GetCurrentLevel().GetCount(), 6);
    const std::vector<LONG> whole = BoxWidths(fresh.View().GetCurrentLevel());
    fresh.Key(VK_RIGHT);
    fresh.Paint();
    const std::vector<LONG> wholeOnTheLeft = BoxWidths(fresh.View().GetParentLevel());

    EXPECT_EQ(BoxWidths(host.View().GetParentLevel()), wholeOnTheLeft) << "after Right";
    host.Key(VK_LEFT); // "top" on the right again
    host.Paint();
    EXPECT_EQ(BoxWidths(host.View().GetCurrentLevel()), whole) << "after Left";
}
