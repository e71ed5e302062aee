/*
 * Builds a frame window and ties together its bars, menu, views and commands. LoadFrame reads the
 * resources, creates the window and then sets icon, menu and title; during creation OnCreate makes
 * the view and lays out the bars and the first pane. Commands are offered to the active view
 * first, then outward to this frame and, for an outermost frame, the application. Frames must be
 * allocated with new, because PostNcDestroy deletes them, or leaves that to WindowProc while a
 * message is still being handled.
 */
#include "platform/frames/CFrameWnd.h"

#include <algorithm>
#include <set>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QThread>
#include <QMainWindow>

#include "platform/frames/private/Accelerators.h"
#include "platform/frames/CControlBar.h"
#include "platform/docview/CCreateContext.h"
#include "platform/docview/CDocument.h"
#include "platform/frames/private/CFrameWndImpl.h"
#include "platform/frames/CMenu.h"
#include "platform/frames/private/CMenuCmdUI.h"
#include "platform/docview/CView.h"
#include "platform/docview/CWinApp.h"
#include "platform/docview/private/ResourceImages.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_COMMAND_EX_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

// Position and size left to the platform (cx comes out as CW_USEDEFAULT).
const CRect CFrameWnd::rectDefault(0, 0, CW_USEDEFAULT, 0);

namespace {

// The first window with the id below pWnd: a child carrying the id comes
// first (and among its own children one with the same id before it), then
// the children in order, depth first.
CWnd* FindDescendant(const CWnd* pWnd, int nID)
{
    if (CWnd* pChild = pWnd->GetDlgItem(nID)) {
        // A container can carry the same id as its own first child, so the innermost match wins;
        // this is how FindFirstPaneView gets past a container to the view inside it.
        if (pChild->GetWindow(GW_CHILD) != nullptr)
            if (CWnd* pDeeper = FindDescendant(pChild, nID))
                return pDeeper;
        return pChild;
    }
    for (CWnd* pChild = pWnd->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT))
        if (CWnd* pFound = FindDescendant(pChild, nID))
            return pFound;
    return nullptr;
}

// Appends in depth-first order, a view before any views inside it, and does not clear the vector
// first.
void CollectViews(const CWnd* pWnd, std::vector<CView*>& views)
{
    for (CWnd* pChild = pWnd->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if (pChild->IsKindOf(RUNTIME_CLASS(CView)))
            views.push_back(static_cast<CView*>(pChild));
        // The views below a nested frame belong to that frame, so the walk does not enter it.
        if (!pChild->IsKindOfFrame())
            CollectViews(pChild, views);
    }
}

std::set<const CFrameWnd*>& LiveFrames()
{
    // Built on first use, so a frame constructed during static initialisation finds the set ready.
    static std::set<const CFrameWnd*> frames;
    return frames;
}

} // namespace

CFrameWnd::CFrameWnd()
{
    LiveFrames().insert(this);
}

BOOL CFrameWnd::IsLiveFrame(const CFrameWnd* pFrame)
{
    // Compares the address without touching the object, so pFrame may be null or point to a
    // deleted frame. A new frame at the same address counts as live.
    return LiveFrames().contains(pFrame);
}

CFrameWnd::~CFrameWnd()
{
    LiveFrames().erase(this);
    // Bars held by value in a derived frame are gone already; the others
    // must not call back into a frame that no longer exists.
    for (CControlBar* pBar : m_listControlBars)
        pBar->m_pDockSite = nullptr;
    // Released before the default menu is deleted, since that menu may be the one installed in it.
    if (m_pFrameImpl != nullptr)
        m_pFrameImpl->Release();
    delete m_hMenuDefault;
}

// ---- Creation ------------------------------------------------------------------

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    // Read before the window is created, because m_strTitle is passed on as its caption.
    LoadFrameResources(nIDResource, TRUE);
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, nullptr, 0, pContext))
        return FALSE;
    FinishLoadFrame(nIDResource);
    return TRUE;
}

// A menu or accelerator table that is already set is kept, so a repeated call replaces the title
// and help id but not those two.
void CFrameWnd::LoadFrameResources(UINT nIDResource, BOOL bLoadMenu)
{
    m_nIDHelp = nIDResource;
    CString strFull;
    AfxLoadString(nIDResource, strFull);
    const int newline = strFull.Find('\n');
    // The title is the first line of the string: with a seven-letter name before the newline, Find
    // gives 7 and Left(7) is the name alone. A string without a newline is taken whole.
    m_strTitle = newline < 0 ? strFull : strFull.Left(newline);
    if (bLoadMenu && m_hMenuDefault == nullptr && AfxFindMenuResource(nIDResource) != nullptr) {
        m_hMenuDefault = new CMenu;
        m_hMenuDefault->LoadMenu(nIDResource);
    }
    if (m_hAccelTable == nullptr)
        m_hAccelTable = AfxFindAcceleratorResource(nIDResource);
}

void CFrameWnd::FinishLoadFrame(UINT nIDResource)
{
    // The installed program's icon, every size of it, comes from the
    // desktop's icon theme; the resource's pictures stand in for it
    // elsewhere (a build tree, a test).
    const QString themeName = QGuiApplication::desktopFileName();
    const QIcon resourceIcon = AfxLoadIconResource(nIDResource);
    const QIcon icon = themeName.isEmpty() ? resourceIcon : QIcon::fromTheme(themeName, resourceIcon);
    if (!icon.isNull() && GetSafeWidget() != nullptr)
        GetSafeWidget()->setWindowIcon(icon);
    // Null selects the default menu that LoadFrameResources read. Menu and title come last because
    // both need the finished window.
    OnUpdateFrameMenu(nullptr);
    OnUpdateFrameTitle(TRUE);
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                       LPCTSTR, DWORD dwExStyle, CCreateContext* pContext)
{
    // A title already read from the resources is kept; otherwise the window name becomes the base
    // for later captions.
    if (lpszWindowName != nullptr && m_strTitle.IsEmpty())
        m_strTitle = lpszWindowName;
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, 0, pContext);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);
}

QWidget* CFrameWnd::CreateWidget(QWidget* pParent, const CREATESTRUCT& cs)
{
    // A child frame is one plain widget that serves as both window and container. A top-level
    // frame is a main window whose central widget holds the bars and the pane, so its client area
    // excludes the menu bar. The null main window given to the implementation in the child case is
    // what OnSize tests for.
    if (static_cast<DWORD>(cs.style) & WS_CHILD) {
        QWidget* widget = CWnd::CreateWidget(pParent, cs);
        m_pFrameImpl = new CFrameWndImpl(this, nullptr, widget);
        return widget;
    }
    auto* window = new QMainWindow(pParent, Qt::Window);
    auto* client = new QWidget(window);
    window->setCentralWidget(client);
    window->menuBar(); // the bar exists from the start, so the client area does not jump later
    m_pFrameImpl = new CFrameWndImpl(this, window, client);
    return window;
}

QWidget* CFrameWnd::GetChildContainer() const
{
    return m_pFrameImpl != nullptr && m_pFrameImpl->Container() != nullptr ? m_pFrameImpl->Container()
                                                                           : CWnd::GetChildContainer();
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The cast requires that whoever creates a frame passes a CCreateContext, or null, as the
    // creation parameter.
    return OnCreateHelper(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, pContext))
        return -1;
    // Comes after OnCreateClient so that the first pane exists and gets its size here.
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // Having no view class is not a failure: the frame is created without a view.
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return nullptr;
    // RUNTIME_CLASS(CWnd) names the base class that the cast below relies on.
    CObject* pObject = AfxCreateKindOf(pContext->m_pNewViewClass, RUNTIME_CLASS(CWnd));
    if (pObject == nullptr)
        return nullptr;
    auto* pView = static_cast<CWnd*>(pObject);
    // The empty rectangle is temporary; RecalcLayout sizes the window if its id is
    // AFX_IDW_PANE_FIRST.
    if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, nID, pContext)) {
        // A view whose window never came to be has no PostNcDestroy to delete it.
        if (pView->m_hWnd == nullptr)
            delete pView;
        return nullptr;
    }
    return pView;
}

// ---- Layout and control bars -----------------------------------------------------

void CFrameWnd::RecalcLayout(BOOL)
{
    const QWidget* container = GetChildContainer();
    if (container == nullptr)
        return;
    // rc is the space still free. Bars cut strips off it in the order they registered, so an
    // earlier bar gets the longer edge. In a 400 by 300 container, a top bar 30 high, a bottom bar
    // 20 high and then a left bar 50 wide leave the pane the area from 50,30 to 400,280.
    CRect rc(0, 0, container->width(), container->height());
    for (CControlBar* pBar : m_listControlBars) {
        if (pBar->m_hWnd == nullptr || !pBar->IsVisible())
            continue;
        const DWORD align = pBar->GetBarStyle() & CBRS_ALIGN_ANY;
        // A bar with no alignment bits counts as horizontal and falls through to the last branch,
        // which puts it at the top.
        const BOOL bHorz = (align & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0 || align == 0;
        const CSize size = pBar->CalcFixedLayout(TRUE, bHorz);
        if (align & CBRS_ALIGN_BOTTOM) {
            // The limit keeps rc from turning inside out: with 15 pixels left, a bar that wants 20
            // gets 15 and the pane gets none.
            const int cy = std::min<int>(size.cy, rc.Height());
            pBar->MoveWindow(rc.left, rc.bottom - cy, rc.Width(), cy);
            rc.bottom -= cy;
        } else if (align & CBRS_ALIGN_LEFT) {
            const int cx = std::min<int>(size.cx, rc.Width());
            pBar->MoveWindow(rc.left, rc.top, cx, rc.Height());
            rc.left += cx;
        } else if (align & CBRS_ALIGN_RIGHT) {
            const int cx = std::min<int>(size.cx, rc.Width());
            pBar->MoveWindow(rc.right - cx, rc.top, cx, rc.Height());
            rc.right -= cx;
        } else {
            const int cy = std::min<int>(size.cy, rc.Height());
            pBar->MoveWindow(rc.left, rc.top, rc.Width(), cy);
            rc.top += cy;
        }
    }
    // The pane takes whatever the bars left, even when that is empty.
    if (CWnd* pPane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pPane->MoveWindow(&rc);
}

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    // A bar is listed once at most; a second entry would take its strip out of the layout twice.
    if (pBar == nullptr ||
        std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) != m_listControlBars.end())
        return;
    m_listControlBars.push_back(pBar);
    pBar->m_pDockSite = this;
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar)
{
    const auto it = std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar);
    // A bar that is not listed here is left untouched, including its m_pDockSite, which may name
    // another frame.
    if (it == m_listControlBars.end())
        return;
    m_listControlBars.erase(it);
    pBar->m_pDockSite = nullptr;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    // The id is the window's, so bars without a window are passed over.
    for (CControlBar* pBar : m_listControlBars)
        if (pBar->m_hWnd != nullptr && static_cast<UINT>(pBar->GetDlgCtrlID()) == nID)
            return pBar;
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    // Showing without activation leaves the keyboard focus where the user had it.
    pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* pBar = GetControlBar(nID);
    // FALSE means not handled, so the command travels on and an outer frame that holds the bar can
    // switch it.
    if (pBar == nullptr)
        return FALSE;
    ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
    if (pBar == nullptr) {
        // A document frame leaves the item to the main frame that holds the
        // bars; a frame with no one above it has nothing to show or hide.
        if (GetParentFrame() != nullptr)
            pCmdUI->ContinueRouting();
        else
            pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A top-level frame follows its central widget's size instead (the menu
    // bar takes part of the window).
    if (m_pFrameImpl == nullptr || m_pFrameImpl->MainWindow() == nullptr)
        RecalcLayout();
}

// ---- Views and documents -----------------------------------------------------------

CView* CFrameWnd::GetActiveView() const
{
    return m_pViewActive;
}

// Selecting the view that is already active changes nothing, but with bNotify it is told again
// that it is active.
void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld) {
        if (pViewNew != nullptr && bNotify)
            pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
        return;
    }
    // Set before either view is told, so a handler that calls GetActiveView gets the new view. The
    // old view hears first, unless its window is already gone.
    m_pViewActive = pViewNew;
    if (bNotify && pViewOld != nullptr && pViewOld->m_hWnd != nullptr)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (bNotify && pViewNew != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument()
{
    if (CView* pView = GetActiveView())
        return pView->GetDocument();
    // A frame whose views have not been activated yet still shows a document.
    std::vector<CView*> views;
    CollectViews(this, views);
    for (CView* pView : views)
        if (pView->GetDocument() != nullptr)
            return pView->GetDocument();
    return nullptr;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

CView* CFrameWnd::FindFirstPaneView() const
{
    CWnd* pWnd = FindDescendant(this, AFX_IDW_PANE_FIRST);
    // Null when the first pane is missing or holds something other than a view.
    return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CView)) ? static_cast<CView*>(pWnd) : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    CView* pView = GetActiveView();
    if (pView == nullptr) {
        pView = FindFirstPaneView();
        // Without notice for now: the view is told of its activation below, after its initial
        // update.
        if (pView != nullptr)
            SetActiveView(pView, FALSE);
    }
    if (bMakeVisible) {
        std::vector<CView*> views;
        CollectViews(this, views);
        // The views get their first update before ActivateFrame shows the window. They are
        // collected beforehand, so a view made during an update is not in this round.
        for (CView* pEach : views)
            pEach->OnInitialUpdate();
        ActivateFrame();
        // An update may have chosen another active view; this one is told only if it still is the
        // active one. It is passed as both new and old view.
        if (pView != nullptr && pView == GetActiveView())
            pView->OnActivateView(TRUE, pView, pView);
    }
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // -1 stands for the plain SW_SHOW; other values go to ShowWindow as given.
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    if (QWidget* widget = GetSafeWidget())
        widget->raise();
}

// ---- Caption ---------------------------------------------------------------------------

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // Without this style the caption stays as it was set, whatever document is shown.
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDoc = GetActiveDocument();
    // A null name makes the caption the frame's own title alone.
    UpdateFrameTitleForDocument(bAddToTitle && pDoc != nullptr ? static_cast<LPCTSTR>(pDoc->GetTitle()) : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString text;
    if (lpszDocName == nullptr || *lpszDocName == '\0') {
        text = m_strTitle;
    } else {
        CString doc(lpszDocName);
        // Numbers the windows of one document. For document Notes, frame title App and m_nWindow 2
        // the caption is Notes:2 - App with FWS_PREFIXTITLE and App - Notes:2 without it; at 0 no
        // number is added.
        if (m_nWindow > 0) {
            CString number;
            number.Format(":%d", m_nWindow);
            doc += number;
        }
        if (m_strTitle.IsEmpty())
            text = doc;
        else if (GetStyle() & FWS_PREFIXTITLE)
            text = doc + " - " + m_strTitle;
        else
            text = m_strTitle + " - " + doc;
    }
    // An equal caption is not set again, so repeated calls cost no window update.
    if (GetWindowTextString() != text)
        SetWindowText(text);
}

// ---- Menus and accelerators ---------------------------------------------------------------

void CFrameWnd::OnUpdateFrameMenu(CMenu* pMenuAlt)
{
    if (m_pFrameImpl != nullptr)
        m_pFrameImpl->InstallMenu(pMenuAlt != nullptr ? pMenuAlt : m_hMenuDefault);
}

BOOL CFrameWnd::OpenMenuBar()
{
    // Passes up to the outermost frame, whose menu bar is the one opened.
    if (CFrameWnd* pParent = GetParentFrame())
        return pParent->OpenMenuBar();
    return m_pFrameImpl != nullptr && m_pFrameImpl->OpenMenuBar();
}

CMenu* CFrameWnd::GetMenu() const
{
    return m_pFrameImpl != nullptr ? m_pFrameImpl->InstalledMenu() : nullptr;
}

const AfxAcceleratorResource* CFrameWnd::GetDefaultAccelerator()
{
    return m_hAccelTable;
}

BOOL CFrameWnd::PreTranslateMessage(AfxMessage* pMsg)
{
    if (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN)
        return FALSE;
    // 0 means that no accelerator matches, and the key goes on to its usual handling.
    const UINT nCmd = AfxLookupAccelerator(GetDefaultAccelerator(), static_cast<UINT>(pMsg->wParam), AfxKeyModifiers());
    if (nCmd == 0)
        return FALSE;
    // The 1 in the high word marks the command as coming from an accelerator. It goes through
    // OnCommand, so a disabled command does not run, yet the key still counts as used.
    SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(nCmd), 1), 0);
    return TRUE;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || pPopupMenu == nullptr)
        return;
    for (int i = 0; i < pPopupMenu->GetMenuItemCount(); ++i) {
        const UINT nID = pPopupMenu->GetMenuItemID(i);
        // Separators, popups and the list of child windows stay as they are.
        if (nID == 0 || nID == static_cast<UINT>(-1) || nID >= AFX_IDM_FIRST_MDICHILD)
            continue;
        // Each item asks the command route for its state as the menu opens, so it reflects the
        // active view at that moment.
        CMenuCmdUI state(pPopupMenu, static_cast<UINT>(i), nID);
        state.DoUpdate(this, TRUE);
    }
}

// ---- Status-bar message ------------------------------------------------------------------------

CWnd* CFrameWnd::GetMessageBar() const
{
    // Finds the nearest status bar, in this frame or one around it; null when there is none.
    if (CControlBar* pBar = GetControlBar(AFX_IDW_STATUS_BAR))
        return pBar;
    const CFrameWnd* pParent = GetParentFrame();
    return pParent != nullptr ? pParent->GetMessageBar() : nullptr;
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    // A frame without its own status bar hands the text outward, so m_strMessage is kept by the
    // frame that shows it, or by the outermost one.
    if (GetControlBar(AFX_IDW_STATUS_BAR) == nullptr)
        if (CFrameWnd* pParent = GetParentFrame()) {
            pParent->SetMessageText(lpszText);
            return;
        }
    m_strMessage = lpszText != nullptr ? lpszText : "";
    // The message carries a pointer into m_strMessage, which stays valid while SendMessage runs; a
    // receiver that needs the text later must copy it.
    if (CWnd* pBar = GetMessageBar())
        pBar->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_strMessage)));
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString text;
    // 0 asks for the idle message.
    GetMessageString(nID == 0 ? static_cast<UINT>(AFX_IDS_IDLEMESSAGE) : nID, text);
    SetMessageText(static_cast<LPCTSTR>(text));
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    AfxLoadString(nID, rMessage);
    const int newline = rMessage.Find('\n');
    // Only the first line is the prompt; a command's string can hold its tooltip after the
    // newline.
    if (newline >= 0)
        rMessage = rMessage.Left(newline);
}

// ---- Routing -------------------------------------------------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // The first target that handles the command ends the search, so a view can take a command
    // before its frame does. A view whose window is gone is skipped, and the windows around it
    // with it.
    if (CView* pView = GetActiveView(); pView != nullptr && pView->m_hWnd != nullptr) {
        if (pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        // The windows between the view and this frame (the splitter that
        // holds the view) come next: the pane commands are theirs.
        for (CWnd* pWnd = pView->GetParent(); pWnd != nullptr && pWnd != this; pWnd = pWnd->GetParent())
            if (pWnd->CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
                return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // A frame inside another frame leaves the application to the outer one.
    if (GetParentFrame() != nullptr)
        return FALSE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    // A command whose item shows disabled does nothing, whichever way it came.
    CCmdUI state;
    state.m_nID = nID;
    // This object has no menu item or bar behind it; the update just leaves its answer in
    // m_bEnabled.
    state.DoUpdate(this, TRUE);
    if (!state.m_bEnabled)
        return TRUE;
    if (OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr))
        return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    // By index: an update may add or remove bars.
    for (std::size_t i = 0; i < m_listControlBars.size(); ++i) {
        CControlBar* pBar = m_listControlBars[i];
        // Hidden bars are skipped and catch up at the first idle update after they are shown.
        if (pBar->m_hWnd != nullptr && pBar->IsVisible())
            pBar->OnUpdateCmdUI(this, TRUE);
    }
}

// ---- Closing -------------------------------------------------------------------------------------

void CFrameWnd::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        // A refusal here keeps the program open, before any document has been closed.
        if (!pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        // Closing the documents may have destroyed this window already. The object itself is still
        // there, because WindowProc puts off its deletion until the close message returns.
        if (m_hWnd != nullptr)
            DestroyWindow();
        return;
    }
    CDocument* pDoc = GetActiveDocument();
    if (pDoc != nullptr && !pDoc->CanCloseFrame(this))
        return;
    if (pDoc != nullptr && pDoc->m_bAutoDelete) {
        // The document's last window takes the document with it.
        BOOL bOtherFrame = FALSE;
        POSITION pos = pDoc->GetFirstViewPosition();
        // One view in another frame is enough to keep the document open, and then just this window
        // is destroyed. With two frames on a document, closing the first leaves the document and
        // closing the second ends it.
        while (pos != nullptr && !bOtherFrame) {
            CView* pView = pDoc->GetNextView(pos);
            bOtherFrame = pView->GetParentFrame() != this;
        }
        if (!bOtherFrame) {
            pDoc->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    CWnd::OnDestroy();
    // Takes the menu out while the window is going; the implementation object itself stays until
    // the destructor.
    if (m_pFrameImpl != nullptr)
        m_pFrameImpl->InstallMenu(nullptr);
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        // Cleared before the object goes, so the application does not keep a pointer to a deleted
        // frame.
        pApp->m_pMainWnd = nullptr;
        // Only a running loop is ended: asked with none running, the toolkit
        // would end every loop started later at once (a modal dialog's too).
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    }
    // Deleting now would pull the object from under the handlers still running on it, so
    // WindowProc does it once the outermost message ends.
    if (m_nMessageDepth > 0)
        m_bDeletePending = TRUE;
    else
        delete this;
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Counts nested messages. When a close message destroys the window, PostNcDestroy sees a depth
    // above 0 and sets m_bDeletePending; the deletion follows below when the count is back at 0.
    // After it no member may be touched, which is why the result is held in a local.
    ++m_nMessageDepth;
    const LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    if (--m_nMessageDepth == 0 && m_bDeletePending)
        delete this;
    return result;
}
