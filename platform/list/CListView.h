#pragma once

// A view that is a list-view control: the control fills the view, paints
// itself (OnDraw is not used) and sends its notifications as the view's
// own, so that they reach the view's table first (ON_NOTIFY_REFLECT of
// LVN_GETDISPINFO, LVN_COLUMNCLICK in a subclass). The list styles (LVS_
// bits) are the view's: a subclass's PreCreateWindow sets them in cs.style
// after calling this class's.

#include "platform/list/CListCtrl.h"
#include "platform/docview/CView.h"

class CListView : public CView
{
    DECLARE_DYNCREATE(CListView)
public:
    CListView();

    CListCtrl& GetListCtrl() const { return const_cast<CListCtrl&>(m_wndList); }

    // Window class "SysListView32" and the child-view style (child,
    // visible, bordered) added to cs.style.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    // Changes the view's style; the list styles go to the control at once
    // (a new view type shows immediately).
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);

protected:
    void OnDraw(CDC* pDC) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    CString m_strClass;
    DWORD m_dwDefaultStyle;

private:
    CListCtrl m_wndList;

    DECLARE_MESSAGE_MAP()
};
