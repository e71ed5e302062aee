#include "platform/windows/CCmdTarget.h"

namespace {

// The command whose handler is running; 0 outside one.
UINT g_nCurrentCommand = 0;

} // namespace

UINT AfxGetCurrentCommandID()
{
    return g_nCurrentCommand;
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY noEntries[] = {{0, 0, 0, 0, FALSE, nullptr}};
    static const AFX_MSGMAP rootMap = {nullptr, &noEntries[0]};
    return &rootMap;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, int nCode, UINT nID, BOOL bReflect) const
{
    // Commands and a parent's notifications match by id range; plain window
    // messages and reflected notifications have no id.
    const bool byId = nMessage == WM_COMMAND || (nMessage == WM_NOTIFY && !bReflect);
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->nMessage != 0 || e->pfn != nullptr; ++e) {
            if (e->nMessage != nMessage || e->nCode != nCode || (e->bReflect != FALSE) != (bReflect != FALSE))
                continue;
            if (!byId || (nID >= e->nID && nID <= e->nLastID))
                return e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::DispatchEntry(UINT nMessage, int nCode, UINT nID, BOOL bReflect, AfxMessage& msg)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(nMessage, nCode, nID, bReflect);
    if (entry == nullptr)
        return FALSE;
    return entry->pfn(this, msg);
}

BOOL CCmdTarget::DispatchWindowMessage(AfxMessage& msg)
{
    return DispatchEntry(msg.message, 0, 0, FALSE, msg);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    if (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI)
        return FALSE;
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(WM_COMMAND, nCode, nID, FALSE);
    if (entry == nullptr)
        return FALSE;
    if (pHandlerInfo != nullptr) {
        static_cast<AFX_CMDHANDLERINFO*>(pHandlerInfo)->pTarget = this;
        return TRUE;
    }
    if (nCode == CN_COMMAND) {
        AfxMessage msg{WM_COMMAND, nID, 0, 0};
        const UINT nPrevious = g_nCurrentCommand;
        g_nCurrentCommand = nID;
        const BOOL handled = entry->pfn(this, msg);
        g_nCurrentCommand = nPrevious;
        return handled;
    }
    auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
    if (pCmdUI == nullptr)
        return FALSE;
    pCmdUI->m_bContinueRouting = FALSE;
    AfxMessage msg{WM_COMMAND, nID, reinterpret_cast<LPARAM>(pCmdUI), 0};
    entry->pfn(this, msg);
    // A handler that asked to continue routing leaves the item to the next target.
    return !pCmdUI->m_bContinueRouting;
}

void CCmdUI::Enable(BOOL bOn)
{
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck)
{
    m_nCheck = nCheck;
}

void CCmdUI::SetRadio(BOOL bOn)
{
    m_nCheck = bOn ? 1 : 0;
}

void CCmdUI::SetText(LPCTSTR lpszText)
{
    m_strText = lpszText != nullptr ? lpszText : "";
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (pTarget == nullptr)
        return FALSE;
    m_bEnableChanged = FALSE;
    const BOOL updated = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (updated && (m_bEnableChanged || !bDisableIfNoHandler))
        return TRUE;
    // No update handler, or one that only checks the item: the item is
    // enabled exactly when some target has a command handler for it, so that
    // it never keeps the state of an earlier update.
    AFX_CMDHANDLERINFO info;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
    if (bDisableIfNoHandler && !m_bEnableChanged)
        Enable(handled);
    return updated || handled;
}
