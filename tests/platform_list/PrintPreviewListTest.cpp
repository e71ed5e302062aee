// A list refilled while the print preview renders (the browser's drawing
// sends its path to the file list) shows its new rows while the preview
// is still open, not only once it closes: the rows batched for the views
// reach them from the preview's own event loop.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDialog>
#include <QTreeView>

#include "platform/surface/CDC.h"
#include "platform/printing/CPrintInfo.h"
#include "platform/docview/CView.h"
#include "platform/printing/private/Printing.h"
#include "platform/testing/FrameworkTesting.h"

#include "ListFixture.h"

namespace {

// Refills the list from its drawing, as the browser's DrawLevels does
// through UpdateAllViews.
class CRefillingView : public CView
{
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override { return DoPreparePrinting(pInfo); }
    void OnDraw(CDC*) override
    {
        if (m_pList == nullptr)
            return;
        CListCtrl& list = m_pList->GetListCtrl();
        list.DeleteAllItems();
        m_pList->AddItems(kRows);
    }

    static constexpr int kRows = 5;
    CTestListView* m_pList = nullptr;
};

class PrintPreviewListTest : public ListViewTest
{
protected:
    void TearDown() override
    {
        AfxSetPrintPreviewHook(nullptr);
        ListViewTest::TearDown();
    }
};

int ViewRowCount(CTestListView* pView)
{
    auto* pTree = pView->GetListCtrl().GetSafeWidget()->findChild<QTreeView*>();
    return pTree != nullptr && pTree->model() != nullptr ? pTree->model()->rowCount() : -1;
}

} // namespace

TEST_F(PrintPreviewListTest, RowsRefilledDuringPreviewShowWhileItIsOpen)
{
    CTestListView* pList = CreateView();
    pList->AddItems(CRefillingView::kRows);
    AfxPumpMessages();
    ASSERT_EQ(ViewRowCount(pList), CRefillingView::kRows);

    auto* pView = new CRefillingView;
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_host, 2));
    pView->m_pList = pList;
    int nRowsWhileOpen = -1;
    int nItemsWhileOpen = -1;
    AfxSetPrintPreviewHook([&](QDialog* pDialog) {
        // One pass of the preview's loop, as the screen gets between paints.
        AfxPumpMessages();
        nRowsWhileOpen = ViewRowCount(pList);
        nItemsWhileOpen = pList->GetListCtrl().GetItemCount();
        pDialog->reject();
    });
    pView->OnFilePrintPreview();
    EXPECT_EQ(nItemsWhileOpen, CRefillingView::kRows);
    EXPECT_EQ(nRowsWhileOpen, CRefillingView::kRows);
    EXPECT_EQ(ViewRowCount(pList), CRefillingView::kRows);
}
