/*
 * Applies command updates to one menu item: each setter informs the CCmdUI base, then changes the
 * action found at the stored position, and a position outside the menu changes no action.
 */
#include "platform/frames/private/CMenuCmdUI.h"
#include "platform/frames/private/MenuItemText.h"

#include <QAction>

#include "platform/frames/CMenu.h"

// The menu is borrowed, must not be null and must outlive this object.
CMenuCmdUI::CMenuCmdUI(CMenu* pMenu, UINT nIndex, UINT nID) : m_pMenu(pMenu)
{
    m_nIndex = nIndex;
    m_nID = nID;
}

void CMenuCmdUI::Enable(BOOL bOn)
{
    CCmdUI::Enable(bOn);
    if (QAction* action = m_pMenu->GetItemAction(static_cast<int>(m_nIndex)))
        action->setEnabled(bOn != FALSE);
}

void CMenuCmdUI::SetCheck(int nCheck)
{
    CCmdUI::SetCheck(nCheck);
    if (QAction* action = m_pMenu->GetItemAction(static_cast<int>(m_nIndex))) {
        action->setCheckable(true);
        action->setChecked(nCheck != 0);
    }
}

void CMenuCmdUI::SetRadio(BOOL bOn)
{
    // Shown as an ordinary check mark.
    SetCheck(bOn ? 1 : 0);
}

void CMenuCmdUI::SetText(LPCTSTR lpszText)
{
    CCmdUI::SetText(lpszText);
    if (QAction* action = m_pMenu->GetItemAction(static_cast<int>(m_nIndex)))
        AfxSetMenuItemText(action, QString::fromLocal8Bit(lpszText ? lpszText : ""));
}
