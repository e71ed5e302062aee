#pragma once

#include "platform/frames/CMDIChildWnd.h"
#include "platform/frames/CSplitterWnd.h"

class CSkylarkView;

// A document window, opened maximised: an outer splitter with the command
// pane along the bottom, and in its top pane an inner splitter with the
// browser on the left and the file list on the right. The pane sizes come
// from the screen's size; every size event puts the command row back to
// its fixed height (less in a window too short for it beside at least half
// of the height for the other two), and gives the browser three quarters of the screen's
// width or, in a frame narrower than the screen, of the frame's, so that
// the file list keeps the rest.
//
// The command menu's commands that act on one document window are the
// frame's: they find the file list and the command pane among its panes,
// whichever pane is active.
class CFileView;
class CCommandView;

class CChildFrame : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CChildFrame)
public:
    // The command row's height, and the smallest height a row is shown with.
    static constexpr int kCommandRowHeight = 80;
    static constexpr int kMinRowHeight = 10;

    CChildFrame() = default;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CSize GetBrowserPaneSize() const { return m_sizeBrowserPane; }
    CSize GetCommandPaneSize() const { return m_sizeCommandPane; }
    CSplitterWnd& GetOuterSplitter() { return m_wndOuterSplitter; }
    CSplitterWnd& GetInnerSplitter() { return m_wndInnerSplitter; }
    // The panes; null before they are made.
    CFileView* GetFileList() const;
    CCommandView* GetCommandPane() const;

    // A command that runs while the command pane waits for one key (after
    // F10) gives the focus back to the pane F10 came from first, so that it
    // acts on that pane.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

    // Esc stops the reading of a branch, whichever pane has the focus; FALSE
    // when none is being read.
    BOOL StopBranchWalk();
    // The browser pane; null before the panes exist.
    CSkylarkView* GetBrowser() const;

    // Reads the window's directories again: the file list first, so that
    // the browser's repaint shows its new total.
    void RefreshPanes();

protected:
    // Makes both splitters and the three views, all attached to the
    // context's document; the template's view class is not used.
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

    // The browser's width in a frame whose client area is cxFrame wide.
    int BrowserWidthFor(int cxFrame) const;
    // The top row's height in a frame whose client area is cyFrame high:
    // the command row keeps its fixed height as long as the browser and
    // the file list keep at least half of the height; in a shorter frame
    // the command row gives way, and once what is left to it is below the
    // smallest row it is hidden and the top row takes everything.
    static int TopRowHeightFor(int cyFrame);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnViewRefresh();
    afx_msg void OnCommandMode();
    afx_msg void OnFileExecute();
    afx_msg void OnViewAutoview();
    afx_msg void OnViewBranch(UINT nID);
    afx_msg void OnFilePrintList();
    afx_msg void OnViewFilespec();
    afx_msg void OnEditTags(UINT nID);
    // The tagged files' count and bytes in the status bar.
    void ShowTagFigures();
    // The context menus' commands that reach beyond the pane: each acts on
    // the entry the active pane's menu was opened on.
    afx_msg void OnEntryTerminal();
    afx_msg void OnEntryProperties();
    // View > Go To Directory, and Back and Forward through the browser's
    // directories, whichever pane is active.
    afx_msg void OnViewGoToDirectory();
    afx_msg void OnViewBack();
    afx_msg void OnViewForward();
    afx_msg void OnViewBranchStats();
    BOOL PreTranslateMessage(AfxMessage* pMsg) override;
    // Whether the window is one of this frame's panes or inside one (not in
    // a dialog or another window of its own).
    BOOL IsInPanes(CWnd* pWnd) const;
    afx_msg void OnViewDriveFigures();

    CSplitterWnd m_wndOuterSplitter;
    CSplitterWnd m_wndInnerSplitter;
    BOOL m_bPanesCreated = FALSE;
    CSize m_sizeBrowserPane;
    CSize m_sizeCommandPane;

    DECLARE_MESSAGE_MAP()
};
