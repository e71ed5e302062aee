#pragma once

// Platform-internal: the command user interface of one menu item; the
// routing's answer enables, checks or renames the item's action.

#include "platform/windows/CCmdTarget.h"

class CMenu;

class CMenuCmdUI : public CCmdUI
{
public:
    CMenuCmdUI(CMenu* pMenu, UINT nIndex, UINT nID);
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    void SetRadio(BOOL bOn = TRUE) override;
    void SetText(LPCTSTR lpszText) override;

private:
    CMenu* m_pMenu;
};
