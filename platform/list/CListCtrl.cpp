/*
 * Offers the desktop platform's list-view calls on top of a Qt ListWidget, whose model holds
 * columns and items and whose selection model holds selection and focus. Calls go down through
 * List() and mostly give a neutral answer while there is no widget. Signals of the widget come
 * back up through the Send functions, which turn them into messages, mostly to GetNotifyWindow(),
 * which may be a wrapping view instead of the control. Selection changes made by code take the
 * same way as the user's, so a handler can run before SetItemState returns.
 */
#include "platform/list/CListCtrl.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "platform/list/CImageList.h"
#include "platform/list/private/ImageListData.h"
#include "platform/list/private/ListModel.h"
#include "platform/list/private/ListWidget.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

constexpr int kTextMax = 260;

} // namespace

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

// Builds the widget and ties its callbacks to this control. The connections use pList as their
// context and so end with the widget, while live() covers the opposite case of the control going
// first.
QWidget* CListCtrl::CreateWidget(QWidget* pParent, const CREATESTRUCT& cs)
{
    auto* pList = new ListWidget(pParent);
    // The widget may outlive this control (see CWndRef): each callback asks
    // whether the control still lives before it reaches it.
    const CWndRef self(this);
    const auto live = [self] { return static_cast<CListCtrl*>(self.Get()); };
    pList->Model()->SetInfoProvider([live](NMLVDISPINFO& info) {
        if (CListCtrl* pControl = live())
            pControl->SendGetDispInfo(info);
    });
    QObject::connect(pList, &ListWidget::columnClicked, pList, [live](int nColumn) {
        if (CListCtrl* pControl = live())
            pControl->SendColumnClick(nColumn);
    });
    QObject::connect(pList, &ListWidget::itemActivated, pList, [live](int nItem) {
        if (CListCtrl* pControl = live())
            pControl->SendItemActivate(nItem);
    });
    pList->SetActivateHandler([live] {
        if (CListCtrl* pControl = live())
            pControl->SendMouseActivate();
    });
    QObject::connect(pList, &ListWidget::contextMenuRequested, pList, [live](QPoint point) {
        if (CListCtrl* pControl = live())
            pControl->SendContextMenu(point.x(), point.y());
    });
    // One notification for any change of the selection or of the focused row.
    const auto changed = [live] {
        if (CListCtrl* pControl = live())
            pControl->SendItemChanged();
    };
    // The two signals are independent: a click that both selects a row and moves the focus to it
    // sends LVN_ITEMCHANGED twice, so handlers must bear repeated calls.
    QObject::connect(pList->Selection(), &QItemSelectionModel::selectionChanged, pList, changed);
    QObject::connect(pList->Selection(), &QItemSelectionModel::currentChanged, pList, changed);
    pList->ApplyStyle(static_cast<DWORD>(cs.style));
    return pList;
}

// The provider belongs with the control (it is its owner's): a drag that
// begins once the control is gone carries nothing.
void CListCtrl::SetDragPaths(std::function<std::vector<std::string>()> provider)
{
    // The provider is not remembered by the control, so this has an effect only once the widget
    // exists.
    ListWidget* pList = List();
    if (pList == nullptr)
        return;
    const CWndRef self(this);
    pList->EnableDrag([self, provider = std::move(provider)] {
        return self.Get() != nullptr ? provider() : std::vector<std::string>();
    });
}

// Each coordinate is packed into 16 bits, so the receiver must read it back as signed: x = -5
// travels as 0xFFFB and would otherwise become 65531.
void CListCtrl::SendContextMenu(int x, int y)
{
    GetNotifyWindow()->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetNotifyWindow()),
                                   MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
}

// The unchecked cast relies on CreateWidget making a ListWidget for this control. It gives null
// before creation and once the widget is gone.
ListWidget* CListCtrl::List() const
{
    return static_cast<ListWidget*>(GetSafeWidget());
}

// The base class records the new style first, so that the widget is then given the complete
// result. A wrapping view gets only the low 16 bits, where the list's own styles lie: removing
// 0x10000003 here removes just 0x0003 there, and the view's visibility stays its own. The
// qualified call keeps clear of an override in the view. The result speaks for the control alone.
BOOL CListCtrl::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    const BOOL bChanged = CWnd::ModifyStyle(dwRemove, dwAdd, nFlags);
    if (bChanged && List() != nullptr)
        List()->ApplyStyle(GetStyle());
    // A wrapping view carries the same list styles in its own style.
    if (CWnd* pOwner = GetNotifyWindow(); pOwner != this)
        pOwner->CWnd::ModifyStyle(dwRemove & 0xFFFF, dwAdd & 0xFFFF, nFlags);
    return bChanged;
}

DWORD CListCtrl::GetView() const
{
    return GetStyle() & LVS_TYPEMASK;
}

void CListCtrl::SetView(DWORD dwView)
{
    // The old type must be cleared along with setting the new one, as the types are values and not
    // separate flags: LVS_SMALLICON (2) added to LVS_REPORT (1) would give 3, which is LVS_LIST.
    // Masking dwView keeps other style bits out.
    ModifyStyle(LVS_TYPEMASK, dwView & LVS_TYPEMASK);
}

// ---- Columns ---------------------------------------------------------------

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    ListWidget* pList = List();
    if (pList == nullptr)
        return -1;
    ListModel::Column column;
    column.heading = QString::fromUtf8(lpszColumnHeading != nullptr ? lpszColumnHeading : "");
    column.format = nFormat;
    // A negative nSubItem ties the column to the index the caller asked for, not to the position
    // the model returns.
    column.subItem = nSubItem >= 0 ? nSubItem : nCol;
    const int nPos = pList->Model()->InsertColumn(nCol, column);
    // The width belongs to the position the model returned. A negative nWidth leaves the width
    // alone.
    if (nPos >= 0 && nWidth >= 0)
        pList->SetColumnWidth(nPos, nWidth);
    return nPos;
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    return List() != nullptr && List()->Model()->DeleteColumn(nCol);
}

int CListCtrl::GetColumnCount() const
{
    return List() != nullptr ? List()->Model()->ColumnCount() : 0;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    // The count is 0 without a widget, so this range check also guards the use of List() below;
    // SetColumnWidth relies on the same.
    if (nCol < 0 || nCol >= GetColumnCount())
        return 0;
    return List()->ColumnWidth(nCol);
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    if (nCol < 0 || nCol >= GetColumnCount() || cx < 0)
        return FALSE;
    List()->SetColumnWidth(nCol, cx);
    return TRUE;
}

// ---- Image lists -----------------------------------------------------------

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // The previous list is handed back to the caller and not released here. An unknown type
    // returns null and changes nothing.
    CImageList* pOld = nullptr;
    if (nImageListType == LVSIL_NORMAL) {
        pOld = m_pNormalImages;
        m_pNormalImages = pImageList;
    } else if (nImageListType == LVSIL_SMALL) {
        pOld = m_pSmallImages;
        m_pSmallImages = pImageList;
    } else {
        return nullptr;
    }
    if (ListWidget* pList = List()) {
        // The model takes both lists as a pair, so the one that is not being replaced is read and
        // passed again too.
        pList->Model()->SetImageLists(m_pNormalImages != nullptr ? m_pNormalImages->GetData() : nullptr,
                                      m_pSmallImages != nullptr ? m_pSmallImages->GetData() : nullptr);
        UpdateImageSizes();
    }
    return pOld;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const
{
    if (nImageListType == LVSIL_NORMAL)
        return m_pNormalImages;
    return nImageListType == LVSIL_SMALL ? m_pSmallImages : nullptr;
}

// Needs an existing widget, which SetImageList checks before calling. A missing or empty list
// gives a default QSize, which is invalid and so differs from a real size of zero.
void CListCtrl::UpdateImageSizes()
{
    const auto sizeOf = [](const CImageList* pImages) {
        int cx = 0, cy = 0;
        if (pImages == nullptr || !pImages->GetIconSize(&cx, &cy))
            return QSize();
        return QSize(cx, cy);
    };
    List()->SetImageSizes(sizeOf(m_pNormalImages), sizeOf(m_pSmallImages));
}

// ---- Items -----------------------------------------------------------------

int CListCtrl::InsertItem(const LVITEM* pItem)
{
    if (pItem == nullptr || List() == nullptr)
        return -1;
    return List()->Model()->InsertItem(*pItem);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    // Zeroing the structure keeps the unset fields defined, and the mask names those that count.
    // The cast is needed because LVITEM's text pointer is not const.
    LVITEM item{};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    return InsertItem(&item);
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    return List() != nullptr && List()->Model()->DeleteItem(nItem);
}

BOOL CListCtrl::DeleteAllItems()
{
    if (List() == nullptr)
        return FALSE;
    List()->Model()->DeleteAllItems();
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    return List() != nullptr ? List()->Model()->ItemCount() : 0;
}

// 0 stands both for stored data of 0 and for an item that does not exist; callers who must tell
// them apart need to check the index first.
DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    if (List() == nullptr || !List()->Model()->IsValidItem(nItem))
        return 0;
    return static_cast<DWORD_PTR>(List()->Model()->ItemData(nItem));
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    if (List() == nullptr || !List()->Model()->IsValidItem(nItem))
        return FALSE;
    List()->Model()->SetItemData(nItem, static_cast<LPARAM>(dwData));
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // This form is limited to a buffer of kTextMax bytes; longer text needs the overload that
    // takes the caller's own buffer.
    char buffer[kTextMax];
    GetItemText(nItem, nSubItem, buffer, kTextMax);
    return CString(buffer);
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    // The CString overload passes an uninitialised buffer and depends on this terminator when
    // there is no widget.
    if (List() == nullptr) {
        if (lpszText != nullptr && nLen > 0)
            lpszText[0] = '\0';
        return 0;
    }
    return List()->Model()->CopyItemText(nItem, nSubItem, lpszText, nLen);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    if (List() == nullptr || !List()->Model()->IsValidItem(nItem) || nSubItem < 0)
        return FALSE;
    List()->Model()->SetItemText(nItem, nSubItem, lpszText);
    return TRUE;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    if (List() == nullptr || pfnCompare == nullptr)
        return FALSE;
    List()->Model()->SortItems(pfnCompare, static_cast<LPARAM>(dwData));
    return TRUE;
}

// ---- Selection and focus ---------------------------------------------------

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    if (List() == nullptr)
        return -1;
    // The search starts after nItem and does not wrap: -1 starts at row 0, and 2 starts at row 3.
    // Passing each result back in therefore walks all matches until -1 comes.
    const int nCount = GetItemCount();
    for (int i = nItem < 0 ? 0 : nItem + 1; i < nCount; ++i) {
        // The LVNI bits serve directly as LVIS bits, since both sets use 1 for focused and 2 for
        // selected. With both asked for, an item must have both. With neither, wanted is 0 and the
        // very next item matches.
        const UINT wanted = static_cast<UINT>(nFlags) & (LVNI_SELECTED | LVNI_FOCUSED);
        if ((GetItemState(i, wanted) & wanted) == wanted)
            return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    if (List() == nullptr)
        return 0;
    // Qt counts a row here only when all its columns are selected, which is why SetItemState
    // selects with the Rows flag.
    return static_cast<UINT>(List()->Selection()->selectedRows().size());
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    ListWidget* pList = List();
    // An item can be valid yet lie beyond rowCount() until CommitRows has run. With 10 items and 7
    // rows, item 8 has no row that could be selected or focused, so its state is 0.
    if (pList == nullptr || !pList->Model()->IsValidItem(nItem) || nItem >= pList->Model()->rowCount())
        return 0;
    UINT state = 0;
    if (pList->Selection()->isRowSelected(nItem, QModelIndex()))
        state |= LVIS_SELECTED;
    if (pList->Selection()->currentIndex().row() == nItem)
        state |= LVIS_FOCUSED;
    return state & nMask;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    ListWidget* pList = List();
    if (pList == nullptr)
        return FALSE;
    ListModel* pModel = pList->Model();
    // This must come before the index and selection calls below, which reach only rows the views
    // already know about.
    pModel->CommitRows();
    // Item -1 means all items (selection only).
    if (nItem == -1) {
        // Clearing the selection leaves the current index in place, so the focused row keeps its
        // focus.
        if (nMask & LVIS_SELECTED) {
            if (nState & LVIS_SELECTED)
                pList->CurrentView()->selectAll();
            else
                pList->Selection()->clearSelection();
        }
        return TRUE;
    }
    if (!pModel->IsValidItem(nItem))
        return FALSE;
    const QModelIndex index = pModel->index(nItem, 0);
    if (nMask & LVIS_SELECTED) {
        // Neither command includes Clear, so other selected rows stay selected. To select one row
        // alone, deselect all with item -1 first.
        const auto command = (nState & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
        pList->Selection()->select(index, command | QItemSelectionModel::Rows);
    }
    // NoUpdate moves the focus without touching the selection. Focus can only be given: a mask
    // with LVIS_FOCUSED and a state without it leaves the current row as it is.
    if ((nMask & LVIS_FOCUSED) && (nState & LVIS_FOCUSED))
        pList->Selection()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return TRUE;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    ListWidget* pList = List();
    if (pList == nullptr || !pList->Model()->IsValidItem(nItem))
        return FALSE;
    // A newly added item needs its row before the view can scroll to it.
    pList->Model()->CommitRows();
    pList->CurrentView()->scrollTo(pList->Model()->index(nItem, 0), QAbstractItemView::EnsureVisible);
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    ListWidget* pList = List();
    if (pList == nullptr)
        return 0;
    // The point lies just inside the viewport's top left corner. Where no item covers it, as in an
    // empty list, the answer is 0, so 0 does not prove that an item exists.
    const QModelIndex top = pList->CurrentView()->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

// ---- Notifications ---------------------------------------------------------

void CListCtrl::SendGetDispInfo(NMLVDISPINFO& info) const
{
    // Only the header is filled here. The model has prepared the rest, and the handler writes its
    // answer into the same structure, which the model reads after the call.
    info.hdr.hwndFrom = GetNotifyWindow();
    info.hdr.idFrom = static_cast<UINT_PTR>(GetNotifyWindow()->GetDlgCtrlID());
    info.hdr.code = LVN_GETDISPINFO;
    AfxSendNotify(GetNotifyWindow(), &info.hdr);
}

void CListCtrl::SendColumnClick(int nColumn) const
{
    NMLISTVIEW info{};
    info.hdr.hwndFrom = GetNotifyWindow();
    info.hdr.idFrom = static_cast<UINT_PTR>(GetNotifyWindow()->GetDlgCtrlID());
    info.hdr.code = LVN_COLUMNCLICK;
    // A heading belongs to no item, hence -1; the column travels in iSubItem.
    info.iItem = -1;
    info.iSubItem = nColumn;
    AfxSendNotify(GetNotifyWindow(), &info.hdr);
}

void CListCtrl::SendItemActivate(int nItem) const
{
    NMITEMACTIVATE info{};
    info.hdr.hwndFrom = GetNotifyWindow();
    info.hdr.idFrom = static_cast<UINT_PTR>(GetNotifyWindow()->GetDlgCtrlID());
    info.hdr.code = LVN_ITEMACTIVATE;
    info.iItem = nItem;
    // The item's data goes along to spare the handler a lookup; it is 0 if the item is no longer
    // valid.
    info.lParam = static_cast<LPARAM>(GetItemData(nItem));
    AfxSendNotify(GetNotifyWindow(), &info.hdr);
}

void CListCtrl::SendItemChanged() const
{
    NMLISTVIEW info{};
    info.hdr.hwndFrom = GetNotifyWindow();
    info.hdr.idFrom = static_cast<UINT_PTR>(GetNotifyWindow()->GetDlgCtrlID());
    info.hdr.code = LVN_ITEMCHANGED;
    // This is the focused row, or -1 when there is none, and not necessarily the row that changed:
    // deselecting row 2 while row 4 has the focus reports 4. The old and new state fields stay 0,
    // so handlers must ask the control for the selection.
    info.iItem = GetNextItem(-1, LVNI_FOCUSED);
    info.uChanged = LVIF_STATE;
    AfxSendNotify(GetNotifyWindow(), &info.hdr);
}

// A press in the list activates the window the list belongs to, as a
// press in any other window does.
void CListCtrl::SendMouseActivate()
{
    // Unlike the notifications, this goes to the control itself. The reply is not used, so a
    // handler cannot hold back the press through it.
    if (m_hWnd != nullptr)
        SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(GetTopLevelParent()),
                    MAKELONG(1 /* client area */, static_cast<WORD>(WM_LBUTTONDOWN)));
}
