#pragma once

#include "platform/frames/CDialogBar.h"
#include "platform/frames/CMDIFrameWnd.h"
#include "platform/frames/CStatusBar.h"
#include "platform/frames/CToolBar.h"

// The top-level window: covers the whole screen and holds, from the top,
// the menu bar, the toolbar, the notice bar, the document windows' area
// and the status bar. The bars are laid out in the order they are made.
class CMainFrame : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    CMainFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Esc stops a branch being read in the active document window, before
    // any pane sees the key.
    BOOL PreTranslateMessage(AfxMessage* pMsg) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // The command menu's F-keys that act on the whole program: the keys'
    // help (F1), the menu bar (F9), and Window, New Window then Window,
    // Tile (F8).
    afx_msg void OnHelpKeys();
    afx_msg void OnViewMenuBar();
    afx_msg void OnWindowSplitNew();

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CDialogBar m_wndNoticeBar;

    DECLARE_MESSAGE_MAP()
};
