#pragma once

// Platform-internal: the widget of a list-view control. One model, one
// selection and two toolkit views stacked in the same place: a tree view
// with a header for the report view, a list view for the icon, small-icon
// and list views. Only the view of the current view type is shown; the
// other keeps the model and selection so that switching loses neither.

#include <functional>
#include <string>
#include <vector>

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "platform/core/WinTypes.h"

class ListModel;
class QAbstractItemView;
class QItemSelectionModel;
class QListView;
class QStackedLayout;
class QTreeView;

class ListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ListWidget(QWidget* pParent);

    ListModel* Model() const { return m_pModel; }
    QItemSelectionModel* Selection() const;
    // The view of the current view type.
    QAbstractItemView* CurrentView() const;
    QTreeView* ReportView() const { return m_pTree; }

    // The list's styles (LVS_ bits): view type, single selection, selection
    // shown without the focus, clickable or hidden column headings.
    void ApplyStyle(DWORD dwStyle);

    void SetColumnWidth(int nCol, int cx);
    int ColumnWidth(int nCol) const;
    void SetImageSizes(QSize normal, QSize small);

    // Called when a mouse button goes down anywhere in the list, before
    // the toolkit handles the press (the owner activates its view).
    void SetActivateHandler(std::function<void()> handler) { m_onActivate = std::move(handler); }

    // Lets the rows be dragged out, carrying the paths the provider names
    // (see ListModel::SetDragPaths).
    void EnableDrag(std::function<std::vector<std::string>()> provider);

signals:
    void columnClicked(int nColumn);
    // A right-click, the Menu key or Shift+F10 asks for the context menu,
    // at this point of the screen (under the focused item for a key).
    void contextMenuRequested(QPoint screenPoint);
    // A double-click on an item, or Enter while an item is focused.
    void itemActivated(int nItem);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void SetUpView(QAbstractItemView* pView);
    void ShowViewType(DWORD dwType);
    // Lays the rows out now, once, after the model changed them in a batch.
    void LayOutRows();
    void UpdateSelectionPalette(QAbstractItemView* pView);
    // Where a key's context menu opens: under the focused item, or at the
    // view's top-left corner when no item is focused.
    QPoint KeyMenuPoint(const QAbstractItemView* pView) const;

    ListModel* m_pModel;
    QTreeView* m_pTree;
    QListView* m_pList;
    QStackedLayout* m_pStack;
    DWORD m_dwStyle = 0;
    QSize m_normalSize{32, 32};
    QSize m_smallSize{16, 16};
    std::function<void()> m_onActivate;
};
