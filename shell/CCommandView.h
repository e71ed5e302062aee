#pragma once

#include "platform/surface/CFont.h"
#include "platform/docview/CView.h"

// The strip along the bottom of every document window that shows the
// fixed command menu, blue and yellow on dark blue. The picture depends on
// nothing, and the browser's announcements just make the pane repaint (the
// view's default update).
//
// While the pane is the active pane its letters give the menu's commands
// (CommandKeys.h). F10 from another pane makes it active for one key only
// (BeginOneKey): the next command, or Esc, hands the focus back.
class CCommandView : public CView
{
    DECLARE_DYNCREATE(CCommandView)
public:
    CCommandView();
    ~CCommandView() override;

    void DrawCommandMenu(CDC* surface);

    // Waits for one key with the prompt in the status bar; the pane is then
    // made active, and pReturnTo (null: none) is given the focus back once
    // the key has been answered.
    void BeginOneKey(CView* pReturnTo);
    BOOL IsWaitingForOneKey() const { return m_bOneKey; }
    // Gives the focus back to the pane F10 came from, if the pane waits for
    // one key; before any command runs, so that it acts on that pane.
    void EndOneKey();

protected:
    // The whole pane through one offscreen picture.
    void OnDraw(CDC* pDC) override;

    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);

    // A typed character: its command, its answer, or that it has none.
    void RunKey(UINT nChar);
    void ShowAnswer(LPCTSTR lpszText);

    CFont m_fontMenu; // "Courier" 8 pt, fixed pitch so that the keys fall on their letters

private:
    BOOL m_bOneKey = FALSE;
    CView* m_pReturnView = nullptr; // a pane of the same window, which lives as long as this one

    DECLARE_MESSAGE_MAP()
};
