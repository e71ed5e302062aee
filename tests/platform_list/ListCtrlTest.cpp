// The list-view control and CListView: text on demand for visible cells
// only, header clicks reaching the view's table, stable sorting over item
// data, view types switched through the style, deleting and large lists.

#include <QApplication>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>
#include <random>

#include "platform/list/CImageList.h"
#include "platform/list/private/ListModel.h"
#include "platform/list/private/ListWidget.h"
#include "platform/windows/private/ToolkitLifetime.h"
#include "platform/docview/Resources.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/platform_list/ListFixture.h"

BEGIN_MESSAGE_MAP(CTestListView, CListView)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
    ON_WM_MOUSEACTIVATE()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

ListWidget* WidgetOf(CListCtrl& list)
{
    return static_cast<ListWidget*>(list.GetSafeWidget());
}

void Click(QWidget* pWidget, QPoint pt)
{
    QMouseEvent press(QEvent::MouseButtonPress, pt, pWidget->mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(pWidget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pt, pWidget->mapToGlobal(pt), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(pWidget, &release);
}

// Sorts by the tens of the item parameter only, so that many rows tie.
int CompareTens(LPARAM a, LPARAM b, LPARAM sortDescending)
{
    const int diff = static_cast<int>(a / 10) - static_cast<int>(b / 10);
    return sortDescending ? -diff : diff;
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A comparison that contradicts itself.
int CompareRandomly(LPARAM, LPARAM, LPARAM)
{
    static std::mt19937 random(7);
    return static_cast<int>(random() % 3) - 1;
}

} // namespace

// Whatever draws the list again, a repaint or a resize as a frame gives it
// (smaller, then back, each size drawn), asks only the visible cells for
// their text, a handful of times each per picture, never the other rows.
TEST_F(ListViewTest, OnlyVisibleCellsAskForTheirText)
{
    CTestListView* pView = CreateView();
    pView->AddItems(10000);
    AfxPumpMessages();
    QTreeView* pTree = WidgetOf(pView->GetListCtrl())->ReportView();
    const int nRowHeight = pTree->visualRect(pTree->model()->index(0, 0)).height();
    ASSERT_GT(nRowHeight, 0);
    const int nVisibleRows = pTree->viewport()->height() / nRowHeight + 1;
    const auto drawAt = [&](int cx, int cy) {
        pView->MoveWindow(0, 0, cx, cy);
        AfxPumpMessages();
        pView->UpdateWindow();
    };
    struct Case {
        const char* what;
        int pictures;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"repaint", 1, [&] { pTree->viewport()->repaint(); }},
        {"resize", 2,
         [&] {
             drawAt(400, 200);
             drawAt(480, 240);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pView->m_nTextRequests = 0;
        pView->m_itemsAsked.clear();
        c.draw();
        EXPECT_GT(pView->m_nTextRequests, 0);
        ASSERT_FALSE(pView->m_itemsAsked.empty());
        EXPECT_EQ(*pView->m_itemsAsked.begin(), 0);
        EXPECT_LE(*pView->m_itemsAsked.rbegin(), nVisibleRows);
        EXPECT_LE(pView->m_nTextRequests, c.pictures * 3 * 3 * (nVisibleRows + 1));
    }
    pView->DestroyWindow();
}

// Invalidating the control draws its rows again, as a change the list
// cannot see asks (the file list's tag marks): the rows in the rectangle
// ask for their text anew, those outside it do not.
TEST_F(ListViewTest, InvalidateDrawsTheRowsAgain)
{
    CTestListView* pView = CreateView();
    pView->AddItems(100);
    AfxPumpMessages();
    CListCtrl& list = pView->GetListCtrl();
    QTreeView* pTree = WidgetOf(list)->ReportView();
    const QRect firstRow = pTree->visualRect(pTree->model()->index(0, 0));
    const QPoint rowsOrigin = pTree->viewport()->mapTo(WidgetOf(list), QPoint(0, 0));
    struct Case {
        const char* what;
        bool whole;
    };
    for (const Case c : {Case{"the whole control", true}, Case{"the first row", false}}) {
        SCOPED_TRACE(c.what);
        pView->m_nTextRequests = 0;
        pView->m_itemsAsked.clear();
        if (c.whole) {
            list.Invalidate(FALSE);
        } else {
            const CRect row(rowsOrigin.x(), rowsOrigin.y() + firstRow.top(),
                            rowsOrigin.x() + pTree->viewport()->width(), rowsOrigin.y() + firstRow.bottom() + 1);
            list.InvalidateRect(&row, FALSE);
        }
        AfxPumpMessages();
        ASSERT_FALSE(pView->m_itemsAsked.empty());
        EXPECT_EQ(*pView->m_itemsAsked.begin(), 0);
        EXPECT_EQ(pView->m_itemsAsked.size() > 1, c.whole);
    }
    pView->DestroyWindow();
}

// Invalid bytes show as U+FFFD; control and bidirectional formatting
// characters and the line and paragraph separators as the dotted square U+2B1A, so none vanishes and none turns
// the rest of a name around; every other character as it is.
TEST_F(ListViewTest, CellTextComesFromTheHandlerAndKeepsInvalidBytesAndHiddenCharactersVisible)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    pView->AddItems(3);
    EXPECT_EQ(list.GetItemText(2, 1), CString("r2c1"));
    char small[3];
    EXPECT_EQ(list.GetItemText(2, 0, small, 3), 2);
    EXPECT_STREQ(small, "r2");

    struct Case {
        const char* bytes;
        QString shown;
    };
    const Case cases[] = {
        {"plain.txt", "plain.txt"},
        {"caf\xC3\xA9.doc", QString::fromUtf16(u"caf\u00E9.doc")},
        {"a\xFF\xFE"
         "b",
         QString::fromUtf16(u"a\uFFFD\uFFFDb")},
        {"RLO-\xE2\x80\xAEgpj.exe", QString::fromUtf16(u"RLO-\u2B1Agpj.exe")},
        {"new\nline\r\ttab\x01\x1F\x7F", QString::fromUtf16(u"new\u2B1Aline\u2B1A\u2B1Atab\u2B1A\u2B1A\u2B1A")},
        {"c1\xC2\x80\xC2\x85\xC2\x9F\xC2\xA0", QString::fromUtf16(u"c1\u2B1A\u2B1A\u2B1A\u00A0")},
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C\xE2\x80\xAA\xE2\x81\xA6\xE2\x81\xA9",
         QString::fromUtf16(u"\u2B1A\u2B1A\u2B1A\u2B1A\u2B1A\u2B1A")},
        {"line\xE2\x80\xA8para\xE2\x80\xA9"
         "end",
         QString::fromUtf16(u"line\u2B1Apara\u2B1Aend")},
        {"zero\xE2\x80\x8Bwidth \xE2\x80\xAF\xE2\x81\xAA \xD7\x90",
         QString::fromUtf16(u"zero\u200Bwidth \u202F\u206A \u05D0")},
    };
    AfxPumpMessages();
    ListModel* pModel = WidgetOf(list)->Model();
    for (const Case& c : cases) {
        pView->m_fixedText = c.bytes;
        EXPECT_EQ(pModel->data(pModel->index(0, 0)).toString(), c.shown) << c.bytes;
    }
    pView->DestroyWindow();
}

TEST_F(ListViewTest, HeaderClickReachesTheViewWithItsColumnUnlessHeadingsAreNotButtons)
{
    struct Case {
        DWORD dwStyle;
        int nClicks;
    };
    for (const Case& c : {Case{0, 1}, Case{LVS_NOSORTHEADER, 0}}) {
        CTestListView* pView = CreateView(c.dwStyle);
        QHeaderView* pHeader = WidgetOf(pView->GetListCtrl())->ReportView()->header();
        const int x = pHeader->sectionViewportPosition(1) + pHeader->sectionSize(1) / 2;
        Click(pHeader->viewport(), QPoint(x, pHeader->height() / 2));
        EXPECT_EQ(pView->m_nClicks, c.nClicks) << c.dwStyle;
        if (c.nClicks > 0) {
            EXPECT_EQ(pView->m_nClickedColumn, 1);
        }
        pView->DestroyWindow();
    }
}

TEST_F(ListViewTest, SortIsStableAndTheSelectionMovesWithItsItem)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    // Parameters 99, 98, ..., 0: groups of ten tie on the key.
    for (int i = 0; i < 100; ++i) {
        LVITEM item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = i;
        item.pszText = LPSTR_TEXTCALLBACK;
        item.lParam = 99 - i;
        ASSERT_EQ(list.InsertItem(&item), i);
    }
    AfxPumpMessages();
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED); // parameter 99

    ASSERT_TRUE(list.SortItems(CompareTens, 0));
    for (int i = 0; i < 100; ++i) {
        // Within each group of ten the earlier order (descending) is kept.
        const int tens = i / 10;
        EXPECT_EQ(static_cast<int>(list.GetItemData(i)), tens * 10 + 9 - i % 10) << i;
    }
    const int nSelected = list.GetNextItem(-1, LVNI_SELECTED);
    EXPECT_EQ(list.GetItemData(nSelected), 99u);
    EXPECT_EQ(list.GetSelectedCount(), 1u);

    // A comparison that contradicts itself still leaves every item in the list once.
    ASSERT_TRUE(list.SortItems(CompareRandomly, 0));
    std::set<DWORD_PTR> params;
    for (int i = 0; i < list.GetItemCount(); ++i)
        params.insert(list.GetItemData(i));
    EXPECT_EQ(params.size(), 100u);
    pView->DestroyWindow();
}

TEST_F(ListViewTest, ViewTypeFollowsTheStyleBits)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    pView->AddItems(20);
    AfxPumpMessages();
    ListWidget* pWidget = WidgetOf(list);
    struct Case {
        DWORD dwType;
        bool bReport;
        QListView::ViewMode mode;
        QListView::Flow flow;
    };
    const Case cases[] = {
        {LVS_ICON, false, QListView::IconMode, QListView::LeftToRight},
        {LVS_SMALLICON, false, QListView::ListMode, QListView::LeftToRight},
        {LVS_LIST, false, QListView::ListMode, QListView::TopToBottom},
        {LVS_REPORT, true, QListView::ListMode, QListView::TopToBottom},
    };
    for (const Case& c : cases) {
        pView->ModifyStyle(LVS_TYPEMASK, c.dwType);
        AfxPumpMessages();
        EXPECT_EQ(list.GetView(), c.dwType);
        QAbstractItemView* pCurrent = pWidget->CurrentView();
        EXPECT_TRUE(pCurrent->isVisible()) << c.dwType;
        EXPECT_EQ(pCurrent == pWidget->ReportView(), c.bReport) << c.dwType;
        if (auto* pList = qobject_cast<QListView*>(pCurrent)) {
            EXPECT_EQ(pList->viewMode(), c.mode) << c.dwType;
            EXPECT_EQ(pList->flow(), c.flow) << c.dwType;
        }
    }
    // Through the control the view's style follows as well.
    list.SetView(LVS_LIST);
    EXPECT_EQ(pView->GetStyle() & LVS_TYPEMASK, static_cast<DWORD>(LVS_LIST));
    EXPECT_EQ(list.GetItemCount(), 20);
    pView->DestroyWindow();
}

TEST_F(ListViewTest, ClickInTheListActivatesItsViewAndGivesTheListTheFocus)
{
    CTestListView* pView = CreateView();
    pView->AddItems(10);
    AfxPumpMessages();
    QTreeView* pTree = WidgetOf(pView->GetListCtrl())->ReportView();
    const QRect row = pTree->visualRect(pTree->model()->index(2, 0));
    Click(pTree->viewport(), row.center());
    AfxPumpMessages();
    EXPECT_EQ(pView->m_nActivations, 1);
    EXPECT_EQ(CWnd::GetFocus(), &pView->GetListCtrl());
    EXPECT_EQ(pView->GetListCtrl().GetNextItem(-1, LVNI_SELECTED), 2);
    pView->DestroyWindow();
}

// The selected row is drawn in the highlight colour while the list has the
// focus; once the focus is elsewhere only LVS_SHOWSELALWAYS keeps it drawn.
TEST_F(ListViewTest, SelectionIsShownWithoutTheFocusOnlyWithShowSelAlways)
{
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    for (DWORD dwStyle : {DWORD{0}, DWORD{LVS_SHOWSELALWAYS}}) {
        SCOPED_TRACE(dwStyle);
        CTestListView* pView = CreateView(dwStyle);
        CListCtrl& list = pView->GetListCtrl();
        pView->AddItems(5);
        AfxPumpMessages();
        list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        QTreeView* pTree = WidgetOf(list)->ReportView();
        // A point of the selected row's first cell right of its short text.
        const QRect row = pTree->visualRect(pTree->model()->index(1, 0));
        const QPoint inRow(row.right() - 4, row.center().y());
        auto drawnSelected = [&] {
            AfxPumpMessages();
            return pTree->viewport()->grab().toImage().pixelColor(inRow) == highlight;
        };

        QApplication::setActiveWindow(m_host.GetSafeWidget());
        list.SetFocus();
        ASSERT_EQ(CWnd::GetFocus(), &list);
        EXPECT_TRUE(drawnSelected()) << "with the focus";
        m_host.SetFocus();
        ASSERT_NE(CWnd::GetFocus(), &list);
        EXPECT_EQ(drawnSelected(), dwStyle != 0) << "without the focus";
        list.SetFocus();
        EXPECT_TRUE(drawnSelected()) << "with the focus again";
        pView->DestroyWindow();
    }
}

// Columns keep their heading, alignment and width; Ctrl+click adds rows to
// the selection unless the list takes only one.
TEST_F(ListViewTest, ColumnsFollowTheirFormatAndSeveralRowsMaySelect)
{
    for (const DWORD dwStyle : {DWORD{0}, DWORD{LVS_SINGLESEL}}) {
        SCOPED_TRACE(dwStyle);
        CTestListView* pView = CreateView(dwStyle);
        CListCtrl& list = pView->GetListCtrl();
        pView->AddItems(5);
        AfxPumpMessages();
        ListModel* pModel = WidgetOf(list)->Model();
        struct Column {
            const char* heading;
            int width;
            Qt::Alignment alignment;
        };
        const Column columns[] = {
            {"File Name", 192, Qt::AlignLeft}, {"Size", 96, Qt::AlignRight}, {"Last Modified", 128, Qt::AlignHCenter}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(pModel->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(), columns[i].heading);
            EXPECT_EQ(list.GetColumnWidth(i), columns[i].width);
            const auto alignment = Qt::Alignment(pModel->data(pModel->index(0, i), Qt::TextAlignmentRole).toInt());
            EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, columns[i].alignment) << i;
        }

        QTreeView* pTree = WidgetOf(list)->ReportView();
        for (const int row : {1, 3}) {
            const QPoint pt = pTree->visualRect(pTree->model()->index(row, 0)).center();
            QMouseEvent press(QEvent::MouseButtonPress, pt, pTree->viewport()->mapToGlobal(pt), Qt::LeftButton,
                              Qt::LeftButton, Qt::ControlModifier);
            QApplication::sendEvent(pTree->viewport(), &press);
            QMouseEvent release(QEvent::MouseButtonRelease, pt, pTree->viewport()->mapToGlobal(pt), Qt::LeftButton,
                                Qt::NoButton, Qt::ControlModifier);
            QApplication::sendEvent(pTree->viewport(), &release);
        }
        EXPECT_EQ(list.GetSelectedCount(), dwStyle & LVS_SINGLESEL ? 1u : 2u);
        EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), dwStyle & LVS_SINGLESEL ? 3 : 1);
        pView->DestroyWindow();
    }
}

TEST_F(ListViewTest, DeleteAllItemsEmptiesTheListAndItsViews)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    pView->AddItems(50);
    AfxPumpMessages();
    ASSERT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetItemData(0), 0u);
    EXPECT_EQ(WidgetOf(list)->Model()->rowCount(), 0);
    pView->AddItems(5);
    EXPECT_EQ(list.GetItemCount(), 5);
    EXPECT_EQ(list.GetItemData(4), 4u);
    pView->DestroyWindow();
}

// A list destroyed from inside a delivery keeps its widget until control is
// back in the event loop. Whatever the toolkit asks of the widget meanwhile
// (a layout posted before the close, a header click, an activation, a mouse
// press) must reach nothing of the window that is gone.
TEST_F(ListViewTest, AWidgetOutlivingItsWindowAsksNothingOfIt)
{
    CTestListView* pView = CreateView();
    pView->AddItems(50);
    AfxPumpMessages();
    QPointer<ListWidget> pWidget = WidgetOf(pView->GetListCtrl());
    {
        const AfxDeliveryScope delivery;
        pView->DestroyWindow(); // the view deletes itself
        ASSERT_FALSE(pWidget.isNull());
        pWidget->ReportView()->doItemsLayout();
        const QVariant text = pWidget->Model()->data(pWidget->Model()->index(3, 0), Qt::DisplayRole);
        EXPECT_TRUE(text.toString().isEmpty());
        emit pWidget->columnClicked(1);
        emit pWidget->itemActivated(0);
        Click(pWidget->ReportView()->viewport(), QPoint(10, 10));
    }
    AfxPumpMessages();
    EXPECT_TRUE(pWidget.isNull());
}

// A handler that destroys its own view goes on with the view's members: the
// view deletes itself only once the notification has returned.
TEST_F(ListViewTest, AViewDestroyedByItsOwnHandlerIsDeletedWhenTheHandlerReturns)
{
    CTestListView* pView = CreateView();
    bool deleted = false;
    pView->m_pDeleted = &deleted;
    pView->m_bDestroyOnColumnClick = true;
    QPointer<ListWidget> pWidget = WidgetOf(pView->GetListCtrl());
    emit pWidget->columnClicked(2);
    EXPECT_TRUE(deleted);
    AfxPumpMessages();
    EXPECT_TRUE(pWidget.isNull());
}

TEST_F(ListViewTest, InsertsOutOfRangeAndDeletesBehaveLikeTheControl)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.pszText = LPSTR_TEXTCALLBACK;
    item.iItem = -1;
    EXPECT_EQ(list.InsertItem(&item), -1);
    EXPECT_EQ(list.InsertItem(nullptr), -1);
    item.iItem = 1000; // past the end: appended
    item.lParam = 7;
    EXPECT_EQ(list.InsertItem(&item), 0);
    AfxPumpMessages();
    item.iItem = 0; // before a committed row
    item.lParam = 8;
    EXPECT_EQ(list.InsertItem(&item), 0);
    EXPECT_EQ(list.GetItemData(1), 7u);
    EXPECT_FALSE(list.DeleteItem(2));
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemData(0), 7u);
    EXPECT_EQ(WidgetOf(list)->Model()->rowCount(), 1);
    pView->DestroyWindow();
}

TEST_F(ListViewTest, HundredThousandItemsReachTheViewsAsOneBatch)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    int nBatches = 0;
    QObject::connect(WidgetOf(list)->Model(), &QAbstractItemModel::rowsInserted, [&nBatches] { ++nBatches; });
    pView->AddItems(100000);
    EXPECT_EQ(list.GetItemCount(), 100000);
    EXPECT_EQ(list.GetItemData(99999), 99999u);
    AfxPumpMessages();
    EXPECT_EQ(nBatches, 1);
    EXPECT_EQ(WidgetOf(list)->Model()->rowCount(), 100000);
    EXPECT_TRUE(list.EnsureVisible(99999, FALSE));
    pView->m_itemsAsked.clear();
    WidgetOf(list)->ReportView()->viewport()->repaint();
    ASSERT_FALSE(pView->m_itemsAsked.empty());
    EXPECT_GT(*pView->m_itemsAsked.begin(), 99900);
    pView->DestroyWindow();
}

// A refill reaches the screen in one paint of the rows, in the round of the
// event loop that commits them: the rows are laid out as they are
// committed, not later by the view's timer or in the middle of its paint
// (which then paints again, or leaves the paint for the next round).
TEST_F(ListViewTest, RefilledRowsArePaintedOnceInTheRoundThatCommitsThem)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    PaintCounter paints(WidgetOf(list)->ReportView()->viewport());
    for (int round = 0; round < 4; ++round) {
        list.DeleteAllItems();
        pView->AddItems(1000);
        paints.count = 0;
        AfxPumpMessages();
        EXPECT_EQ(paints.count, 1) << "round " << round;
    }
    paints.count = 0;
    AfxPumpMessages();
    EXPECT_EQ(paints.count, 0) << "nothing left for a later round";
    for (int round = 0; round < 4; ++round) {
        list.SortItems(CompareTens, round % 2);
        paints.count = 0;
        AfxPumpMessages();
        EXPECT_EQ(paints.count, 1) << "sort " << round;
    }
    list.DeleteAllItems();
    paints.count = 0;
    AfxPumpMessages();
    EXPECT_EQ(paints.count, 1) << "emptied";
    pView->DestroyWindow();
}

namespace {

// Two 4 x 2 images side by side: the first red with a magenta (key) pixel.
const char* const kStripXpm[] = {
    "8 2 3 1", "r c #FF0000", "m c #FF00FF", "b c #0000FF", "rmrrbbbb", "rrrrbbbb",
};
const AfxBitmapResource kBitmaps[] = {{900, kStripXpm}};

} // namespace

TEST_F(ListViewTest, ImageListCutsTheBitmapAndKeysOutItsColour)
{
    AfxResourceSet set;
    set.bitmaps = kBitmaps;
    CAfxResourceScope scope(set);

    CImageList images;
    EXPECT_FALSE(images.Create(901, 4, 1, RGB(255, 0, 255))); // no such bitmap
    ASSERT_TRUE(images.Create(900, 4, 1, RGB(255, 0, 255)));
    EXPECT_FALSE(images.Create(900, 4, 1, RGB(255, 0, 255))); // already made
    EXPECT_EQ(images.GetImageCount(), 2);

    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    EXPECT_EQ(list.SetImageList(&images, LVSIL_SMALL), nullptr);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), &images);
    pView->AddItems(1);
    AfxPumpMessages();
    ListModel* pModel = WidgetOf(list)->Model();
    const QImage first = pModel->data(pModel->index(0, 0), Qt::DecorationRole).value<QPixmap>().toImage();
    ASSERT_EQ(first.size(), QSize(4, 2));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(first.pixelColor(1, 0).alpha(), 0);
    // The control keeps its images when the list is released first.
    images.DeleteImageList();
    EXPECT_FALSE(pModel->data(pModel->index(0, 0), Qt::DecorationRole).isNull());
    pView->DestroyWindow();
}

// Cells draw their text from layouts made once and kept; the pixels are
// those of the toolkit's own drawing of the same cells, in every view
// type, for texts cut with an ellipsis, right-to-left and accented texts,
// selected and focused rows, on the first paint and on a repaint.
TEST_F(ListViewTest, CellsDrawTheSamePixelsAsTheToolkitsOwnDrawing)
{
    const char* const texts[][3] = {
        {"a", "1", "x"},
        {"document_000001.txt", "0 bytes", "01/02/2024 10:20"},
        {"a name far too long for the column it stands in, cut with an ellipsis", "123,456,789,012 bytes",
         "a date far too long for its column"},
        {"\xC3\x89"
         "clair \xC3\xA0 la cr\xC3\xA8me",
         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 world"},
        {"\xE6\x96\x87\xE4\xBB\xB6\xE5\x90\x8D.txt", "", "  spaced  "},
    };
    for (const DWORD dwType : {DWORD{LVS_REPORT}, DWORD{LVS_LIST}, DWORD{LVS_SMALLICON}, DWORD{LVS_ICON}}) {
        SCOPED_TRACE(dwType);
        CTestListView* pView = CreateView();
        CListCtrl& list = pView->GetListCtrl();
        for (int i = 0; i < 40; ++i) {
            const auto& row = texts[i % 5];
            list.InsertItem(i, row[0], 0);
            list.SetItemText(i, 1, row[1]);
            list.SetItemText(i, 2, row[2]);
        }
        pView->ModifyStyle(LVS_TYPEMASK, dwType);
        list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        QApplication::setActiveWindow(m_host.GetSafeWidget());
        list.SetFocus();
        AfxPumpMessages();
        QAbstractItemView* pCurrent = WidgetOf(list)->CurrentView();
        const auto drawn = [&] {
            pCurrent->viewport()->update();
            AfxPumpMessages();
            return pCurrent->viewport()->grab().toImage();
        };
        const QImage first = drawn();
        const QImage again = drawn();
        QStyledItemDelegate plain;
        QAbstractItemDelegate* pOwn = pCurrent->itemDelegate();
        pCurrent->setItemDelegate(&plain);
        const QImage toolkit = drawn();
        pCurrent->setItemDelegate(pOwn);
        EXPECT_TRUE(first == toolkit) << "first paint";
        EXPECT_TRUE(again == toolkit) << "repaint";
        pView->DestroyWindow();
    }
}

TEST_F(ListViewTest, RowsDragOutAsTheOwnersPathsAndOnlyToBeCopied)
{
    CTestListView* pView = CreateView();
    pView->AddItems(3);
    AfxPumpMessages();
    ListModel* pModel = WidgetOf(pView->GetListCtrl())->Model();
    const QModelIndex first = pModel->index(0, 0);
    EXPECT_FALSE(pModel->flags(first) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(pModel->mimeData({first}), nullptr);

    std::vector<std::string> paths = {"/a b/c", "/d"};
    pView->GetListCtrl().SetDragPaths([&paths] { return paths; });
    EXPECT_TRUE(pModel->flags(first) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(pModel->supportedDragActions(), Qt::CopyAction);
    std::unique_ptr<QMimeData> pData(pModel->mimeData({first}));
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(pData->text().toStdString(), "/a b/c\n/d");
    EXPECT_EQ(pData->data("text/uri-list").toStdString(), "file:///a%20b/c\r\nfile:///d\r\n");
    for (QAbstractItemView* pItemView : {static_cast<QAbstractItemView*>(WidgetOf(pView->GetListCtrl())->ReportView()),
                                         WidgetOf(pView->GetListCtrl())->CurrentView()})
        EXPECT_EQ(pItemView->dragDropMode(), QAbstractItemView::DragOnly);
    // Nothing to hand out: no drag.
    paths.clear();
    EXPECT_EQ(pModel->mimeData({first}), nullptr);
}

TEST_F(ListViewTest, ARightClickTheMenuKeyAndShiftF10AskForTheContextMenu)
{
    CTestListView* pView = CreateView();
    pView->AddItems(5);
    AfxPumpMessages();
    QAbstractItemView* pItems = WidgetOf(pView->GetListCtrl())->CurrentView();
    pItems->setCurrentIndex(pItems->model()->index(2, 0));

    const QPoint clicked = pItems->viewport()->mapToGlobal(QPoint(10, 10));
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), clicked);
    QApplication::sendEvent(pItems->viewport(), &click);
    ASSERT_EQ(pView->m_menuPoints.size(), 1u);
    EXPECT_EQ(pView->m_menuPoints[0], CPoint(clicked.x(), clicked.y()));

    // The keys open it under the focused item; the toolkit's own request
    // from a key is not a second one.
    const QPoint underItem = pItems->viewport()->mapToGlobal(pItems->visualRect(pItems->currentIndex()).bottomLeft());
    QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QApplication::sendEvent(pItems, &menuKey);
    QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(pItems, &shiftF10);
    QKeyEvent plainF10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QApplication::sendEvent(pItems, &plainF10);
    QContextMenuEvent fromKey(QContextMenuEvent::Keyboard, QPoint(0, 0), pItems->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(pItems, &fromKey);
    ASSERT_EQ(pView->m_menuPoints.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_EQ(pView->m_menuPoints[i], CPoint(underItem.x(), underItem.y())) << i;
}
