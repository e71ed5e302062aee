// One paint of the browser: rescan what the keys marked stale, lay both
// columns out, play a pending transition and draw the final picture, all
// into one offscreen surface that reaches the window in one copy.

#include "browser/BrowserGlobals.h"
#include "browser/COffscreenDC.h"
#include "browser/CSkylarkView.h"

namespace {

// Holds g_painting set for one paint. It is cleared at the paint's normal
// end and on every other way out, an exception included: a guard left set
// would freeze every browser's paints and keys.
class CPaintingGuard
{
public:
    CPaintingGuard() { g_painting = TRUE; }
    ~CPaintingGuard() { Release(); }
    CPaintingGuard(const CPaintingGuard&) = delete;
    CPaintingGuard& operator=(const CPaintingGuard&) = delete;

    void Release() { g_painting = FALSE; }
};

// Names the paint's surface in g_offscreenDC for as long as the surface
// lives and no longer: it is reset before the surface goes, on every way
// out of the paint, so that the name never outlives what it points at.
class CSurfaceInUse
{
public:
    explicit CSurfaceInUse(COffscreenDC* pSurface) { g_offscreenDC = pSurface; }
    ~CSurfaceInUse() { g_offscreenDC = nullptr; }
    CSurfaceInUse(const CSurfaceInUse&) = delete;
    CSurfaceInUse& operator=(const CSurfaceInUse&) = delete;
};

} // namespace

void CSkylarkView::OnDraw(CDC* pDC)
{
    if (g_painting)
        return;
    CPaintingGuard painting;

    CRect client;
    GetClientRect(&client);
    COffscreenDC surface(pDC);
    const CSurfaceInUse surfaceInUse(&surface);

    DrawBackground(&surface, client);
    surface.SetBkMode(TRANSPARENT);

    LeaveRemovedDirectory();
    ScanParentLevel();
    LayoutParentLevel(&surface, client);
    // After the layout: when the rescan made another entry current first,
    // that first entry stays grey for this paint. A fitted column is laid
    // out again when the entry made current moved, so that its run holds it.
    const int laidOutCurrent = m_parentLevel.GetCurrent();
    m_parentLevel.SelectByName(m_currentLevel.GetPath().GetText());
    if (m_parentFit.IsFitted() && m_parentLevel.GetCurrent() != laidOutCurrent)
        LayoutParentLevel(&surface, client);
    ScanCurrentLevel();
    LayoutCurrentLevel(&surface, client);

    if (g_animateDescend)
        AnimateDescend(&surface, client);
    if (g_animateAscend)
        AnimateAscend(&surface, client);

    DrawLevels(&surface);
    WatchShownDirectories();
    m_history.Visit(m_currentLevel.GetPath());
    // The guard is released before the surface copies its picture out.
    painting.Release();
}
