// The list's common cells are painted straight into the picture (the
// selection's panel, the image from a copy drawn once, the text stamped
// from its glyphs) instead of through the style: the pixels are those of
// the toolkit's own drawing of the same cells, selected or not, hovered or
// not, in an active window and in an inactive one, with and without an
// image, for texts cut with an ellipsis and right-to-left texts, in every
// column alignment of the report view and in the list and small-icon
// views, for a whole paint and for a paint of a few scattered parts. Run
// again at device pixel ratios 2 and 1.5 (QT_SCALE_FACTOR, a process of
// its own each); at 1.5 every cell is drawn through the painter.

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QPalette>
#include <QRegion>
#include <QStyledItemDelegate>
#include <QAbstractItemView>

#include <string>
#include <vector>

#include "platform/docview/Resources.h"
#include "platform/list/CImageList.h"
#include "platform/list/private/ListWidget.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/platform_list/ListFixture.h"

namespace {

constexpr int kImage = 16;

// Two images side by side: a ring of several colours around a see-through
// (key-coloured) centre and corners, and an opaque checkerboard.
std::vector<std::string> StripLines()
{
    std::vector<std::string> lines = {"32 16 5 1",   "m c #FF00FF", "r c #C02020",
                                      "g c #20A040", "b c #2040C0", "w c #F0F0E0"};
    for (int y = 0; y < kImage; ++y) {
        std::string row;
        for (int x = 0; x < kImage; ++x) {
            const int dx = 2 * x - 15, dy = 2 * y - 15, d = dx * dx + dy * dy;
            row += d > 225 || d < 49 ? 'm' : "rgb"[(x + y) % 3];
        }
        for (int x = 0; x < kImage; ++x)
            row += ((x / 2 + y / 2) % 2) != 0 ? 'w' : 'b';
        lines.push_back(row);
    }
    return lines;
}

// The texts of the rows, one a column: plain, cut with an ellipsis,
// right-to-left, mixed, accented, empty.
const char* const kRows[][3] = {
    {"document_000001.txt", "0 bytes", "01/02/2024 10:20"},
    {"a name far too long for the column it stands in, cut with an ellipsis", "123,456,789,012 bytes",
     "a date far too long for its column"},
    {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.txt", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD9\x85\xD8\xB1\xD8\xAD world"},
    {"\xC3\x89"
     "clair \xC3\xA0 la cr\xC3\xA8me",
     "7", ""},
    {"Makefile", "", "12/19/26 (12:50a)"},
};

// The view's viewport drawn into a picture of the screen's ratio, at an
// offset within it, limited to a region of the viewport.
QImage Rendered(QWidget* pViewport, const QRegion& region)
{
    const qreal ratio = pViewport->devicePixelRatioF();
    QImage image((QSizeF(pViewport->size() + QSize(7, 9)) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(0xFF305070u);
    pViewport->render(&image, QPoint(3, 5), region);
    return image;
}

// Highlights that differ between an active and an inactive window.
QPalette SelectionPalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(30, 90, 200));
    palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(255, 250, 230));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 190));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(20, 40, 20));
    return palette;
}

} // namespace

class CellPixels : public ListViewTest
{};

TEST_F(CellPixels, CellsPaintedStraightIntoThePictureMatchTheToolkitsDrawing)
{
    const std::vector<std::string> lines = StripLines();
    std::vector<const char*> xpm;
    for (const std::string& line : lines)
        xpm.push_back(line.c_str());
    const AfxBitmapResource bitmaps[] = {{900, xpm.data()}};
    AfxResourceSet set;
    set.bitmaps = bitmaps;
    CAfxResourceScope scope(set);
    CImageList images;
    ASSERT_TRUE(images.Create(900, kImage, 1, RGB(255, 0, 255)));

    m_host.GetSafeWidget()->setPalette(SelectionPalette());
    CTestListView* pView = CreateView(LVS_SHOWSELALWAYS);
    CListCtrl& list = pView->GetListCtrl();
    list.SetImageList(&images, LVSIL_SMALL);
    for (int i = 0; i < 15; ++i) {
        const auto& row = kRows[i % 5];
        // Every third row has no image at all.
        list.InsertItem(i, row[0], i % 3 == 2 ? -1 : i % 2);
        list.SetItemText(i, 1, row[1]);
        list.SetItemText(i, 2, row[2]);
    }
    for (const int nItem : {1, 2, 7})
        list.SetItemState(nItem, LVIS_SELECTED, LVIS_SELECTED);
    AfxPumpMessages();
    // Strips across cells, their images and texts, and a block.
    const QRegion parts = QRegion(0, 8, 480, 7) + QRegion(20, 0, 9, 240) + QRegion(150, 40, 120, 50);

    for (const DWORD dwType : {DWORD{LVS_REPORT}, DWORD{LVS_LIST}, DWORD{LVS_SMALLICON}}) {
        SCOPED_TRACE(dwType);
        pView->ModifyStyle(LVS_TYPEMASK, dwType);
        AfxPumpMessages();
        QAbstractItemView* pCurrent = static_cast<ListWidget*>(list.GetSafeWidget())->CurrentView();
        QWidget* pViewport = pCurrent->viewport();
        // One item under the mouse: its cells are drawn by the style, their
        // texts stamped over it.
        const QPoint hovered = pCurrent->visualRect(pCurrent->model()->index(4, 0)).center();
        QHoverEvent hover(QEvent::HoverEnter, hovered, hovered, QPoint(-1, -1));
        QApplication::sendEvent(pViewport, &hover);
        for (const bool bActive : {true, false}) {
            SCOPED_TRACE(bActive ? "active window" : "inactive window");
            QApplication::setActiveWindow(bActive ? m_host.GetSafeWidget() : nullptr);
            AfxPumpMessages();
            ASSERT_EQ(pCurrent->isActiveWindow(), bActive);
            const QImage whole = Rendered(pViewport, QRegion());
            const QImage again = Rendered(pViewport, QRegion());
            const QImage cut = Rendered(pViewport, parts);
            QStyledItemDelegate plain;
            QAbstractItemDelegate* pOwn = pCurrent->itemDelegate();
            pCurrent->setItemDelegate(&plain);
            AfxPumpMessages();
            const QImage toolkitWhole = Rendered(pViewport, QRegion());
            const QImage toolkitCut = Rendered(pViewport, parts);
            pCurrent->setItemDelegate(pOwn);
            AfxPumpMessages();
            EXPECT_TRUE(whole == toolkitWhole) << "whole paint";
            EXPECT_TRUE(again == toolkitWhole) << "repaint";
            EXPECT_TRUE(cut == toolkitCut) << "paint of parts";
        }
    }
    pView->DestroyWindow();
}

// The fonts a desktop meets, as the list's font: a second family, full and
// no hinting, colour emoji among the names (drawn by the painter, their
// glyphs ignoring the pen) and an outline emoji font. The cells still give
// the toolkit's own pixels.
TEST_F(CellPixels, CellsInTheFontsOfADesktopMatchTheToolkitsDrawing)
{
    const char* const names[] = {
        "Wolf fjord \xC3\x85r\xC3\xB8 jiffy.txt",
        "\xF0\x9F\x98\x80 smile \xF0\x9F\x93\x81.png",
        "\xE2\x9A\xAA\xE2\x9A\xAB\xE2\x97\xBC grey shapes",
        "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x8E\x89",
    };
    struct Case {
        const char* what;
        QStringList families;
        QFont::HintingPreference hinting;
    };
    const Case cases[] = {
        {"second family", {"DejaVu Serif"}, QFont::PreferDefaultHinting},
        {"full hinting", {"Liberation Sans"}, QFont::PreferFullHinting},
        {"no hinting", {"Liberation Sans"}, QFont::PreferNoHinting},
        {"colour emoji as the fallback", {"Liberation Sans", "Noto Color Emoji"}, QFont::PreferDefaultHinting},
        {"outline emoji font", {"Symbola"}, QFont::PreferDefaultHinting},
    };
    m_host.GetSafeWidget()->setPalette(SelectionPalette());
    CTestListView* pView = CreateView(LVS_SHOWSELALWAYS);
    CListCtrl& list = pView->GetListCtrl();
    for (int i = 0; i < 8; ++i) {
        list.InsertItem(i, names[i % 4]);
        list.SetItemText(i, 1, names[(i + 1) % 4]);
        list.SetItemText(i, 2, "12/19/26 (12:50a)");
    }
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    QApplication::setActiveWindow(m_host.GetSafeWidget());
    QAbstractItemView* pCurrent = static_cast<ListWidget*>(list.GetSafeWidget())->CurrentView();
    QWidget* pViewport = pCurrent->viewport();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFont font;
        font.setFamilies(c.families);
        font.setPixelSize(13);
        font.setHintingPreference(c.hinting);
        pCurrent->setFont(font);
        AfxPumpMessages();
        const QImage whole = Rendered(pViewport, QRegion());
        const QImage again = Rendered(pViewport, QRegion());
        QStyledItemDelegate plain;
        QAbstractItemDelegate* pOwn = pCurrent->itemDelegate();
        pCurrent->setItemDelegate(&plain);
        AfxPumpMessages();
        const QImage toolkit = Rendered(pViewport, QRegion());
        pCurrent->setItemDelegate(pOwn);
        AfxPumpMessages();
        EXPECT_TRUE(whole == toolkit) << "whole paint";
        EXPECT_TRUE(again == toolkit) << "repaint";
    }
    pView->DestroyWindow();
}
