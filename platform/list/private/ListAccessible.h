#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// The list control as screen readers see it: only the toolkit view of its
// current view type, and in the report view the items as rows (each with
// its cells, one per column) rather than as one flat run of cells.

#include <QAccessible>
#include <QTreeView>

// Installs the toolkit factory for those interfaces; once per process, any
// later call does nothing.
void AfxInstallListAccessibleFactory();

// The report view of a list control. It tells a screen reader of a new
// current or selected item by its row, which is how its accessible
// interface numbers its children; the toolkit's tree view would name the
// cell by its place among all cells.
class ListReportView : public QTreeView
{
public:
    explicit ListReportView(QWidget* pParent) : QTreeView(pParent) {}

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void UpdateRow(const QModelIndex& index);
    void AnnounceRow(const QModelIndex& index, QAccessible::Event event);
};
