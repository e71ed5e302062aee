// The browser's keyboard and mouse: they change paths with text arithmetic
// alone, empty the levels that change, mark them stale and ask for a
// repaint; they never read the file system and never draw. Where the mouse
// points is found in the boxes the last paint's layout gave the entries.

#include <cstring>

#include "browser/BrowserGlobals.h"
#include "browser/BrowserKeys.h"
#include "browser/CSkylarkView.h"
#include "browser/ColumnGeometry.h"
#include "browser/StripLastComponent.h"
#include "platform/core/DrivePath.h"
#include "platform/core/PathTransfer.h"
#include "platform/docview/Resources.h"
#include "platform/frames/CMenu.h"
#include "platform/windows/Clipboard.h"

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

// Paths compared exactly: two Linux names may differ in case alone.
bool SamePath(const CText& a, const CText& b)
{
    return std::strcmp(a.GetText(), b.GetText()) == 0;
}

CText ParentPath(const CText& path)
{
    CText parent = path;
    StripLastComponent(parent);
    return parent;
}

// The entry of `level` that `path` names (the level's path, a backslash
// and the entry's exact name); -1 for none.
int IndexOfChild(const CDirLevel& level, const CText& path)
{
    int found = -1;
    if (!SamePath(ParentPath(path), level.GetPath()))
        return found;
    level.ForEachEntry([&](const CDirEntry& entry, int index) {
        if (found < 0 && SamePath(ChildPath(level, entry), path))
            found = index;
    });
    return found;
}

} // namespace

// One key-down message moves one step, whatever its repeat count; the
// keys and their moves are the table of BrowserKeys.h.
void CSkylarkView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (g_painting) {
        CView::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    const BOOL bShiftOnly = GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_CONTROL) >= 0;
    if (const BrowserKey* pKey = FindBrowserKey(nChar, bShiftOnly)) {
        if (pKey->move == BrowserMove::ContextMenu) {
            OnContextMenu(this, CPoint(-1, -1));
            return;
        }
        Move(pKey->move);
    }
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
    case BrowserMove::ContextMenu: break;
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

CText CSkylarkView::PathOfNameAt(CPoint point) const
{
    if (const int index = m_currentLevel.EntryAt(point); index >= 0)
        return ChildPath(m_currentLevel, *m_currentLevel.GetEntry(index));
    if (const int index = m_parentLevel.EntryAt(point); index >= 0)
        return IsAtDrive() ? m_parentLevel.GetEntry(index)->GetName()
                           : ChildPath(m_parentLevel, *m_parentLevel.GetEntry(index));
    return CText();
}

namespace {

std::string LinuxPathOf(const CText& drivePath)
{
    std::string linuxPath;
    if (drivePath.GetLength() == 0 || !DrivePath::ResolveDirectory(drivePath.GetText(), linuxPath))
        return std::string();
    return AbsolutePath(linuxPath);
}

} // namespace

// A key opens the menu on the current directory, under its box; a click
// on the name it is on, and nowhere but on a name.
void CSkylarkView::OnContextMenu(CWnd*, CPoint point)
{
    if (g_painting)
        return;
    CText drivePath;
    if (point.x == -1 && point.y == -1) {
        drivePath = m_currentLevel.GetPath();
        const CDirEntry* pBoxed = m_parentLevel.GetCurrentEntry();
        point = pBoxed != nullptr ? CPoint(pBoxed->GetBox()->left, pBoxed->GetBox()->bottom) : CPoint(0, 0);
        ClientToScreen(&point);
    } else {
        CPoint client = point;
        ScreenToClient(&client);
        drivePath = PathOfNameAt(client);
    }
    m_menuEntry = LinuxPathOf(drivePath);
    if (m_menuEntry.empty())
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_ENTRY_COPY_PATH, AfxTranslateText("&Copy Path"));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_ENTRY_TERMINAL, AfxTranslateText("Open &Terminal Here"));
    menu.AppendMenu(MF_STRING, ID_ENTRY_PROPERTIES, AfxTranslateText("P&roperties..."));
    menu.TrackViewMenu(this, point.x, point.y);
}

void CSkylarkView::OnEditCopy()
{
    if (const std::string path = LinuxPathOf(m_currentLevel.GetPath()); !path.empty())
        AfxCopyPathsToClipboard({path});
}

void CSkylarkView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!LinuxPathOf(m_currentLevel.GetPath()).empty());
}

void CSkylarkView::OnEntryCopyPath()
{
    if (!m_menuEntry.empty())
        AfxCopyPathsToClipboard({m_menuEntry});
}

BOOL CSkylarkView::IsAtDrive() const
{
    return m_parentLevel.GetPath() == g_emptyText;
}

void CSkylarkView::TakeSnapshots()
{
    m_prevParentLevel.CopyFrom(m_parentLevel);
    m_prevCurrentLevel.CopyFrom(m_currentLevel);
    m_prevParentMeasure = m_parentMeasure;
    m_prevCurrentMeasure = m_currentMeasure;
}

void CSkylarkView::GoToParent()
{
    TakeSnapshots();
    CText currentPath = m_currentLevel.GetPath();
    StripLastComponent(currentPath);
    StandIn(currentPath);
    g_animateAscend = TRUE;
    Invalidate(TRUE);
}

// The left column always lists the directory above the current one, so
// the current path alone gives both; above C: stands the drive level.
void CSkylarkView::StandIn(const CText& path)
{
    m_parentLevel.Clear();
    m_currentLevel.Clear();
    const CText parentPath = ParentPath(path);
    m_parentLevel.SetPath(parentPath);
    if (parentPath == g_emptyText)
        AddDriveEntry(m_parentLevel);
    m_currentLevel.SetPath(path);
    m_rescanCurrent = TRUE;
    m_rescanParent = TRUE;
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

void CSkylarkView::GoToDirectory(const CText& path)
{
    if (g_painting || SamePath(path, m_currentLevel.GetPath()))
        return;
    if (!IsAtDrive() && SamePath(path, m_parentLevel.GetPath())) {
        GoToParent();
        return;
    }
    if (const int child = IndexOfChild(m_currentLevel, path); child >= 0) {
        GoIntoSubdirectory(*m_currentLevel.GetEntry(child));
        return;
    }
    if (const int sibling = IndexOfChild(m_parentLevel, path); sibling >= 0) {
        GoToSiblingAt(sibling);
        return;
    }
    JumpTo(path);
}

void CSkylarkView::JumpTo(const CText& path)
{
    StandIn(path);
    Invalidate(TRUE);
}

BOOL CSkylarkView::GoBack()
{
    return !g_painting && GoToRecorded(m_history.GoBack());
}

BOOL CSkylarkView::GoForward()
{
    return !g_painting && GoToRecorded(m_history.GoForward());
}

BOOL CSkylarkView::GoToRecorded(const CText* pPath)
{
    if (pPath == nullptr)
        return FALSE;
    GoToDirectory(*pPath);
    return TRUE;
}
