// The frame's layout: control bars along the edges in their order of
// creation (top bars from the top down, bottom bars from the bottom up), a
// hidden bar giving its space back, and the rest to the first pane; the
// View menu's check follows the bar.

#include "tests/platform_framework/FrameworkFixture.h"

#include "platform/frames/CControlBar.h"
#include "platform/frames/CMenu.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

class FixedBar : public CControlBar
{
public:
    FixedBar(int cy) : m_cy(cy) {}
    using CControlBar::Create;
    BOOL Create(CWnd* pParent, DWORD dwStyle, UINT nID) { return CreateBar(pParent, dwStyle, nID); }
    CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(10, m_cy); }

private:
    int m_cy;
};

CRect Placement(CWnd* pWnd)
{
    CRect rc;
    pWnd->GetWindowRect(&rc);
    return rc;
}

TEST_F(FrameworkTest, BarsTakeTheEdgesInCreationOrderAndTheAreaGetsTheRest)
{
    FixedBar top1(20), top2(30), bottom1(15), bottom2(25);
    const DWORD visible = WS_CHILD | WS_VISIBLE;
    ASSERT_TRUE(top1.Create(m_pFrame, visible | CBRS_TOP, ID_VIEW_TOOLBAR));
    ASSERT_TRUE(top2.Create(m_pFrame, visible | CBRS_TOP, AFX_IDW_DIALOGBAR));
    ASSERT_TRUE(bottom1.Create(m_pFrame, visible | CBRS_BOTTOM, ID_VIEW_STATUS_BAR));
    ASSERT_TRUE(bottom2.Create(m_pFrame, visible | CBRS_BOTTOM, 59400));
    m_pFrame->RecalcLayout();

    const CRect area = Placement(&m_pFrame->m_wndMDIClient);
    const CRect t1 = Placement(&top1), t2 = Placement(&top2), b1 = Placement(&bottom1), b2 = Placement(&bottom2);
    EXPECT_EQ(t1.Height(), 20);
    EXPECT_EQ(t2.top, t1.bottom);
    EXPECT_EQ(area.top, t2.bottom);
    EXPECT_EQ(b2.bottom, area.bottom + 25);
    EXPECT_EQ(b1.top, b2.bottom);
    EXPECT_EQ(t1.Width(), area.Width());

    // View, Toolbar hides the first bar: the second moves up, the check goes.
    EXPECT_EQ(MenuState(ID_VIEW_TOOLBAR) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(top1.IsVisible());
    EXPECT_EQ(Placement(&top2).top, t1.top);
    EXPECT_EQ(Placement(&m_pFrame->m_wndMDIClient).top, t1.top + 30);
    EXPECT_EQ(MenuState(ID_VIEW_TOOLBAR) & MF_CHECKED, 0u);
    Command(ID_VIEW_TOOLBAR);
    EXPECT_EQ(Placement(&top2).top, t2.top);
    EXPECT_EQ(m_pFrame->GetControlBar(ID_VIEW_STATUS_BAR), &bottom1);

    // The layout follows the frame's size.
    m_pFrame->MoveWindow(0, 0, 800, 600);
    AfxPumpMessages();
    EXPECT_EQ(Placement(&top1).Width(), Placement(&m_pFrame->m_wndMDIClient).Width());
    EXPECT_LT(Placement(&bottom1).bottom, b1.bottom);
    for (CControlBar* pBar : {static_cast<CControlBar*>(&top1), static_cast<CControlBar*>(&top2),
                              static_cast<CControlBar*>(&bottom1), static_cast<CControlBar*>(&bottom2)})
        pBar->DestroyWindow();
}

} // namespace
