// The browser's keyboard: the arrow keys change paths with text arithmetic
// alone, empty the levels that change, mark them stale and ask for a
// repaint; they never read the file system and never draw.

#include "browser/BrowserGlobals.h"
#include "browser/CSkylarkView.h"
#include "browser/StripLastComponent.h"

namespace {

const CText kSeparator("\\");

CText ChildPath(const CDirLevel& level)
{
    return level.GetPath() + kSeparator + level.GetCurrentEntry()->GetName();
}

} // namespace

// One key-down message moves one step, whatever its repeat count.
void CSkylarkView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!g_painting) {
        switch (nChar) {
        case VK_LEFT:
            if (m_parentLevel.GetPath() == g_emptyText)
                return;
            GoToParent();
            break;
        case VK_UP:
        case VK_DOWN:
            if (m_parentLevel.GetCount() < 2)
                return;
            GoToSibling(nChar == VK_UP ? -1 : +1);
            break;
        case VK_RIGHT:
            GoIntoFirstSubdirectory();
            break;
        default:
            break;
        }
    }
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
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
    TakeSnapshots();
    const CText childPath = ChildPath(m_currentLevel);
    m_parentLevel.SetPath(m_currentLevel.GetPath());
    m_currentLevel.SetPath(childPath);
    m_parentLevel.Clear();
    m_currentLevel.Clear();
    m_rescanParent = TRUE;
    m_rescanCurrent = TRUE;
    g_animateDescend = TRUE;
    Invalidate(TRUE);
    return TRUE;
}
