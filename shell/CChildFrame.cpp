/*
 * Builds a document window from two nested splitters holding three views, keeps them sized, and
 * answers the menu commands that concern the window as a whole. PreCreateWindow works out the pane
 * sizes that OnCreateClient uses, and OnCreateClient raises m_bPanesCreated once it has been
 * through all the panes; until then sizing is skipped and the pane getters answer null. Handlers
 * for the list or the browser fetch their pane through those getters, do nothing without it, and
 * leave the real work to the pane or a dialog. Commands pass through OnCmdMsg first, which ends
 * the command pane's wait for a key.
 */
#include "shell/CChildFrame.h"

#include <algorithm>

#include "browser/CSkylarkView.h"
#include "filelist/CFileView.h"
#include "filelist/FileViewCommands.h"
#include "platform/frames/TextWindows.h"
#include "shell/CCommandView.h"
#include "platform/docview/Resources.h"
#include "shell/ShellResources.h"
#include "platform/frames/ShellExecute.h"
#include "shell/CGoToDlg.h"
#include "shell/FigureDialogs.h"
#include "model/EntryCommands.h"

#include <string>
#include <sys/stat.h>

// The two ON_COMMAND_RANGE entries take every id between their ends, so a new id numbered inside
// one of them lands in OnViewBranch or OnEditTags.
IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_VIEW_REFRESH, OnViewRefresh)
    ON_COMMAND(ID_COMMAND_MODE, OnCommandMode)
    ON_COMMAND(ID_FILE_EXECUTE, OnFileExecute)
    ON_COMMAND(ID_VIEW_AUTOVIEW, OnViewAutoview)
    ON_COMMAND_RANGE(ID_VIEW_BRANCH, ID_VIEW_SHOWALL, OnViewBranch)
    ON_COMMAND(ID_FILE_PRINT_LIST, OnFilePrintList)
    ON_COMMAND(ID_VIEW_FILESPEC, OnViewFilespec)
    ON_COMMAND_RANGE(ID_EDIT_TAG, ID_EDIT_INVERT_TAGS, OnEditTags)
    ON_COMMAND(ID_ENTRY_TERMINAL, OnEntryTerminal)
    ON_COMMAND(ID_ENTRY_PROPERTIES, OnEntryProperties)
    ON_COMMAND(ID_VIEW_GOTO_DIRECTORY, OnViewGoToDirectory)
    ON_COMMAND(ID_VIEW_BACK, OnViewBack)
    ON_COMMAND(ID_VIEW_FORWARD, OnViewForward)
    ON_COMMAND(ID_VIEW_BRANCH_STATS, OnViewBranchStats)
    ON_COMMAND(ID_VIEW_DRIVE_FIGURES, OnViewDriveFigures)
END_MESSAGE_MAP()

namespace {

// The entry the active pane's context menu is about; empty when none.
std::string MenuEntryOf(CView* pView)
{
    // The cast also gives null for a null view, so having no active pane ends in the empty string
    // as well.
    const auto* pTarget = dynamic_cast<const CEntryMenuTarget*>(pView);
    return pTarget != nullptr ? pTarget->GetMenuEntry() : std::string();
}

// A directory (or a link to one) is its own; a file's is the one it is in.
std::string DirectoryOfEntry(const std::string& linuxPath)
{
    struct stat status {};
    // stat follows links, which is why a link to a directory counts as one; a path that cannot be
    // read, such as a dangling link, is treated like a file.
    if (::stat(linuxPath.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return linuxPath;
    const std::size_t slash = linuxPath.find_last_of('/');
    // The slash is dropped except at the root: "/home/a/x.txt" gives "/home/a", while "/x.txt" has
    // its slash at 0 and keeps one character, "/". A path without a slash comes back unchanged.
    return slash == std::string::npos ? linuxPath : linuxPath.substr(0, slash == 0 ? 1 : slash);
}

} // namespace

BOOL CChildFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = static_cast<LONG>(WS_CHILD | WS_VISIBLE | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE);
    const int cyScreen = GetSystemMetrics(SM_CYSCREEN);
    const int cxScreen = GetSystemMetrics(SM_CXSCREEN);
    // Subtracting the quarter rounds the browser's share up: a screen 1366 wide gives 1366 - 341 =
    // 1025. These are only the sizes the panes are created with; OnSize sets its own, including 80
    // for the command row instead of 50.
    m_sizeBrowserPane = CSize(cxScreen - cxScreen / 4, cyScreen);
    m_sizeCommandPane = CSize(cxScreen, 50);
    return CMDIChildWnd::PreCreateWindow(cs);
}

// A pane whose creation fails stays empty; the window opens all the same.
BOOL CChildFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    CRect client;
    GetClientRect(&client);
    m_wndOuterSplitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST);
    m_wndOuterSplitter.CreateView(1, 0, RUNTIME_CLASS(CCommandView), m_sizeCommandPane, pContext);
    // The inner splitter is a child of the outer one and takes the id of its cell (0, 0), which is
    // how it becomes the top pane; the outer splitter must therefore exist first.
    m_wndInnerSplitter.CreateStatic(&m_wndOuterSplitter, 1, 2, WS_CHILD | WS_VISIBLE | WS_BORDER,
                                    static_cast<UINT>(m_wndOuterSplitter.IdFromRowCol(0, 0)));
    m_wndInnerSplitter.CreateView(0, 0, RUNTIME_CLASS(CSkylarkView), m_sizeBrowserPane, pContext);
    m_wndInnerSplitter.CreateView(0, 1, RUNTIME_CLASS(CFileView), CSize(client.right, m_sizeBrowserPane.cy), pContext);
    // Raised last, because OnSize and the getters take it as leave to use both splitters.
    m_bPanesCreated = TRUE;
    return TRUE;
}

int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    return 0;
}

int CChildFrame::BrowserWidthFor(int cxFrame) const
{
    // With a browser pane of 1440 from a screen 1920 wide, a frame 1000 wide gives min(1440, 750)
    // = 750, and a frame of 1920 or more stays at 1440.
    return std::min(m_sizeBrowserPane.cx, cxFrame - cxFrame / 4);
}

int CChildFrame::TopRowHeightFor(int cyFrame)
{
    // The two terms meet at a height of 160. At 600 the top row gets max(520, 300) = 520; at 100
    // it gets max(20, 50) = 50, so the command row is the one that shrinks.
    const int top = std::max(cyFrame - kCommandRowHeight, cyFrame - cyFrame / 2);
    // The bar and the borders come out of the command row's share, so the row is given up while
    // somewhat more than kMinRowHeight still lies below the top row.
    const int commandShare = cyFrame - top - (CSplitterWnd::kBarThickness + 2 * CSplitterWnd::kBorder);
    return commandShare < kMinRowHeight ? cyFrame : top;
}

// Every size event, whatever its type, sets both rows and the browser's
// column again: a dragged bar holds only until the window's size changes.
void CChildFrame::OnSize(UINT nType, int cx, int cy)
{
    CMDIChildWnd::OnSize(nType, cx, cy);
    // Size events can arrive while the window is still being created, before there are rows and
    // columns to set.
    if (!m_bPanesCreated)
        return;
    m_wndOuterSplitter.SetRowInfo(0, TopRowHeightFor(cy), kMinRowHeight);
    m_wndOuterSplitter.SetRowInfo(1, kCommandRowHeight, kMinRowHeight);
    m_wndInnerSplitter.SetColumnInfo(0, BrowserWidthFor(cx), 0);
    // The outer splitter goes first because its layout decides the room the inner one then
    // divides.
    m_wndOuterSplitter.RecalcLayout();
    m_wndInnerSplitter.RecalcLayout();
}

CFileView* CChildFrame::GetFileList() const
{
    // Null also when the cell holds no file view, so callers test the result even after the panes
    // are made.
    return m_bPanesCreated ? dynamic_cast<CFileView*>(m_wndInnerSplitter.GetPane(0, 1)) : nullptr;
}

CCommandView* CChildFrame::GetCommandPane() const
{
    return m_bPanesCreated ? dynamic_cast<CCommandView*>(m_wndOuterSplitter.GetPane(1, 0)) : nullptr;
}

BOOL CChildFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo)
{
    // A non-null pHandlerInfo only asks who would handle the command, and other codes are not a
    // command being run; neither may end the wait. ID_COMMAND_MODE is left out because
    // OnCommandMode still has to ask the pane whether it is waiting. The wait ends before the base
    // class routes the command, since routing depends on the active view.
    if (nCode == CN_COMMAND && pHandlerInfo == nullptr && nID != ID_COMMAND_MODE)
        if (CCommandView* pPane = GetCommandPane())
            pPane->EndOneKey();
    return CMDIChildWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CSkylarkView* CChildFrame::GetBrowser() const
{
    if (!m_bPanesCreated)
        return nullptr;
    return dynamic_cast<CSkylarkView*>(m_wndInnerSplitter.GetPane(0, 0));
}

void CChildFrame::RefreshPanes()
{
    if (!m_bPanesCreated)
        return;
    if (CFileView* pList = GetFileList())
        pList->RefreshList();
    if (CSkylarkView* pBrowser = GetBrowser())
        pBrowser->Refresh();
}

// F10 again while the pane waits for its key only repeats the prompt.
void CChildFrame::OnCommandMode()
{
    CCommandView* pPane = GetCommandPane();
    if (pPane == nullptr)
        return;
    CView* pActive = GetActiveView();
    pPane->BeginOneKey(pPane->IsWaitingForOneKey() ? nullptr : pActive);
}

void CChildFrame::OnFileExecute()
{
    if (CFileView* pList = GetFileList())
        pList->OpenSelectedFile();
}

void CChildFrame::OnViewAutoview()
{
    if (CFileView* pList = GetFileList())
        pList->OpenAutoview();
}

void CChildFrame::OnViewBranch(UINT nID)
{
    // Any id of the range other than ID_VIEW_SHOWALL means the branch scope.
    if (CFileView* pList = GetFileList())
        pList->ToggleBranch(nID == ID_VIEW_SHOWALL ? CFileView::BranchScope::Drive : CFileView::BranchScope::Branch);
}

void CChildFrame::OnFilePrintList()
{
    if (CFileView* pList = GetFileList())
        pList->PrintList();
}

BOOL CChildFrame::StopBranchWalk()
{
    CFileView* pList = GetFileList();
    if (pList == nullptr || !pList->IsWalking())
        return FALSE;
    pList->StopWalk();
    return TRUE;
}

void CChildFrame::OnViewFilespec()
{
    CFileView* pList = GetFileList();
    if (pList == nullptr)
        return;
    // The prompt starts from the pattern in force and writes the answer back into the same string;
    // when it returns false the list keeps its filter.
    CString pattern = pList->GetFilespec().GetText();
    if (!AfxPromptForText(this, "Filespec",
                          "Show only the files that match (e.g. *.c *.h; empty or * for all):", pattern))
        return;
    pList->SetFilespec(CFilespec(pattern));
    // The browser's total follows the files now listed.
    if (auto* pBrowser = dynamic_cast<CSkylarkView*>(m_wndInnerSplitter.GetPane(0, 0)))
        pBrowser->Invalidate(FALSE);
    // Asked of the list after the change, so the message and the count describe the filter now in
    // force, not the text as typed.
    if (pList->GetFilespec().IsAll())
        SetMessageText(AfxFormatTranslated("Filespec: all files (%d)", pList->GetFileCount()));
    else
        SetMessageText(AfxFormatTranslated("Filespec %s: %d files match",
                                           static_cast<LPCTSTR>(pList->GetFilespec().GetText()),
                                           pList->GetFileCount()));
}

void CChildFrame::OnEditTags(UINT nID)
{
    CFileView* pList = GetFileList();
    if (pList == nullptr)
        return;
    if (nID == ID_EDIT_INVERT_TAGS)
        pList->InvertTags();
    else
        pList->TagSelected(nID == ID_EDIT_TAG);
    ShowTagFigures();
}

void CChildFrame::ShowTagFigures()
{
    CFileView* pList = GetFileList();
    if (pList == nullptr)
        return;
    const CFileView::TagFigures figures = pList->GetTagFigures();
    // Only a count of exactly 1 takes the singular, so none reads "0 tagged files, 0 bytes". The
    // cast makes the argument match %llu whatever type the byte count has.
    SetMessageText(AfxFormatTranslated("%d tagged %s, %llu bytes", figures.nFiles,
                                       AfxTranslateText(figures.nFiles == 1 ? "file" : "files"),
                                       static_cast<unsigned long long>(figures.bytes)));
}

void CChildFrame::OnViewRefresh()
{
    RefreshPanes();
}

void CChildFrame::OnViewGoToDirectory()
{
    CSkylarkView* pBrowser = GetBrowser();
    if (pBrowser == nullptr)
        return;
    CGoToDlg dialog(pBrowser->GetCurrentPath().GetText(), this);
    if (dialog.DoModal() == IDOK)
        pBrowser->GoToDirectory(CText(dialog.GetDirectory()));
}

void CChildFrame::OnViewBack()
{
    if (CSkylarkView* pBrowser = GetBrowser())
        pBrowser->GoBack();
}

void CChildFrame::OnViewForward()
{
    if (CSkylarkView* pBrowser = GetBrowser())
        pBrowser->GoForward();
}

void CChildFrame::OnEntryTerminal()
{
    // Does nothing when the active pane offers no menu entry; for a file the terminal opens in the
    // directory holding it.
    if (const std::string entry = MenuEntryOf(GetActiveView()); !entry.empty())
        AfxOpenTerminal(DirectoryOfEntry(entry).c_str());
}

void CChildFrame::OnEntryProperties()
{
    if (const std::string entry = MenuEntryOf(GetActiveView()); !entry.empty())
        ShowProperties(this, entry);
}

void CChildFrame::OnViewBranchStats()
{
    if (CSkylarkView* pBrowser = GetBrowser())
        ShowBranchStats(this, pBrowser->GetCurrentPath());
}

void CChildFrame::OnViewDriveFigures()
{
    if (CSkylarkView* pBrowser = GetBrowser())
        ShowDriveFigures(this, pBrowser->GetCurrentPath());
}

// "?" counts the branch from whichever pane has the keyboard, before the
// browser's or the list's type-ahead sees it; the command pane answers it
// from its own table, which also ends a wait that F10 began.
BOOL CChildFrame::PreTranslateMessage(AfxMessage* pMsg)
{
    if (pMsg->message == WM_CHAR && pMsg->wParam == '?' && dynamic_cast<CCommandView*>(pMsg->hwnd) == nullptr &&
        IsInPanes(pMsg->hwnd)) {
        // Posted, so the command runs after the key's own handling is over; returning TRUE keeps
        // the character from reaching the pane as well.
        PostMessage(WM_COMMAND, ID_VIEW_BRANCH_STATS, 0);
        return TRUE;
    }
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

BOOL CChildFrame::IsInPanes(CWnd* pWnd) const
{
    // Climbs the parents until it meets this frame. The frame itself does not count as a pane, and
    // a null window gives FALSE.
    for (CWnd* p = pWnd; p != nullptr; p = p->GetParent()) {
        if (p == this)
            return p != pWnd;
        // A window without WS_CHILD stands on its own, so the climb stops there; otherwise a
        // dialog whose parent is this frame would pass for a pane and lose its "?" key.
        if ((p->GetStyle() & WS_CHILD) == 0)
            return FALSE;
    }
    return FALSE;
}
