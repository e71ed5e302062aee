#include "platform/list/private/ListAccessible.h"

#include <map>
#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "platform/list/private/ListWidget.h"
#include "platform/windows/private/AccessibleParts.h"

namespace {

class ReportAccessible;

// One row of the report view (column -1) or one cell of a row. It reads
// the model at every question, so it never shows a stale text; a row the
// model no longer has is invalid until it has it again.
class ReportPartAccessible : public AfxAccessiblePart<ListReportView>
{
public:
    ReportPartAccessible(ListReportView* pView, int row, int column)
        : AfxAccessiblePart(pView), m_row(row), m_column(column)
    {}

    bool isValid() const override { return m_widget && m_widget->model() != nullptr && m_row < RowCount(); }
    QAccessibleInterface* parent() const override;
    int childCount() const override { return m_column < 0 && isValid() ? m_widget->model()->columnCount() : 0; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* pChild) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return m_column < 0 ? QAccessible::Row : QAccessible::Cell; }
    QAccessible::State state() const override;

    int Row() const { return m_row; }
    int Column() const { return m_column; }

private:
    int RowCount() const { return m_widget->model()->rowCount(); }
    QString CellText(int column) const;
    QString Heading(int column) const;
    ReportAccessible* Owner() const { return OwnerAs<ReportAccessible>(); }

    int m_row;
    int m_column;
};

// The report view: its rows are its children, each row's cells the row's.
class ReportAccessible : public QAccessibleWidget
{
public:
    explicit ReportAccessible(ListReportView* pView) : QAccessibleWidget(pView, QAccessible::Table)
    {
        pView->MarkAccessibleMade();
    }

    int childCount() const override { return View()->model() != nullptr ? View()->model()->rowCount() : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < childCount() ? Part(index, -1) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        const auto* part = dynamic_cast<const ReportPartAccessible*>(pChild);
        return part != nullptr && part->Column() < 0 && part->isValid() ? part->Row() : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = View()->currentIndex();
        return View()->hasFocus() && current.isValid() ? Part(current.row(), -1) : nullptr;
    }

    // The rows and cells are read anew: their interfaces go, and the view's
    // children are told to have changed.
    void ForgetParts()
    {
        m_parts.Clear();
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }

    // The interface of one row (column -1) or cell, kept while the view
    // lives or until the rows change.
    QAccessibleInterface* Part(int row, int column) const
    {
        return m_parts.Get({row, column}, [&] { return new ReportPartAccessible(View(), row, column); });
    }

private:
    ListReportView* View() const { return static_cast<ListReportView*>(widget()); }

    mutable AfxAccessibleParts<std::pair<int, int>> m_parts;
};

QAccessibleInterface* ReportPartAccessible::parent() const
{
    ReportAccessible* owner = Owner();
    if (owner == nullptr || m_column < 0)
        return owner;
    return owner->Part(m_row, -1);
}

QAccessibleInterface* ReportPartAccessible::child(int index) const
{
    ReportAccessible* owner = Owner();
    return owner != nullptr && index >= 0 && index < childCount() ? owner->Part(m_row, index) : nullptr;
}

int ReportPartAccessible::indexOfChild(const QAccessibleInterface* pChild) const
{
    const auto* part = dynamic_cast<const ReportPartAccessible*>(pChild);
    if (part == nullptr || m_column >= 0 || part->Row() != m_row)
        return -1;
    return part->Column() < childCount() ? part->Column() : -1;
}

QString ReportPartAccessible::CellText(int column) const
{
    return m_widget->model()->index(m_row, column).data(Qt::DisplayRole).toString();
}

QString ReportPartAccessible::Heading(int column) const
{
    return m_widget->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

// A row is named by its first cell (a file list's row by the file's name)
// and described by its other cells, each after its column's heading; a
// cell is named by its text and described by its heading.
QString ReportPartAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return QString();
    if (m_column >= 0) {
        switch (t) {
        case QAccessible::Name: return CellText(m_column);
        case QAccessible::Description: return Heading(m_column);
        default: return QString();
        }
    }
    switch (t) {
    case QAccessible::Name: return childCount() > 0 ? CellText(0) : QString();
    case QAccessible::Description: {
        QStringList details;
        for (int column = 1; column < childCount(); ++column)
            details << Heading(column) + QStringLiteral(": ") + CellText(column);
        return details.join(QStringLiteral(", "));
    }
    default: return QString();
    }
}

QRect ReportPartAccessible::rect() const
{
    if (!isValid())
        return QRect();
    const QModelIndex first = m_widget->model()->index(m_row, m_column < 0 ? 0 : m_column);
    QRect box = m_widget->visualRect(first);
    if (m_column < 0)
        box = QRect(0, box.top(), m_widget->viewport()->width(), box.height());
    return QRect(m_widget->viewport()->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State ReportPartAccessible::state() const
{
    QAccessible::State state = CommonState();
    if (state.invalid)
        return state;
    state.readOnly = true;
    if (m_column >= 0)
        return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = m_widget->selectionModel() != nullptr && m_widget->selectionModel()->isRowSelected(m_row);
    state.focused = m_widget->hasFocus() && m_widget->currentIndex().row() == m_row;
    return state;
}

// A list control shows one toolkit view at a time (the other keeps the
// model for a switch of view type); only the shown one is exposed, so that
// the list is read once.
class ListControlAccessible : public QAccessibleWidget
{
public:
    explicit ListControlAccessible(ListWidget* pList) : QAccessibleWidget(pList, QAccessible::Client) {}

    int childCount() const override { return ShownView() != nullptr ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && ShownView() != nullptr ? QAccessible::queryAccessibleInterface(ShownView()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override
    {
        return pChild != nullptr && ShownView() != nullptr && pChild->object() == ShownView() ? 0 : -1;
    }

private:
    QObject* ShownView() const { return static_cast<ListWidget*>(widget())->CurrentView(); }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* list = qobject_cast<ListWidget*>(object))
        return new ListControlAccessible(list);
    if (auto* report = dynamic_cast<ListReportView*>(object))
        return new ReportAccessible(report);
    return nullptr;
}

} // namespace

void AfxInstallListAccessibleFactory()
{
    AfxInstallAccessibleFactoryOnce<Factory>();
}

// The tree view's own handlers would announce the item as a cell by its
// place among all cells; the same work, with the row announced instead.
void ListReportView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    UpdateRow(previous);
    UpdateRow(current);
    if (hasFocus())
        AnnounceRow(current, QAccessible::Focus);
}

void ListReportView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    AnnounceRow(selected.indexes().value(0), QAccessible::SelectionAdd);
    AnnounceRow(deselected.indexes().value(0), QAccessible::SelectionRemove);
}

// With every column showing the focus, the whole row is drawn anew.
void ListReportView::UpdateRow(const QModelIndex& index)
{
    if (!index.isValid() || !allColumnsShowFocus())
        return;
    const QRect box = visualRect(index);
    viewport()->update(QRect(0, box.top(), viewport()->width(), box.height()));
}

void ListReportView::AnnounceRow(const QModelIndex& index, QAccessible::Event event)
{
    if (!QAccessible::isActive() || !index.isValid())
        return;
    auto* owner = dynamic_cast<ReportAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (QAccessibleInterface* row = owner != nullptr ? owner->Part(index.row(), -1) : nullptr) {
        QAccessibleEvent announcement(row, event);
        QAccessible::updateAccessibility(&announcement);
    }
}

void ListReportView::setModel(QAbstractItemModel* pModel)
{
    QTreeView::setModel(pModel);
    if (pModel == nullptr)
        return;
    const auto changed = [this] { RowsChanged(); };
    connect(pModel, &QAbstractItemModel::modelReset, this, changed);
    connect(pModel, &QAbstractItemModel::rowsInserted, this, changed);
    connect(pModel, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(pModel, &QAbstractItemModel::layoutChanged, this, changed);
    connect(pModel, &QAbstractItemModel::dataChanged, this, changed);
}

// A screen reader keeps what it read of a row; rows that now hold other
// items are new rows to it. Before the view's interface was made nothing
// was read, and the toolkit's accessibility is left unstarted. (The
// interface lives as long as the view.)
void ListReportView::RowsChanged()
{
    if (!m_accessibleMade)
        return;
    if (auto* owner = dynamic_cast<ReportAccessible*>(QAccessible::queryAccessibleInterface(this)))
        owner->ForgetParts();
}

void ListIconView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (isVisible())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ListIconView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (isVisible())
        QListView::selectionChanged(selected, deselected);
    else
        QAbstractItemView::selectionChanged(selected, deselected);
}
