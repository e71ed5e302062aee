#pragma once

#include <string>
#include <vector>

#include "platform/frames/CMenu.h"
#include "platform/core/CString.h"
#include "platform/windows/CWnd.h"

// The texts of the items of one popup of a window's menu bar, in order
// (separators as empty texts); none when the window has no such popup.
inline std::vector<std::string> PopupTextsOf(const CWnd* pWnd, int nPopup)
{
    std::vector<std::string> texts;
    CMenu* pMenu = pWnd != nullptr ? pWnd->GetMenu() : nullptr;
    CMenu* pPopup = pMenu != nullptr ? pMenu->GetSubMenu(nPopup) : nullptr;
    for (int i = 0; pPopup != nullptr && i < pPopup->GetMenuItemCount(); ++i) {
        CString text;
        pPopup->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        texts.emplace_back(static_cast<LPCTSTR>(text));
    }
    return texts;
}
