/*
 * Builds the small MDI application that the framework tests drive: a document shown by two views
 * side by side in a child frame, inside a main frame of fixed size. The tables supply its menus,
 * accelerators and strings, and their IDs 128 and 129 connect them to the main frame and the
 * document template. SetUp registers the template and then loads and shows the frame; TearDown
 * closes it and flushes what is left to delete. Message boxes are answered and recorded by a hook,
 * so no test waits for a user.
 */
#include "tests/platform_framework/FrameworkFixture.h"
#include "tests/support/MenuTexts.h"

#include <QCoreApplication>

#include "platform/docview/CCreateContext.h"
#include "platform/frames/CMenu.h"
#include "platform/windows/private/CWndImpl.h"
#include "platform/testing/FrameworkTesting.h"

// Classes made through their run-time class need the DYNCREATE form. FwView serves only as a base
// here and FwMainFrame is made with new, so DYNAMIC is enough for them.
IMPLEMENT_DYNCREATE(FwDoc, CDocument)
IMPLEMENT_DYNAMIC(FwView, CView)
IMPLEMENT_DYNCREATE(FwViewA, FwView)
IMPLEMENT_DYNCREATE(FwViewB, FwView)
IMPLEMENT_DYNCREATE(FwChildFrame, CMDIChildWnd)
IMPLEMENT_DYNAMIC(FwMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(FwView, CView)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(FwViewA, FwView)
    ON_COMMAND(ID_TEST_VIEW_A, OnViewA)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(FwChildFrame, CMDIChildWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(FwMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_TEST_FRAME, OnFrameOnly)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(FwApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

BOOL FwChildFrame::s_bMaximize = FALSE;

// The flag is static because the template creates the frame, so a test has no object to configure
// beforehand. The style is set before the base class sees it.
BOOL FwChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (s_bMaximize)
        cs.style |= WS_MAXIMIZE;
    return CMDIChildWnd::PreCreateWindow(cs);
}

BOOL FwChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A copy, so that switching the view class twice does not change the caller's context.
    CCreateContext context = *pContext;
    context.m_pNewViewClass = RUNTIME_CLASS(FwViewB);
    // View B is created first although A has the first pane ID, so creation order and pane order
    // differ. A failed creation leaves a null pointer, and the function then returns FALSE.
    viewB = dynamic_cast<FwViewB*>(CreateView(&context, AFX_IDW_PANE_FIRST + 1));
    context.m_pNewViewClass = RUNTIME_CLASS(FwViewA);
    viewA = dynamic_cast<FwViewA*>(CreateView(&context, AFX_IDW_PANE_FIRST));
    return viewA != nullptr && viewB != nullptr;
}

void FwChildFrame::RecalcLayout(BOOL)
{
    CRect rc;
    GetClientRect(&rc);
    // A layout may be asked for before both views exist.
    if (viewA != nullptr && viewB != nullptr) {
        viewA->MoveWindow(0, 0, rc.Width() / 2, rc.Height());
        // B takes the remainder, so no column is lost at odd widths: of 101, A gets 50 and B gets
        // 51.
        viewB->MoveWindow(rc.Width() / 2, 0, rc.Width() - rc.Width() / 2, rc.Height());
    }
}

void FwChildFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIChildWnd::OnSize(nType, cx, cy);
    // Recorded after the base class has handled the message, one entry for each size message.
    sizes.emplace_back(cx, cy);
}

BOOL FwMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Set after the base class has filled the structure, so its choice is replaced and each run
    // starts from the same 1024 by 768 frame.
    cs.x = 0;
    cs.y = 0;
    cs.cx = 1024;
    cs.cy = 768;
    return TRUE;
}

// ---- Resources ------------------------------------------------------------------

namespace {

using K = AfxMenuKind;

// The tree is stored flat: Popup opens a menu and the next End closes it. Text after the tab is
// the shortcut label.
constexpr AfxMenuEntry kMainMenu[] = {
    {K::Popup, "&File", 0},     {K::Item, "&New\tCtrl+N", ID_FILE_NEW}, {K::Item, "&Open...\tCtrl+O", ID_FILE_OPEN},
    {K::Separator, nullptr, 0}, {K::Item, "E&xit", ID_APP_EXIT},        {K::End, nullptr, 0},
    {K::Popup, "&View", 0},     {K::Item, "&Toolbar", ID_VIEW_TOOLBAR}, {K::End, nullptr, 0},
};

constexpr AfxMenuEntry kDocMenu[] = {
    {K::Popup, "&File", 0},
    {K::Item, "&New\tCtrl+N", ID_FILE_NEW},
    {K::Item, "&Close", ID_FILE_CLOSE},
    {K::Item, "&Save\tCtrl+S", ID_FILE_SAVE},
    {K::Separator, nullptr, 0},
    {K::Item, "E&xit", ID_APP_EXIT},
    {K::End, nullptr, 0},
    {K::Popup, "&Edit", 0},
    {K::Item, "&Copy\tCtrl+C", ID_EDIT_COPY},
    {K::Item, "View A", ID_TEST_VIEW_A},
    {K::Item, "Frame", ID_TEST_FRAME},
    {K::Item, "View Large Icons", ID_TEST_LARGE_ICONS},
    {K::End, nullptr, 0},
    {K::Popup, "&Window", 0},
    {K::Item, "&New Window", ID_WINDOW_NEW},
    {K::Item, "&Cascade", ID_WINDOW_CASCADE},
    {K::Item, "&Tile", ID_WINDOW_TILE_HORZ},
    {K::Item, "&Arrange Icons", ID_WINDOW_ARRANGE},
    {K::End, nullptr, 0},
};

constexpr AfxMenuResource kMenus[] = {{128, kMainMenu}, {129, kDocMenu}};

// These bindings are independent of the menu labels: Ctrl+W and Ctrl+Q work without being shown
// beside Close and Exit.
constexpr ACCEL kAccel[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FSHIFT, VK_F6, ID_TEST_VIEW_A}, {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},
    {FVIRTKEY | FCONTROL, 'W', ID_FILE_CLOSE},  {FVIRTKEY | FCONTROL, 'Q', ID_APP_EXIT},
};
constexpr AfxAcceleratorResource kAccels[] = {{128, kAccel}};

// Entry 129 is the template string, with fields split by newlines. Its first field, the window
// title, is empty; the second, "Wren", is the base of names such as Wren1. In command strings the
// status bar text comes before the newline and the tooltip after it.
constexpr AfxStringEntry kStrings[] = {
    {128, "Skylark"},
    {129, "\nWren\nWren\n\n\nSkylark.Document\nWren Document"},
    {AFX_IDS_APP_TITLE, "Skylark"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
};

constexpr AfxVersionString kVersionStrings[] = {
    {"ProductName", "Skylark Application"},
    {"FileVersion", "1, 0, 0, 1"},
};
constexpr AfxVersionResource kVersion = {{1, 0, 0, 1}, {1, 0, 0, 1}, 0x0409, 1200, kVersionStrings};

const AfxResourceSet kSet = {
    .menus = kMenus,
    .accelerators = kAccels,
    .strings = kStrings,
    .version = &kVersion,
};

// Answers OK at once whatever buttons the box asks for.
int RecordBox(LPCTSTR lpszText, UINT)
{
    MessageBoxRecorder::Texts().emplace_back(lpszText);
    return IDOK;
}

} // namespace

const AfxResourceSet& FwResources()
{
    return kSet;
}

// Keeps the previous hook for the destructor to restore. The texts are shared, so a new recorder
// also empties what an earlier one collected.
MessageBoxRecorder::MessageBoxRecorder() : previous(AfxSetMessageBoxHook(&RecordBox))
{
    Texts().clear();
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    AfxSetMessageBoxHook(previous);
}

std::vector<std::string>& MessageBoxRecorder::Texts()
{
    static std::vector<std::string> texts;
    return texts;
}

// ---- Fixture ------------------------------------------------------------------------

void FrameworkTest::SetUp()
{
    // Static state survives between tests, so a maximized setting from an earlier one is cleared
    // here.
    FwChildFrame::s_bMaximize = FALSE;
    m_app.InitAppName();
    m_pTemplate = new CMultiDocTemplate(129, RUNTIME_CLASS(FwDoc), RUNTIME_CLASS(FwChildFrame), RUNTIME_CLASS(FwViewA));
    m_app.AddDocTemplate(m_pTemplate);
    m_pFrame = new FwMainFrame;
    // On failure this returns before m_pMainWnd is set, so TearDown does not send a close to a
    // half-made frame.
    ASSERT_TRUE(m_pFrame->LoadFrame(128, DWORD(WS_OVERLAPPEDWINDOW) | FWS_ADDTOTITLE));
    m_app.m_pMainWnd = m_pFrame;
    m_pFrame->ShowWindow(SW_SHOW);
    AfxPumpMessages();
}

void FrameworkTest::TearDown()
{
    // A test may have closed the frame itself, and then there is nothing left to close.
    if (m_app.m_pMainWnd != nullptr)
        m_app.m_pMainWnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
    AfxPumpMessages();
    // Qt holds back deferred deletions until control returns to an event loop. Sending them
    // explicitly deletes those objects before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

UINT FrameworkTest::MenuState(UINT nID)
{
    CMenu* pMenu = m_pFrame->GetMenu();
    if (pMenu == nullptr)
        return static_cast<UINT>(-1);
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        CMenu* pPopup = pMenu->GetSubMenu(i);
        if (pPopup != nullptr && pPopup->GetMenuState(nID, MF_BYCOMMAND) != static_cast<UINT>(-1)) {
            // The first query only finds the popup that holds the command. This call does what
            // opening the menu would, so the state read next is up to date. In kDocMenu,
            // ID_EDIT_COPY is in popup 1.
            m_pFrame->OnInitMenuPopup(pPopup, static_cast<UINT>(i), FALSE);
            return pPopup->GetMenuState(nID, MF_BYCOMMAND);
        }
    }
    return static_cast<UINT>(-1);
}

std::vector<std::string> FrameworkTest::PopupTexts(int nPopup) const
{
    return PopupTextsOf(m_pFrame, nPopup);
}
