#pragma once

// Hand-placed panes rather than QStatusBar: its size grip, margins and own
// placement would move the panes off the rectangles the frame lays out.
//
// The status bar: a row of panes along the frame's bottom edge. Pane 0
// (ID_SEPARATOR) is the message pane: it has no border, takes the width the
// others leave and shows the frame's message (WM_SETMESSAGESTRING), "Ready"
// when idle. Every other pane is an indicator as wide as its string (the
// string of its id) that shows the string while its command-UI update
// enables it and nothing otherwise; the lock-key indicators (CAP, NUM, SCRL)
// follow the keyboard's lights when no handler takes their update.

#include <vector>

#include "platform/frames/CControlBar.h"
#include "platform/docview/Resources.h"

enum : UINT { ID_SEPARATOR = 0 };
// Pane styles.
enum : UINT {
    SBPS_NORMAL = 0x0000,
    SBPS_NOBORDERS = 0x0100,
    SBPS_POPOUT = 0x0200,
    SBPS_DISABLED = 0x04000000,
    SBPS_STRETCH = 0x08000000
};

class QLabel;

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar() = default;

    using CControlBar::Create;
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    // Replaces the panes with one per id; FALSE when an indicator id has no string.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const; // -1 when no pane has the id
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }
    UINT GetPaneStyle(int nIndex) const;
    // Pixel rectangle of a pane in the bar's client area.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    // WM_SETMESSAGESTRING: lParam the text, or (lParam 0) wParam a command whose prompt to show.
    afx_msg LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;

private:
    struct Pane {
        UINT nID = 0;
        UINT nStyle = 0;
        CString strText;      // what the pane shows
        CString strIndicator; // an indicator's string; its width is the pane's
        QLabel* pLabel = nullptr;
    };
    friend class CStatusBarUI;
    void RebuildPanes();
    void LayoutPanes();
    void ShowPaneText(Pane& pane);

    std::vector<Pane> m_panes;

    DECLARE_MESSAGE_MAP()
};
