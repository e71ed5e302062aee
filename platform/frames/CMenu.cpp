/*
 * Wraps a QMenu and its nested popups in a tree that is addressed by position or by command
 * number. Each menu item is a QAction whose data holds its command; an entry that opens a popup
 * holds a no-item marker instead. A menu must be created or loaded before items can be appended,
 * and appending a popup hands it to its parent, which then destroys it. Lookup, deletion and state
 * queries go through one finder, so the position flag means the same in each. Running a menu turns
 * the chosen action back into its command, which is returned or sent to a window.
 */
#include "platform/frames/CMenu.h"

#include <QAction>
#include <QMenu>

#include "platform/docview/Resources.h"
#include "platform/docview/CView.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/windows/CWnd.h"
#include "platform/windows/private/ToolkitLifetime.h"
#include "platform/frames/private/MenuItemText.h"

namespace {

// Marks both a missing item and an entry that opens a popup, so callers cannot tell these apart by
// it. Separators report 0 instead; CMDIFrameWnd::RefreshWindowMenu relies on both values to find
// where its window list begins.
constexpr UINT kNoItem = static_cast<UINT>(-1);

// Null for a position outside 0 to size - 1, so callers may pass an index without checking it
// first.
QAction* ItemAt(const QMenu* menu, int nPos)
{
    if (menu == nullptr)
        return nullptr;
    const QList<QAction*> actions = menu->actions();
    return nPos >= 0 && nPos < actions.size() ? actions[nPos] : nullptr;
}

UINT CommandOf(const QAction* action)
{
    return action->data().toUInt();
}

// An enabled, unchecked command gives 0, which is a valid state and not a failure.
UINT StateOf(const QAction* action)
{
    UINT state = 0;
    if (!action->isEnabled())
        state |= MF_GRAYED;
    if (action->isChecked())
        state |= MF_CHECKED;
    if (action->isSeparator())
        state |= MF_SEPARATOR;
    if (action->menu() != nullptr)
        state |= MF_POPUP;
    return state;
}

} // namespace

CMenu::CMenu() = default;

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::CreateMenu()
{
    return CreatePopupMenu();
}

// Any earlier content is destroyed first, popups included. The new QMenu has no parent, so this
// object must delete it.
BOOL CMenu::CreatePopupMenu()
{
    DestroyMenu();
    m_pMenu = new QMenu;
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    if (m_pMenu == nullptr)
        return FALSE;
    // The popups first: their items are in this menu too.
    m_popups.clear();
    AfxDestroyToolkitObject(m_pMenu);
    m_pMenu = nullptr;
    return TRUE;
}

// The old menu is gone even when the resource is not found: the call then returns FALSE and leaves
// an empty menu.
BOOL CMenu::LoadMenu(UINT nIDResource)
{
    CreateMenu();
    const AfxMenuResource* resource = AfxFindMenuResource(nIDResource);
    if (resource == nullptr)
        return FALSE;
    // The innermost open popup is last. For Popup, Item, End, Item the depth goes 1, 2, 2, 1, 1,
    // so the second item lands in this menu again.
    std::vector<CMenu*> open{this};
    for (const AfxMenuEntry& entry : resource->entries) {
        CMenu* current = open.back();
        switch (entry.kind) {
        case AfxMenuKind::Popup: {
            auto* popup = new CMenu;
            // Must come before the append, which refuses a popup without a QMenu and would leave
            // it unowned.
            popup->CreatePopupMenu();
            current->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup), AfxTranslateText(entry.text));
            open.push_back(popup);
            break;
        }
        case AfxMenuKind::End:
            // This menu stays at the bottom, so a surplus End cannot empty the stack.
            if (open.size() > 1)
                open.pop_back();
            break;
        case AfxMenuKind::Item: current->AppendMenu(MF_STRING, entry.nID, AfxTranslateText(entry.text)); break;
        case AfxMenuKind::Separator: current->AppendMenu(MF_SEPARATOR); break;
        }
    }
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (m_pMenu == nullptr)
        return FALSE;
    if (nFlags & MF_SEPARATOR) {
        m_pMenu->addSeparator();
        return TRUE;
    }
    const QString text = QString::fromLocal8Bit(lpszNewItem ? lpszNewItem : "");
    if (nFlags & MF_POPUP) {
        // For a popup the number parameter carries a CMenu pointer. Ownership passes only once the
        // check below succeeds; on FALSE the popup still belongs to the caller.
        auto* popup = reinterpret_cast<CMenu*>(nIDNewItem);
        if (popup == nullptr || popup->m_pMenu == nullptr)
            return FALSE;
        m_popups.emplace_back(popup);
        popup->m_pMenu->setTitle(text);
        QAction* action = m_pMenu->addMenu(popup->m_pMenu);
        action->setData(kNoItem);
        return TRUE;
    }
    QAction* action = m_pMenu->addAction(QString());
    AfxSetMenuItemText(action, text);
    action->setData(static_cast<UINT>(nIDNewItem));
    // Both flags disable the item, and StateOf reports either as MF_GRAYED.
    action->setEnabled(!(nFlags & (MF_GRAYED | MF_DISABLED)));
    if (nFlags & MF_CHECKED) {
        action->setCheckable(true);
        action->setChecked(true);
    }
    return TRUE;
}

QAction* CMenu::GetItemAction(int nPos) const
{
    return ItemAt(m_pMenu, nPos);
}

// Searches depth first in menu order, so the first of several items with the same command wins.
QAction* CMenu::FindCommandAction(UINT nID) const
{
    if (m_pMenu == nullptr)
        return nullptr;
    for (QAction* action : m_pMenu->actions()) {
        if (action->menu() == nullptr) {
            // A separator has no data and would read as command 0, so it is skipped explicitly.
            if (!action->isSeparator() && CommandOf(action) == nID)
                return action;
            continue;
        }
        for (const auto& popup : m_popups)
            if (popup->m_pMenu == action->menu())
                if (QAction* found = popup->FindCommandAction(nID))
                    return found;
    }
    return nullptr;
}

CMenu* CMenu::FindPopup(const QMenu* pMenu)
{
    if (pMenu == nullptr)
        return nullptr;
    if (m_pMenu == pMenu)
        return this;
    for (const auto& popup : m_popups)
        if (CMenu* found = popup->FindPopup(pMenu))
            return found;
    return nullptr;
}

// A position refers to this menu alone, while a command is also looked for in the popups below.
QAction* CMenu::FindItem(UINT nItem, UINT nFlags) const
{
    if (nFlags & MF_BYPOSITION)
        return GetItemAction(static_cast<int>(nItem));
    return FindCommandAction(nItem);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    QAction* action = FindItem(nPosition, nFlags);
    if (action == nullptr)
        return FALSE;
    for (auto it = m_popups.begin(); it != m_popups.end(); ++it)
        if ((*it)->m_pMenu == action->menu()) {
            // Taken out before the erase, which destroys the popup and with it the QMenu that owns
            // this action.
            m_pMenu->removeAction(action);
            m_popups.erase(it);
            return TRUE;
        }
    // A command item belongs to the popup that made it (possibly one below
    // this menu): it leaves every menu now, and goes when it is no longer
    // being triggered.
    for (QObject* pHolder : action->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(pHolder))
            widget->removeAction(action);
    AfxDestroyToolkitObject(action);
    return TRUE;
}

UINT CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd)
{
    if (m_pMenu == nullptr)
        return 0;
    // An item can also be triggered without the menu's own activation (by a
    // screen reader, say), which exec does not report.
    const QAction* pTriggered = nullptr;
    const QMetaObject::Connection connection = QObject::connect(
        m_pMenu, &QMenu::triggered, m_pMenu, [&pTriggered](QAction* pAction) { pTriggered = pAction; });
    const QAction* pChosen = m_pMenu->exec(QPoint(x, y));
    // The handler writes to a local variable, so it must not stay connected after this call.
    QObject::disconnect(connection);
    if (pChosen == nullptr)
        pChosen = pTriggered;
    const UINT nCommand = pChosen != nullptr && !pChosen->isSeparator() ? CommandOf(pChosen) : 0;
    if (nCommand == kNoItem || nCommand == 0)
        return 0;
    if ((nFlags & TPM_RETURNCMD) != 0)
        return nCommand;
    if (pWnd != nullptr)
        pWnd->SendMessage(WM_COMMAND, nCommand);
    // Here the result only says that something was chosen, not which command.
    return TRUE;
}

void CMenu::TrackViewMenu(CView* pView, int x, int y)
{
    CFrameWnd* pFrame = pView != nullptr ? pView->GetParentFrame() : nullptr;
    if (pFrame == nullptr)
        return;
    // Done before the menu runs, so that the frame routes the chosen command to this view.
    pFrame->SetActiveView(pView);
    TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, pFrame);
}

// Gives -1 without a menu, so loops counting up from 0 or down from count - 1 do nothing.
int CMenu::GetMenuItemCount() const
{
    return m_pMenu ? static_cast<int>(m_pMenu->actions().size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    const QAction* action = GetItemAction(nPos);
    if (action == nullptr || action->menu() != nullptr)
        return kNoItem;
    return action->isSeparator() ? 0 : CommandOf(action);
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    const QAction* action = GetItemAction(nPos);
    if (action == nullptr || action->menu() == nullptr)
        return nullptr;
    for (const auto& popup : m_popups)
        if (popup->m_pMenu == action->menu())
            return popup.get();
    return nullptr;
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const QAction* action = FindItem(nID, nFlags);
    return action ? StateOf(action) : kNoItem;
}

// A missing item gives an empty string and 0. The length counts bytes of the local 8-bit text, so
// it can exceed the number of characters.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const QAction* action = FindItem(nIDItem, nFlags);
    const QString text = action == nullptr           ? QString()
                         : action->menu() != nullptr ? action->menu()->title()
                                                     : AfxMenuItemText(action);
    rString = text.toLocal8Bit().constData();
    return rString.GetLength();
}
