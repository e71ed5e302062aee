#pragma once

// Frame windows: the window that holds a document's views (or, for the main
// frame, the multiple-document area) together with its control bars, its
// menu, its accelerators and its caption. Commands that reach a frame are
// routed to the active view first (which passes them on to its document),
// then to the windows between the view and the frame (a splitter holding
// the view), then to the frame itself, then to the application.

#include <vector>

#include "platform/windows/CWnd.h"
#include "platform/docview/Resources.h"

class CControlBar;
class CView;
class CDocument;
class CMenu;
class CFrameWndImpl; // platform-internal: the frame's toolkit glue

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault; // "let the platform choose" position and size

    // Loads the resources of nIDResource (menu, accelerator table, icon,
    // title string; for a document frame the document string's title) and
    // creates the window: PreCreateWindow may change the CREATESTRUCT, whose
    // position, size and style are honoured; WM_CREATE then runs OnCreate,
    // which calls OnCreateClient with pContext. FALSE when any step refuses.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = DWORD(WS_OVERLAPPEDWINDOW) | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                LPCTSTR lpszMenuName, DWORD dwExStyle = 0, CCreateContext* pContext = nullptr);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL IsKindOfFrame() const override { return TRUE; }

    // Makes the view of pContext->m_pNewViewClass as child nID of this frame.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

    // Lays the visible control bars along the edges in their order of
    // creation (top bars from the top down, bottom bars from the bottom up,
    // left then right ones) and gives the rest of the client area to the
    // child with id AFX_IDW_PANE_FIRST (view, splitter or MDI area).
    virtual void RecalcLayout(BOOL bNotify = TRUE);

    // Control bars, in creation order.
    void AddControlBar(CControlBar* pBar);
    void RemoveControlBar(CControlBar* pBar);
    CControlBar* GetControlBar(UINT nID) const;
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    std::vector<CControlBar*> m_listControlBars;

    // View and document activation. SetActiveView tells the old and the new
    // view (OnActivateView) when bNotify and gives the new one the focus.
    virtual CView* GetActiveView() const;
    virtual void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: the active child frame of a main
    // frame, this frame otherwise.
    virtual CFrameWnd* GetActiveFrame();
    // The first view under AFX_IDW_PANE_FIRST, looking at children that carry
    // that same id (nested splitters) before any other.
    CView* FindFirstPaneView() const;

    // Makes the first pane view active (when none is), gives every view of
    // the frame its initial update and shows the frame when bMakeVisible.
    virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void ActivateFrame(int nCmdShow = -1);

    // Caption: with FWS_ADDTOTITLE the frame shows its title followed by the
    // active document's ("Skylark - Wren1"); a document frame shows its
    // document's title, with ":n" when the document has several windows.
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }
    CString GetTitle() const { return m_strTitle; }
    int m_nWindow = -1; // this frame's number among its document's windows; -1 when it has no number

    // Menus: the menu loaded with the frame; the menu bar shows it while the
    // frame is the active one (a main frame shows its active child's).
    CMenu* m_hMenuDefault = nullptr;
    virtual void OnUpdateFrameMenu(CMenu* pMenuAlt);
    // Opens the menu bar's first popup for the keyboard, as Alt or F10 does
    // in other desktop programs; FALSE when this top-level frame shows no
    // menu bar (a frame inside another opens its top-level frame's).
    BOOL OpenMenuBar();
    CMenu* GetMenu() const override;

    // Accelerators: the table loaded with the frame. A key that matches an
    // entry becomes WM_COMMAND and never reaches the focused window.
    const AfxAcceleratorResource* m_hAccelTable = nullptr;
    BOOL PreTranslateMessage(AfxMessage* pMsg) override;
    // The table a key pressed in this frame is looked up in.
    virtual const AfxAcceleratorResource* GetDefaultAccelerator();

    // Status-bar message: the text goes to the message bar (the control bar
    // AFX_IDW_STATUS_BAR) as WM_SETMESSAGESTRING with lParam the LPCTSTR;
    // SetMessageText(nID) shows the prompt of command nID, "Ready"
    // (AFX_IDS_IDLEMESSAGE) for 0 or AFX_IDS_IDLEMESSAGE.
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    // The prompt of a command: its string up to "\n"; empty when it has none.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    CWnd* GetMessageBar() const;
    CString GetMessageText() const { return m_strMessage; } // the last text shown

    // Routing and command dispatch.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // WM_COMMAND: an item whose update says it is disabled does nothing.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Updates the bars' items against the routing (the frame's idle work).
    void OnIdleUpdateCmdUI();
    // Updates the items of a popup before it shows.
    virtual void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    // View, Toolbar and View, Status Bar: show or hide the bar with that id
    // and check the item while it is visible.
    afx_msg BOOL OnBarCheck(UINT nID);
    afx_msg void OnUpdateControlBarMenu(CCmdUI* pCmdUI);

    // A frame deletes itself when its window is gone (PostNcDestroy); when
    // that happens inside one of its own messages (WM_CLOSE), the deletion
    // waits until the message has been handled.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    void PostNcDestroy() override;

    // Whether the object still exists (frames delete themselves when their
    // window goes, also when their creation fails half way).
    static BOOL IsLiveFrame(const CFrameWnd* pFrame);

    // Platform-internal.
    CFrameWndImpl* GetFrameImpl() const { return m_pFrameImpl; }
    QWidget* GetChildContainer() const override;

protected:
    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;
    // The document frame's caption for a document title (adds ":n").
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);
    // WM_CREATE's work: the client (OnCreateClient with pContext), then the layout.
    int OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    // LoadFrame's steps around the window's creation: the title, menu and
    // accelerators of the resource before, the icon, menu bar and caption after.
    void LoadFrameResources(UINT nIDResource, BOOL bLoadMenu);
    void FinishLoadFrame(UINT nIDResource);

    CString m_strTitle;
    UINT m_nIDHelp = 0;
    CView* m_pViewActive = nullptr;
    CString m_strMessage;
    CFrameWndImpl* m_pFrameImpl = nullptr;

private:
    int m_nMessageDepth = 0;
    BOOL m_bDeletePending = FALSE;

    DECLARE_MESSAGE_MAP()
};
