#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// The list control as screen readers see it: only the toolkit view of its
// current view type, and in the report view the items as rows (each with
// its cells, one per column) rather than as one flat run of cells. Both
// views of the control are these, so that they speak as they are seen.

#include <QAccessible>
#include <QListView>
#include <QTreeView>

// Installs the toolkit factory for those interfaces; once per process, any
// later call does nothing.
void AfxInstallListAccessibleFactory();

// The report view of a list control. It tells a screen reader of a new
// current or selected item by its row, which is how its accessible
// interface numbers its children; the toolkit's tree view would name the
// cell by its place among all cells. When its rows change (a refill, a
// sort, new texts) a screen reader is told to read them anew.
class ListReportView : public QTreeView
{
public:
    explicit ListReportView(QWidget* pParent) : QTreeView(pParent) {}

    void setModel(QAbstractItemModel* pModel) override;
    // Its interface was made: a screen reader (or a test) has asked for it.
    void MarkAccessibleMade() { m_accessibleMade = true; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void UpdateRow(const QModelIndex& index);
    void AnnounceRow(const QModelIndex& index, QAccessible::Event event);
    void RowsChanged();

    bool m_accessibleMade = false;
};

// The list, small-icon and icon views of a list control. While hidden (the
// report view shown) it tells a screen reader nothing: only the view shown
// is exposed, and the toolkit's list view would announce its items even so.
class ListIconView : public QListView
{
public:
    explicit ListIconView(QWidget* pParent) : QListView(pParent) {}

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
};
