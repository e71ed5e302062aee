/*
 * Runs the real application inside a test process, on temporary trees, and finds the windows that
 * tests look at. SetUp prepares the trees and the environment before a test calls Start, and
 * TearDown stops the application before it drops the settings override. The window lookups build
 * on one another, from the main frame to the active child to one of its panes. Steps that change
 * something pump the pending messages before they return, so a test sees the finished result.
 */
#include "tests/shell/ShellFixture.h"
#include "tests/support/MenuTexts.h"

#include <QCoreApplication>

#include <stdexcept>

#include "platform/frames/CMenu.h"
#include "platform/frames/CStatusBar.h"
#include "platform/windows/CWnd.h"
#include "platform/testing/FrameworkTesting.h"

void ShellTest::SetUp()
{
    m_drive.Dir("alpha/inner");
    m_drive.Dir("beta");
    m_drive.File("readme.txt", "hello");
    m_drive.Activate();
    m_configHome.emplace("XDG_CONFIG_HOME", m_config.Root());
}

void ShellTest::TearDown()
{
    Stop();
    m_configHome.reset();
}

void ShellTest::Stop()
{
    // Both tests are needed because TearDown also comes here when a test never called Start, has
    // already called Stop, or has closed the main window itself.
    if (m_app && m_app->m_pMainWnd != nullptr)
        m_app->m_pMainWnd->SendMessage(WM_CLOSE);
    AfxPumpMessages();
    // Qt destroys objects given to deleteLater only from an event loop or by this explicit call.
    // It runs while the application object still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (m_app)
        m_app->ExitInstance();
    m_app.reset();
    AfxSetScreenSizeOverride(0, 0);
}

BOOL ShellTest::Start(const std::vector<std::string>& args)
{
    AfxSetScreenSizeOverride(m_screenWidth, m_screenHeight);
    m_app = std::make_unique<CSkylarkApp>();
    std::vector<const char*> argv{"skylark"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    // The array holds pointers into args, which stay valid for the whole of InitInstance below.
    m_app->SetCommandLine(static_cast<int>(argv.size()), argv.data());
    m_app->InitAppName();
    const BOOL started = m_app->InitInstance();
    AfxPumpMessages();
    return started;
}

CMainFrame* ShellTest::MainFrame() const
{
    return m_app ? dynamic_cast<CMainFrame*>(m_app->m_pMainWnd) : nullptr;
}

CChildFrame* ShellTest::ActiveChild() const
{
    CMainFrame* pFrame = MainFrame();
    return pFrame != nullptr ? dynamic_cast<CChildFrame*>(pFrame->MDIGetActive()) : nullptr;
}

CView* ShellTest::PaneView(CChildFrame* pChild, Pane pane) const
{
    CWnd* pWnd = nullptr;
    switch (pane) {
    case Pane::Browser: pWnd = pChild->GetInnerSplitter().GetPane(0, 0); break;
    case Pane::FileList: pWnd = pChild->GetInnerSplitter().GetPane(0, 1); break;
    case Pane::Command: pWnd = pChild->GetOuterSplitter().GetPane(1, 0); break;
    }
    return dynamic_cast<CView*>(pWnd);
}

void ShellTest::Activate(Pane pane)
{
    CChildFrame* pChild = ActiveChild();
    ASSERT_NE(pChild, nullptr);
    pChild->SetActiveView(PaneView(pChild, pane));
    AfxPumpMessages();
    ASSERT_EQ(pChild->GetActiveView(), PaneView(pChild, pane));
}

void ShellTest::Command(UINT nID)
{
    MainFrame()->SendMessage(WM_COMMAND, nID, 0);
    AfxPumpMessages();
}

BOOL ShellTest::IsMenuItemEnabled(UINT nID)
{
    CMenu* pMenu = MainFrame()->GetMenu();
    // A state of -1 means the popup does not hold the command. The first popup that does is
    // updated before its state is read, since enabling is decided at that moment.
    for (int i = 0; pMenu != nullptr && i < pMenu->GetMenuItemCount(); ++i) {
        CMenu* pPopup = pMenu->GetSubMenu(i);
        if (pPopup == nullptr || pPopup->GetMenuState(nID, MF_BYCOMMAND) == static_cast<UINT>(-1))
            continue;
        MainFrame()->OnInitMenuPopup(pPopup, static_cast<UINT>(i), FALSE);
        return (pPopup->GetMenuState(nID, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    }
    ADD_FAILURE() << "no menu item " << nID;
    return FALSE;
}

std::vector<std::string> ShellTest::PopupTexts(int nPopup) const
{
    return PopupTextsOf(MainFrame(), nPopup);
}

std::string ShellTest::StatusBarText() const
{
    auto* pStatus = dynamic_cast<CStatusBar*>(MainFrame()->GetControlBar(AFX_IDW_STATUS_BAR));
    return pStatus != nullptr ? std::string(pStatus->GetPaneText(0)) : std::string();
}

CSkylarkView& ShellTest::ActiveBrowser() const
{
    auto* pBrowser = dynamic_cast<CSkylarkView*>(PaneView(ActiveChild(), Pane::Browser));
    if (pBrowser == nullptr)
        throw std::runtime_error("no active browser");
    return *pBrowser;
}
