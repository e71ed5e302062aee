// Command routing through the active view, its document, a frame and the
// application, each through its own table; command UI enablement; and
// notifications, reflected to the control before its parent sees them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/docview/CCreateContext.h"
#include "platform/docview/CDocument.h"
#include "platform/docview/CView.h"
#include "platform/docview/Resources.h"
#include "tests/platform_framework/WindowCoreFixture.h"

namespace {

// ID_NOBODY appears in no message map below, so it stands for a command that nothing handles. The
// application's ids start at 32100, clear of the single ids that count up from 32001, so its range
// entry cannot pick up one of those.
enum : UINT {
    ID_VIEW_A_ONLY = 32001,
    ID_DOC_ONLY,
    ID_VIEW_AND_DOC,
    ID_FRAME_ONLY,
    ID_NOBODY,
    ID_VIEW_A_DISABLES,
    ID_APP_FIRST = 32100,
    ID_APP_LAST = 32109,
};

// The handlers append who ran and what, so a comparison with the whole vector checks the order and
// also that nothing else ran. It outlives a single test, so SetUp and the table loops clear it.
std::vector<std::string> g_log;

class RouteDoc : public CDocument
{
protected:
    afx_msg void OnDocOnly() { g_log.push_back("doc:only"); }
    afx_msg void OnViewAndDoc() { g_log.push_back("doc:both"); }
    DECLARE_MESSAGE_MAP()
};

// ID_VIEW_AND_DOC is mapped here and in RouteViewA. Which of the two log entries appears shows
// whether the view was asked before the document.
BEGIN_MESSAGE_MAP(RouteDoc, CDocument)
    ON_COMMAND(ID_DOC_ONLY, OnDocOnly)
    ON_COMMAND(ID_VIEW_AND_DOC, OnViewAndDoc)
END_MESSAGE_MAP()

class RouteViewA : public CView
{
protected:
    void OnDraw(CDC*) override {}
    afx_msg void OnViewOnly() { g_log.push_back("viewA:only"); }
    afx_msg void OnViewAndDoc() { g_log.push_back("viewA:both"); }
    afx_msg void OnDisables() { g_log.push_back("viewA:disables"); }
    // The command also has an ordinary handler, OnDisables, so with view A active the disabled
    // state can only come from this update handler and not from a missing command handler. The
    // check mark is a second trace that the test reads back.
    afx_msg void OnUpdateDisables(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RouteViewA, CView)
    ON_COMMAND(ID_VIEW_A_ONLY, OnViewOnly)
    ON_COMMAND(ID_VIEW_AND_DOC, OnViewAndDoc)
    ON_COMMAND(ID_VIEW_A_DISABLES, OnDisables)
    ON_UPDATE_COMMAND_UI(ID_VIEW_A_DISABLES, OnUpdateDisables)
END_MESSAGE_MAP()

class RouteViewB : public CView
{
protected:
    void OnDraw(CDC*) override {}
};

// Its handler takes a whole range and logs the id it was given, so one entry serves 32100 to 32109
// and the log still tells the commands apart.
class StandInApp : public CCmdTarget
{
protected:
    afx_msg void OnAppRange(UINT nID) { g_log.push_back("app:" + std::to_string(nID)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StandInApp, CCmdTarget)
    ON_COMMAND_RANGE(ID_APP_FIRST, ID_APP_LAST, OnAppRange)
END_MESSAGE_MAP()

// The routing a frame does: active view (and through it the document), the
// frame's own table, then the application.
class StandInFrame : public CCmdTarget
{
public:
    CView* m_pActiveView = nullptr;
    CCmdTarget* m_pApp = nullptr;

    // Each step is tried only when the one before returned FALSE, so the first taker ends the
    // search. Command updates come the same way with another nCode, which is why a command is
    // enabled exactly where it would run. Both pointers may be null and are then passed over.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override
    {
        if (m_pActiveView != nullptr && m_pActiveView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return m_pApp != nullptr && m_pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    afx_msg void OnFrameOnly() { g_log.push_back("frame:only"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StandInFrame, CCmdTarget)
    ON_COMMAND(ID_FRAME_ONLY, OnFrameOnly)
END_MESSAGE_MAP()

class RoutingTest : public WindowCoreTest
{
protected:
    void SetUp() override
    {
        WindowCoreTest::SetUp();
        g_log.clear();
        // The document is a member of the fixture. With automatic deletion on, it would delete
        // itself when its last view goes, although it was never allocated with new.
        m_doc.m_bAutoDelete = FALSE;
        CCreateContext context;
        // Both views get the same document through the context, so a command that either view
        // leaves alone can still reach m_doc.
        context.m_pCurrentDoc = &m_doc;
        m_pViewA = CreateChild<RouteViewA>(CRect(0, 0, 50, 50), 1, &context);
        m_pViewB = CreateChild<RouteViewB>(CRect(60, 0, 110, 50), 2, &context);
        m_frame.m_pApp = &m_app;
    }
    void TearDown() override
    {
        // The views go while the document they are attached to still exists, and before the base
        // fixture takes down the parent side.
        m_pViewA->DestroyWindow();
        m_pViewB->DestroyWindow();
        WindowCoreTest::TearDown();
    }

    // Asks the frame as a menu would before it opens. The TRUE disables the item when the routing
    // finds no handler, and the returned object carries the resulting m_bEnabled and m_nCheck.
    CCmdUI Update(UINT nID)
    {
        CCmdUI ui;
        ui.m_nID = nID;
        ui.DoUpdate(&m_frame, TRUE);
        return ui;
    }

    RouteDoc m_doc;
    StandInApp m_app;
    StandInFrame m_frame;
    RouteViewA* m_pViewA = nullptr;
    RouteViewB* m_pViewB = nullptr;
};

TEST_F(RoutingTest, CommandsAreEnabledExactlyWhereTheRoutingFindsAHandler)
{
    struct Case {
        UINT nID;
        bool viewAActive;
        bool enabled;
    };
    // ID_APP_FIRST + 4 is 32104, inside the application's range; ID_APP_LAST + 1 is 32110, just
    // past it. ID_VIEW_A_DISABLES is off for two reasons: with view A its update handler says so,
    // with view B nobody handles it. No map above names ID_FILE_CLOSE, so its handler is one
    // inherited from a framework base class.
    const Case cases[] = {
        {ID_VIEW_A_ONLY, true, true},      {ID_VIEW_A_ONLY, false, false},     {ID_DOC_ONLY, true, true},
        {ID_DOC_ONLY, false, true},        {ID_VIEW_AND_DOC, false, true},     {ID_FRAME_ONLY, false, true},
        {ID_APP_FIRST + 4, true, true},    {ID_APP_LAST + 1, true, false},     {ID_NOBODY, true, false},
        {ID_VIEW_A_DISABLES, true, false}, {ID_VIEW_A_DISABLES, false, false}, {ID_FILE_CLOSE, false, true},
    };
    for (const Case& c : cases) {
        // The cast gives both arms of the conditional a common type, as the two view classes do
        // not convert to each other.
        m_frame.m_pActiveView = c.viewAActive ? static_cast<CView*>(m_pViewA) : m_pViewB;
        EXPECT_EQ(Update(c.nID).m_bEnabled != FALSE, c.enabled) << c.nID << (c.viewAActive ? " A" : " B");
    }
    m_frame.m_pActiveView = m_pViewA;
    EXPECT_EQ(Update(ID_VIEW_A_DISABLES).m_nCheck, 1) << "the update handler's own answer";
    EXPECT_TRUE(g_log.empty()) << "updating runs no command";
}

TEST_F(RoutingTest, ACommandRunsOnTheFirstTargetThatHandlesIt)
{
    struct Case {
        UINT nID;
        bool viewAActive;
        const char* ran; // "" when nobody takes it
    };
    // ID_APP_FIRST + 2 is 32102, hence "app:32102". An empty string expects both a FALSE result
    // and an empty log.
    const Case cases[] = {
        {ID_VIEW_AND_DOC, true, "viewA:both"}, {ID_VIEW_AND_DOC, false, "doc:both"},  {ID_VIEW_A_ONLY, false, ""},
        {ID_FRAME_ONLY, true, "frame:only"},   {ID_APP_FIRST + 2, true, "app:32102"}, {ID_NOBODY, true, ""},
    };
    for (const Case& c : cases) {
        g_log.clear();
        m_frame.m_pActiveView = c.viewAActive ? static_cast<CView*>(m_pViewA) : m_pViewB;
        const BOOL handled = m_frame.OnCmdMsg(c.nID, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(handled != FALSE, *c.ran != '\0') << c.nID;
        EXPECT_EQ(g_log, *c.ran ? std::vector<std::string>{c.ran} : std::vector<std::string>{}) << c.nID;
    }
}

TEST_F(RoutingTest, WmCommandToAViewGoesThroughItsRouting)
{
    // The message goes straight to the view and m_pActiveView is still null, so the frame and the
    // application play no part. View B reaches the document's handler, but returns 0 for a command
    // known only to view A.
    EXPECT_NE(m_pViewA->SendMessage(WM_COMMAND, ID_VIEW_A_ONLY), 0);
    EXPECT_NE(m_pViewB->SendMessage(WM_COMMAND, ID_DOC_ONLY), 0);
    EXPECT_EQ(m_pViewB->SendMessage(WM_COMMAND, ID_VIEW_A_ONLY), 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"viewA:only", "doc:only"}));
}

// Notifications: a list-like control reflects one code to itself; the
// parent takes the rest by control id.
enum : UINT { NOTE_REFLECTED = static_cast<UINT>(-150), NOTE_FOR_PARENT = static_cast<UINT>(-108), NOTE_UNKNOWN = 77 };
// Used both to create the control and in the parent's ON_NOTIFY entries; the two must agree or the
// parent's handlers would not match.
constexpr UINT kControlId = 5;

class ListLikeControl : public CWnd
{
protected:
    // The object is made with new and frees itself once its window is gone, so nobody else may
    // delete it.
    void PostNcDestroy() override { delete this; }
    afx_msg void OnReflected(NMHDR* pHeader, LRESULT* pResult)
    {
        g_log.push_back("control:" + std::to_string(pHeader->idFrom));
        *pResult = 42;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ListLikeControl, CWnd)
    ON_NOTIFY_REFLECT(NOTE_REFLECTED, OnReflected)
END_MESSAGE_MAP()

class NotifyParent : public CWnd
{
protected:
    void PostNcDestroy() override { delete this; }
    // Maps the same code that the control reflects. It should stay silent: were the notification
    // passed on after the control took it, this entry would turn up in the log.
    afx_msg void OnReflectedToo(NMHDR*, LRESULT*) { g_log.push_back("parent:reflected"); }
    afx_msg void OnForParent(NMHDR* pHeader, LRESULT* pResult)
    {
        // Records whether the sender was already filled in when the parent saw the header.
        g_log.push_back(std::string("parent:") + (pHeader->hwndFrom != nullptr ? "from" : "null"));
        *pResult = 7;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NotifyParent, CWnd)
    ON_NOTIFY(NOTE_REFLECTED, kControlId, OnReflectedToo)
    ON_NOTIFY(NOTE_FOR_PARENT, kControlId, OnForParent)
END_MESSAGE_MAP()

TEST_F(RoutingTest, NotificationsReachTheControlFirstThenItsParent)
{
    NotifyParent* pParent = CreateChild<NotifyParent>(CRect(0, 60, 100, 100), 9);
    auto* pControl = new ListLikeControl;
    ASSERT_TRUE(pControl->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 30), pParent, kControlId));
    struct Case {
        UINT code;
        LRESULT result;
        const char* log;
    };
    const Case cases[] = {
        {NOTE_REFLECTED, 42, "control:5"},
        {NOTE_FOR_PARENT, 7, "parent:from"},
        {NOTE_UNKNOWN, 0, ""},
    };
    for (const Case& c : cases) {
        g_log.clear();
        // The header starts without sender or id. AfxSendNotify has to fill in both, which the
        // last two checks of the loop confirm, even for code 77 that no map takes and that yields
        // 0.
        NMHDR header{nullptr, 0, c.code};
        EXPECT_EQ(AfxSendNotify(pControl, &header), c.result) << c.code;
        EXPECT_EQ(g_log, *c.log ? std::vector<std::string>{c.log} : std::vector<std::string>{}) << c.code;
        EXPECT_EQ(header.hwndFrom, pControl);
        EXPECT_EQ(header.idFrom, kControlId);
    }
    // Destroying the parent window takes the control with it, and each object then deletes itself
    // in PostNcDestroy.
    pParent->DestroyWindow();
}

} // namespace
