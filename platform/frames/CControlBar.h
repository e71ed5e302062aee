#pragma once

// A bar along an edge of a frame (toolbar, dialog bar, status bar). A bar
// registers with its frame when its window is made (CFrameWnd::AddControlBar,
// in creation order) and leaves it when destroyed; the frame's RecalcLayout
// then puts it on the edge its bar style names, as high (or wide) as
// CalcFixedLayout says. Hiding a bar (ShowWindow, or the frame's
// ShowControlBar) gives its space back at the frame's next layout.

#include "platform/windows/CWnd.h"

// Bar styles: the low word rides in the window style of the bar's Create.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000, CBRS_ALIGN_TOP = 0x2000, CBRS_ALIGN_RIGHT = 0x4000,
                       CBRS_ALIGN_BOTTOM = 0x8000, CBRS_ALIGN_ANY = 0xF000, CBRS_BORDER_LEFT = 0x0100,
                       CBRS_BORDER_TOP = 0x0200, CBRS_BORDER_RIGHT = 0x0400, CBRS_BORDER_BOTTOM = 0x0800,
                       CBRS_BORDER_ANY = 0x0F00, CBRS_TOOLTIPS = 0x0010, CBRS_FLYBY = 0x0020,
                       CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
                       CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, CBRS_ALL = 0x0000FFFF;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar() = default;
    ~CControlBar() override; // leaves its frame's list

    DWORD GetBarStyle() const { return m_dwStyle; }
    virtual void SetBarStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }

    // Whether the bar is shown (its own state, whatever its frame's is).
    BOOL IsVisible() const;

    // The bar's size along (bHorz) or across the edge; the frame uses the
    // height of a top or bottom bar and the width of a left or right one.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) { return CSize(0, 0); }

    // Idle update of the bar's items against the frame's command routing.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {}

    CFrameWnd* m_pDockSite = nullptr; // the frame the bar is registered with

protected:
    // Makes the bar's window as child nID of pParentWnd with the window bits
    // of dwStyle (the bar bits become the bar style) and registers the bar
    // with the frame that pParentWnd is or lies in.
    BOOL CreateBar(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    // The frame's commands and prompts go here: the dock site, else the parent.
    CWnd* GetCommandTarget() const;
    // A bar whose window goes leaves its frame's list at once: the frame may
    // be gone before the bar object is.
    afx_msg void OnDestroy();

    DWORD m_dwStyle = 0;
    CRect m_rcBorders;

    DECLARE_MESSAGE_MAP()
};
