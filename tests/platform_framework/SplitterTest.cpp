/*
 * Builds a real frame with one splitter nested in another and checks where the panes end up, which
 * are shown, and which holds the focus. The outer splitter has two rows; its top pane is the inner
 * splitter with two columns, and views fill the other three places. Tests resize the outer
 * splitter, set the row sizes with SetRows and then compare rectangles in parent coordinates, or
 * send mouse messages and pane commands. SetRows has to follow a resize because the row sizes are
 * worked out from the height, and messages are pumped where a result depends on them.
 */
#include <gtest/gtest.h>

#include "platform/docview/CCreateContext.h"
#include "platform/docview/CDocument.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CSplitterWnd.h"
#include "platform/docview/CView.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
constexpr int kBar = CSplitterWnd::kBarThickness;
constexpr int kBorder = CSplitterWnd::kBorder;

// The three view classes differ only in their runtime class, which CreateView uses to make the
// object and the tests use to tell which view landed in which pane.
class TopLeftView : public CView
{
    DECLARE_DYNCREATE(TopLeftView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(TopLeftView, CView)

class TopRightView : public CView
{
    DECLARE_DYNCREATE(TopRightView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(TopRightView, CView)

class BottomView : public CView
{
    DECLARE_DYNCREATE(BottomView)
protected:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(BottomView, CView)

// A frame split like a document window: two rows, the top one split again
// into two columns.
class PaneFrame : public CFrameWnd
{
public:
    CSplitterWnd m_outer;
    CSplitterWnd m_inner;

    // Runs while the frame is being created. The outer splitter must exist first, as it is the
    // parent of the inner one, which takes the id of the outer's cell (0, 0) and so becomes its
    // top pane. The context carries the document on to each view.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        CRect client;
        GetClientRect(client);
        m_outer.CreateStatic(this, 2, 1);
        m_outer.CreateView(1, 0, RUNTIME_CLASS(BottomView), CSize(kScreenW, 50), pContext);
        m_inner.CreateStatic(&m_outer, 1, 2, WS_CHILD | WS_VISIBLE | WS_BORDER, m_outer.IdFromRowCol(0, 0));
        // The left column's ideal is 1024 - 1024 / 4 = 768, the width the tests below count with.
        m_inner.CreateView(0, 0, RUNTIME_CLASS(TopLeftView), CSize(kScreenW - kScreenW / 4, kScreenH), pContext);
        m_inner.CreateView(0, 1, RUNTIME_CLASS(TopRightView), CSize(client.right, kScreenH), pContext);
        return TRUE;
    }
    // Expects the height of the outer splitter's client area, borders included. With cy = 500 the
    // top row's ideal is 420; below 90 it drops under the minimum of 10 and the row is hidden. The
    // new sizes take effect with RecalcLayout.
    void SetRows(int cy)
    {
        m_outer.SetRowInfo(0, cy - 80, 10);
        m_outer.SetRowInfo(1, 80, 10);
        m_outer.RecalcLayout();
    }
};

// Goes through screen coordinates to the parent's client area, so a pane in the first row and
// column starts at (kBorder, kBorder) wherever the frame is. The window must have a parent.
CRect RectInParent(CWnd* pWnd)
{
    CRect rc;
    pWnd->GetWindowRect(rc);
    pWnd->GetParent()->ScreenToClient(rc);
    return rc;
}

// Reads the window's own style bit, so a pane inside a hidden splitter still counts as shown if it
// was not hidden itself.
BOOL Shown(CWnd* pWnd)
{
    return (pWnd->GetStyle() & WS_VISIBLE) != 0;
}

class SplitterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture owns the document; it must not delete itself when the frame takes its last
        // view down.
        m_doc.m_bAutoDelete = FALSE;
        CCreateContext context;
        context.m_pCurrentDoc = &m_doc;
        m_frame = new PaneFrame;
        ASSERT_TRUE(m_frame->Create(nullptr, "panes", WS_OVERLAPPEDWINDOW, CRect(0, 0, kScreenW, 700), nullptr, nullptr,
                                    0, &context));
        m_frame->ShowWindow(SW_SHOW);
        AfxPumpMessages();
        m_frame->RecalcLayout();
        m_outer = &m_frame->m_outer;
        m_inner = &m_frame->m_inner;
        m_outer->GetClientRect(m_client);
    }
    void TearDown() override
    {
        if (m_frame != nullptr)
            m_frame->DestroyWindow(); // deletes the frame and its views
        AfxPumpMessages();
    }
    void Resize(int cx, int cy)
    {
        // Sizes the splitter itself and leaves the frame alone, then refreshes m_client. Row sizes
        // set earlier still belong to the old height until SetRows is called again.
        m_outer->MoveWindow(0, 0, cx, cy);
        AfxPumpMessages();
        m_outer->GetClientRect(m_client);
    }
    // The cast is unchecked, so it suits only cells that hold a view. Cell (0, 0) of the outer
    // splitter is the inner splitter and has to be reached through m_inner.
    CView* Pane(CSplitterWnd* pSplitter, int row, int col) { return static_cast<CView*>(pSplitter->GetPane(row, col)); }
    void Command(UINT nID) { m_frame->SendMessage(WM_COMMAND, nID, 0); }

    CDocument m_doc;
    PaneFrame* m_frame = nullptr;
    CSplitterWnd* m_outer = nullptr;
    CSplitterWnd* m_inner = nullptr;
    CRect m_client;
};

TEST_F(SplitterTest, CreateViewPutsEachViewInItsPaneWithThePaneId)
{
    struct Case {
        CSplitterWnd* splitter;
        int row, col;
        const CRuntimeClass* viewClass;
        int id;
    };
    // A pane id is 59648 + 16 * row + column: row 1, column 0 gives 59664 and row 0, column 1
    // gives 59649. The ids repeat between the splitters, which is fine as each is a child of a
    // different parent.
    const Case cases[] = {
        {m_outer, 1, 0, RUNTIME_CLASS(BottomView), 59664},
        {m_inner, 0, 0, RUNTIME_CLASS(TopLeftView), 59648},
        {m_inner, 0, 1, RUNTIME_CLASS(TopRightView), 59649},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.splitter->IdFromRowCol(c.row, c.col), c.id);
        CWnd* pPane = c.splitter->GetPane(c.row, c.col);
        ASSERT_NE(pPane, nullptr);
        EXPECT_TRUE(pPane->IsKindOf(c.viewClass));
        EXPECT_EQ(pPane->GetDlgCtrlID(), c.id);
        EXPECT_EQ(pPane->GetParent(), c.splitter);
        EXPECT_EQ(static_cast<CView*>(pPane)->GetDocument(), &m_doc);
    }
    // The inner splitter is the outer one's top pane.
    EXPECT_EQ(m_outer->GetDlgCtrlID(), 59648);
    EXPECT_EQ(m_outer->GetPane(0, 0), m_inner);
    EXPECT_EQ(m_doc.GetViewCount(), 3);
    // The id is pure arithmetic: cell (2, 3) lies outside this one by two grid and still gets a
    // number.
    EXPECT_EQ(m_inner->IdFromRowCol(2, 3), 59648 + 32 + 3);
    EXPECT_FALSE(m_inner->CreateView(0, 0, RUNTIME_CLASS(TopLeftView), CSize(1, 1), nullptr)); // taken
    EXPECT_FALSE(m_inner->CreateView(1, 0, RUNTIME_CLASS(TopLeftView), CSize(1, 1), nullptr)); // no such row
}

TEST_F(SplitterTest, BottomPaneFillsTheSplitterUntilTheRowsAreSet)
{
    // The inner splitter was created without an ideal size, so the top row has none until SetRows
    // gives it one, and the last row takes all the space.
    EXPECT_FALSE(Shown(m_inner));
    EXPECT_EQ(RectInParent(Pane(m_outer, 1, 0)),
              CRect(kBorder, kBorder, m_client.right - kBorder, m_client.bottom - kBorder));
}

TEST_F(SplitterTest, RowsAndColumnsFollowTheirIdealSizes)
{
    const int cy = m_client.Height();
    m_frame->SetRows(cy);
    AfxPumpMessages();
    ASSERT_TRUE(Shown(m_inner));
    EXPECT_EQ(RectInParent(m_inner), CRect(kBorder, kBorder, m_client.right - kBorder, kBorder + cy - 80));
    const int commandTop = kBorder + cy - 80 + kBar;
    EXPECT_EQ(RectInParent(Pane(m_outer, 1, 0)),
              CRect(kBorder, commandTop, m_client.right - kBorder, m_client.bottom - kBorder));
    // The bottom row does not reach its ideal of 80: the layout space is cy - 2 * kBorder, and the
    // top row with its bar takes cy - 80 + kBar of it.
    EXPECT_EQ(RectInParent(Pane(m_outer, 1, 0)).Height(), 80 - kBar - 2 * kBorder);

    int cur = 0, min = 0;
    m_outer->GetRowInfo(0, cur, min);
    // GetRowInfo hands back the ideal and the minimum as they were set.
    EXPECT_EQ(cur, cy - 80);
    EXPECT_EQ(min, 10);

    CRect inner;
    m_inner->GetClientRect(inner);
    const CRect browser = RectInParent(Pane(m_inner, 0, 0));
    const CRect files = RectInParent(Pane(m_inner, 0, 1));
    EXPECT_EQ(browser, CRect(kBorder, kBorder, kBorder + 768, inner.bottom - kBorder));
    EXPECT_EQ(files, CRect(kBorder + 768 + kBar, kBorder, inner.right - kBorder, inner.bottom - kBorder));
}

TEST_F(SplitterTest, PanesWithoutSpaceAreHidden)
{
    // Too low for the top row's minimum: the bottom pane fills the splitter.
    Resize(m_client.Width(), 89);
    // The top row's ideal is 89 - 80 = 9, one short of its minimum.
    m_frame->SetRows(89);
    EXPECT_FALSE(Shown(m_inner));
    EXPECT_EQ(RectInParent(Pane(m_outer, 1, 0)).Height(), 89 - 2 * kBorder);

    // Just high enough: the top row shows again, 10 pixels high.
    Resize(m_client.Width(), 90);
    m_frame->SetRows(90);
    EXPECT_TRUE(Shown(m_inner));
    EXPECT_EQ(RectInParent(m_inner).Height(), 10);

    // A top row not wider than the left column's ideal plus the bar: the
    // left pane takes it all and the right one is hidden.
    Resize(768 + kBar + 4 * kBorder, 500);
    m_frame->SetRows(500);
    AfxPumpMessages();
    EXPECT_FALSE(Shown(Pane(m_inner, 0, 1)));
    EXPECT_EQ(RectInParent(Pane(m_inner, 0, 0)).Width(), 768 + kBar);
}

TEST_F(SplitterTest, DraggingABarResizesTheColumns)
{
    m_frame->SetRows(m_client.Height());
    AfxPumpMessages();
    // Two pixels into the bar, which begins right after the left column, so the press takes hold
    // of the bar.
    const int barX = kBorder + 768 + 2;
    const int y = 50;
    m_inner->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(barX, y));
    m_inner->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(barX - 200, y));
    // The release lies 100 pixels beyond the last move, and it is the release that counts: 768 -
    // 300 = 468.
    m_inner->SendMessage(WM_LBUTTONUP, 0, MAKELONG(barX - 300, y));
    AfxPumpMessages();
    EXPECT_EQ(RectInParent(Pane(m_inner, 0, 0)).Width(), 468);
    EXPECT_EQ(RectInParent(Pane(m_inner, 0, 1)).left, kBorder + 468 + kBar);

    // A press beside the bar drags nothing.
    m_inner->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(kBorder + 100, y));
    m_inner->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(kBorder + 50, y));
    m_inner->SendMessage(WM_LBUTTONUP, 0, MAKELONG(kBorder + 50, y));
    EXPECT_EQ(RectInParent(Pane(m_inner, 0, 0)).Width(), 468);
}

TEST_F(SplitterTest, PaneCommandsMoveBetweenThePanesOfTheActiveViewsSplitter)
{
    m_frame->SetRows(m_client.Height());
    AfxPumpMessages();
    CView* left = Pane(m_inner, 0, 0);
    CView* right = Pane(m_inner, 0, 1);
    CView* bottom = Pane(m_outer, 1, 0);
    struct Case {
        CView* from;
        UINT command;
        CView* toActive;
    };
    // With only two columns, next and previous both wrap round to the other pane.
    const Case cases[] = {
        {left, ID_NEXT_PANE, right},
        {left, ID_PREV_PANE, right},
        {right, ID_NEXT_PANE, left},
        {right, ID_PREV_PANE, left},
    };
    for (const Case& c : cases) {
        m_frame->SetActiveView(c.from);
        Command(c.command);
        EXPECT_EQ(m_frame->GetActiveView(), c.toActive) << c.command;
    }
    // From the bottom pane either command focuses the inner splitter, which
    // is no view: the bottom pane stays the active view.
    for (const UINT command : {ID_NEXT_PANE, ID_PREV_PANE}) {
        m_frame->SetActiveView(bottom);
        AfxPumpMessages();
        Command(command);
        AfxPumpMessages();
        EXPECT_EQ(m_frame->GetActiveView(), bottom) << command;
        EXPECT_EQ(CWnd::GetFocus(), m_inner) << command;
    }
}

} // namespace

// A pane that got no width or height is no place for the keyboard: the
// pane commands pass over it, and stay where they are when no other pane
// is shown.
TEST_F(SplitterTest, PaneCommandsPassOverPanesWithoutSpace)
{
    CView* left = Pane(m_inner, 0, 0);
    CView* bottom = Pane(m_outer, 1, 0);
    struct Case {
        int cx, cy;
        CView* from;
        bool fromKeepsFocus; // else the focus goes to the inner splitter
    };
    // The first case hides the right column and the second the top row, so no other pane is left
    // to go to. The third makes room for both rows again, which also shows that a hidden pane
    // becomes reachable once it has space.
    const Case cases[] = {
        {768 + kBar + 4 * kBorder, 500, left, true}, // the right column hidden
        {kScreenW, 89, bottom, true},                // the top row hidden
        {kScreenW, 500, bottom, false},              // both shown: the inner splitter takes the focus
    };
    for (const Case& c : cases) {
        // The size comes first, since SetRows works the ideals out from the height the splitter
        // now has.
        Resize(c.cx, c.cy);
        m_frame->SetRows(c.cy);
        AfxPumpMessages();
        for (const UINT command : {ID_NEXT_PANE, ID_PREV_PANE}) {
            SCOPED_TRACE(::testing::Message() << c.cx << " x " << c.cy << " command " << command);
            m_frame->SetActiveView(c.from);
            AfxPumpMessages();
            // The focus must really start in this view; otherwise finding it there after the
            // command would prove nothing.
            ASSERT_EQ(CWnd::GetFocus(), c.from);
            Command(command);
            AfxPumpMessages();
            EXPECT_EQ(m_frame->GetActiveView(), c.from);
            EXPECT_EQ(CWnd::GetFocus(), c.fromKeepsFocus ? static_cast<CWnd*>(c.from) : m_inner);
        }
    }
}
