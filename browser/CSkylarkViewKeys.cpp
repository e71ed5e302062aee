// The browser's keyboard and mouse: they change paths with text arithmetic
// alone, empty the levels that change, mark them stale and ask for a
// repaint; they never read the file system and never draw. Where the mouse
// points is found in the boxes the last paint's layout gave the entries.

#include "browser/BrowserGlobals.h"
#include "browser/BrowserKeys.h"
#include "browser/CSkylarkView.h"
#include "browser/ColumnGeometry.h"
#include "browser/StripLastComponent.h"

namespace {

const CText kSeparator("\\");

CText ChildPath(const CDirLevel& level, const CDirEntry& entry)
{
    return level.GetPath() + kSeparator + entry.GetName();
}

CText ChildPath(const CDirLevel& level)
{
    return ChildPath(level, *level.GetCurrentEntry());
}

} // namespace

// One key-down message moves one step, whatever its repeat count; the
// keys and their moves are the table of BrowserKeys.h.
void CSkylarkView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (const BrowserKey* pKey = FindBrowserKey(nChar); pKey != nullptr && !g_painting)
        Move(pKey->move);
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CSkylarkView::Move(BrowserMove move)
{
    const BOOL bSiblings = m_parentLevel.GetCount() >= 2;
    switch (move) {
    case BrowserMove::Parent:
        if (!IsAtDrive())
            GoToParent();
        break;
    case BrowserMove::PreviousSibling:
    case BrowserMove::NextSibling:
        if (bSiblings)
            GoToSibling(move == BrowserMove::PreviousSibling ? -1 : +1);
        break;
    case BrowserMove::FirstSibling:
    case BrowserMove::LastSibling:
        if (bSiblings)
            GoToSiblingAt(move == BrowserMove::FirstSibling ? 0 : m_parentLevel.GetCount() - 1);
        break;
    case BrowserMove::Into: GoIntoFirstSubdirectory(); break;
    }
}

// Typed characters find a sibling by the beginning of its name; control
// characters (Backspace, Enter, Tab, Escape) are left to their keys.
void CSkylarkView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!g_painting && nChar >= 0x20 && nChar != 0x7F && nChar <= 0xFF) {
        const int found =
            m_typeAhead.Type(static_cast<char>(nChar), static_cast<DWORD>(GetMessageTime()), m_parentLevel);
        if (found >= 0)
            GoToSiblingAt(found);
    }
    CView::OnChar(nChar, nRepCnt, nFlags);
}

// The press has already activated the pane (WM_MOUSEACTIVATE); a press
// where no name is only does that.
void CSkylarkView::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!g_painting)
        GoWhereClicked(point);
    CView::OnLButtonDown(nFlags, point);
}

// One notch toward the user moves as Down, one away as Up.
BOOL CSkylarkView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (g_painting)
        return CView::OnMouseWheel(nFlags, zDelta, pt);
    m_wheelRest += zDelta;
    const int notches = m_wheelRest / WHEEL_DELTA;
    m_wheelRest %= WHEEL_DELTA;
    if (notches != 0 && m_parentLevel.GetCount() >= 2)
        GoToSibling(-notches);
    return TRUE;
}

// A name on the right goes into it, a name on the left becomes current,
// the margin left of the left column (where the parent path stands) goes
// up. The right column is drawn last, so its names win where boxes overlap.
void CSkylarkView::GoWhereClicked(CPoint point)
{
    if (const int index = m_currentLevel.EntryAt(point); index >= 0) {
        GoIntoSubdirectory(*m_currentLevel.GetEntry(index));
        return;
    }
    if (const int index = m_parentLevel.EntryAt(point); index >= 0) {
        GoToSiblingAt(index);
        return;
    }
    CRect client;
    GetClientRect(&client);
    if (point.x < ParentBoxLeft(client.Width()) && !IsAtDrive())
        GoToParent();
}

BOOL CSkylarkView::IsAtDrive() const
{
    return m_parentLevel.GetPath() == g_emptyText;
}

void CSkylarkView::TakeSnapshots()
{
    m_prevParentLevel.CopyFrom(m_parentLevel);
    m_prevCurrentLevel.CopyFrom(m_currentLevel);
}

void CSkylarkView::GoToParent()
{
    TakeSnapshots();
    m_parentLevel.Clear();
    m_currentLevel.Clear();

    CText parentPath = m_parentLevel.GetPath();
    StripLastComponent(parentPath);
    m_parentLevel.SetPath(parentPath);
    if (parentPath == g_emptyText)
        AddDriveEntry(m_parentLevel);

    CText currentPath = m_currentLevel.GetPath();
    StripLastComponent(currentPath);
    m_currentLevel.SetPath(currentPath);

    m_rescanCurrent = TRUE;
    m_rescanParent = TRUE;
    g_animateAscend = TRUE;
    Invalidate(TRUE);
}

void CSkylarkView::GoToSibling(int delta)
{
    m_parentLevel.MoveCurrent(delta);
    ShowCurrentSibling();
}

void CSkylarkView::GoToSiblingAt(int index)
{
    const int current = m_parentLevel.GetCurrent();
    if (index == current || index < 0 || index >= m_parentLevel.GetCount())
        return;
    m_parentLevel.MoveCurrent(index - current);
    ShowCurrentSibling();
}

// The right column follows the left column's current entry.
void CSkylarkView::ShowCurrentSibling()
{
    m_currentLevel.SetPath(ChildPath(m_parentLevel));
    m_rescanParent = FALSE;
    m_rescanCurrent = TRUE;
    m_currentLevel.Clear();
    Invalidate(TRUE);
}

BOOL CSkylarkView::GoIntoFirstSubdirectory()
{
    if (m_currentLevel.GetCount() == 0 || m_currentLevel.GetCurrentEntry() == nullptr)
        return FALSE;
    GoIntoSubdirectory(*m_currentLevel.GetCurrentEntry());
    return TRUE;
}

// `entry` belongs to the right column, which this empties: its name is
// taken before anything changes.
void CSkylarkView::GoIntoSubdirectory(const CDirEntry& entry)
{
    TakeSnapshots();
    const CText childPath = ChildPath(m_currentLevel, entry);
    m_parentLevel.SetPath(m_currentLevel.GetPath());
    m_currentLevel.SetPath(childPath);
    m_parentLevel.Clear();
    m_currentLevel.Clear();
    m_rescanParent = TRUE;
    m_rescanCurrent = TRUE;
    g_animateDescend = TRUE;
    Invalidate(TRUE);
}
