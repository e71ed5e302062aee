// The pane commands reach the splitter that holds the active view: the
// frame routes a command past the view to the windows between the view
// and the frame. With the nested splitters of a document window the first
// active view is the one found first under the frame's first pane id.

#include "tests/platform_framework/FrameworkFixture.h"

#include "platform/docview/CCreateContext.h"
#include "platform/frames/CSplitterWnd.h"

namespace {

// Outer splitter (2 rows) whose top pane is an inner splitter (2 columns),
// both with the first pane's id, as the document windows have them.
class FwSplitFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(FwSplitFrame)
public:
    CSplitterWnd m_outer;
    CSplitterWnd m_inner;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        m_outer.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST);
        m_outer.CreateView(1, 0, RUNTIME_CLASS(FwViewB), CSize(100, 50), pContext);
        m_inner.CreateStatic(&m_outer, 1, 2, WS_CHILD | WS_VISIBLE, m_outer.IdFromRowCol(0, 0));
        m_inner.CreateView(0, 0, RUNTIME_CLASS(FwViewA), CSize(200, 100), pContext);
        m_inner.CreateView(0, 1, RUNTIME_CLASS(FwViewB), CSize(100, 100), pContext);
        return TRUE;
    }
};

IMPLEMENT_DYNCREATE(FwSplitFrame, CMDIChildWnd)

TEST_F(FrameworkTest, PaneCommandsReachTheSplitterOfTheActiveView)
{
    CMultiDocTemplate* pTemplate =
        new CMultiDocTemplate(129, RUNTIME_CLASS(FwDoc), RUNTIME_CLASS(FwSplitFrame), RUNTIME_CLASS(FwViewA));
    m_app.AddDocTemplate(pTemplate);
    ASSERT_NE(pTemplate->OpenDocumentFile(nullptr), nullptr);
    auto* pChild = dynamic_cast<FwSplitFrame*>(m_pFrame->MDIGetActive());
    ASSERT_NE(pChild, nullptr);
    CWnd* pBrowser = pChild->m_inner.GetPane(0, 0);
    CWnd* pList = pChild->m_inner.GetPane(0, 1);
    EXPECT_EQ(pChild->GetActiveView(), pBrowser);
    Command(ID_NEXT_PANE);
    EXPECT_EQ(pChild->GetActiveView(), pList);
    Command(ID_PREV_PANE);
    EXPECT_EQ(pChild->GetActiveView(), pBrowser);
}

} // namespace
