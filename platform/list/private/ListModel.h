#pragma once

// Platform-internal: the item store of a list-view control, offered to the
// toolkit's views as a table (rows = items, columns = the report columns).
//
// The control's operations see every item at once; the views see
// rowCount() = the committed rows. Items appended past the committed rows
// wait there and are committed in one beginInsertRows/endInsertRows when the
// event loop next runs (or before any operation that must move committed
// rows), so a burst of N appends costs the views one notification.
//
// Texts given as LPSTR_TEXTCALLBACK are not stored: data() asks the text
// provider (the control's LVN_GETDISPINFO) each time a view needs a cell.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QPixmap>

#include "platform/list/CListCtrl.h"

struct AfxImageListData;

class ListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column {
        QString heading;
        int format = LVCFMT_LEFT;
        int subItem = 0;
    };

    explicit ListModel(QObject* pParent = nullptr);
    ~ListModel() override;

    // Answers one LVN_GETDISPINFO request in place (text buffer or image).
    void SetInfoProvider(std::function<void(NMLVDISPINFO&)> provider) { m_provider = std::move(provider); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // What a drag of the rows carries: the paths the provider names when
    // the drag begins (no drag without a provider). Only copying is
    // offered, so no drop can take the rows away.
    void SetDragPaths(std::function<std::vector<std::string>()> provider) { m_dragPaths = std::move(provider); }
    bool CanDrag() const { return static_cast<bool>(m_dragPaths); }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::IgnoreAction; }

    // Columns.
    int InsertColumn(int nCol, const Column& column);
    bool DeleteColumn(int nCol);
    int ColumnCount() const { return static_cast<int>(m_columns.size()); }

    // Items, as the control sees them (committed and waiting alike).
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    bool IsValidItem(int nItem) const { return nItem >= 0 && nItem < ItemCount(); }
    int InsertItem(const LVITEM& item);
    bool DeleteItem(int nItem);
    void DeleteAllItems();
    LPARAM ItemData(int nItem) const { return m_items[static_cast<size_t>(nItem)].lParam; }
    void SetItemData(int nItem, LPARAM lParam) { m_items[static_cast<size_t>(nItem)].lParam = lParam; }
    int ItemImage(int nItem) const { return m_items[static_cast<size_t>(nItem)].image; }
    // Copies the cell's text into the buffer (NUL-terminated, cut to fit);
    // asks the provider for text-on-demand items. Returns the length copied.
    int CopyItemText(int nItem, int nSubItem, LPSTR pszText, int cchTextMax) const;
    void SetItemText(int nItem, int nSubItem, LPCSTR pszText);

    // Stable sort by the comparison; persistent indexes (the selection, the
    // current item) follow their items.
    void SortItems(PFNLVCOMPARE pfnCompare, LPARAM lParamSort);

    // Makes the waiting items visible to the views now.
    void CommitRows();

    void SetImageLists(std::shared_ptr<AfxImageListData> normal, std::shared_ptr<AfxImageListData> small);
    // Whether items show their normal (large) image instead of the small
    // one: only one view shows the model at a time, the icon view wants
    // the large ones.
    void SetLargeImages(bool bLarge);

signals:
    // The rows changed in one batch: waiting items became rows (after
    // rowsInserted, which single inserts between committed rows send as
    // well), or the list was emptied and what was appended since, if
    // anything, went out with it.
    void rowsCommitted();

private:
    // One item: 24 bytes on a 64-bit machine. Stored texts (rare: the
    // program supplies its texts on demand) hang off a separate block.
    struct Item {
        LPARAM lParam = 0;
        std::unique_ptr<std::vector<std::string>> texts; // by sub-item; null when none stored
        int image = 0;
        bool textCallback = false;
    };

    void ScheduleCommit();
    QString CellText(int nItem, int nSubItem) const;
    QVariant CellImage(int nItem) const;
    void ImagesChanged();
    int SubItemOfColumn(int nCol) const;

    std::vector<Item> m_items;
    std::vector<Column> m_columns;
    int m_nCommitted = 0; // rows the views know about
    bool m_bCommitPending = false;
    bool m_bResetPending = false; // emptied since the last batch went out
    std::function<void(NMLVDISPINFO&)> m_provider;
    std::function<std::vector<std::string>()> m_dragPaths;
    std::shared_ptr<AfxImageListData> m_normalImages;
    std::shared_ptr<AfxImageListData> m_smallImages;
    bool m_bLargeImages = false;
};
