#pragma once

// Menus: a menu bar (CreateMenu, or LoadMenu from a menu resource) holds
// popups; a popup holds command items, separators and further popups. A
// menu owns its popups. Item texts carry "&" mnemonics and, after "\t", the
// shortcut text shown right-aligned.

#include <memory>
#include <vector>

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class QMenu;
class QAction;

enum : UINT {
    MF_BYCOMMAND = 0x0000,
    MF_BYPOSITION = 0x0400,
    MF_ENABLED = 0x0000,
    MF_GRAYED = 0x0001,
    MF_DISABLED = 0x0002,
    MF_UNCHECKED = 0x0000,
    MF_CHECKED = 0x0008,
    MF_STRING = 0x0000,
    MF_POPUP = 0x0010,
    MF_SEPARATOR = 0x0800,
};

// TrackPopupMenu flags.
enum : UINT { TPM_LEFTALIGN = 0x0000, TPM_RIGHTBUTTON = 0x0002, TPM_RETURNCMD = 0x0100 };

class CWnd;
class CView;

class CMenu : public CObject
{
public:
    CMenu();
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Builds the menu bar of a menu resource; FALSE when there is none
    // (the menu stays empty).
    BOOL LoadMenu(UINT nIDResource);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();

    // With MF_POPUP, nIDNewItem is a CMenu* made with new, which this menu
    // then owns.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);

    // Shows this popup at the screen point and waits for the user's
    // choice. With TPM_RETURNCMD it returns the command chosen (0 for
    // none); otherwise the command goes to pWnd as WM_COMMAND and the
    // answer is TRUE when one was chosen.
    UINT TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);
    // A view's context menu: the view becomes its frame's active view, and
    // the command chosen goes to the frame, which routes it as it routes
    // the menu bar's (to the view first).
    void TrackViewMenu(CView* pView, int x, int y);

    int GetMenuItemCount() const;
    // The command at a position; 0 for a separator, (UINT)-1 for a popup or
    // a position outside the menu.
    UINT GetMenuItemID(int nPos) const;
    CMenu* GetSubMenu(int nPos) const;
    // MF_ state bits of an item (by command: searched in the popups too);
    // (UINT)-1 when there is no such item.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;

    // Platform-internal.
    QMenu* GetQMenu() const { return m_pMenu; }
    QAction* GetItemAction(int nPos) const;
    QAction* FindCommandAction(UINT nID) const; // first item with the command, popups included
    // The popup (this menu or one below it) whose QMenu is pMenu; null when none.
    CMenu* FindPopup(const QMenu* pMenu);

private:
    QAction* FindItem(UINT nItem, UINT nFlags) const;
    QMenu* m_pMenu = nullptr;
    std::vector<std::unique_ptr<CMenu>> m_popups;
};
