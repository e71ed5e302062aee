/*
 * A bar that dies while docked first takes itself off its frame.
 */
#include "platform/CControlBar.h"

#include "platform/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

CControlBar::~CControlBar()
{
    if (m_pDockSite != nullptr)
        m_pDockSite->RemoveControlBar(this);
}
