#pragma once

#include "platform/CDialogBar.h"
#include "platform/CMDIFrameWnd.h"
#include "platform/CStatusBar.h"
#include "platform/CToolBar.h"

// The top-level window: covers the whole screen and holds, from the top,
// the menu bar, the toolbar, the notice bar, the document windows' area
// and the status bar. The bars are laid out in the order they are made.
class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CDialogBar m_wndNoticeBar;

    DECLARE_MESSAGE_MAP()
};
