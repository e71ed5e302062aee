#include "platform/frames/CMDIFrameWnd.h"
#include "platform/docview/Resources.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/docview/CDocTemplate.h"
#include "platform/docview/CDocument.h"
#include "platform/frames/private/CFrameWndImpl.h"
#include "platform/frames/CMDIChildWnd.h"
#include "platform/frames/CMenu.h"
#include "platform/docview/CView.h"
#include "platform/windows/private/CWndImpl.h"
#include "platform/frames/MessageBox.h"
#include "platform/frames/private/SelectWindowDialog.h"
#include "platform/frames/private/Accelerators.h"
#include "platform/surface/private/ShownText.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND(ID_WINDOW_NEW, OnWindowNew)
    ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

namespace {

constexpr int kMaxListedWindows = 9;

// A document window's caption as the Window menu and the window list show
// it, with the characters that would hide or turn it marked.
QString ShownTitle(const CMDIChildWnd* pChild)
{
    const CString title = pChild->GetWindowTextString();
    return AfxShownText(title, title.GetLength());
}

CMDIChildWnd* ChildOf(const QMdiSubWindow* sub)
{
    if (sub == nullptr || sub->widget() == nullptr)
        return nullptr;
    return dynamic_cast<CMDIChildWnd*>(CWndImpl::FromWidget(sub->widget()));
}

QMdiSubWindow* SubWindowOf(const CMDIChildWnd* pChild)
{
    const CFrameWndImpl* impl = pChild != nullptr ? pChild->GetFrameImpl() : nullptr;
    return impl != nullptr ? impl->SubWindow() : nullptr;
}

// Arranging the windows leaves the keyboard with the area itself; it goes
// back to the window that had it, as the active view keeps it throughout.
void KeepFocus(const QPointer<QWidget>& focus)
{
    if (focus != nullptr && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

// The keys the system gives every multiple-document frame, whatever its
// accelerators: to the next and the previous window, and closing one.
enum : WORD { kNextWindow = 1, kPrevWindow, kCloseWindow };
constexpr ACCEL kDocumentWindowKeys[] = {
    {FVIRTKEY | FCONTROL, VK_F6, kNextWindow},          {FVIRTKEY | FCONTROL, VK_TAB, kNextWindow},
    {FVIRTKEY | FCONTROL | FSHIFT, VK_F6, kPrevWindow}, {FVIRTKEY | FCONTROL | FSHIFT, VK_TAB, kPrevWindow},
    {FVIRTKEY | FCONTROL, VK_F4, kCloseWindow},
};
constexpr AfxAcceleratorResource kDocumentWindowTable{0, kDocumentWindowKeys};

// Tile number index of count along the space: one above the other when
// horizontal, side by side otherwise; the tiles cover the space exactly.
QRect TileRect(int index, int count, const QSize& space, bool bHorizontal)
{
    const int length = bHorizontal ? space.height() : space.width();
    const int start = length * index / count;
    const int end = length * (index + 1) / count;
    return bHorizontal ? QRect(0, start, space.width(), end - start) : QRect(start, 0, end - start, space.height());
}

} // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() = default;

// ---- Client ---------------------------------------------------------------------

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    return CreateClient(lpcs, nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*)
{
    if (!m_wndMDIClient.CreateEx(WS_EX_CLIENTEDGE, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                 CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST))
        return FALSE;
    QMdiArea* area = m_wndMDIClient.GetArea();
    if (area == nullptr)
        return FALSE;
    if (m_pFrameImpl != nullptr)
        m_pFrameImpl->PutKeyFilterFirst();
    // The area may outlive the frame (see CWndRef).
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [self = CWndRef(this)](QMdiSubWindow* sub) {
        // Null comes when the whole window loses activation: the active
        // child stays what it was.
        auto* pFrame = static_cast<CMDIFrameWnd*>(self.Get());
        if (CMDIChildWnd* pChild = pFrame != nullptr ? ChildOf(sub) : nullptr)
            pFrame->OnChildActivated(pChild);
    });
    return TRUE;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const
{
    std::vector<CMDIChildWnd*> frames;
    if (QMdiArea* area = m_wndMDIClient.GetArea())
        for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
            if (CMDIChildWnd* pChild = ChildOf(sub); pChild != nullptr && pChild->m_hWnd != nullptr)
                frames.push_back(pChild);
    return frames;
}

// ---- Activation and arrangement ----------------------------------------------------

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    if (pbMaximized != nullptr)
        *pbMaximized = m_pActiveChild != nullptr && m_pActiveChild->IsMaximized();
    return m_pActiveChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    auto* pChild = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    QMdiArea* area = m_wndMDIClient.GetArea();
    QMdiSubWindow* sub = SubWindowOf(pChild);
    if (area == nullptr || sub == nullptr)
        return;
    area->setActiveSubWindow(sub);
    // The area stays silent when the subwindow was its current one already.
    OnChildActivated(pChild);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd)
{
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(pWnd))
        pChild->MDIMaximize();
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd)
{
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(pWnd))
        pChild->MDIRestore();
}

void CMDIFrameWnd::MDINext()
{
    if (QMdiArea* area = m_wndMDIClient.GetArea())
        area->activateNextSubWindow();
}

void CMDIFrameWnd::MDIPrev()
{
    if (QMdiArea* area = m_wndMDIClient.GetArea())
        area->activatePreviousSubWindow();
}

// The toolkit staggers the windows but gives each its size hint, which for
// a frame of splitters is next to nothing; each window is then made as
// large as the stagger leaves room for (at least half the area), so that
// the last one reaches the area's bottom-right corner.
void CMDIFrameWnd::MDICascade()
{
    QMdiArea* area = m_wndMDIClient.GetArea();
    if (area == nullptr)
        return;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    area->cascadeSubWindows();
    KeepFocus(focus);
    QList<QMdiSubWindow*> cascaded;
    QPoint farthest(0, 0);
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isVisible() || sub->isMinimized())
            continue;
        cascaded.append(sub);
        farthest.setX(std::max(farthest.x(), sub->x()));
        farthest.setY(std::max(farthest.y(), sub->y()));
    }
    const QSize space = area->viewport()->size();
    const QSize size(std::max(space.width() - farthest.x(), space.width() / 2),
                     std::max(space.height() - farthest.y(), space.height() / 2));
    for (QMdiSubWindow* sub : cascaded)
        sub->resize(size);
}

// The windows are restored and share the area, the topmost first: with
// MDITILE_HORIZONTAL one above the other, each as wide as the area, with
// MDITILE_VERTICAL side by side, each as high as the area. Minimised
// windows keep a band along the bottom, where they are lined up.
void CMDIFrameWnd::MDITile(int nType)
{
    QMdiArea* area = m_wndMDIClient.GetArea();
    if (area == nullptr)
        return;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QList<QMdiSubWindow*> tiled;
    int iconBand = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder)) {
        if (sub->isHidden())
            continue;
        if (sub->isMinimized())
            iconBand = std::max(iconBand, sub->height());
        else
            tiled.prepend(sub);
    }
    const QSize space(area->viewport()->width(), std::max(area->viewport()->height() - iconBand, 0));
    for (qsizetype i = 0; i < tiled.size(); ++i) {
        if (tiled[i]->isMaximized())
            tiled[i]->showNormal();
        tiled[i]->setGeometry(
            TileRect(static_cast<int>(i), static_cast<int>(tiled.size()), space, (nType & MDITILE_HORIZONTAL) != 0));
    }
    if (iconBand > 0)
        MDIIconArrange();
    KeepFocus(focus);
}

// Written out rather than left to QMdiArea: the area lines its minimised
// windows up only on its own minimise or resize and has no call to do it on
// request, so icons the user moved would never come back into line.
void CMDIFrameWnd::MDIIconArrange()
{
    QMdiArea* area = m_wndMDIClient.GetArea();
    if (area == nullptr)
        return;
    const QSize space = area->viewport()->size();
    int x = 0;
    int bottom = space.height();
    int rowHeight = 0;
    for (CMDIChildWnd* pChild : GetChildFrames()) {
        QMdiSubWindow* sub = SubWindowOf(pChild);
        if (sub == nullptr || !sub->isMinimized() || sub->isHidden())
            continue;
        const QSize size = sub->size();
        if (x > 0 && x + size.width() > space.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        sub->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* pChild)
{
    if (pChild == m_pActiveChild)
        return;
    m_pActiveChild = pChild;
    OnUpdateFrameMenu(nullptr);
    OnUpdateFrameTitle(TRUE);
    if (pChild != nullptr)
        if (CView* pView = pChild->GetActiveView())
            pView->SetFocus();
}

void CMDIFrameWnd::OnChildDestroyed(CMDIChildWnd* pChild)
{
    if (pChild == m_pActiveChild) {
        m_pActiveChild = nullptr;
        // The topmost of the others becomes the active one.
        CMDIChildWnd* pNext = nullptr;
        if (QMdiArea* area = m_wndMDIClient.GetArea())
            for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
                if (CMDIChildWnd* pEach = ChildOf(sub); pEach != nullptr && pEach != pChild && pEach->m_hWnd != nullptr)
                    pNext = pEach;
        if (pNext != nullptr)
            MDIActivate(pNext);
        else {
            OnUpdateFrameMenu(nullptr);
            OnUpdateFrameTitle(TRUE);
        }
    }
    UpdateFrameCounts(pChild);
    RefreshWindowMenu();
}

void CMDIFrameWnd::UpdateFrameCounts(CMDIChildWnd* pExclude)
{
    std::map<CDocument*, std::vector<CMDIChildWnd*>> byDocument;
    std::vector<CDocument*> order;
    for (CMDIChildWnd* pChild : GetChildFrames()) {
        if (pChild == pExclude)
            continue;
        CDocument* pDoc = pChild->GetActiveDocument();
        if (pDoc == nullptr)
            continue;
        if (byDocument[pDoc].empty())
            order.push_back(pDoc);
        byDocument[pDoc].push_back(pChild);
    }
    for (CDocument* pDoc : order) {
        const std::vector<CMDIChildWnd*>& frames = byDocument[pDoc];
        for (std::size_t i = 0; i < frames.size(); ++i) {
            frames[i]->m_nWindow = frames.size() == 1 ? 0 : static_cast<int>(i + 1);
            frames[i]->OnUpdateFrameTitle(TRUE);
        }
    }
    OnUpdateFrameTitle(TRUE);
    RefreshWindowMenu();
}

// ---- Routing -------------------------------------------------------------------------

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild != nullptr ? static_cast<CFrameWnd*>(pChild) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild != nullptr ? pChild->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (CMDIChildWnd* pChild = MDIGetActive(); pChild != nullptr && pChild->m_hWnd != nullptr)
        if (pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (nID >= AFX_IDM_FIRST_MDICHILD && nID < AFX_IDM_FIRST_MDICHILD + kMaxListedWindows) {
        ActivateListedWindow(nID - AFX_IDM_FIRST_MDICHILD);
        return TRUE;
    }
    if (nID == AFX_IDM_FIRST_MDICHILD + kMaxListedWindows) {
        OnMoreWindows();
        return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
}

// The index-th document window in the Window menu's order, restored when
// minimised, becomes the active one.
void CMDIFrameWnd::ActivateListedWindow(std::size_t index)
{
    const std::vector<CMDIChildWnd*> frames = GetChildFrames();
    if (index >= frames.size())
        return;
    if (frames[index]->IsMinimized())
        frames[index]->MDIRestore();
    MDIActivate(frames[index]);
}

// "More Windows...": every document window, in the menu's order, for the
// user to pick from.
void CMDIFrameWnd::OnMoreWindows()
{
    const std::vector<CMDIChildWnd*> frames = GetChildFrames();
    std::vector<QString> titles;
    int nCurrent = 0;
    for (CMDIChildWnd* pChild : frames) {
        if (pChild == m_pActiveChild)
            nCurrent = static_cast<int>(titles.size());
        titles.push_back(ShownTitle(pChild));
    }
    const int nChosen = AfxRunSelectWindowDialog(titles, nCurrent, GetSafeWidget());
    if (nChosen >= 0)
        ActivateListedWindow(static_cast<std::size_t>(nChosen));
}

BOOL CMDIFrameWnd::PreTranslateMessage(AfxMessage* pMsg)
{
    CMDIChildWnd* pChild = MDIGetActive();
    if (pMsg->message != WM_KEYDOWN || pChild == nullptr)
        return CFrameWnd::PreTranslateMessage(pMsg);
    switch (AfxLookupAccelerator(&kDocumentWindowTable, static_cast<UINT>(pMsg->wParam), AfxKeyModifiers())) {
    case kNextWindow: MDINext(); return TRUE;
    case kPrevWindow: MDIPrev(); return TRUE;
    // The window goes once the key is handled: the key's target is in it.
    case kCloseWindow: pChild->PostMessage(WM_CLOSE); return TRUE;
    default: return CFrameWnd::PreTranslateMessage(pMsg);
    }
}

const AfxAcceleratorResource* CMDIFrameWnd::GetDefaultAccelerator()
{
    CMDIChildWnd* pChild = MDIGetActive();
    if (pChild != nullptr && pChild->m_hAccelTable != nullptr)
        return pChild->m_hAccelTable;
    return m_hAccelTable;
}

// ---- Caption and menus -------------------------------------------------------------------

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if ((GetStyle() & FWS_ADDTOTITLE) == 0)
        return;
    CMDIChildWnd* pChild = MDIGetActive();
    CDocument* pDoc = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
    UpdateFrameTitleForDocument(bAddToTitle && pDoc != nullptr ? static_cast<LPCTSTR>(pDoc->GetTitle()) : nullptr);
}

void CMDIFrameWnd::OnUpdateFrameMenu(CMenu* pMenuAlt)
{
    CMenu* pMenu = pMenuAlt;
    if (pMenu == nullptr) {
        CMDIChildWnd* pChild = MDIGetActive();
        pMenu = pChild != nullptr && pChild->m_hMenuShared != nullptr ? pChild->m_hMenuShared : m_hMenuDefault;
    }
    CFrameWnd::OnUpdateFrameMenu(pMenu);
    RefreshWindowMenu();
}

CMenu* CMDIFrameWnd::FindWindowPopup() const
{
    CMenu* pMenu = GetMenu();
    if (pMenu == nullptr)
        return nullptr;
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
        CMenu* pPopup = pMenu->GetSubMenu(i);
        if (pPopup == nullptr)
            continue;
        for (int j = 0; j < pPopup->GetMenuItemCount(); ++j) {
            const UINT nID = pPopup->GetMenuItemID(j);
            if (nID >= ID_WINDOW_FIRST && nID <= ID_WINDOW_LAST)
                return pPopup;
        }
    }
    return nullptr;
}

void CMDIFrameWnd::RefreshWindowMenu()
{
    CMenu* pPopup = FindWindowPopup();
    if (pPopup == nullptr)
        return;
    // Take away the list made last time, with the separator before it.
    BOOL bRemoved = FALSE;
    for (int last = pPopup->GetMenuItemCount() - 1; last >= 0; --last) {
        const UINT nID = pPopup->GetMenuItemID(last);
        if (nID < AFX_IDM_FIRST_MDICHILD || nID == static_cast<UINT>(-1))
            break;
        pPopup->DeleteMenu(static_cast<UINT>(last), MF_BYPOSITION);
        bRemoved = TRUE;
    }
    const int count = pPopup->GetMenuItemCount();
    if (bRemoved && count > 0 && pPopup->GetMenuItemID(count - 1) == 0)
        pPopup->DeleteMenu(static_cast<UINT>(count - 1), MF_BYPOSITION);

    const std::vector<CMDIChildWnd*> frames = GetChildFrames();
    if (frames.empty())
        return;
    pPopup->AppendMenu(MF_SEPARATOR);
    for (std::size_t i = 0; i < frames.size() && i < kMaxListedWindows; ++i) {
        CString text;
        text.Format("&%d %s", static_cast<int>(i + 1),
                    ShownTitle(frames[i]).replace(QLatin1Char('&'), QStringLiteral("&&")).toUtf8().constData());
        const UINT flags = MF_STRING | (frames[i] == m_pActiveChild ? MF_CHECKED : MF_UNCHECKED);
        pPopup->AppendMenu(flags, AFX_IDM_FIRST_MDICHILD + i, text);
    }
    // The rest are reached through a dialog that lists them all.
    if (frames.size() > kMaxListedWindows)
        pPopup->AppendMenu(MF_STRING, AFX_IDM_FIRST_MDICHILD + kMaxListedWindows, AfxTranslateText("&More Windows..."));
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    if (pPopupMenu != nullptr && pPopupMenu == FindWindowPopup())
        RefreshWindowMenu();
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

// ---- Window commands -------------------------------------------------------------------------

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* pChild = MDIGetActive();
    CDocument* pDoc = pChild != nullptr ? pChild->GetActiveDocument() : nullptr;
    CDocTemplate* pTemplate = pDoc != nullptr ? pDoc->GetDocTemplate() : nullptr;
    if (pTemplate == nullptr)
        return;
    CFrameWnd* pFrame = pTemplate->CreateNewFrame(pDoc, pChild);
    if (pFrame == nullptr) {
        AfxMessageBox("Failed to create empty document.");
        return;
    }
    pTemplate->InitialUpdateFrame(pFrame, pDoc);
}

void CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE: MDIIconArrange(); break;
    case ID_WINDOW_CASCADE: MDICascade(); break;
    case ID_WINDOW_TILE_HORZ: MDITile(MDITILE_HORIZONTAL); break;
    case ID_WINDOW_TILE_VERT: MDITile(MDITILE_VERTICAL); break;
    default: break;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}
