/*
 * Hosts a list control as a view's single child. Creation runs through PreCreateWindow, which
 * settles class and style, and then OnCreate, which builds the control from the low word of that
 * style. Later style, size and focus changes are passed on once the control has a window.
 */
#include "platform/list/CListView.h"

IMPLEMENT_DYNCREATE(CListView, CView)

BEGIN_MESSAGE_MAP(CListView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// The list styles live in the low word of a window style.
constexpr DWORD kListStyleBits = 0xFFFF;
// Identifier of the control inside its view.
constexpr UINT kListControlID = 1;

} // namespace

CListView::CListView() : m_strClass("SysListView32"), m_dwDefaultStyle(WS_CHILD | WS_VISIBLE | WS_BORDER) {}

BOOL CListView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CView::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = m_strClass;
    cs.style = static_cast<LONG>(static_cast<DWORD>(cs.style) | m_dwDefaultStyle);
    return TRUE;
}

BOOL CListView::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const BOOL bChanged = CView::ModifyStyle(dwRemove, dwAdd, nFlags);
    // The mask keeps window bits in the high word, such as WS_VISIBLE, from reaching the control
    // when the view's own change.
    if (m_wndList.GetSafeHwnd() != nullptr)
        m_wndList.ModifyStyle(dwRemove & kListStyleBits, dwAdd & kListStyleBits, nFlags);
    return bChanged;
}

void CListView::OnDraw(CDC*) {}

int CListView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect client;
    GetClientRect(client);
    // Set before Create, so that notifications sent during the control's creation already go to
    // the view.
    m_wndList.SetNotifyWindow(this);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | (static_cast<DWORD>(lpCreateStruct->style) & kListStyleBits);
    return m_wndList.Create(dwStyle, client, this, kListControlID) ? 0 : -1;
}

void CListView::OnSize(UINT, int cx, int cy)
{
    if (m_wndList.GetSafeHwnd() != nullptr)
        m_wndList.MoveWindow(0, 0, cx, cy);
}

void CListView::OnSetFocus(CWnd*)
{
    if (m_wndList.GetSafeHwnd() != nullptr)
        m_wndList.SetFocus();
}
