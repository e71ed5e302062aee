/*
 * Shows a row of text panes, each a label placed by hand in the bar's widget. SetIndicators builds
 * the pane list, RebuildPanes makes the labels, and LayoutPanes puts them at the rectangles
 * GetItemRect computes; a resize of the widget runs LayoutPanes again. Text reaches the labels
 * through SetPaneText, called for pane 0 by the message handler and for indicators by the
 * command-UI pass. The window has to be created before SetIndicators is called, because the labels
 * are made only during that call.
 */
#include "platform/frames/CStatusBar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "platform/frames/CFrameWnd.h"
#include "platform/windows/KeyboardIndicators.h"
#include "platform/surface/private/ShownText.h"
#include "platform/windows/private/ToolkitLifetime.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
END_MESSAGE_MAP()

namespace {

constexpr int kBarMargin = 2;   // around the row of panes
constexpr int kPaneGap = 2;     // between panes
constexpr int kTextPadding = 4; // inside an indicator's border, each side

// The bar's window: draws the edge line its bar style asks for and keeps
// the panes laid out as it is resized.
class StatusBarWidget : public QWidget
{
public:
    StatusBarWidget(QWidget* pParent, CStatusBar* pOwner, void (*pfnLayout)(CStatusBar*))
        : QWidget(pParent), m_pOwner(pOwner), m_pfnLayout(pfnLayout)
    {
        setAutoFillBackground(true);
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_pfnLayout(m_pOwner); }
    void paintEvent(QPaintEvent*) override
    {
        // The edge is two lines, in pixel rows 0 and 1. GetItemRect and CalcFixedLayout add 2
        // under the same style bit, so the three must change together.
        if ((m_pOwner->GetBarStyle() & CBRS_BORDER_TOP) == 0)
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(0, 1, width() - 1, 1);
    }

private:
    CStatusBar* m_pOwner;
    void (*m_pfnLayout)(CStatusBar*);
};

BOOL IsLockIndicator(UINT nID)
{
    return nID == ID_INDICATOR_CAPS || nID == ID_INDICATOR_NUM || nID == ID_INDICATOR_SCRL;
}

// Call this only for an id IsLockIndicator accepts: any id other than CAPS and NUM gets the scroll
// lock state.
BOOL LockIndicatorOn(UINT nID)
{
    const KeyboardIndicators lights = AfxGetKeyboardIndicators();
    switch (nID) {
    case ID_INDICATOR_CAPS: return lights.bCapsLock;
    case ID_INDICATOR_NUM: return lights.bNumLock;
    default: return lights.bScrollLock;
    }
}

} // namespace

// Command-UI of one indicator pane: enabling shows its string, disabling
// blanks it; SetText replaces the text.
class CStatusBarUI : public CCmdUI
{
public:
    CStatusBarUI(CStatusBar& bar, int nIndex) : m_bar(bar), m_nPane(nIndex) {}
    // Enabling writes the pane's own string back, so a handler that wants other text must call
    // SetText after Enable, not before.
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        auto& pane = m_bar.m_panes[m_nPane];
        m_bar.SetPaneText(m_nPane, bOn ? static_cast<LPCTSTR>(pane.strIndicator) : "");
    }
    void SetText(LPCTSTR lpszText) override { m_bar.SetPaneText(m_nPane, lpszText); }
    void SetCheck(int) override {}

private:
    CStatusBar& m_bar;
    int m_nPane;
};

QWidget* CStatusBar::CreateWidget(QWidget* pParent, const CREATESTRUCT&)
{
    // LayoutPanes is private. The lambda is written inside a member function and so may call it,
    // and the widget needs nothing but the plain function pointer.
    return new StatusBarWidget(pParent, this, [](CStatusBar* pBar) { pBar->LayoutPanes(); });
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateBar(pParentWnd, dwStyle, nID);
}

// The new list is complete before the old one is touched, so bad arguments leave the bar as it
// was. A missing string is milder: its pane is still made, empty, and only the result is FALSE. A
// count of 0 empties the bar.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr))
        return FALSE;
    BOOL bAllFound = TRUE;
    std::vector<Pane> panes(static_cast<std::size_t>(nIDCount));
    for (int i = 0; i < nIDCount; ++i) {
        Pane& pane = panes[static_cast<std::size_t>(i)];
        pane.nID = lpIDArray[i];
        // A separator at any position becomes a borderless stretching pane. Its strIndicator stays
        // empty; only strText is filled, with the idle message.
        if (pane.nID == ID_SEPARATOR) {
            pane.nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
            if (LPCTSTR idle = AfxFindStringResource(AFX_IDS_IDLEMESSAGE))
                pane.strText = idle;
            continue;
        }
        LPCTSTR text = AfxFindStringResource(pane.nID);
        if (text == nullptr)
            bAllFound = FALSE;
        pane.strIndicator = text ? text : "";
        pane.strText = pane.strIndicator;
    }
    // A pane holds a bare pointer to its label, so replacing the vector would leave the old labels
    // on the bar.
    for (Pane& pane : m_panes)
        AfxDestroyToolkitObject(pane.pLabel);
    m_panes = std::move(panes);
    RebuildPanes();
    return bAllFound;
}

void CStatusBar::RebuildPanes()
{
    QWidget* bar = GetSafeWidget();
    if (bar == nullptr)
        return;
    for (Pane& pane : m_panes) {
        pane.pLabel = new QLabel(bar);
        pane.pLabel->setTextFormat(Qt::PlainText);
        pane.pLabel->setIndent(kTextPadding);
        // Qt keeps a child hidden when it is added to a parent that is already visible, until it
        // is shown explicitly.
        pane.pLabel->show();
        ShowPaneText(pane);
    }
    // This has to wait until the loop is done: placing one pane reads the frame widths of the
    // labels to its right, which ShowPaneText sets.
    LayoutPanes();
    if (m_pDockSite != nullptr)
        m_pDockSite->RecalcLayout();
}

void CStatusBar::ShowPaneText(Pane& pane)
{
    if (pane.pLabel == nullptr)
        return;
    pane.pLabel->setText(AfxShownText(pane.strText, pane.strText.GetLength()));
    const bool bordered = (pane.nStyle & SBPS_NOBORDERS) == 0;
    pane.pLabel->setFrameStyle(
        bordered ? (QFrame::Panel | (pane.nStyle & SBPS_POPOUT ? QFrame::Raised : QFrame::Sunken)) : QFrame::NoFrame);
    pane.pLabel->setEnabled((pane.nStyle & SBPS_DISABLED) == 0);
}

void CStatusBar::LayoutPanes()
{
    QWidget* bar = GetSafeWidget();
    if (bar == nullptr)
        return;
    for (int i = 0; i < GetCount(); ++i) {
        CRect rc;
        GetItemRect(i, rc);
        if (QLabel* label = m_panes[static_cast<std::size_t>(i)].pLabel)
            label->setGeometry(rc.left, rc.top, rc.Width(), rc.Height());
    }
}

// Walks from the right edge and returns as soon as it reaches a fixed pane; a stretching pane
// falls out of the loop and gets what is left. Take a bar 400 wide with a message pane and two
// indicators, each with text 24 wide and a frame of 1. Each indicator is 24 + 8 + 2 = 34 wide, so
// the last spans 364 to 398, the one before it 328 to 362, and the message pane 2 to 326.
void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = CRect(0, 0, 0, 0);
    QWidget* bar = GetSafeWidget();
    if (bar == nullptr || nIndex < 0 || nIndex >= GetCount())
        return;
    const QFontMetrics metrics(bar->font());
    const int top = kBarMargin + ((m_dwStyle & CBRS_BORDER_TOP) ? 2 : 0);
    const int bottom = bar->height() - kBarMargin;
    // Fixed panes are placed from the right edge; stretching panes share
    // (here: the first one takes) what they leave.
    int right = bar->width() - kBarMargin;
    int stretchRight = right;
    for (int i = GetCount() - 1; i >= 0; --i) {
        const Pane& pane = m_panes[static_cast<std::size_t>(i)];
        if (pane.nStyle & SBPS_STRETCH)
            continue;
        // Measured from strIndicator, not from the text now shown, so a pane blanked by
        // Enable(FALSE) keeps its width and its neighbours don't move.
        const int width = metrics.horizontalAdvance(AfxShownText(pane.strIndicator, pane.strIndicator.GetLength())) +
                          2 * kTextPadding + 2 * pane.pLabel->frameWidth();
        if (i == nIndex) {
            *lpRect = CRect(right - width, top, right, bottom);
            return;
        }
        right -= width + kPaneGap;
        stretchRight = right;
    }
    *lpRect = CRect(kBarMargin, top, stretchRight, bottom);
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    QWidget* bar = GetSafeWidget();
    const int textHeight = bar ? QFontMetrics(bar->font()).height() : 13;
    // With text 13 high this gives 13 + 4 + 4 = 21, or 23 with the top edge. GetItemRect then
    // leaves 17 for the panes in both cases.
    const int height = textHeight + 2 * kBarMargin + 4 + ((m_dwStyle & CBRS_BORDER_TOP) ? 2 : 0);
    return bHorz ? CSize(32767, height) : CSize(height, 32767);
}

// A result of 0 is ambiguous: it is the id of a separator as well as the answer for an index out
// of range.
UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].nID : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<std::size_t>(i)].nID == nIDFind)
            return i;
    return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    const CString text(lpszNewText ? lpszNewText : "");
    // The update pass sets the same text again and again; stopping here spares the label a
    // needless change. Null counts as empty text.
    if (pane.strText == text)
        return TRUE;
    pane.strText = text;
    ShowPaneText(pane);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].strText : CString();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].nStyle : 0;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    for (int i = 0; i < GetCount(); ++i) {
        const UINT nID = m_panes[static_cast<std::size_t>(i)].nID;
        if (nID == ID_SEPARATOR)
            continue;
        CStatusBarUI state(*this, i);
        state.m_nID = nID;
        state.m_nIndex = static_cast<UINT>(i);
        // FALSE keeps a pane without a handler from being disabled, and thus blanked. A handler
        // takes precedence over the keyboard state, which is read only when nothing handled the
        // update, or when there is no target.
        const BOOL handled = pTarget != nullptr && state.DoUpdate(pTarget, FALSE);
        if (!handled && IsLockIndicator(nID))
            state.Enable(LockIndicatorOn(nID));
    }
}

// The message pane is found by position, so the id array given to SetIndicators should begin with
// ID_SEPARATOR. Without a dock site the prompt stays empty and the pane is cleared.
LRESULT CStatusBar::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0) {
        SetPaneText(0, reinterpret_cast<LPCTSTR>(lParam));
        return 0;
    }
    CString prompt;
    if (m_pDockSite != nullptr)
        m_pDockSite->GetMessageString(static_cast<UINT>(wParam), prompt);
    SetPaneText(0, prompt);
    return 0;
}
