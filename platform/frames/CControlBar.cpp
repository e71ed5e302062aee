/*
 * Ties a control bar to its frame: CreateBar adds the bar to the frame's list, and OnDestroy or
 * the destructor takes it out, so the frame keeps no pointer to a dead bar.
 */
#include "platform/frames/CControlBar.h"

#include "platform/frames/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CControlBar::~CControlBar()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::IsVisible() const
{
    return m_hWnd != nullptr && (GetStyle() & WS_VISIBLE) != 0;
}

BOOL CControlBar::CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || m_hWnd != nullptr)
        return FALSE;
    m_dwStyle = dwStyle & CBRS_ALL;
    // The CBRS_ALL bits are kept in m_dwStyle and masked out here, so they do not reach the
    // window's own style.
    const DWORD windowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD;
    if (!Create(nullptr, nullptr, windowStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    m_pDockSite = pParentWnd->IsKindOfFrame() ? static_cast<CFrameWnd*>(pParentWnd) : pParentWnd->GetParentFrame();
    if (m_pDockSite != nullptr)
        m_pDockSite->AddControlBar(this);
    return TRUE;
}

CWnd* CControlBar::GetCommandTarget() const
{
    return m_pDockSite != nullptr ? static_cast<CWnd*>(m_pDockSite) : GetParent();
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
    // Cleared so the destructor does not remove the bar again.
    m_pDockSite = nullptr;
    CWnd::OnDestroy();
}
