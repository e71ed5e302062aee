#pragma once

#include <functional>
#include <string>
#include <vector>

// The list-view control: rows of items with an image, a text and an item
// parameter, shown as large icons, small icons, a list or a report with
// column headings. Texts may be supplied on demand (LPSTR_TEXTCALLBACK):
// the control then stores none and asks its owner with LVN_GETDISPINFO for
// each cell it draws or measures, and only for those.
//
// Notifications (LVN_GETDISPINFO, LVN_COLUMNCLICK, LVN_ITEMACTIVATE) go through AfxSendNotify
// from the control's notify window: the control itself, or the CListView
// that wraps it, so that they reach that window's own table first
// (ON_NOTIFY_REFLECT).
//
// Items appended in a burst reach the toolkit's views as one batch when the
// event loop next runs, so inserting N items costs O(N) in all. The
// control's own operations always see every item at once.

#include "platform/windows/CWnd.h"

class CImageList;
class ListWidget;

// View type field and other list styles (low word of the window style).
inline constexpr DWORD LVS_ICON = 0x0000, LVS_REPORT = 0x0001, LVS_SMALLICON = 0x0002, LVS_LIST = 0x0003,
                       LVS_TYPEMASK = 0x0003, LVS_SINGLESEL = 0x0004, LVS_SHOWSELALWAYS = 0x0008,
                       LVS_SORTASCENDING = 0x0010, LVS_SORTDESCENDING = 0x0020, LVS_SHAREIMAGELISTS = 0x0040,
                       LVS_NOLABELWRAP = 0x0080, LVS_AUTOARRANGE = 0x0100, LVS_EDITLABELS = 0x0200,
                       LVS_NOSCROLL = 0x2000, LVS_NOCOLUMNHEADER = 0x4000, LVS_NOSORTHEADER = 0x8000;

// Item fields named by LVITEM::mask.
enum : UINT { LVIF_TEXT = 0x0001, LVIF_IMAGE = 0x0002, LVIF_PARAM = 0x0004, LVIF_STATE = 0x0008 };
// Item states.
enum : UINT { LVIS_FOCUSED = 0x0001, LVIS_SELECTED = 0x0002 };
// GetNextItem flags.
enum : UINT { LVNI_ALL = 0x0000, LVNI_FOCUSED = 0x0001, LVNI_SELECTED = 0x0002 };
// Column formats.
enum : int { LVCFMT_LEFT = 0, LVCFMT_RIGHT = 1, LVCFMT_CENTER = 2 };
// Image lists.
enum : int { LVSIL_NORMAL = 0, LVSIL_SMALL = 1, LVSIL_STATE = 2 };

// Notification codes.
enum : UINT {
    LVN_COLUMNCLICK = static_cast<UINT>(-108),
    LVN_ITEMACTIVATE = static_cast<UINT>(-114),
    // The selection or the focused item changed (one notification for any
    // number of rows; iItem is the focused row, -1 for none).
    LVN_ITEMCHANGED = static_cast<UINT>(-101),
    LVN_GETDISPINFO = static_cast<UINT>(-150),
};

// Text asked for through LVN_GETDISPINFO.
#define LPSTR_TEXTCALLBACK (reinterpret_cast<LPSTR>(static_cast<std::intptr_t>(-1)))
// The image asked for through LVN_GETDISPINFO.
enum : int { I_IMAGECALLBACK = -1 };

struct LVITEM {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
typedef LVITEM* LPLVITEM;

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
typedef NMLISTVIEW* LPNMLISTVIEW;

// LVN_ITEMACTIVATE: an item was double-clicked or Enter was pressed on it.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;

// Negative when the first item sorts before the second.
typedef int (*PFNLVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

class CListCtrl : public CWnd
{
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl() = default;

    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Columns. Returns the new column's position, or -1.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    int GetColumnCount() const;
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);

    // Image lists (LVSIL_NORMAL, LVSIL_SMALL). The control uses the list's
    // images and never releases the list; returns the list it replaces.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;

    // Items. InsertItem returns the new item's index, or -1; an index at or
    // past the end appends.
    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    // The cell's text: the stored one, or the owner's answer to LVN_GETDISPINFO.
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);

    // Sorts the items with the comparison; rows that compare equal keep
    // their order. Selection moves with the items.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

    // Selection and focus.
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int GetTopIndex() const;

    // Changes the style as CWnd::ModifyStyle does and shows the list in the
    // new view type, selection mode and heading style at once. (CWnd's is
    // not virtual: call it through the control, or through a CListView.)
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // The view type field of the style (LVS_ICON ... LVS_LIST).
    DWORD GetView() const;
    void SetView(DWORD dwView);

    // Lets the selected rows be dragged out to other programs as the
    // paths the provider names when a drag begins (text and text/uri-list,
    // copying only); a drag never changes the list.
    void SetDragPaths(std::function<std::vector<std::string>()> provider);

    // Platform-internal: the window whose table receives the control's
    // notifications (a wrapping CListView); the control itself by default.
    void SetNotifyWindow(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    CWnd* GetNotifyWindow() const { return m_pNotifyWnd != nullptr ? m_pNotifyWnd : const_cast<CListCtrl*>(this); }

protected:
    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;

private:
    ListWidget* List() const;
    void SendGetDispInfo(NMLVDISPINFO& info) const;
    void SendColumnClick(int nColumn) const;
    void SendItemActivate(int nItem) const;
    void SendItemChanged() const;
    void SendMouseActivate();
    void SendContextMenu(int x, int y); // a point of the screen
    void UpdateImageSizes();

    CWnd* m_pNotifyWnd = nullptr;
    CImageList* m_pNormalImages = nullptr;
    CImageList* m_pSmallImages = nullptr;
};
