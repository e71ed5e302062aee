// The list control as a screen reader reads it: the report view's items as
// rows, each holding its cells, named and described from the model at
// every question, and gone with their items.

#include <QAccessible>
#include <QTreeView>

#include <functional>

#include "platform/list/private/ListWidget.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/platform_list/ListFixture.h"

namespace {

QString Name(QAccessibleInterface* pPart)
{
    return pPart != nullptr ? pPart->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The view's list control given `rows` items (r<n>c<column> unless the
// view's fixed text says otherwise), laid out.
ListWidget* Filled(CTestListView* pView, int rows)
{
    pView->AddItems(rows);
    AfxPumpMessages();
    return static_cast<ListWidget*>(pView->GetListCtrl().GetSafeWidget());
}

} // namespace

TEST_F(ListViewTest, ReportViewExposesItsItemsAsRowsOfCells)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    ListWidget* pWidget = Filled(pView, 3);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(pWidget);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->childCount(), 1);
    QAccessibleInterface* view = control->child(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->object(), pWidget->ReportView());
    EXPECT_EQ(view->role(), QAccessible::Table);
    ASSERT_EQ(view->childCount(), 3);

    for (int r = 0; r < 3; ++r) {
        QAccessibleInterface* row = view->child(r);
        ASSERT_NE(row, nullptr) << r;
        const QString n = QString::number(r);
        EXPECT_EQ(row->role(), QAccessible::Row);
        EXPECT_EQ(view->indexOfChild(row), r);
        EXPECT_EQ(row->parent(), view);
        EXPECT_EQ(Name(row), "r" + n + "c0");
        EXPECT_EQ(row->text(QAccessible::Description), "Size: r" + n + "c1, Last Modified: r" + n + "c2");
        ASSERT_EQ(row->childCount(), 3);
        const char* headings[] = {"File Name", "Size", "Last Modified"};
        for (int c = 0; c < 3; ++c) {
            QAccessibleInterface* cell = row->child(c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(Name(cell), "r" + n + "c" + QString::number(c));
            EXPECT_EQ(cell->text(QAccessible::Description), headings[c]);
            EXPECT_EQ(cell->parent(), row);
            EXPECT_EQ(row->indexOfChild(cell), c);
        }
    }

    // The selection shows on the row; a row whose item goes is gone too.
    QAccessibleInterface* second = view->child(1);
    QAccessibleInterface* third = view->child(2);
    EXPECT_FALSE(second->state().selected);
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(second->state().selected);
    EXPECT_FALSE(third->state().selected);
    list.DeleteItem(0);
    AfxPumpMessages();
    EXPECT_EQ(view->childCount(), 2);
    EXPECT_EQ(view->child(2), nullptr);
    EXPECT_EQ(Name(view->child(1)), "r2c0");
    pView->DestroyWindow();
}

// Rows that hold other items after a refill or a sort are new objects to
// a screen reader (which keeps what it read of the old ones); the ones
// before them are gone.
TEST_F(ListViewTest, RowsAreMadeAnewWhenTheRowsChange)
{
    CTestListView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(Filled(pView, 3)->ReportView());
    ASSERT_NE(view, nullptr);
    struct Change {
        const char* what;
        std::function<void()> make;
        const char* first;
    };
    const Change changes[] = {
        {"refill",
         [&] {
             list.DeleteAllItems();
             pView->m_fixedText = "again";
             pView->AddItems(2);
         },
         "again"},
        {"new text", [&] { list.SetItemText(0, 0, "named"); }, "named"},
        {"row removed", [&] { list.DeleteItem(0); }, "again"},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const QAccessible::Id before = QAccessible::uniqueId(view->child(0));
        const QAccessible::Id cell = QAccessible::uniqueId(view->child(0)->child(0));
        change.make();
        AfxPumpMessages();
        EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr);
        EXPECT_EQ(QAccessible::accessibleInterface(cell), nullptr);
        ASSERT_NE(view->child(0), nullptr);
        EXPECT_NE(QAccessible::uniqueId(view->child(0)), before);
        EXPECT_EQ(Name(view->child(0)), change.first);
    }
    pView->DestroyWindow();
}

// Only the shown view is exposed: in the icon view the toolkit's list view,
// read as the toolkit reads it.
TEST_F(ListViewTest, OtherViewTypesExposeTheShownViewOnly)
{
    CTestListView* pView = CreateView();
    pView->GetListCtrl().ModifyStyle(LVS_TYPEMASK, LVS_ICON);
    ListWidget* pWidget = Filled(pView, 2);
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(pWidget);
    ASSERT_EQ(control->childCount(), 1);
    EXPECT_EQ(control->child(0)->object(), pWidget->CurrentView());
    EXPECT_NE(control->child(0)->object(), pWidget->ReportView());
    pView->DestroyWindow();
}
