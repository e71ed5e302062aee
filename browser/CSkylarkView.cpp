#include "browser/CSkylarkView.h"

#include <memory>

#include "browser/BrowserGlobals.h"
#include "browser/BrowserResources.h"
#include "platform/CDC.h"
#include "platform/Resources.h"

IMPLEMENT_DYNCREATE(CSkylarkView, CView)

BEGIN_MESSAGE_MAP(CSkylarkView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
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
    pDrive.release();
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
    m_parentLevel.FillSubdirectories(CDirEntry::kStateParent);
    return 0;
}

int CSkylarkView::ScanCurrentLevel()
{
    if (!m_rescanCurrent)
        return 1;
    m_rescanCurrent = FALSE;
    m_currentLevel.FillSubdirectories(CDirEntry::kStateCurrentLevel);
    return 0;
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
