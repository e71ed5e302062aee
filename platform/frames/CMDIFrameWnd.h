#pragma once

// The main frame of a multiple-document application: its client is the
// multiple-document area holding the child frames. The menu bar shows the
// active child's menu (the main frame's own while no child is open), the
// caption adds the active document's title, the popup holding the Window
// commands lists the child windows, and commands go to the active child
// frame (its active view first) before this frame and the application.

#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CMDIClientWnd.h"

#include <cstddef>

class CMDIChildWnd;

// How Tile shares the area: windows side by side, or one above the other.
enum : int { MDITILE_VERTICAL = 0x0000, MDITILE_HORIZONTAL = 0x0001 };

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);

    // The active child frame (null when none); *pbMaximized tells whether it is maximised.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    void MDINext();
    void MDIPrev();
    void MDICascade();
    void MDITile(int nType = MDITILE_VERTICAL);
    // Lines the minimised child windows up along the bottom of the area.
    void MDIIconArrange();
    // The child frames in creation order.
    std::vector<CMDIChildWnd*> GetChildFrames() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(CMenu* pMenuAlt) override;
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu) override;
    const AfxAcceleratorResource* GetDefaultAccelerator() override;
    // The document-window keys (Ctrl+F6 and Ctrl+Tab next window,
    // Ctrl+Shift+F6 and Ctrl+Shift+Tab previous, Ctrl+F4 close), before
    // the accelerators.
    BOOL PreTranslateMessage(AfxMessage* pMsg) override;

    // The list of child windows at the end of the popup holding the Window
    // commands of the menu bar shown now: the first nine, then "More
    // Windows..." when there are more.
    void RefreshWindowMenu();
    // Numbers the windows of each document (":1", ":2" when there are
    // several) and updates their captions; pExclude is a frame going away.
    void UpdateFrameCounts(CMDIChildWnd* pExclude = nullptr);

    // Platform-internal: the child frames tell the main frame of their
    // activation and of their going.
    void OnChildActivated(CMDIChildWnd* pChild);
    void OnChildDestroyed(CMDIChildWnd* pChild);

    afx_msg void OnWindowNew();
    afx_msg void OnMDIWindowCmd(UINT nID);
    afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

    CMDIClientWnd m_wndMDIClient;

protected:
    CMenu* FindWindowPopup() const;
    void ActivateListedWindow(std::size_t index);
    void OnMoreWindows();
    CMDIChildWnd* m_pActiveChild = nullptr;

    DECLARE_MESSAGE_MAP()
};
