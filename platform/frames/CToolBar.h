#pragma once

// The toolbar: a row of flat buttons along the frame's top edge, loaded
// from a toolbar resource (button list with separators) and the bitmap of
// the same number (the button images side by side). A click sends the
// button's command to the frame as WM_COMMAND; the idle update enables each
// button as its command is. With CBRS_TOOLTIPS a button shows the text after
// "\n" of its command's string as a tooltip; with CBRS_FLYBY the frame's
// message bar shows the text before it while the pointer is on the button.

#include <vector>

#include "platform/frames/CControlBar.h"
#include "platform/docview/Resources.h"

// Toolbar control styles.
inline constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100, TBSTYLE_WRAPABLE = 0x0200, TBSTYLE_FLAT = 0x0800,
                       TBSTYLE_LIST = 0x1000;

class QToolButton;

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;

    virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                          DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                          UINT nID = AFX_IDW_TOOLBAR);
    using CControlBar::Create;
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // FALSE when the toolbar resource is missing, or its bitmap is missing or
    // holds fewer images than the list has buttons.
    BOOL LoadToolBar(UINT nIDResource);

    void SetBarStyle(DWORD dwStyle) override;

    int GetCount() const { return static_cast<int>(m_buttons.size()); }
    UINT GetItemID(int nIndex) const; // 0 for a separator
    int CommandToIndex(UINT nIDFind) const;
    BOOL IsButtonEnabled(int nIndex) const;
    CString GetButtonToolTip(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Platform-internal: the pointer came onto a button with that prompt, or
    // left it (an empty prompt).
    void OnButtonPrompt(LPCTSTR lpszPrompt);

protected:
    QWidget* CreateWidget(QWidget* pParent, const CREATESTRUCT& cs) override;

private:
    struct Button {
        UINT nID = 0;
        QWidget* pWidget = nullptr; // a QToolButton, or the separator's line
    };
    void ClearButtons();
    void ApplyToolTips();

    DWORD m_dwCtrlStyle = TBSTYLE_FLAT;
    CSize m_sizeImage{16, 15};
    std::vector<Button> m_buttons;
};
