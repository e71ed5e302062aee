/*
 * Shows the files of one directory, or of a whole branch, as list items whose item data is a
 * CFileItem. OnUpdate brings a path and Refill reads it in one go, while StartBranch begins a tree
 * that OnBranchSlice reads piece by piece, each slice posting the message for the next. Cell texts
 * are not stored in the list but made from the records when asked for. The records are freed
 * before their items are deleted, and g_totalBytes is summed up as files are added.
 */
#include "filelist/CFileView.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <new>

#include "filelist/CFileItem.h"
#include "filelist/FileImages.h"
#include "filelist/FileItemCompare.h"
#include "filelist/FileItemText.h"
#include "filelist/FileViewerSources.h"
#include "filelist/FileViewInput.h"
#include "filelist/FileViewCommands.h"
#include "model/HiddenEntries.h"
#include "model/TotalBytes.h"
#include "platform/core/DrivePath.h"
#include "platform/core/PathTransfer.h"
#include "platform/docview/CDocument.h"
#include "platform/docview/Resources.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/frames/CMenu.h"
#include "platform/printing/CPrintInfo.h"
#include "platform/surface/CDC.h"
#include "platform/surface/CFont.h"
#include "platform/frames/ShellExecute.h"
#include "platform/windows/Clipboard.h"

IMPLEMENT_DYNCREATE(CFileView, CListView)

namespace {

// What the watch of the listed directory posts when it changed on disk.
constexpr UINT WM_FILELIST_DIRECTORY_CHANGED = WM_USER + 0x110;
// What the list posts itself when a refill is due.
constexpr UINT WM_FILELIST_REFILL = WM_USER + 0x113;
// What the view posts itself when the selection changed while the viewer
// is open: one message for a run of changes (a refill, a select-all).
constexpr UINT WM_FILELIST_SELECTION_CHANGED = WM_USER + 0x111;
// What the view posts itself to read the next slice of a branch.
constexpr UINT WM_FILELIST_BRANCH_SLICE = WM_USER + 0x112;

// Entries read per slice of a branch walk: a few milliseconds' work, so
// that keys and paints come between slices.
constexpr int kEntriesPerSlice = 2000;
// A branch list stops growing here: a bound on its memory, whatever the drive holds.
constexpr int kMaxBranchFiles = 2000000;

} // namespace

BEGIN_MESSAGE_MAP(CFileView, CListView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_FILELIST_DIRECTORY_CHANGED, OnDirectoryChanged)
    ON_MESSAGE(WM_FILELIST_REFILL, OnRefillDue)
    ON_MESSAGE(WM_FILELIST_SELECTION_CHANGED, OnSelectionChanged)
    ON_MESSAGE(WM_FILELIST_BRANCH_SLICE, OnBranchSlice)
    ON_WM_KEYDOWN()
    ON_NOTIFY_REFLECT(LVN_ITEMCHANGED, OnItemChanged)
    ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
    ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
    ON_NOTIFY_REFLECT(LVN_ITEMACTIVATE, OnItemActivate)
    ON_COMMAND_RANGE(ID_VIEW_LARGEICON, ID_VIEW_DETAILS, OnViewType)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_LARGEICON, ID_VIEW_DETAILS, OnUpdateViewType)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_COMMAND(ID_ENTRY_OPEN, OnEntryOpen)
    ON_UPDATE_COMMAND_UI(ID_ENTRY_OPEN, OnUpdateEntryOpen)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

// What the list answers to; the list control's own keys move the selection.
constexpr FileViewInput kInputs[] = {
    {"Up, Down, Page Up, Page Down", "move the selection (Shift and Ctrl widen it)"},
    {"Enter, double-click", "open the file with the desktop's application for it"},
    {"click on a column heading", "sort by that column"},
    {"Esc", "stop reading a branch (Branch, Showall)"},
};

// What a tagged file's name is shown after.
constexpr const char* kTagMark = "* ";

// A cell's text as the list shows it; FALSE for a column the record has not.
BOOL ShownText(const CFileItem& record, int nColumn, CString& text)
{
    if (!GetFileItemText(record, nColumn, text))
        return FALSE;
    // The mark exists only in the text shown or printed; m_name stays as it was, so paths are
    // built from the bare name.
    if (record.m_tagged && nColumn == FILE_COLUMN_NAME)
        text = kTagMark + text;
    return TRUE;
}

// The view type of each View menu command, from ID_VIEW_LARGEICON on.
constexpr DWORD kViewTypes[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
constexpr UINT kViewTypeCount = sizeof kViewTypes / sizeof kViewTypes[0];

struct ColumnSpec {
    LPCTSTR heading;
    int format;
    int width;
};
// Indexed by column number, so the entries must stand in the order of the FILE_COLUMN_ values and
// fill every index below FILE_COLUMN_DIRECTORY.
constexpr ColumnSpec kColumns[] = {
    {"File Name", LVCFMT_LEFT, 192},
    {"Size", LVCFMT_RIGHT, 96},
    {"Last Modified", LVCFMT_CENTER, 128},
};

// A printed page: a title line, the headings, a blank, then the rows.
constexpr int kPrintLinesPerPage = 64;
constexpr int kPrintHeaderLines = 3;
constexpr int kPrintRowsPerPage = kPrintLinesPerPage - kPrintHeaderLines;
constexpr const char* kDirectoryHeading = "Directory";

// Rounds up: 61 rows give 121 / 61 = 1 page and 62 rows give 122 / 61 = 2. An empty list still
// prints one page, with its title and headings.
UINT PrintPageCount(int nRows)
{
    return nRows <= 0 ? 1 : static_cast<UINT>((nRows + kPrintRowsPerPage - 1) / kPrintRowsPerPage);
}

// The directory column has no entry in kColumns and is set to the left, hence the test before
// indexing.
UINT CellFormat(int nColumn)
{
    const int format = nColumn < FILE_COLUMN_DIRECTORY ? kColumns[nColumn].format : LVCFMT_LEFT;
    const UINT align = format == LVCFMT_RIGHT ? DT_RIGHT : (format == LVCFMT_CENTER ? DT_CENTER : DT_LEFT);
    return align | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
}

// Directories are the browser's; hidden files are left out while they are off.
BOOL IsListedFile(const WIN32_FIND_DATA& findData)
{
    return (findData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsShownEntry(findData);
}

// A name in a directory: "C:" and C:\ both stand for the root, so a
// backslash is added unless the path already ends with one.
CString ChildPathOf(LPCSTR lpszDirectory, LPCSTR lpszName)
{
    CString path(lpszDirectory);
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += '\\';
    path += lpszName;
    return path;
}

CString SearchPatternOf(LPCSTR lpszPath)
{
    return ChildPathOf(lpszPath, "*.*");
}

// Null when memory runs out, for the record or for its name.
CFileItem* MakeFileItem(const WIN32_FIND_DATA& findData)
{
    try {
        auto pItem = std::make_unique<CFileItem>(findData.cFileName);
        // The high half is widened first, since a 32-bit value cannot be shifted by 32. High 1 and
        // low 5 give 4294967301 bytes.
        pItem->m_size = static_cast<ULONGLONG>(findData.nFileSizeHigh) << 32 | findData.nFileSizeLow;
        pItem->m_lastWrite = findData.ftLastWriteTime;
        pItem->m_hasDetails = (findData.dwReserved1 & FIND_DATA_NO_DETAILS) == 0;
        return pItem.release();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

std::span<const FileViewInput> FileViewInputs()
{
    return kInputs;
}

CFileView::CFileView() = default;

CFileView::~CFileView() = default;

BOOL CFileView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CListView::PreCreateWindow(cs))
        return FALSE;
    // The view types are values of one field, not separate flags, so the old type is cleared
    // before LVS_REPORT goes in.
    cs.style = static_cast<LONG>((static_cast<DWORD>(cs.style) & ~LVS_TYPEMASK) | LVS_REPORT);
    return TRUE;
}

int CFileView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A list without images still works: the results are not needed.
    m_largeImages.Create(IDB_FILE_LARGE, 32, 1, kFileImageKey);
    m_smallImages.Create(IDB_FILE_SMALL, 16, 1, kFileImageKey);
    CListCtrl& list = GetListCtrl();
    list.SetImageList(&m_largeImages, LVSIL_NORMAL);
    list.SetImageList(&m_smallImages, LVSIL_SMALL);
    int nColumn = 0;
    for (const ColumnSpec& column : kColumns)
        list.InsertColumn(nColumn++, AfxTranslateText(column.heading), column.format, column.width);
    // The list gets a function, not the paths, so each call gives what is tagged or selected at
    // that moment.
    list.SetDragPaths([this] { return PathsToCopy(); });
    return 0;
}

void CFileView::OnDestroy()
{
    // With the walk gone, a slice message still queued does nothing. The records are freed before
    // the base class's handler runs, while the items that lead to them can still be read.
    m_pWalk.reset();
    m_viewer.Close();
    m_watch.Release();
    FreeFileItems();
    CListView::OnDestroy();
}

// An update without a sender is taken as meant for this view; one from a view in another frame is
// not, so two frames can list different directories.
BOOL CFileView::IsFromOwnFrame(CView* pSender) const
{
    return pSender == nullptr || pSender->GetParentFrame() == GetParentFrame();
}

void CFileView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (!IsFromOwnFrame(pSender))
        return;
    // A hint of 0 is the general update; any other value is the address of the path to list, as a
    // C string.
    if (lHint == 0) {
        CListView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    const CString path(reinterpret_cast<LPCSTR>(lHint));
    // The path is listed already: rows, tags, sorting and a branch read below it stay as they are.
    // Only the total is put back, since g_totalBytes is shared and may have been changed
    // elsewhere.
    if (m_bListed && path == m_listedPath) {
        g_totalBytes = m_listedBytes;
        return;
    }
    // A new directory starts unsorted, in the order the search reports. EndBranch comes before
    // Refill, which neither stops a walk nor removes the directory column.
    m_nSortColumn = -1;
    EndBranch();
    Refill(path);
}

void CFileView::Refill(const CString& path)
{
    m_bRefillDue = FALSE;
    // Tags are kept only when the same directory is read again. Their names are copied here
    // because the next steps free the records that hold them.
    const std::vector<std::string> tagged =
        m_bListed && path == m_listedPath ? TaggedNames() : std::vector<std::string>();
    // AddFileItem adds each file's size to g_totalBytes, so it must start at 0; the sum is kept in
    // m_listedBytes afterwards.
    g_totalBytes = 0;
    FreeFileItems();
    GetListCtrl().DeleteAllItems();
    FillFileList(path);
    m_bListed = TRUE;
    m_listedPath = path;
    m_listedBytes = g_totalBytes;
    m_watch.Watch(this, WM_FILELIST_DIRECTORY_CHANGED, path);
    if (m_nSortColumn >= 0)
        GetListCtrl().SortItems(CompareFileItems, static_cast<DWORD_PTR>(m_nSortColumn));
    RetagNames(tagged);
}

// One message at most is on its way; a refill for another reason before it
// arrives (the browser moved) leaves it nothing to do. A branch is read
// again from its start.
void CFileView::RefreshList()
{
    if (!m_bListed && m_branch == BranchScope::None)
        return;
    m_bRefillDue = TRUE;
    // The flag takes PostMessage's result, so after a failed post the next call tries again.
    if (!m_bRefillPosted)
        m_bRefillPosted = PostMessage(WM_FILELIST_REFILL, 0, 0);
}

LRESULT CFileView::OnRefillDue(WPARAM, LPARAM)
{
    // Cleared before the refill, so that a change reported meanwhile can post a new message.
    m_bRefillPosted = FALSE;
    if (!m_bRefillDue)
        return 0;
    RefillNow();
    return 0;
}

void CFileView::RefillNow()
{
    m_bRefillDue = FALSE;
    if (m_branch != BranchScope::None)
        StartBranch(m_branch);
    else if (m_bListed)
        Refill(m_listedPath);
}

// A branch's list is not read again for a change of its top directory alone.
LRESULT CFileView::OnDirectoryChanged(WPARAM, LPARAM)
{
    if (m_branch == BranchScope::None)
        RefreshList();
    return 0;
}

void CFileView::FillFileList(LPCSTR lpszPath)
{
    WIN32_FIND_DATA findData;
    const CSearchHandle search(FindFirstFileA(SearchPatternOf(lpszPath), &findData));
    if (!search.IsOpen())
        return;
    int nItem = GetListCtrl().GetItemCount();
    // The first file goes on even when it cannot be listed; any later one
    // that cannot be ends the listing.
    if (IsListedFile(findData) && m_filespec.Matches(findData.cFileName) && AddFileItem(nItem, findData))
        ++nItem;
    while (FindNextFileA(search.Get(), &findData)) {
        if (!IsListedFile(findData) || !m_filespec.Matches(findData.cFileName))
            continue;
        if (!AddFileItem(nItem, findData))
            break;
        ++nItem;
    }
}

BOOL CFileView::AddFileItem(int nItem, const WIN32_FIND_DATA& findData, const char* pszDirectory)
{
    CFileItem* pRecord = MakeFileItem(findData);
    if (pRecord == nullptr)
        return FALSE;
    // Only the pointer is kept, so the text must outlive the record. For a branch it lies in
    // m_directories.
    pRecord->m_directory = pszDirectory;
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = nItem;
    item.iSubItem = 0;
    // The list holds no text and asks OnGetDispInfo for it, so a changed tag needs only a redraw.
    item.pszText = LPSTR_TEXTCALLBACK;
    item.iImage = 0;
    item.lParam = reinterpret_cast<LPARAM>(pRecord);
    if (GetListCtrl().InsertItem(&item) == -1) {
        // No item took the record over, so it is freed here; otherwise FreeFileItems does it
        // later.
        delete pRecord;
        return FALSE;
    }
    if (pRecord->m_hasDetails)
        g_totalBytes += pRecord->m_size;
    return TRUE;
}

void CFileView::FreeFileItems()
{
    m_nTagged = 0;
    CListCtrl& list = GetListCtrl();
    const int nCount = list.GetItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem) {
        auto* pRecord = reinterpret_cast<CFileItem*>(list.GetItemData(nItem));
        if (pRecord == nullptr)
            continue;
        delete pRecord;
        // An item whose window outlives this call must not lead to the
        // released record.
        list.SetItemData(nItem, 0);
    }
}

void CFileView::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0)
        return;
    const auto* pRecord = reinterpret_cast<const CFileItem*>(item.lParam);
    CString text;
    // An item whose record was freed has 0 as its data, and the buffer is then left as it came.
    if (pRecord != nullptr && ShownText(*pRecord, item.iSubItem, text))
        CopyTextToBuffer(text, item.pszText, item.cchTextMax);
}

CString CFileView::GetCellText(int nItem, int nColumn)
{
    CString text;
    if (const CFileItem* pRecord = RecordAt(nItem))
        ShownText(*pRecord, nColumn, text);
    return text;
}

void CFileView::OnColumnClick(NMHDR* pNMHDR, LRESULT*)
{
    const int nColumn = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    // Remembered so that Refill and the last slice of a branch can sort by it again; OnUpdate
    // resets it for another directory.
    m_nSortColumn = nColumn;
    GetListCtrl().SortItems(CompareFileItems, static_cast<DWORD_PTR>(nColumn));
}

void CFileView::OnItemActivate(NMHDR* pNMHDR, LRESULT*)
{
    if (const auto* pRecord = reinterpret_cast<const CFileItem*>(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->lParam))
        OpenRecord(*pRecord);
}

// The shell starts the opener and returns; it reports itself a file that
// no application opens.
void CFileView::OpenRecord(const CFileItem& record)
{
    ShellExecute(m_hWnd, "open", PathOf(record), nullptr, nullptr, SW_SHOWNORMAL);
}

// Turns the record's drive path into an absolute Linux path. The empty string stands for no path,
// when nothing is listed or the path does not resolve, and PathsToCopy leaves such files out.
std::string CFileView::LinuxPathOf(const CFileItem& record) const
{
    std::string linuxPath;
    if (!m_bListed || !DrivePath::ResolveDirectory(PathOf(record), linuxPath))
        return std::string();
    return AbsolutePath(linuxPath);
}

// The tagged files when any is tagged, else the selected ones.
std::vector<std::string> CFileView::PathsToCopy() const
{
    std::vector<std::string> paths;
    const CListCtrl& list = GetListCtrl();
    const BOOL bTagged = HasTaggedFiles();
    // The list knows the selection but not the tags, which live in the records: with tags, all
    // items are visited and the untagged ones skipped.
    const int nWhich = static_cast<int>(bTagged ? LVNI_ALL : LVNI_SELECTED);
    for (int nItem = list.GetNextItem(-1, nWhich); nItem >= 0; nItem = list.GetNextItem(nItem, nWhich)) {
        const auto* pRecord = reinterpret_cast<const CFileItem*>(list.GetItemData(nItem));
        if (pRecord == nullptr || (bTagged && !pRecord->m_tagged))
            continue;
        if (std::string path = LinuxPathOf(*pRecord); !path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

// Asked at every update of the menus and the toolbar: a count, not a walk
// over what may be a branch of millions of files.
BOOL CFileView::HasTaggedFiles() const
{
    return m_nTagged > 0;
}

void CFileView::SetTagged(CFileItem& record, BOOL bTagged)
{
    // m_nTagged moves by one for each real change, so setting the same state twice must not count
    // twice. A listed record's tag must be changed through here, or the count drifts from the
    // rows.
    if (record.m_tagged == bTagged)
        return;
    record.m_tagged = bTagged;
    m_nTagged += bTagged ? 1 : -1;
}

const CFileItem* CFileView::ChosenRecord() const
{
    const int nItem = ChosenItem(FALSE);
    return nItem >= 0 ? reinterpret_cast<const CFileItem*>(GetListCtrl().GetItemData(nItem)) : nullptr;
}

// Prefers the focused item if it is also selected, then the first selected one, then, if asked,
// item 0. With the focus on an unselected item 3 and items 5 and 8 selected, the result is 5. A
// negative result means there is none.
int CFileView::ChosenItem(BOOL bFirstWhenNone) const
{
    const CListCtrl& list = GetListCtrl();
    int nItem = list.GetNextItem(-1, LVNI_FOCUSED);
    if (nItem < 0 || (list.GetItemState(nItem, LVIS_SELECTED) & LVIS_SELECTED) == 0)
        nItem = list.GetNextItem(-1, LVNI_SELECTED);
    if (nItem < 0 && bFirstWhenNone && list.GetItemCount() > 0)
        nItem = 0;
    return nItem;
}

void CFileView::OnEditCopy()
{
    AfxCopyPathsToClipboard(PathsToCopy());
}

BOOL CFileView::HasPathsToCopy() const
{
    // Runs at each update of the command, so it looks at counts and resolves only the directory,
    // not each file.
    std::string directory;
    return m_bListed && (GetListCtrl().GetSelectedCount() > 0 || HasTaggedFiles()) &&
           DrivePath::ResolveDirectory(m_listedPath, directory);
}

void CFileView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasPathsToCopy());
}

void CFileView::OnEntryOpen()
{
    OpenSelectedFile();
}

void CFileView::OnUpdateEntryOpen(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(ChosenRecord() != nullptr);
}

// The menu is about the chosen file, or the directory listed when no file
// is selected; its commands go through the frame, as the menu bar's do.
void CFileView::OnContextMenu(CWnd*, CPoint point)
{
    if (!m_bListed)
        return;
    const CFileItem* pRecord = ChosenRecord();
    std::string directory;
    DrivePath::ResolveDirectory(m_listedPath, directory);
    m_menuEntry = pRecord != nullptr ? LinuxPathOf(*pRecord) : AbsolutePath(directory);
    // Open and Copy Path need a chosen file and are greyed without one; the other two commands
    // also make sense for the directory.
    const UINT nFileOnly = pRecord != nullptr ? MF_ENABLED : MF_GRAYED;
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING | nFileOnly, ID_ENTRY_OPEN, AfxTranslateText("&Open\tEnter"));
    menu.AppendMenu(MF_STRING | nFileOnly, ID_EDIT_COPY, AfxTranslateText("&Copy Path\tCtrl+C"));
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, ID_ENTRY_TERMINAL, AfxTranslateText("Open &Terminal Here"));
    menu.AppendMenu(MF_STRING, ID_ENTRY_PROPERTIES, AfxTranslateText("P&roperties..."));
    menu.TrackViewMenu(this, point.x, point.y);
}

void CFileView::OnViewType(UINT nID)
{
    // Unsigned, so an ID below the first one wraps to a large number and fails the range test too.
    const UINT nIndex = nID - ID_VIEW_LARGEICON;
    if (nIndex < kViewTypeCount)
        ModifyStyle(LVS_TYPEMASK, kViewTypes[nIndex]);
}

void CFileView::OnUpdateViewType(CCmdUI* pCmdUI)
{
    const UINT nIndex = pCmdUI->m_nID - ID_VIEW_LARGEICON;
    if (nIndex < kViewTypeCount)
        pCmdUI->SetRadio((GetStyle() & LVS_TYPEMASK) == kViewTypes[nIndex]);
}

CFileItem* CFileView::RecordAt(int nItem)
{
    return reinterpret_cast<CFileItem*>(GetListCtrl().GetItemData(nItem));
}

// A file of a branch's list lies in its own directory below the branch's root.
CString CFileView::PathOf(const CFileItem& record) const
{
    // In a branch of C:\Docs, a record with the directory "sub\inner" and the name "a.txt" gives
    // C:\Docs\sub\inner\a.txt. Files right in the branch's root have an empty directory and those
    // of a plain list a null one; both skip the middle part.
    CString directory = m_branch == BranchScope::Drive ? CString("C:") : m_listedPath;
    if (record.m_directory != nullptr && *record.m_directory != '\0')
        directory = ChildPathOf(directory, record.m_directory);
    return ChildPathOf(directory, record.m_name.GetText());
}

void CFileView::SetFilespec(const CFilespec& filespec)
{
    m_filespec = filespec;
    RefillNow(); // the caller tells what the pattern leaves at once
}

int CFileView::GetFileCount()
{
    return GetListCtrl().GetItemCount();
}

CString CFileView::GetSelectedPath(BOOL bFirstWhenNone)
{
    const int nItem = ChosenItem(bFirstWhenNone);
    const CFileItem* pRecord = nItem >= 0 ? RecordAt(nItem) : nullptr;
    return pRecord != nullptr ? PathOf(*pRecord) : CString();
}

void CFileView::OpenSelectedFile()
{
    if (const CFileItem* pRecord = ChosenRecord())
        OpenRecord(*pRecord);
}

void CFileView::RedrawRows()
{
    GetListCtrl().Invalidate(FALSE);
}

void CFileView::TagSelected(BOOL bTag)
{
    CListCtrl& list = GetListCtrl();
    for (int nItem = list.GetNextItem(-1, LVNI_SELECTED); nItem >= 0; nItem = list.GetNextItem(nItem, LVNI_SELECTED))
        if (CFileItem* pRecord = RecordAt(nItem))
            SetTagged(*pRecord, bTag);
    RedrawRows();
}

void CFileView::InvertTags()
{
    const int nCount = GetListCtrl().GetItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem)
        if (CFileItem* pRecord = RecordAt(nItem))
            SetTagged(*pRecord, !pRecord->m_tagged);
    RedrawRows();
}

// Walks the rows, unlike HasTaggedFiles, because the sizes are needed. A tagged file without
// details counts as a file but adds no bytes.
CFileView::TagFigures CFileView::GetTagFigures()
{
    TagFigures figures;
    const int nCount = GetListCtrl().GetItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem) {
        const CFileItem* pRecord = RecordAt(nItem);
        if (pRecord == nullptr || !pRecord->m_tagged)
            continue;
        ++figures.nFiles;
        if (pRecord->m_hasDetails)
            figures.bytes += pRecord->m_size;
    }
    return figures;
}

std::vector<CString> CFileView::GetTaggedPaths()
{
    std::vector<CString> paths;
    const int nCount = GetListCtrl().GetItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem)
        if (const CFileItem* pRecord = RecordAt(nItem); pRecord != nullptr && pRecord->m_tagged)
            paths.push_back(PathOf(*pRecord));
    return paths;
}

// Gives copies, which stay good after Refill has freed the records. Bare names are enough, as
// Refill uses them for one directory only.
std::vector<std::string> CFileView::TaggedNames()
{
    std::vector<std::string> names;
    const int nCount = GetListCtrl().GetItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem)
        if (const CFileItem* pRecord = RecordAt(nItem); pRecord != nullptr && pRecord->m_tagged)
            names.emplace_back(pRecord->m_name.GetText());
    return names;
}

// Names are told apart by their bytes: "a" and "A" are two files.
void CFileView::RetagNames(const std::vector<std::string>& names)
{
    if (names.empty())
        return;
    const std::unordered_set<std::string> tagged(names.begin(), names.end());
    const int nCount = GetListCtrl().GetItemCount();
    for (int nItem = 0; nItem < nCount; ++nItem)
        if (CFileItem* pRecord = RecordAt(nItem); pRecord != nullptr && tagged.contains(pRecord->m_name.GetText()))
            SetTagged(*pRecord, TRUE);
}

void CFileView::OpenAutoview()
{
    // Falls back on the first file when none is selected; the path is kept for OnSelectionChanged
    // to compare with. An empty list gives an empty path, and the title then says "no file".
    m_viewedPath = GetSelectedPath(TRUE);
    const CString title = AfxFormatTranslated(
        "Autoview - %s", m_viewedPath.IsEmpty() ? AfxTranslateText("no file") : static_cast<LPCTSTR>(m_viewedPath));
    m_viewer.Show(this, title, MakeFileViewerSource(m_viewedPath));
}

void CFileView::OnItemChanged(NMHDR*, LRESULT*)
{
    if (!m_viewer.IsOpen() || m_bSelectionPosted)
        return;
    m_bSelectionPosted = TRUE;
    PostMessage(WM_FILELIST_SELECTION_CHANGED);
}

// The viewer shows another file only when the selection names another.
LRESULT CFileView::OnSelectionChanged(WPARAM, LPARAM)
{
    m_bSelectionPosted = FALSE;
    if (m_viewer.IsOpen() && GetSelectedPath(TRUE) != m_viewedPath)
        OpenAutoview();
    return 0;
}

void CFileView::ToggleBranch(BranchScope scope)
{
    if (!m_bListed)
        return;
    // Asking for the scope already shown turns it off: Branch, then Branch again, is back at the
    // plain list, while Branch, then Showall, goes straight from one to the other.
    if (scope == m_branch || scope == BranchScope::None) {
        EndBranch();
        Refill(m_listedPath);
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->SetMessageText(static_cast<UINT>(AFX_IDS_IDLEMESSAGE));
        return;
    }
    StartBranch(scope);
}

void CFileView::StartBranch(BranchScope scope)
{
    CListCtrl& list = GetListCtrl();
    // A restart, or a change from one scope to the other, finds the column in place and must not
    // add a second.
    if (m_branch == BranchScope::None)
        list.InsertColumn(FILE_COLUMN_DIRECTORY, AfxTranslateText(kDirectoryHeading), LVCFMT_LEFT, 192);
    m_branch = scope;
    // An empty path differs from that of any listed file, so the next selection message that finds
    // one makes an open viewer load again.
    m_viewedPath.Empty();
    // The records point into m_directories, so they go before its texts are cleared.
    FreeFileItems();
    list.DeleteAllItems();
    m_directories.clear();
    m_listedBytes = 0;
    m_nWalkedDirectories = 0;
    g_totalBytes = 0;
    // For a branch already being read, this also ends the old walk, whose destructor closes its
    // search.
    m_pWalk = std::make_unique<CBranchWalk>(scope == BranchScope::Drive ? CString("C:") : m_listedPath);
    ShowWalkProgress("so far (Esc stops)");
    PostMessage(WM_FILELIST_BRANCH_SLICE);
}

// When a branch was shown, this leaves the list empty and without the directory column; both
// callers go on to Refill.
void CFileView::EndBranch()
{
    if (m_branch == BranchScope::None)
        return;
    m_pWalk.reset();
    FreeFileItems();
    GetListCtrl().DeleteAllItems();
    GetListCtrl().DeleteColumn(FILE_COLUMN_DIRECTORY);
    m_directories.clear();
    m_branch = BranchScope::None;
}

// The rows read so far stay, and so does the branch scope; a slice message still queued finds no
// walk and does nothing.
void CFileView::StopWalk()
{
    if (m_pWalk == nullptr)
        return;
    m_pWalk.reset();
    ShowWalkProgress("(stopped)");
}

// Each directory's relative path is kept once; its files point to it.
LRESULT CFileView::OnBranchSlice(WPARAM, LPARAM)
{
    if (m_pWalk == nullptr)
        return 0;
    CListCtrl& list = GetListCtrl();
    int nItem = list.GetItemCount();
    // The shared total may have changed between two slices, so it is set to this branch's sum,
    // which AddFileItem then adds to, and is saved again after Step.
    g_totalBytes = m_listedBytes;
    BOOL bFull = FALSE;
    const BOOL bMore = m_pWalk->Step(kEntriesPerSlice, [&](const WIN32_FIND_DATA& findData, const std::string& dir) {
        // Once the list is full, the rest of the slice is passed over, since the callback has no
        // way to stop Step.
        if (bFull || !IsShownEntry(findData) || !m_filespec.Matches(findData.cFileName))
            return;
        // Comparing with the last text is enough, because the walk reads a directory to its end
        // before opening another. Adding texts must not move the earlier ones, as records hold
        // pointers to them.
        if (m_directories.empty() || m_directories.back() != dir)
            m_directories.push_back(dir);
        // A file that cannot be added is left out and the walk goes on, unlike in FillFileList.
        if (AddFileItem(nItem, findData, m_directories.back().c_str()))
            ++nItem;
        bFull = nItem >= kMaxBranchFiles;
    });
    m_listedBytes = g_totalBytes;
    // Copied because the progress text is also shown after the walk is gone.
    m_nWalkedDirectories = m_pWalk->GetDirectoryCount();
    if (bMore && !bFull) {
        ShowWalkProgress("so far (Esc stops)");
        PostMessage(WM_FILELIST_BRANCH_SLICE);
        return 0;
    }
    m_pWalk.reset();
    // Slices append in the order of the walk, so the whole list is sorted once, at the end.
    if (m_nSortColumn >= 0)
        list.SortItems(CompareFileItems, static_cast<DWORD_PTR>(m_nSortColumn));
    ShowWalkProgress(bFull ? "(the most a list holds)" : "");
    // The browser's status panel shows the branch's total at its next paint.
    if (CDocument* pDocument = GetDocument())
        pDocument->UpdateAllViews(this, 0, nullptr);
    return 0;
}

void CFileView::ShowWalkProgress(LPCTSTR lpszState)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame == nullptr)
        return;
    CString message = AfxFormatTranslated(
        "%s of %s: %d files, %llu bytes, in %llu directories", m_branch == BranchScope::Drive ? "Showall" : "Branch",
        m_branch == BranchScope::Drive ? "C:" : static_cast<LPCTSTR>(m_listedPath), GetListCtrl().GetItemCount(),
        static_cast<unsigned long long>(m_listedBytes), static_cast<unsigned long long>(m_nWalkedDirectories));
    if (lpszState != nullptr && *lpszState != '\0')
        message += CString(" ") + AfxTranslateText(lpszState);
    pFrame->SetMessageText(message);
}

void CFileView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_ESCAPE)
        StopWalk();
    CListView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CFileView::PrintList()
{
    OnFilePrint();
}

CString CFileView::GetPrintTitle() const
{
    CString title;
    if (m_branch == BranchScope::Drive)
        title = AfxTranslateText("Showall of C:");
    else if (m_branch == BranchScope::Branch)
        title = AfxFormatTranslated("Branch of %s", static_cast<LPCTSTR>(m_listedPath));
    else
        title = m_listedPath;
    // Without a note of the pattern, a filtered list on paper would pass for a complete one.
    if (!m_filespec.IsAll())
        title += " (" + m_filespec.GetText() + ")";
    return title;
}

BOOL CFileView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // Set before DoPreparePrinting, so that the print dialog starts out with the right range of
    // pages.
    pInfo->SetMaxPage(PrintPageCount(GetListCtrl().GetItemCount()));
    return DoPreparePrinting(pInfo);
}

// The columns share the page's width as they share the list's.
void CFileView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CListCtrl& list = GetListCtrl();
    const CRect page = pInfo->m_rectDraw;
    // On a page 6400 units tall a line is 100 high and the font 75. The lower bound of 1 keeps a
    // very small page from giving heights of 0.
    const int lineHeight = std::max(1, page.Height() / kPrintLinesPerPage);
    LOGFONT logFont{};
    logFont.lfHeight = -std::max(1, lineHeight * 3 / 4);
    std::strcpy(logFont.lfFaceName, "Sans");
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* pOldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));

    CRect line(page.left, page.top, page.right, page.top + lineHeight);
    pDC->DrawText(GetPrintTitle(), line, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
    const CString pageText = AfxFormatTranslated("Page %u of %u", pInfo->m_nCurPage, pInfo->GetMaxPage());
    pDC->DrawText(pageText, line, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);

    const int nColumns = list.GetColumnCount();
    int totalWidth = 0;
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        totalWidth += std::max(1, list.GetColumnWidth(nColumn));
    // Column n lies between edges[n] and edges[n + 1]. Widths of 192, 96 and 128 make 416; on a
    // page 4160 wide starting at 0 the edges are 0, 1920, 2880 and 4160. Division rounds down, so
    // the last edge never passes the right margin, and counting each width as at least 1 keeps the
    // total from being 0.
    std::vector<int> edges{page.left};
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        edges.push_back(edges.back() +
                        static_cast<int>(static_cast<long long>(std::max(1, list.GetColumnWidth(nColumn))) *
                                         page.Width() / totalWidth));
    // Draws line nLine of the page, counted from 0 at the title, asking textOf for each cell. A
    // quarter of a line's height stays free on either side, so that neighbouring columns do not
    // touch.
    const auto drawRow = [&](int nLine, const auto& textOf) {
        const int top = page.top + nLine * lineHeight;
        for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
            CRect cell(edges[nColumn] + lineHeight / 4, top, edges[nColumn + 1] - lineHeight / 4, top + lineHeight);
            pDC->DrawText(textOf(nColumn), cell, CellFormat(nColumn));
        }
    };
    drawRow(1, [](int nColumn) {
        return CString(
            AfxTranslateText(nColumn < FILE_COLUMN_DIRECTORY ? kColumns[nColumn].heading : kDirectoryHeading));
    });
    pDC->MoveTo(page.left, page.top + 2 * lineHeight);
    pDC->LineTo(page.right, page.top + 2 * lineHeight);

    const int first = static_cast<int>(pInfo->m_nCurPage - 1) * kPrintRowsPerPage;
    const int last = std::min(list.GetItemCount(), first + kPrintRowsPerPage);
    for (int nItem = first; nItem < last; ++nItem)
        drawRow(kPrintHeaderLines + nItem - first, [&](int nColumn) { return GetCellText(nItem, nColumn); });
    // The font is destroyed at the end of this method, so it must not stay selected in pDC.
    pDC->SelectObject(pOldFont);
}
