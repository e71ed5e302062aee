/*
 * Builds the program's main window and answers the commands that concern it as a whole. The
 * framework calls PreCreateWindow for the size and OnCreate for the bars before the window is
 * used; afterwards keys pass through PreTranslateMessage and menu commands through the message
 * map.
 */
#include "shell/CMainFrame.h"

#include "platform/frames/TextWindows.h"
#include "shell/CChildFrame.h"
#include "shell/KeysHelp.h"
#include "platform/docview/Resources.h"
#include "shell/ShellResources.h"

IMPLEMENT_DYNAMIC(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_HELP_KEYS, OnHelpKeys)
    ON_COMMAND(ID_VIEW_MENU_BAR, OnViewMenuBar)
    ON_COMMAND(ID_WINDOW_SPLIT_NEW, OnWindowSplitNew)
END_MESSAGE_MAP()

namespace {

// The message pane, then the lock keys' lights.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

} // namespace

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CMDIFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Set after the base class has run, so that the full-screen rectangle replaces whatever size
    // it chose.
    cs.cy = GetSystemMetrics(SM_CYSCREEN);
    cs.cx = GetSystemMetrics(SM_CXSCREEN);
    cs.y = 0;
    cs.x = 0;
    return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0),
                               AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndNoticeBar.Create(this, IDR_MAINFRAME, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    // The style bits are added to those the bar already has; setting them alone would drop its
    // alignment.
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

BOOL CMainFrame::PreTranslateMessage(AfxMessage* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        if (auto* pChild = dynamic_cast<CChildFrame*>(MDIGetActive()); pChild != nullptr && pChild->StopBranchWalk())
            return TRUE;
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::OnHelpKeys()
{
    AfxShowTextWindow(this, AfxTranslateText("Skylark Keys"), KeysHelpText());
}

void CMainFrame::OnViewMenuBar()
{
    OpenMenuBar();
}

void CMainFrame::OnWindowSplitNew()
{
    // SendMessage returns when the command has been handled, so the new window exists before the
    // tiling arranges the windows.
    SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(ID_WINDOW_NEW), 0), 0);
    SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(ID_WINDOW_TILE_HORZ), 0), 0);
}
