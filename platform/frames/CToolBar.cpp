#include "platform/frames/CToolBar.h"

#include <cstring>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPixmap>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QWidget>

#include "platform/frames/CFrameWnd.h"
#include "platform/windows/private/ToolkitLifetime.h"
#include "platform/surface/private/DoubledImage.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

constexpr int kButtonExtra = 7; // a button is its image plus this, each way
constexpr int kBarMargin = 2;   // around the row of buttons
constexpr int kSeparatorWidth = 8;

// The row of buttons. A button's prompt is its Qt status tip, which the
// toolkit sends up from the button as the pointer comes onto it (and, empty,
// as it leaves); the row hands it to the toolbar.
class ButtonRow : public QWidget
{
public:
    ButtonRow(QWidget* pParent, CToolBar* pBar) : QWidget(pParent), m_pBar(pBar) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::StatusTip)
            return QWidget::event(event);
        // The Latin-1 bytes are a temporary that lasts only for this call, so OnButtonPrompt must
        // not keep the pointer. Returning true ends the event here; otherwise Qt would offer it to
        // the parent widgets.
        m_pBar->OnButtonPrompt(static_cast<QStatusTipEvent*>(event)->tip().toLatin1().constData());
        return true;
    }

private:
    CToolBar* m_pBar;
};

// For "Open a file\nOpen" the result is "Open". A missing string, or one without a newline, gives
// an empty tip.
QString ToolTipOf(UINT nID)
{
    LPCTSTR text = AfxFindStringResource(nID);
    const char* newline = text ? std::strchr(text, '\n') : nullptr;
    return newline ? QString::fromLatin1(newline + 1) : QString();
}

QWidget* MakeSeparator(QWidget* pParent)
{
    auto* line = new QFrame(pParent);
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    line->setFixedWidth(kSeparatorWidth);
    return line;
}

} // namespace

// Command-UI of one button: enabling and checking show on the button.
class CToolBarUI : public CCmdUI
{
public:
    explicit CToolBarUI(QToolButton* pButton) : m_pButton(pButton) {}
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_pButton->setEnabled(bOn != FALSE);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        // Qt ignores setChecked on a button that isn't checkable, so this comes first. From then
        // on a click also flips the button by itself, until the next update sets the state the
        // command reports.
        m_pButton->setCheckable(true);
        m_pButton->setChecked(nCheck != 0);
    }
    void SetText(LPCTSTR) override {}

private:
    QToolButton* m_pButton;
};

QWidget* CToolBar::CreateWidget(QWidget* pParent, const CREATESTRUCT&)
{
    auto* bar = new ButtonRow(pParent, this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(kBarMargin + m_rcBorders.left, kBarMargin + m_rcBorders.top,
                               kBarMargin + m_rcBorders.right, kBarMargin + m_rcBorders.bottom);
    layout->setSpacing(0);
    // The trailing stretch takes the spare width and keeps the buttons at the left. LoadToolBar
    // relies on it being the last item of the layout.
    layout->addStretch(1);
    return bar;
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    // Both are stored before the window is made, because CreateWidget reads the borders for its
    // margins.
    m_dwCtrlStyle = dwCtrlStyle;
    m_rcBorders = rcBorders;
    return CreateBar(pParentWnd, dwStyle, nID);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // Control style 0 lacks TBSTYLE_FLAT, so a bar made this way has raised buttons, unlike one
    // made with the default of CreateEx.
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

void CToolBar::ClearButtons()
{
    for (Button& button : m_buttons)
        AfxDestroyToolkitObject(button.pWidget);
    m_buttons.clear();
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    QWidget* bar = GetSafeWidget();
    const AfxToolBarResource* toolbar = AfxFindToolBarResource(nIDResource);
    const AfxBitmapResource* bitmap = AfxFindBitmapResource(nIDResource);
    if (bar == nullptr || toolbar == nullptr || bitmap == nullptr || bitmap->xpm == nullptr || toolbar->cxButton <= 0 ||
        toolbar->cyButton <= 0)
        return FALSE;
    const QPixmap strip(bitmap->xpm);
    int images = 0;
    for (const UINT nID : toolbar->buttons)
        images += nID != 0 ? 1 : 0;
    if (strip.width() < images * toolbar->cxButton || strip.height() < toolbar->cyButton)
        return FALSE;

    ClearButtons();
    m_sizeImage = CSize(toolbar->cxButton, toolbar->cyButton);
    auto* layout = static_cast<QHBoxLayout*>(bar->layout());
    int image = 0;
    for (const UINT nID : toolbar->buttons) {
        Button entry{nID, nullptr};
        if (nID == 0) {
            entry.pWidget = MakeSeparator(bar);
        } else {
            auto* button = new QToolButton(bar);
            button->setAutoRaise((m_dwCtrlStyle & TBSTYLE_FLAT) != 0);
            button->setFocusPolicy(Qt::NoFocus);
            // Named by its tip whether or not tips are shown, so that a
            // screen reader can say what the picture on it means.
            button->setAccessibleName(ToolTipOf(nID));
            button->setIcon(
                AfxIconWithDoubled(strip.copy(image++ * m_sizeImage.cx, 0, m_sizeImage.cx, m_sizeImage.cy)));
            button->setIconSize(QSize(m_sizeImage.cx, m_sizeImage.cy));
            button->setFixedSize(m_sizeImage.cx + kButtonExtra, m_sizeImage.cy + kButtonExtra);
            // The button may outlive the bar (see CWndRef).
            QObject::connect(button, &QToolButton::clicked, button, [self = CWndRef(this), nID] {
                auto* pBar = static_cast<CToolBar*>(self.Get());
                if (CWnd* pTarget = pBar != nullptr ? pBar->GetCommandTarget() : nullptr)
                    pTarget->SendMessage(WM_COMMAND, nID, 0);
            });
            entry.pWidget = button;
        }
        layout->insertWidget(layout->count() - 1, entry.pWidget);
        m_buttons.push_back(entry);
    }
    ApplyToolTips();
    if (m_pDockSite != nullptr)
        m_pDockSite->RecalcLayout();
    return TRUE;
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    CControlBar::SetBarStyle(dwStyle);
    // The tips depend on bits of the style, so they are set again after the base class has taken
    // the new one.
    ApplyToolTips();
}

// Flags that are off write empty strings, which removes tips set earlier. Prompts are fetched here
// and not when the pointer arrives, so this has to run after each change of buttons or style.
void CToolBar::ApplyToolTips()
{
    const bool show = (m_dwStyle & CBRS_TOOLTIPS) != 0;
    const bool prompt = (m_dwStyle & CBRS_FLYBY) != 0 && m_pDockSite != nullptr;
    for (const Button& button : m_buttons) {
        if (button.nID == 0)
            continue;
        button.pWidget->setToolTip(show ? ToolTipOf(button.nID) : QString());
        CString text;
        if (prompt)
            m_pDockSite->GetMessageString(button.nID, text);
        button.pWidget->setStatusTip(QString::fromLatin1(static_cast<LPCTSTR>(text)));
    }
}

void CToolBar::OnButtonPrompt(LPCTSTR lpszPrompt)
{
    if ((m_dwStyle & CBRS_FLYBY) == 0 || m_pDockSite == nullptr)
        return;
    if (lpszPrompt != nullptr && *lpszPrompt != '\0')
        m_pDockSite->SetMessageText(lpszPrompt);
    else
        m_pDockSite->SetMessageText(static_cast<UINT>(AFX_IDS_IDLEMESSAGE));
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].nID : 0;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // An id of 0 is refused, so a search can't land on a separator.
    for (int i = 0; i < GetCount(); ++i)
        if (nIDFind != 0 && m_buttons[static_cast<std::size_t>(i)].nID == nIDFind)
            return i;
    return -1;
}

BOOL CToolBar::IsButtonEnabled(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount() || m_buttons[static_cast<std::size_t>(nIndex)].nID == 0)
        return FALSE;
    return m_buttons[static_cast<std::size_t>(nIndex)].pWidget->isEnabled();
}

CString CToolBar::GetButtonToolTip(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return CString(m_buttons[static_cast<std::size_t>(nIndex)].pWidget->toolTip().toLatin1().constData());
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = CRect(0, 0, 0, 0);
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    // QRect::right() is one less than left plus width, while a CRect's right edge lies outside it.
    // For left 2 and width 23 they are 24 and 25, hence the sums below.
    const QRect rc = m_buttons[static_cast<std::size_t>(nIndex)].pWidget->geometry();
    *lpRect = CRect(rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height());
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    // With images 15 high and no borders this is 15 + 7 + 4 = 26. Before a load it uses the
    // default image size.
    const int across = m_sizeImage.cy + kButtonExtra + 2 * kBarMargin + m_rcBorders.top + m_rcBorders.bottom;
    return bHorz ? CSize(32767, across) : CSize(across, 32767);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& button = m_buttons[i];
        if (button.nID == 0)
            continue;
        // The cast holds because LoadToolBar makes a QToolButton for each id other than 0.
        CToolBarUI state(static_cast<QToolButton*>(button.pWidget));
        state.m_nID = button.nID;
        state.m_nIndex = static_cast<UINT>(i);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
