#pragma once

// A top-level host window with a report-style list view in it whose table
// takes the control's notifications (ON_NOTIFY_REFLECT), counting and
// answering them the way the file list does: the text of cell (item, sub)
// is "r<item parameter>c<sub-item>".

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/list/CListView.h"
#include "platform/testing/FrameworkTesting.h"

class CTestListView : public CListView
{
public:
    ~CTestListView() override
    {
        if (m_pDeleted != nullptr)
            *m_pDeleted = true;
    }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        if (!CListView::PreCreateWindow(cs))
            return FALSE;
        cs.style = static_cast<LONG>((static_cast<DWORD>(cs.style) & ~LVS_TYPEMASK) | LVS_REPORT | m_dwExtraStyle);
        return TRUE;
    }

    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
    {
        auto* pInfo = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
        ++m_nTextRequests;
        m_itemsAsked.insert(pInfo->item.iItem);
        if (!(pInfo->item.mask & LVIF_TEXT))
            return;
        const std::string text =
            m_fixedText.empty() ? "r" + std::to_string(pInfo->item.lParam) + "c" + std::to_string(pInfo->item.iSubItem)
                                : m_fixedText;
        std::snprintf(pInfo->item.pszText, static_cast<size_t>(pInfo->item.cchTextMax), "%s", text.c_str());
    }
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
    {
        ++m_nActivations;
        return CListView::OnMouseActivate(pDesktopWnd, nHitTest, message);
    }
    void OnContextMenu(CWnd*, CPoint point) { m_menuPoints.push_back(point); }
    void OnColumnClick(NMHDR* pNMHDR, LRESULT*)
    {
        if (m_bDestroyOnColumnClick)
            DestroyWindow(); // and goes on with its members, as a handler may
        m_nClickedColumn = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
        ++m_nClicks;
    }

    // Appends n items with text on demand; item i carries parameter i.
    void AddItems(int n)
    {
        for (int i = 0; i < n; ++i) {
            LVITEM item{};
            item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
            item.iItem = GetListCtrl().GetItemCount();
            item.pszText = LPSTR_TEXTCALLBACK;
            item.lParam = i;
            GetListCtrl().InsertItem(&item);
        }
    }

    DWORD m_dwExtraStyle = 0;
    bool m_bDestroyOnColumnClick = false;
    bool* m_pDeleted = nullptr; // set when the view is deleted
    std::string m_fixedText;
    int m_nTextRequests = 0;
    std::set<int> m_itemsAsked;
    int m_nClickedColumn = -1;
    int m_nClicks = 0;
    int m_nActivations = 0;
    std::vector<CPoint> m_menuPoints; // where each context menu was asked for, on the screen

    DECLARE_MESSAGE_MAP()
};

class ListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 480, 240), nullptr, 0));
        AfxPumpMessages();
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        AfxPumpMessages();
    }

    // A view filling the host with the three columns of the file list.
    CTestListView* CreateView(DWORD dwExtraStyle = 0)
    {
        auto* pView = new CTestListView;
        pView->m_dwExtraStyle = dwExtraStyle;
        EXPECT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 240), &m_host, 1));
        CListCtrl& list = pView->GetListCtrl();
        list.InsertColumn(0, "File Name", LVCFMT_LEFT, 192);
        list.InsertColumn(1, "Size", LVCFMT_RIGHT, 96);
        list.InsertColumn(2, "Last Modified", LVCFMT_CENTER, 128);
        AfxPumpMessages();
        return pView;
    }

    CWnd m_host;
};
