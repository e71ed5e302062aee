/*
 * Implements a document window that lives as a QMdiSubWindow inside the main frame's
 * multiple-document area. LoadFrame picks the menu and accelerators, then Create makes the window
 * as a child of the MDI client, with CreateWidget building the subwindow and its client widget.
 * Later state changes reach the subwindow through m_pFrameImpl, while activation, menu and main
 * caption go through the main frame. On destruction the main frame is told first, then the
 * subwindow is disposed of.
 */
#include "platform/frames/CMDIChildWnd.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/docview/CCreateContext.h"
#include "platform/docview/CDocTemplate.h"
#include "platform/docview/CDocument.h"
#include "platform/frames/private/CFrameWndImpl.h"
#include "platform/frames/private/CoveredWindows.h"
#include "platform/frames/CMDIFrameWnd.h"
#include "platform/docview/CWinApp.h"
#include "platform/docview/private/ResourceImages.h"
#include "platform/surface/private/ShownText.h"
#include "platform/windows/private/ToolkitLifetime.h"

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
// Null until CreateWidget has run, so callers test the result.
QMdiSubWindow* SubWindowOf(const CFrameWndImpl* pImpl)
{
    return pImpl != nullptr ? pImpl->SubWindow() : nullptr;
}
} // namespace

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    CDocTemplate* pTemplate = pContext != nullptr ? pContext->m_pNewDocTemplate : nullptr;
    // A document window uses its template's menu; a bare one loads its own.
    LoadFrameResources(nIDResource, pTemplate == nullptr);
    if (pTemplate != nullptr) {
        m_hMenuShared = pTemplate->m_hMenuShared;
        // Accelerators loaded from the frame's own resource win; the template's table only fills
        // the gap.
        if (m_hAccelTable == nullptr)
            m_hAccelTable = pTemplate->m_hAccelTable;
    } else {
        m_hMenuShared = m_hMenuDefault;
    }
    // The main window stands in only for a null parent. A given parent that is not a CMDIFrameWnd
    // makes the load fail.
    CWnd* pParent = pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd();
    auto* pMDIFrame = dynamic_cast<CMDIFrameWnd*>(pParent);
    if (pMDIFrame == nullptr)
        return FALSE;
    // A failed creation may already have deleted this frame, so no member is touched after it.
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, rectDefault, pMDIFrame, pContext))
        return FALSE;
    FinishLoadFrame(nIDResource);
    if (QMdiSubWindow* sub = SubWindowOf(m_pFrameImpl))
        sub->setWindowIcon(AfxLoadIconResource(nIDResource));
    return TRUE;
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (pParentWnd == nullptr)
        pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (pParentWnd == nullptr || pParentWnd->m_wndMDIClient.m_hWnd == nullptr)
        return FALSE;
    // The window name becomes the title only if none is set yet, so a title loaded from resources
    // is kept.
    if (lpszWindowName != nullptr && m_strTitle.IsEmpty())
        m_strTitle = lpszWindowName;
    // The parent is the MDI client, not the main frame itself; CreateWidget relies on this to find
    // the area.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, &pParentWnd->m_wndMDIClient, 0, pContext);
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Added before the base call so that the base already sees a child window.
    cs.style |= WS_CHILD;
    return CFrameWnd::PreCreateWindow(cs);
}

QWidget* CMDIChildWnd::CreateWidget(QWidget*, const CREATESTRUCT& cs)
{
    auto* pClient = dynamic_cast<CMDIClientWnd*>(cs.hwndParent);
    QMdiArea* area = pClient != nullptr ? pClient->GetArea() : nullptr;
    if (area == nullptr)
        return nullptr;
    auto* sub = new QMdiSubWindow;
    // Closing must not delete the subwindow, since m_pFrameImpl still refers to it; PostNcDestroy
    // disposes of it.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* client = new QWidget;
    sub->setWidget(client);
    area->addSubWindow(sub);
    AfxFollowCoveredWindows(area, sub);
    // Without a positive width and height the position is ignored too, and the size is two thirds
    // of the area with a floor of 320 by 240. An area of 1200 by 900 gives 800 by 600; one of 300
    // by 200 gives 320 by 240.
    if (cs.cx > 0 && cs.cy > 0) // CW_USEDEFAULT is negative
        sub->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    else
        sub->resize(std::max(area->width() * 2 / 3, 320), std::max(area->height() * 2 / 3, 240));
    // Nothing is shown yet, so the wish is kept for ActivateFrame.
    m_bMaximizeOnShow = (static_cast<DWORD>(cs.style) & WS_MAXIMIZE) != 0;
    // With no main window given, this object has no menu bar; the child's menu appears through the
    // main frame.
    m_pFrameImpl = new CFrameWndImpl(this, nullptr, client);
    m_pFrameImpl->SetSubWindow(sub);
    return client;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    return dynamic_cast<CMDIFrameWnd*>(GetParentFrame());
}

// ---- Window state ----------------------------------------------------------------

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIMaximize()
{
    if (QMdiSubWindow* sub = SubWindowOf(m_pFrameImpl))
        sub->showMaximized();
}

void CMDIChildWnd::MDIRestore()
{
    if (QMdiSubWindow* sub = SubWindowOf(m_pFrameImpl))
        sub->showNormal();
}

void CMDIChildWnd::MDIMinimize()
{
    if (QMdiSubWindow* sub = SubWindowOf(m_pFrameImpl))
        sub->showMinimized();
}

BOOL CMDIChildWnd::IsMaximized() const
{
    const QMdiSubWindow* sub = SubWindowOf(m_pFrameImpl);
    return sub != nullptr && sub->isMaximized();
}

BOOL CMDIChildWnd::IsMinimized() const
{
    const QMdiSubWindow* sub = SubWindowOf(m_pFrameImpl);
    return sub != nullptr && sub->isMinimized();
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    QMdiSubWindow* sub = SubWindowOf(m_pFrameImpl);
    if (sub == nullptr) {
        CFrameWnd::ActivateFrame(nCmdShow);
        return;
    }
    CMDIFrameWnd* pFrame = GetMDIFrame();
    // With -1 the window opens maximised if its style asked for it or if another child is active
    // and maximised, so a new document does not drop the area out of the maximised state.
    // Otherwise it opens at normal size.
    if (nCmdShow == -1) {
        BOOL bActiveMaximized = FALSE;
        CMDIChildWnd* pActive = pFrame != nullptr ? pFrame->MDIGetActive(&bActiveMaximized) : nullptr;
        const BOOL bFollow = pActive != nullptr && pActive != this && bActiveMaximized;
        nCmdShow = m_bMaximizeOnShow || bFollow ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    }
    if (QWidget* client = GetSafeWidget())
        client->show();
    switch (nCmdShow) {
    // Returns at once, because a hidden window must not be activated below.
    case SW_HIDE: sub->hide(); return;
    case SW_SHOWMAXIMIZED: sub->showMaximized(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: sub->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: sub->showNormal(); break;
    default: sub->show(); break;
    }
    if (pFrame != nullptr)
        pFrame->MDIActivate(this);
}

void CMDIChildWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CFrameWnd::InitialUpdateFrame(pDoc, bMakeVisible);
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->UpdateFrameCounts();
}

// ---- Caption and menu -------------------------------------------------------------

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // The main caption is refreshed first, even when this window's style keeps its own caption
    // fixed.
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnUpdateFrameTitle(bAddToTitle);
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CDocument* pDoc = GetActiveDocument();
    if (!bAddToTitle || pDoc == nullptr)
        return;
    CString text = pDoc->GetTitle();
    // Title "Wren1" with m_nWindow 2 gives "Wren1:2"; with -1 it stays "Wren1".
    if (m_nWindow > 0) {
        CString number;
        number.Format(":%d", m_nWindow);
        text += number;
    }
    if (GetWindowTextString() != text)
        SetWindowText(text);
    // The text above belongs to the client widget; the visible title bar is the subwindow's and
    // needs its own call.
    if (QMdiSubWindow* sub = SubWindowOf(m_pFrameImpl))
        sub->setWindowTitle(AfxShownCaption(text));
}

// The menu passed in is ignored. Only the active child forwards the update, as an inactive one
// would otherwise disturb the menu shown for another document.
void CMDIChildWnd::OnUpdateFrameMenu(CMenu*)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    if (pFrame != nullptr && pFrame->MDIGetActive() == this)
        pFrame->OnUpdateFrameMenu(nullptr);
}

// ---- Going away -------------------------------------------------------------------

void CMDIChildWnd::OnDestroy()
{
    CFrameWnd::OnDestroy();
    // Told here rather than in PostNcDestroy, where the frame deletes itself.
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->OnChildDestroyed(this);
}

void CMDIChildWnd::PostNcDestroy()
{
    // Must precede the base call, which may delete this object and with it the way to the
    // subwindow.
    AfxDestroyToolkitObject(SubWindowOf(m_pFrameImpl));
    CFrameWnd::PostNcDestroy();
}
