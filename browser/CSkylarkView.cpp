#include "browser/CSkylarkView.h"

#include <cstring>
#include <memory>
#include <vector>

#include "browser/BrowserGlobals.h"
#include "browser/BrowserResources.h"
#include "browser/StripLastComponent.h"
#include "platform/core/CString.h"
#include "platform/core/FileApi.h"
#include "platform/core/NameOrder.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/surface/CDC.h"
#include "platform/docview/Resources.h"

IMPLEMENT_DYNCREATE(CSkylarkView, CView)

namespace {

// What the watches of the two columns' directories post.
constexpr UINT WM_BROWSER_PARENT_CHANGED = WM_USER + 0x111;
constexpr UINT WM_BROWSER_CURRENT_CHANGED = WM_USER + 0x112;

} // namespace

BEGIN_MESSAGE_MAP(CSkylarkView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_BROWSER_PARENT_CHANGED, OnParentDirectoryChanged)
    ON_MESSAGE(WM_BROWSER_CURRENT_CHANGED, OnCurrentDirectoryChanged)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_ENTRY_COPY_PATH, OnEntryCopyPath)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

// The start state: the drive entry C: alone and current on the left (the
// drive level), the root C: on the right, both stale so that the first
// paint reads the root.
CSkylarkView::CSkylarkView()
{
    CreateBrowserFonts(m_fonts);
    CreateBrowserFonts(m_readableFonts, NONANTIALIASED_QUALITY);
    AddDriveEntry(m_parentLevel);
    m_currentLevel.SetPath(CText("C:"));
    m_rescanCurrent = TRUE;
    m_rescanParent = TRUE;
}

// The levels go first (latest declared first), then the fonts, then CView.
CSkylarkView::~CSkylarkView() = default;

// The drive level's only entry, C:, grey and current.
void CSkylarkView::AddDriveEntry(CDirLevel& level)
{
    auto pDrive = std::make_unique<CDirEntry>();
    pDrive->SetColour(CDirEntry::kGrey);
    pDrive->SetState(CDirEntry::kStateParent);
    pDrive->SetName("C:");
    level.Add(pDrive.get());
    (void)pDrive.release(); // owned by the level now
}

BOOL CSkylarkView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

void CSkylarkView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
}

int CSkylarkView::ScanParentLevel()
{
    if (!m_rescanParent)
        return 1;
    m_rescanParent = FALSE;
    // The drive level keeps the drive entry it was given.
    if (m_parentLevel.GetPath() == g_emptyText)
        return 0;
    // The directory the user stands in keeps its place among its siblings
    // even while hidden entries are left out.
    const char* path = m_currentLevel.GetPath().GetText();
    const char* separator = std::strrchr(path, '\\');
    m_parentLevel.FillSubdirectories(CDirEntry::kStateParent, separator != nullptr ? separator + 1 : nullptr);
    AdoptWidths(m_parentLevel, m_parentMeasure);
    return 0;
}

int CSkylarkView::ScanCurrentLevel()
{
    if (!m_rescanCurrent)
        return 1;
    m_rescanCurrent = FALSE;
    m_currentLevel.FillSubdirectories(CDirEntry::kStateCurrentLevel);
    AdoptWidths(m_currentLevel, m_currentMeasure);
    return 0;
}

// Right reads again the directory that was on the right as the left
// column, and Left the one that was on the left as the right column: the
// names are those just measured, in the same order. Only a name that is the
// same takes a width, so a directory made or removed in between is
// measured as new, and one name measured alike has one width.
void CSkylarkView::AdoptWidths(CDirLevel& level, UINT measure) const
{
    const std::pair<const CDirLevel*, UINT> snapshots[] = {{&m_prevCurrentLevel, m_prevCurrentMeasure},
                                                           {&m_prevParentLevel, m_prevParentMeasure}};
    for (const auto& [pSnapshot, taken] : snapshots) {
        if (measure == 0 || taken != measure || pSnapshot->GetPath() != level.GetPath())
            continue;
        std::vector<const CDirEntry*> measured;
        pSnapshot->ForEachEntry([&](const CDirEntry& entry) {
            if (entry.GetNameWidth() >= 0)
                measured.push_back(&entry);
        });
        std::size_t next = 0;
        level.ForEachEntry([&](CDirEntry& entry) {
            const char* name = entry.GetName().GetText();
            while (next < measured.size() && NameOrder::Before(measured[next]->GetName().GetText(), name))
                ++next;
            if (next < measured.size() && std::strcmp(measured[next]->GetName().GetText(), name) == 0)
                entry.SetNameWidth(measured[next++]->GetNameWidth());
        });
        return;
    }
}

void CSkylarkView::MarkParentStale()
{
    if (m_parentLevel.GetPath() == g_emptyText)
        return;
    m_parentLevel.Clear();
    m_rescanParent = TRUE;
}

void CSkylarkView::MarkCurrentStale()
{
    m_currentLevel.Clear();
    m_rescanCurrent = TRUE;
}

void CSkylarkView::WatchShownDirectories()
{
    m_parentWatch.Watch(this, WM_BROWSER_PARENT_CHANGED, m_parentLevel.GetPath().GetText());
    m_currentWatch.Watch(this, WM_BROWSER_CURRENT_CHANGED, m_currentLevel.GetPath().GetText());
}

// The reading waits for the paint the invalidation asks for, so that any
// number of refreshes before it (F5 held down, notices) cost one.
void CSkylarkView::Refresh()
{
    if (g_painting)
        return;
    MarkParentStale();
    MarkCurrentStale();
    Invalidate(TRUE);
}

// Another program removed the directory the user stands in, or one above
// it, or put something else in its place. Whatever brought the browser to
// read it again (a notice, F5, a key into a name that is no longer there)
// leads here: the window goes to the nearest directory above that still
// exists in one move, without a transition, and the status bar names both.
// The drive's own directory has nothing above it: it stays, shown empty.
void CSkylarkView::LeaveRemovedDirectory()
{
    const CText removed = m_currentLevel.GetPath();
    if (!m_rescanCurrent || !AfxIsDirectoryRemoved(removed.GetText()))
        return;
    CText path = removed;
    StripLastComponent(path);
    while (path.GetLength() > 2 && AfxIsDirectoryRemoved(path.GetText()))
        StripLastComponent(path);
    if (path == g_emptyText)
        return;
    StandIn(path);
    g_animateDescend = FALSE;
    g_animateAscend = FALSE;
    if (CFrameWnd* pFrame = GetParentFrame()) {
        pFrame->SetMessageText(AfxFormatTranslated("%s was removed; now at %s", removed.GetText(), path.GetText()));
    }
}

// A notice that comes while a browser paints is dropped: the levels must
// not change under a paint, and that paint reads them anyway.
LRESULT CSkylarkView::OnParentDirectoryChanged(WPARAM, LPARAM)
{
    if (g_painting)
        return 0;
    MarkParentStale();
    Invalidate(TRUE);
    return 0;
}

LRESULT CSkylarkView::OnCurrentDirectoryChanged(WPARAM, LPARAM)
{
    if (g_painting)
        return 0;
    MarkCurrentStale();
    Invalidate(TRUE);
    return 0;
}

void CSkylarkView::OnDestroy()
{
    m_parentWatch.Release();
    m_currentWatch.Release();
    CView::OnDestroy();
}

BOOL CSkylarkView::OnEraseBkgnd(CDC*)
{
    return FALSE;
}

void CSkylarkView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (pSender != nullptr && pSender->IsKindOf(RUNTIME_CLASS(CSkylarkView)))
        return;
    CView::OnUpdate(pSender, lHint, pHint);
}

BOOL CSkylarkView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CSkylarkView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CSkylarkView::OnEndPrinting(CDC*, CPrintInfo*) {}

void CSkylarkView::DrawBackground(CDC* pSurface, const CRect& client)
{
    ::DrawBackground(pSurface, client);
}
