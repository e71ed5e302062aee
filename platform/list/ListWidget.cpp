#include "platform/list/private/ListWidget.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QStackedLayout>
#include <QTreeView>

#include "platform/list/CListCtrl.h"
#include "platform/list/private/ListAccessible.h"
#include "platform/list/private/CellDelegate.h"
#include "platform/list/private/ListModel.h"

namespace {

// Room for about this many characters beside a small image in the list
// and small-icon views, and under a large one in the icon view.
constexpr int kListChars = 24;
constexpr int kIconChars = 12;

} // namespace

ListWidget::ListWidget(QWidget* pParent)
    : QWidget(pParent), m_pModel(new ListModel(this)), m_pTree(new ListReportView(this)),
      m_pList(new ListIconView(this)), m_pStack(new QStackedLayout(this))
{
    AfxInstallListAccessibleFactory();
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->addWidget(m_pTree);
    m_pStack->addWidget(m_pList);

    // Both views share the tree's selection; the list view's own goes.
    m_pTree->setModel(m_pModel);
    m_pList->setModel(m_pModel);
    QItemSelectionModel* pListSelection = m_pList->selectionModel();
    m_pList->setSelectionModel(m_pTree->selectionModel());
    delete pListSelection;

    m_pTree->setRootIsDecorated(false);
    m_pTree->setItemsExpandable(false);
    m_pTree->setExpandsOnDoubleClick(false);
    // Every row has the height of the first: the view never measures all
    // rows, so a list of any length lays out and scrolls at once.
    m_pTree->setUniformRowHeights(true);
    m_pTree->setAllColumnsShowFocus(true);
    m_pTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    QHeaderView* pHeader = m_pTree->header();
    pHeader->setStretchLastSection(false);
    pHeader->setSectionsMovable(false);
    pHeader->setSectionResizeMode(QHeaderView::Interactive);
    pHeader->setSortIndicatorShown(false);
    pHeader->setHighlightSections(false);
    pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(pHeader, &QHeaderView::sectionClicked, this, &ListWidget::columnClicked);

    m_pList->setUniformItemSizes(true);
    m_pList->setMovement(QListView::Static);
    m_pList->setResizeMode(QListView::Adjust);
    m_pList->setLayoutMode(QListView::Batched);

    // After a batch of rows the views would lay them out later: by a timer
    // of theirs once the event loop has painted, or in the middle of the
    // paint, which then has to paint again. A reset is not laid out on its
    // own: it goes out with the rows a refill appends after it, since the
    // empty list laid out in between would hide the scroll bar only to
    // show it again.
    connect(m_pModel, &ListModel::rowsCommitted, this, &ListWidget::LayOutRows);
    connect(m_pModel, &QAbstractItemModel::layoutChanged, this, &ListWidget::LayOutRows);

    SetUpView(m_pTree);
    SetUpView(m_pList);
    ApplyStyle(LVS_ICON);
    ShowViewType(LVS_ICON);
}

QItemSelectionModel* ListWidget::Selection() const
{
    return m_pTree->selectionModel();
}

QAbstractItemView* ListWidget::CurrentView() const
{
    return (m_dwStyle & LVS_TYPEMASK) == LVS_REPORT ? static_cast<QAbstractItemView*>(m_pTree)
                                                    : static_cast<QAbstractItemView*>(m_pList);
}

void ListWidget::ApplyStyle(DWORD dwStyle)
{
    const DWORD dwOld = m_dwStyle;
    m_dwStyle = dwStyle;
    const auto selectionMode =
        (dwStyle & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection;
    m_pTree->setSelectionMode(selectionMode);
    m_pList->setSelectionMode(selectionMode);
    m_pTree->header()->setSectionsClickable(!(dwStyle & LVS_NOSORTHEADER));
    m_pTree->setHeaderHidden((dwStyle & LVS_NOCOLUMNHEADER) != 0);
    UpdateSelectionPalette(m_pTree);
    UpdateSelectionPalette(m_pList);
    if ((dwOld & LVS_TYPEMASK) != (dwStyle & LVS_TYPEMASK))
        ShowViewType(dwStyle & LVS_TYPEMASK);
}

void ListWidget::SetColumnWidth(int nCol, int cx)
{
    if (nCol >= 0 && cx >= 0)
        m_pTree->header()->resizeSection(nCol, cx);
}

int ListWidget::ColumnWidth(int nCol) const
{
    return m_pTree->header()->sectionSize(nCol);
}

void ListWidget::SetImageSizes(QSize normal, QSize small)
{
    m_normalSize = normal.isValid() && !normal.isEmpty() ? normal : QSize(32, 32);
    m_smallSize = small.isValid() && !small.isEmpty() ? small : QSize(16, 16);
    m_pTree->setIconSize(m_smallSize);
    ShowViewType(m_dwStyle & LVS_TYPEMASK);
}

bool ListWidget::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_onActivate)
            m_onActivate();
        break;
    case QEvent::KeyPress: {
        // Enter on the focused item activates it, as a double-click does;
        // the key itself goes on to the window.
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const int key = pKey->key();
        auto* pView = qobject_cast<QAbstractItemView*>(pWatched);
        if (pView != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter) && pView->currentIndex().isValid())
            emit itemActivated(pView->currentIndex().row());
        const bool bShiftF10 = key == Qt::Key_F10 && (pKey->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
        if (pView != nullptr && (key == Qt::Key_Menu || bShiftF10)) {
            emit contextMenuRequested(KeyMenuPoint(pView));
            return true;
        }
        break;
    }
    case QEvent::ContextMenu:
        // The keys that ask for a menu were taken above, as keys.
        if (static_cast<QContextMenuEvent*>(pEvent)->reason() == QContextMenuEvent::Mouse)
            emit contextMenuRequested(static_cast<QContextMenuEvent*>(pEvent)->globalPos());
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (auto* pView = qobject_cast<QAbstractItemView*>(pWatched))
            UpdateSelectionPalette(pView);
        break;
    default: break;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void ListWidget::EnableDrag(std::function<std::vector<std::string>()> provider)
{
    m_pModel->SetDragPaths(std::move(provider));
    for (QAbstractItemView* pView :
         {static_cast<QAbstractItemView*>(m_pTree), static_cast<QAbstractItemView*>(m_pList)}) {
        pView->setDragEnabled(true);
        pView->setDragDropMode(QAbstractItemView::DragOnly);
        pView->setDefaultDropAction(Qt::CopyAction);
    }
}

QPoint ListWidget::KeyMenuPoint(const QAbstractItemView* pView) const
{
    const QModelIndex current = pView->currentIndex();
    const QRect box = current.isValid() ? pView->visualRect(current) : QRect();
    const QPoint local = box.isValid() ? box.bottomLeft() : QPoint(0, 0);
    return pView->viewport()->mapToGlobal(local);
}

void ListWidget::SetUpView(QAbstractItemView* pView)
{
    connect(pView, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit itemActivated(index.row()); });
    pView->setItemDelegate(new CellDelegate(pView));
    pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pView->setTextElideMode(Qt::ElideRight);
    pView->setFocusPolicy(Qt::StrongFocus);
    pView->installEventFilter(this);
    pView->viewport()->installEventFilter(this);
}

void ListWidget::ShowViewType(DWORD dwType)
{
    QAbstractItemView* pOld = qobject_cast<QAbstractItemView*>(m_pStack->currentWidget());
    const bool bHadFocus = pOld != nullptr && pOld->hasFocus();
    m_pModel->SetLargeImages(dwType == LVS_ICON);
    if (dwType != LVS_REPORT) {
        const QFontMetrics metrics = m_pList->fontMetrics();
        if (dwType == LVS_ICON) {
            m_pList->setViewMode(QListView::IconMode);
            m_pList->setMovement(QListView::Static);
            m_pList->setIconSize(m_normalSize);
            m_pList->setWordWrap(true);
            m_pList->setGridSize(QSize(std::max(m_normalSize.width() + 40, metrics.averageCharWidth() * kIconChars),
                                       m_normalSize.height() + 2 * metrics.height() + 10));
        } else {
            m_pList->setViewMode(QListView::ListMode);
            m_pList->setFlow(dwType == LVS_LIST ? QListView::TopToBottom : QListView::LeftToRight);
            m_pList->setWrapping(true);
            m_pList->setWordWrap(false);
            m_pList->setIconSize(m_smallSize);
            m_pList->setGridSize(QSize(m_smallSize.width() + 6 + metrics.averageCharWidth() * kListChars,
                                       std::max(m_smallSize.height(), metrics.height()) + 4));
        }
    }
    QAbstractItemView* pNew =
        dwType == LVS_REPORT ? static_cast<QAbstractItemView*>(m_pTree) : static_cast<QAbstractItemView*>(m_pList);
    m_pStack->setCurrentWidget(pNew);
    setFocusProxy(pNew);
    if (bHadFocus && pNew != pOld)
        pNew->setFocus();
    if (Selection()->currentIndex().isValid())
        pNew->scrollTo(Selection()->currentIndex());
}

// Only the view shown needs its rows in place before the next paint; the
// other lays them out when it is next shown and painted.
void ListWidget::LayOutRows()
{
    CurrentView()->doItemsLayout();
}

// Without LVS_SHOWSELALWAYS the selection is drawn only while the view has
// the focus: otherwise the highlight colours are the plain ones.
void ListWidget::UpdateSelectionPalette(QAbstractItemView* pView)
{
    QPalette palette = pView->parentWidget() != nullptr ? pView->parentWidget()->palette() : pView->palette();
    if (!(m_dwStyle & LVS_SHOWSELALWAYS) && !pView->hasFocus()) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Highlight, palette.color(group, QPalette::Base));
            palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
        }
    }
    pView->setPalette(palette);
}
