#include "filelist/CFileView.h"

#include <memory>
#include <new>

#include "filelist/CFileItem.h"
#include "filelist/FileImages.h"
#include "filelist/FileItemCompare.h"
#include "filelist/FileItemText.h"
#include "filelist/FileViewCommands.h"
#include "model/HiddenEntries.h"
#include "model/TotalBytes.h"
#include "platform/core/DrivePath.h"
#include "platform/core/PathTransfer.h"
#include "platform/docview/Resources.h"
#include "platform/frames/CMenu.h"
#include "platform/frames/ShellExecute.h"
#include "platform/windows/Clipboard.h"

IMPLEMENT_DYNCREATE(CFileView, CListView)

namespace {

// What the watch of the listed directory posts when it changed on disk.
constexpr UINT WM_FILELIST_DIRECTORY_CHANGED = WM_USER + 0x110;
// What the list posts itself when a refill is due.
constexpr UINT WM_FILELIST_REFILL = WM_USER + 0x113;

} // namespace

BEGIN_MESSAGE_MAP(CFileView, CListView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_FILELIST_DIRECTORY_CHANGED, OnDirectoryChanged)
    ON_MESSAGE(WM_FILELIST_REFILL, OnRefillDue)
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
// The view type of each View menu command, from ID_VIEW_LARGEICON on.
constexpr DWORD kViewTypes[] = {LVS_ICON, LVS_SMALLICON, LVS_LIST, LVS_REPORT};
constexpr UINT kViewTypeCount = sizeof kViewTypes / sizeof kViewTypes[0];

struct ColumnSpec {
    LPCTSTR heading;
    int format;
    int width;
};
constexpr ColumnSpec kColumns[] = {
    {"File Name", LVCFMT_LEFT, 192},
    {"Size", LVCFMT_RIGHT, 96},
    {"Last Modified", LVCFMT_CENTER, 128},
};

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
        pItem->m_size = static_cast<ULONGLONG>(findData.nFileSizeHigh) << 32 | findData.nFileSizeLow;
        pItem->m_lastWrite = findData.ftLastWriteTime;
        pItem->m_hasDetails = (findData.dwReserved1 & FIND_DATA_NO_DETAILS) == 0;
        return pItem.release();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

CFileView::CFileView() = default;

CFileView::~CFileView() = default;

BOOL CFileView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CListView::PreCreateWindow(cs))
        return FALSE;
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
    list.SetDragPaths([this] { return PathsToCopy(); });
    return 0;
}

void CFileView::OnDestroy()
{
    m_watch.Release();
    FreeFileItems();
    CListView::OnDestroy();
}

BOOL CFileView::IsFromOwnFrame(CView* pSender) const
{
    return pSender == nullptr || pSender->GetParentFrame() == GetParentFrame();
}

void CFileView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (!IsFromOwnFrame(pSender))
        return;
    if (lHint == 0) {
        CListView::OnUpdate(pSender, lHint, pHint);
        return;
    }
    const CString path(reinterpret_cast<LPCSTR>(lHint));
    if (m_bListed && path == m_listedPath) {
        g_totalBytes = m_listedBytes;
        return;
    }
    m_nSortColumn = -1;
    Refill(path);
}

void CFileView::Refill(const CString& path)
{
    m_bRefillDue = FALSE;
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
}

// One message at most is on its way; a refill for another reason before it
// arrives (the browser moved) leaves it nothing to do.
void CFileView::RefreshList()
{
    if (!m_bListed)
        return;
    m_bRefillDue = TRUE;
    if (!m_bRefillPosted)
        m_bRefillPosted = PostMessage(WM_FILELIST_REFILL, 0, 0);
}

LRESULT CFileView::OnRefillDue(WPARAM, LPARAM)
{
    m_bRefillPosted = FALSE;
    if (m_bRefillDue && m_bListed)
        Refill(m_listedPath);
    return 0;
}

LRESULT CFileView::OnDirectoryChanged(WPARAM, LPARAM)
{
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
    if (IsListedFile(findData) && AddFileItem(nItem, findData))
        ++nItem;
    while (FindNextFileA(search.Get(), &findData)) {
        if (!IsListedFile(findData))
            continue;
        if (!AddFileItem(nItem, findData))
            break;
        ++nItem;
    }
}

BOOL CFileView::AddFileItem(int nItem, const WIN32_FIND_DATA& findData)
{
    CFileItem* pRecord = MakeFileItem(findData);
    if (pRecord == nullptr)
        return FALSE;
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = nItem;
    item.iSubItem = 0;
    item.pszText = LPSTR_TEXTCALLBACK;
    item.iImage = 0;
    item.lParam = reinterpret_cast<LPARAM>(pRecord);
    if (GetListCtrl().InsertItem(&item) == -1) {
        delete pRecord;
        return FALSE;
    }
    if (pRecord->m_hasDetails)
        g_totalBytes += pRecord->m_size;
    return TRUE;
}

void CFileView::FreeFileItems()
{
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
    if (pRecord == nullptr)
        return;
    CString text;
    if (GetFileItemText(*pRecord, item.iSubItem, text))
        CopyTextToBuffer(text, item.pszText, item.cchTextMax);
}

void CFileView::OnColumnClick(NMHDR* pNMHDR, LRESULT*)
{
    const int nColumn = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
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
    const CString path = ChildPathOf(m_listedPath, record.m_name.GetText());
    ShellExecute(m_hWnd, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

std::string CFileView::LinuxPathOf(const CFileItem& record) const
{
    std::string linuxPath;
    if (!m_bListed || !DrivePath::ResolveDirectory(ChildPathOf(m_listedPath, record.m_name.GetText()), linuxPath))
        return std::string();
    return AbsolutePath(linuxPath);
}

std::vector<std::string> CFileView::PathsToCopy() const
{
    std::vector<std::string> paths;
    const CListCtrl& list = GetListCtrl();
    for (int nItem = list.GetNextItem(-1, LVNI_SELECTED); nItem >= 0; nItem = list.GetNextItem(nItem, LVNI_SELECTED)) {
        const auto* pRecord = reinterpret_cast<const CFileItem*>(list.GetItemData(nItem));
        if (pRecord == nullptr)
            continue;
        if (std::string path = LinuxPathOf(*pRecord); !path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

const CFileItem* CFileView::ChosenRecord() const
{
    const CListCtrl& list = GetListCtrl();
    int nItem = list.GetNextItem(-1, LVNI_FOCUSED);
    if (nItem < 0 || (list.GetItemState(nItem, LVIS_SELECTED) & LVIS_SELECTED) == 0)
        nItem = list.GetNextItem(-1, LVNI_SELECTED);
    return nItem >= 0 ? reinterpret_cast<const CFileItem*>(list.GetItemData(nItem)) : nullptr;
}

void CFileView::OnEditCopy()
{
    AfxCopyPathsToClipboard(PathsToCopy());
}

BOOL CFileView::HasPathsToCopy() const
{
    std::string directory;
    return m_bListed && GetListCtrl().GetSelectedCount() > 0 && DrivePath::ResolveDirectory(m_listedPath, directory);
}

void CFileView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(HasPathsToCopy());
}

void CFileView::OnEntryOpen()
{
    if (const CFileItem* pRecord = ChosenRecord())
        OpenRecord(*pRecord);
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
