/*
 * Feeds one table of items to several views while callers add, change and sort them through
 * list-control style calls. Appended items wait unannounced past m_nCommitted, and a queued
 * CommitRows() hands them to the views as one batch. Calls that touch rows the views already know
 * report the change at once instead. Text and images are read on demand through data(), either
 * from the item or from the m_provider callback. Every change to committed rows has to keep
 * m_items, m_nCommitted and Qt's begin/end signals in step.
 */
#include "platform/list/private/ListModel.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <QMimeData>

#include "platform/list/private/ImageListData.h"
#include "platform/windows/private/PathsMime.h"
#include "platform/surface/private/ShownText.h"

namespace {

// The longest cell text the views ask for; longer answers are cut.
constexpr int kCellTextMax = 260;

// Items are sorted as (item parameter, old position) pairs so that the
// comparison never touches the item store while it runs.
struct SortEntry {
    LPARAM lParam;
    // Index in m_items before the sort; SortItems() uses it to move the items and the views'
    // indexes afterwards.
    int nOld;
};

// Stable bottom-up merge sort. Every step is bounded by the ranges, so a
// comparison that contradicts itself yields some order but never reads
// outside the array (unlike the unguarded inner loops of std::stable_sort).
template <typename Before>
void StableMergeSort(std::vector<SortEntry>& entries, Before before)
{
    const size_t n = entries.size();
    constexpr size_t kRun = 16;
    // Insertion sort makes sorted runs of up to 16 entries, which the passes below merge in pairs.
    for (size_t start = 0; start < n; start += kRun) {
        const size_t end = std::min(start + kRun, n);
        for (size_t i = start + 1; i < end; ++i) {
            SortEntry value = entries[i];
            size_t j = i;
            // Moves only past entries that must come strictly after the value, so equal entries
            // keep their order.
            for (; j > start && before(value, entries[j - 1]); --j)
                entries[j] = entries[j - 1];
            entries[j] = value;
        }
    }
    std::vector<SortEntry> buffer(n);
    std::vector<SortEntry>* from = &entries;
    std::vector<SortEntry>* to = &buffer;
    // With 40 entries the runs are 0-15, 16-31 and 32-39. Width 16 merges the first two and copies
    // the third; width 32 merges 0-31 with 32-39; width 64 ends the loop.
    for (size_t width = kRun; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            const size_t mid = std::min(left + width, n);
            const size_t right = std::min(left + 2 * width, n);
            size_t i = left, j = mid, k = left;
            // On a tie the left entry is taken, which keeps the merge stable.
            while (i < mid && j < right)
                (*to)[k++] = before((*from)[j], (*from)[i]) ? (*from)[j++] : (*from)[i++];
            while (i < mid)
                (*to)[k++] = (*from)[i++];
            while (j < right)
                (*to)[k++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    // After an odd number of passes the result is in the buffer: 20 entries need one pass and end
    // there, 40 need two and end back in place.
    if (from != &entries)
        entries.swap(*from);
}

// Only the low two bits of the format choose the alignment; other flags are ignored, and any value
// but right or center gives left.
Qt::Alignment AlignmentOf(int nFormat)
{
    switch (nFormat & 0x3) {
    case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

ListModel::ListModel(QObject* pParent) : QAbstractTableModel(pParent) {}

ListModel::~ListModel() = default;

int ListModel::rowCount(const QModelIndex& parent) const
{
    // Rows appended but not yet committed are left out, since the views have not been told of
    // them. A valid parent has no children because this is a flat table.
    return parent.isValid() ? 0 : m_nCommitted;
}

// The icon and list views show column 0 even when no report column exists.
int ListModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_columns.empty() ? 1 : ColumnCount();
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_nCommitted)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return CellText(index.row(), SubItemOfColumn(index.column()));
    case Qt::DecorationRole: return index.column() == 0 ? CellImage(index.row()) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() < ColumnCount()
                   ? QVariant(AlignmentOf(m_columns[static_cast<size_t>(index.column())].format))
                   : QVariant();
    default: return QVariant();
    }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Without a column description the heading is an empty string, so the header shows no text for
    // the lone column that columnCount() reports.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount())
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    const Column& column = m_columns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole)
        return column.heading;
    if (role == Qt::TextAlignmentRole)
        return QVariant(AlignmentOf(column.format));
    return QVariant();
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return CanDrag() ? flags | Qt::ItemIsDragEnabled : flags;
}

QStringList ListModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain")};
}

// The indexes passed in are ignored: the m_dragPaths callback decides what is dragged. A null
// result keeps Qt from starting a drag.
QMimeData* ListModel::mimeData(const QModelIndexList&) const
{
    if (!CanDrag())
        return nullptr;
    const std::vector<std::string> paths = m_dragPaths();
    return paths.empty() ? nullptr : AfxNewPathsMimeData(paths);
}

int ListModel::InsertColumn(int nCol, const Column& column)
{
    if (nCol < 0)
        return -1;
    // A position past the end appends: with 3 columns, asking for 10 inserts at 3 and returns 3.
    nCol = std::min(nCol, ColumnCount());
    if (m_columns.empty()) {
        // Column 0 existed for the views already; only its description changes.
        m_columns.push_back(column);
        emit headerDataChanged(Qt::Horizontal, 0, 0);
        if (m_nCommitted > 0)
            emit dataChanged(index(0, 0), index(m_nCommitted - 1, 0));
        return 0;
    }
    beginInsertColumns(QModelIndex(), nCol, nCol);
    m_columns.insert(m_columns.begin() + nCol, column);
    endInsertColumns();
    return nCol;
}

bool ListModel::DeleteColumn(int nCol)
{
    if (nCol < 0 || nCol >= ColumnCount())
        return false;
    // columnCount() still answers 1 once the last description is gone, so announcing a removal
    // here would contradict it.
    if (ColumnCount() == 1) {
        m_columns.clear();
        emit headerDataChanged(Qt::Horizontal, 0, 0);
        return true;
    }
    beginRemoveColumns(QModelIndex(), nCol, nCol);
    m_columns.erase(m_columns.begin() + nCol);
    endRemoveColumns();
    return true;
}

int ListModel::InsertItem(const LVITEM& lvItem)
{
    if (lvItem.iItem < 0)
        return -1;
    const int nItem = std::min(lvItem.iItem, ItemCount());
    try {
        Item item;
        if (lvItem.mask & LVIF_PARAM)
            item.lParam = lvItem.lParam;
        if (lvItem.mask & LVIF_IMAGE)
            item.image = lvItem.iImage;
        if (lvItem.mask & LVIF_TEXT) {
            // LPSTR_TEXTCALLBACK is a marker and not a readable string, so it must be tested
            // before the pointer is dereferenced. Null or empty text allocates no storage.
            if (lvItem.pszText == LPSTR_TEXTCALLBACK)
                item.textCallback = true;
            else if (lvItem.pszText != nullptr && lvItem.pszText[0] != '\0')
                item.texts = std::make_unique<std::vector<std::string>>(1, std::string(lvItem.pszText));
        }
        // With 10 rows committed and 12 items held, an insert at 10, 11 or 12 lands among the
        // waiting ones. No index held by a view shifts, so the announcement can wait.
        if (nItem >= m_nCommitted) {
            m_items.insert(m_items.begin() + nItem, std::move(item));
            ScheduleCommit();
            return nItem;
        }
        // Growing the vector here lets a failed allocation reach the catch below before
        // beginInsertRows() has been called.
        m_items.reserve(m_items.size() + 1);
        CommitRows();
        beginInsertRows(QModelIndex(), nItem, nItem);
        m_items.insert(m_items.begin() + nItem, std::move(item));
        // Must change between begin and end, so that rowCount() is already right when the views
        // react to endInsertRows().
        ++m_nCommitted;
        endInsertRows();
        return nItem;
    } catch (const std::bad_alloc&) {
        return -1;
    }
}

bool ListModel::DeleteItem(int nItem)
{
    if (!IsValidItem(nItem))
        return false;
    // The views never heard of a waiting item, so it goes without signals and m_nCommitted stays
    // as it is.
    if (nItem >= m_nCommitted) {
        m_items.erase(m_items.begin() + nItem);
        return true;
    }
    beginRemoveRows(QModelIndex(), nItem, nItem);
    m_items.erase(m_items.begin() + nItem);
    --m_nCommitted;
    endRemoveRows();
    return true;
}

void ListModel::DeleteAllItems()
{
    beginResetModel();
    std::vector<Item>().swap(m_items); // gives the memory back, not only the items
    m_nCommitted = 0;
    endResetModel();
    // The rows appended next (none, for an empty list) go out as the
    // reset's batch.
    m_bResetPending = true;
    // Needed even if nothing is appended: m_bResetPending makes CommitRows() emit rowsCommitted()
    // for an empty list too.
    ScheduleCommit();
}

// Returns the length without the terminator. Given a usable buffer, the result is terminated on
// every path, including an invalid item or a missing text.
int ListModel::CopyItemText(int nItem, int nSubItem, LPSTR pszText, int cchTextMax) const
{
    if (pszText == nullptr || cchTextMax <= 0)
        return 0;
    pszText[0] = '\0';
    if (!IsValidItem(nItem) || nSubItem < 0)
        return 0;
    const Item& item = m_items[static_cast<size_t>(nItem)];
    const char* source = nullptr;
    // The flag belongs to the whole item, so the provider is asked for every sub-item, not only
    // the first.
    if (item.textCallback) {
        NMLVDISPINFO info{};
        info.hdr.code = LVN_GETDISPINFO;
        info.item.mask = LVIF_TEXT;
        info.item.iItem = nItem;
        info.item.iSubItem = nSubItem;
        info.item.pszText = pszText;
        info.item.cchTextMax = cchTextMax;
        info.item.lParam = item.lParam;
        if (m_provider)
            m_provider(info);
        // A handler may point the text at a buffer of its own instead of filling ours.
        source = info.item.pszText;
    } else if (item.texts && static_cast<size_t>(nSubItem) < item.texts->size()) {
        source = (*item.texts)[static_cast<size_t>(nSubItem)].c_str();
    }
    if (source == nullptr || source == LPSTR_TEXTCALLBACK) {
        pszText[0] = '\0';
        return 0;
    }
    // One byte is kept for the terminator: a 260-byte buffer takes at most 259 bytes of text.
    const int nLen = static_cast<int>(strnlen(source, static_cast<size_t>(cchTextMax - 1)));
    // The handler may have pointed into our own buffer, where the ranges can overlap; hence
    // memmove.
    if (source != pszText)
        std::memmove(pszText, source, static_cast<size_t>(nLen));
    pszText[nLen] = '\0';
    return nLen;
}

void ListModel::SetItemText(int nItem, int nSubItem, LPCSTR pszText)
{
    if (!IsValidItem(nItem) || nSubItem < 0)
        return;
    Item& item = m_items[static_cast<size_t>(nItem)];
    if (pszText == LPSTR_TEXTCALLBACK) {
        item.textCallback = true;
    } else {
        if (nSubItem == 0)
            item.textCallback = false;
        if (!item.texts)
            item.texts = std::make_unique<std::vector<std::string>>();
        // Fills gaps with empty strings: setting sub-item 3 on an item with one text leaves four,
        // with 1 and 2 empty.
        if (item.texts->size() <= static_cast<size_t>(nSubItem))
            item.texts->resize(static_cast<size_t>(nSubItem) + 1);
        (*item.texts)[static_cast<size_t>(nSubItem)] = pszText != nullptr ? pszText : "";
    }
    // A waiting row has no index to report; its text is read once it is committed. The whole row
    // is refreshed because the callback flag affects each of its cells.
    if (nItem < m_nCommitted)
        emit dataChanged(index(nItem, 0), index(nItem, columnCount() - 1), {Qt::DisplayRole});
}

void ListModel::SortItems(PFNLVCOMPARE pfnCompare, LPARAM lParamSort)
{
    if (pfnCompare == nullptr)
        return;
    // Waiting items are announced first, so that item positions and view rows agree while indexes
    // are remapped.
    CommitRows();
    const size_t n = m_items.size();
    std::vector<SortEntry> entries(n);
    for (size_t i = 0; i < n; ++i)
        entries[i] = SortEntry{m_items[i].lParam, static_cast<int>(i)};
    StableMergeSort(entries, [&](const SortEntry& a, const SortEntry& b) {
        return pfnCompare(a.lParam, b.lParam, lParamSort) < 0;
    });
    if (m_items.size() != n)
        return; // the comparison changed the list; its order no longer applies

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newPos(n);
    std::vector<Item> sorted;
    sorted.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // newPos is the inverse of the sorted order: old positions 2, 0, 1 give newPos[2]=0,
        // newPos[0]=1 and newPos[1]=2.
        newPos[static_cast<size_t>(entries[i].nOld)] = static_cast<int>(i);
        sorted.push_back(std::move(m_items[static_cast<size_t>(entries[i].nOld)]));
    }
    m_items.swap(sorted);
    // Persistent indexes, which hold the selection and current item, are redirected so that they
    // follow their items and not their old row numbers.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& old : from)
        to.append(index(newPos[static_cast<size_t>(old.row())], old.column()));
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListModel::CommitRows()
{
    // Cleared before any signal goes out, so a slot that appends items can queue another commit.
    m_bCommitPending = false;
    if (m_nCommitted >= ItemCount() && !m_bResetPending)
        return;
    m_bResetPending = false;
    if (m_nCommitted < ItemCount()) {
        // With 10 rows committed and 15 items held, this announces rows 10 to 14.
        beginInsertRows(QModelIndex(), m_nCommitted, ItemCount() - 1);
        m_nCommitted = ItemCount();
        endInsertRows();
    }
    emit rowsCommitted();
}

void ListModel::SetImageLists(std::shared_ptr<AfxImageListData> normal, std::shared_ptr<AfxImageListData> small)
{
    m_normalImages = std::move(normal);
    m_smallImages = std::move(small);
    ImagesChanged();
}

void ListModel::SetLargeImages(bool bLarge)
{
    if (m_bLargeImages == bLarge)
        return;
    m_bLargeImages = bLarge;
    ImagesChanged();
}

void ListModel::ImagesChanged()
{
    if (m_nCommitted > 0)
        emit dataChanged(index(0, 0), index(m_nCommitted - 1, 0), {Qt::DecorationRole});
}

// Any number of appends before the event loop runs share one queued call. If a direct CommitRows()
// gets there first, the queued one finds nothing left and returns.
void ListModel::ScheduleCommit()
{
    if (m_bCommitPending)
        return;
    m_bCommitPending = true;
    QMetaObject::invokeMethod(
        this, [this] { CommitRows(); }, Qt::QueuedConnection);
}

QString ListModel::CellText(int nItem, int nSubItem) const
{
    char buffer[kCellTextMax];
    const int nLen = CopyItemText(nItem, nSubItem, buffer, kCellTextMax);
    // Names are the file system's bytes, shown as the surface shows them.
    return AfxShownText(buffer, nLen);
}

QVariant ListModel::CellImage(int nItem) const
{
    const AfxImageListData* pImages = m_bLargeImages ? m_normalImages.get() : m_smallImages.get();
    if (pImages == nullptr)
        return QVariant();
    const Item& item = m_items[static_cast<size_t>(nItem)];
    int nImage = item.image;
    if (nImage == I_IMAGECALLBACK) {
        NMLVDISPINFO info{};
        info.hdr.code = LVN_GETDISPINFO;
        info.item.mask = LVIF_IMAGE;
        info.item.iItem = nItem;
        info.item.lParam = item.lParam;
        // If the provider leaves this untouched, or there is none, the negative value fails the
        // range check below and no picture is shown.
        info.item.iImage = I_IMAGECALLBACK;
        if (m_provider)
            m_provider(info);
        nImage = info.item.iImage;
    }
    // No picture at all (not an empty one), so that the views leave no gap for it.
    if (nImage < 0 || static_cast<size_t>(nImage) >= pImages->images.size())
        return QVariant();
    return pImages->images[static_cast<size_t>(nImage)];
}

int ListModel::SubItemOfColumn(int nCol) const
{
    // A column may show a sub-item other than its own position. Without descriptions, column 0
    // falls back to sub-item 0, which lets the icon and list views show the item's main text.
    return nCol < ColumnCount() ? m_columns[static_cast<size_t>(nCol)].subItem : nCol;
}
