/*
 * Puts a Win32-style window on top of a Qt widget: creation, destruction, messages, notifications,
 * geometry, painting requests and focus. CreateEx builds the widget, attaches a CWndImpl to it and
 * sends WM_CREATE; DestroyWindow sends WM_DESTROY, destroys the children, then sends WM_NCDESTROY
 * and lets the widget go. A sent message runs from SendMessage through WindowProc to OnWndMsg, and
 * falls to DefWindowProc when no handler takes it. Parents and children are not stored but read
 * from the widget tree at each call. m_pLife tells references whether the window is still alive,
 * and the delivery count holds PostNcDestroy back while a message is being handled.
 */
#include "platform/windows/CWnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <vector>

#include "platform/windows/private/CWndImpl.h"
#include "platform/windows/private/StandIns.h"
#include "platform/surface/private/ShownText.h"
#include "platform/surface/private/WindowSurface.h"
#include "platform/frames/CFrameWnd.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// Windows whose widgets sit inside container (not inside another window's).
void CollectChildWindows(const QWidget* container, std::vector<CWnd*>& out)
{
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // The children of a QObject also include layouts, timers and other objects that are not
        // widgets.
        if (widget == nullptr)
            continue;
        // A widget that has a window ends the descent; a plain one is looked through. So a button
        // inside a plain container still counts as a direct child, but the button's own inner
        // windows do not.
        if (CWnd* pWnd = CWndImpl::FromWidget(widget))
            out.push_back(pWnd);
        else
            CollectChildWindows(widget, out);
    }
}

// The list is a copy in widget tree order, so it does not shift under a caller whose loop takes
// widgets out of the tree. Without a widget it is empty.
std::vector<CWnd*> ChildWindows(const CWnd* pWnd)
{
    std::vector<CWnd*> out;
    if (const QWidget* widget = pWnd->GetSafeWidget())
        CollectChildWindows(widget, out);
    return out;
}

// The message being handled, for Default(). Process-wide rather than per
// window: a handler may destroy (and delete) its own window before the
// dispatch returns.
AfxMessage* g_pCurrentMsg = nullptr;

QString FromLocal(LPCTSTR text)
{
    return text != nullptr ? QString::fromLocal8Bit(text) : QString();
}

} // namespace

// Refers to the window's life cell, not its address. The cell is nulled when destruction begins,
// and a second creation makes a new one, so references from the earlier life stay dead.
CWndRef::CWndRef(const CWnd* pWnd) : m_pLife(pWnd != nullptr ? pWnd->m_pLife : nullptr) {}

// Counts a message being handled on the window and on every window it stands
// in, for as long as the handling lasts (see CWnd::m_nDeliveries). Ends
// innermost first, so that a control held by value in a view is done with
// before the view may delete itself.
class AfxDeliveryGuard
{
public:
    // The chain is recorded because handling may destroy widgets, after which GetParent would no
    // longer lead to the same windows. Entry 0 is the window itself, so at most 15 ancestors are
    // counted with it.
    explicit AfxDeliveryGuard(CWnd* pWnd)
    {
        for (CWnd* p = pWnd; p != nullptr && m_nCount < kMaxDepth; p = p->GetParent()) {
            ++p->m_nDeliveries;
            m_chain[m_nCount++] = p;
        }
    }
    ~AfxDeliveryGuard()
    {
        // EndDelivery may delete the window it is called on; the loop goes on from its own array
        // and does not ask that window for its parent.
        for (int i = 0; i < m_nCount; ++i)
            m_chain[i]->EndDelivery();
    }
    // A copy would end the same deliveries twice and bring the counts below zero.
    AfxDeliveryGuard(const AfxDeliveryGuard&) = delete;
    AfxDeliveryGuard& operator=(const AfxDeliveryGuard&) = delete;

private:
    static constexpr int kMaxDepth = 16;
    CWnd* m_chain[kMaxDepth] = {};
    int m_nCount = 0;
};

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The derived parts are already gone here, so the destruction messages and PostNcDestroy reach
    // CWnd's own versions. A class that needs its own handlers to run must destroy the window
    // earlier.
    if (m_hWnd != nullptr)
        DestroyWindow();
    if (m_pLife != nullptr)
        *m_pLife = nullptr;
}

void CWnd::EndDelivery()
{
    // With nested messages only the outermost one to finish gets past this test, and only if
    // FinishDestroy left PostNcDestroy due.
    if (--m_nDeliveries > 0 || !m_bPostNcDestroyDue)
        return;
    // Cleared before the call, since PostNcDestroy may delete this object and no member may be
    // touched after it.
    m_bPostNcDestroyDue = false;
    PostNcDestroy();
}

// ---- Creation and destruction --------------------------------------------------

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is forced on, so CreateEx refuses the call when there is no parent.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

// PreCreateWindow may rewrite cs, so style, parent, placement and caption are read from cs
// afterwards and not from the arguments; the id still comes from nID. FALSE comes back for a
// window that already exists, a veto, a child without a parent, no widget, or a WM_CREATE that
// answers -1 or destroys the window.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    if (m_hWnd != nullptr)
        return FALSE;
    CREATESTRUCT cs{};
    cs.lpCreateParams = lpParam;
    cs.hwndParent = pParentWnd;
    cs.hMenu = nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    cs.dwExStyle = dwExStyle;
    if (!PreCreateWindow(cs))
        return FALSE;
    const bool child = (static_cast<DWORD>(cs.style) & WS_CHILD) != 0;
    if (child && cs.hwndParent == nullptr)
        return FALSE;
    QWidget* parentWidget = cs.hwndParent != nullptr ? cs.hwndParent->GetChildContainer() : nullptr;
    // A new life for every creation, before the widget whose callbacks hold it.
    m_pLife = std::make_shared<CWnd*>(this);
    QWidget* widget = CreateWidget(parentWidget, cs);
    // Clearing the cell keeps a reference taken during CreateWidget from finding a window that
    // never came to be.
    if (widget == nullptr) {
        *m_pLife = nullptr;
        return FALSE;
    }
    m_dwStyle = static_cast<DWORD>(cs.style);
    m_dwExStyle = cs.dwExStyle;
    m_nID = static_cast<int>(nID);
    // The handle is the object itself, so a non-null m_hWnd means the window exists. It must be
    // set before the first SendMessage, which does nothing without it.
    m_hWnd = this;
    m_pImpl = new CWndImpl(this, widget);
    // A negative extent skips the position too. A rect of {10, 20, 110, 70} places a child at 10,
    // 20 with size 100 by 50.
    if (cs.cx >= 0 && cs.cy >= 0) { // CW_USEDEFAULT is negative
        if (child)
            widget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
        else
            widget->setGeometry(cs.x == CW_USEDEFAULT ? widget->x() : cs.x, cs.y == CW_USEDEFAULT ? widget->y() : cs.y,
                                cs.cx, cs.cy);
    }
    // This sends WM_SETTEXT, so a derived class can receive that message before its WM_CREATE.
    if (cs.lpszName != nullptr)
        SetWindowText(cs.lpszName);
    if (m_dwStyle & WS_DISABLED)
        widget->setEnabled(false);
    // cs lives on this stack frame: a WM_CREATE handler may read it through lParam but must not
    // keep the pointer.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        // A refused creation destroys the window again (PostNcDestroy runs).
        DestroyWindow();
        return FALSE;
    }
    // The handler may have destroyed the window without answering -1.
    if (m_hWnd == nullptr)
        return FALSE;
    m_pImpl->SyncSize();
    // Tested again in case handling the new size destroyed the window. A child without WS_VISIBLE
    // is hidden explicitly, because Qt would otherwise show it together with its parent.
    if (m_pImpl != nullptr && m_hWnd != nullptr && (m_dwStyle & WS_VISIBLE))
        widget->show();
    else if (widget != nullptr && m_hWnd != nullptr && child)
        widget->hide();
    return m_hWnd != nullptr;
}

QWidget* CWnd::CreateWidget(QWidget* pParent, const CREATESTRUCT& cs)
{
    const bool child = (static_cast<DWORD>(cs.style) & WS_CHILD) != 0;
    Qt::WindowFlags flags = child ? Qt::Widget : Qt::Window;
    // Only a popup with none of the WS_CAPTION bits loses its frame; one such bit is enough to
    // keep it.
    if (!child && (static_cast<DWORD>(cs.style) & WS_POPUP) && !(static_cast<DWORD>(cs.style) & WS_CAPTION))
        flags = Qt::Window | Qt::FramelessWindowHint;
    return new CWndWidget(pParent, flags);
}

// Hook for changing the creation data; FALSE stops the creation before a widget exists.
BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    // FALSE for a window never created or already destroyed, so a repeated call does no harm.
    if (m_hWnd == nullptr)
        return FALSE;
    BeginDestroy();
    SendMessage(WM_DESTROY);
    // A WM_DESTROY handler may have called DestroyWindow itself, and that nested call has then
    // done the rest.
    if (m_hWnd == nullptr)
        return TRUE;
    // The children go after WM_DESTROY, so its handler can still read the controls, and before
    // this window's own widget is released.
    DestroyChildWindows();
    FinishDestroy();
    return TRUE;
}

void CWnd::DestroyChildWindows()
{
    for (CWnd* pChild : ChildWindows(this))
        pChild->DestroyWindow();
}

void CWnd::BeginDestroy()
{
    // From here on the toolkit's callbacks and notifications no longer
    // reach the window; its own destruction messages still do.
    if (m_pLife != nullptr)
        *m_pLife = nullptr;
}

void CWnd::FinishDestroy()
{
    if (m_hWnd == nullptr)
        return;
    BeginDestroy();
    SendMessage(WM_NCDESTROY);
    // Handle and m_pImpl are cleared before the release, so code called back during it finds no
    // window and no widget.
    CWndImpl* pImpl = m_pImpl;
    m_pImpl = nullptr;
    m_hWnd = nullptr;
    if (pImpl != nullptr)
        pImpl->Release(true);
    // The WM_NCDESTROY above has already ended its own delivery, so a count left here belongs to a
    // message still on the stack. With a default WM_CLOSE the count is 1: the flag is set, and
    // PostNcDestroy runs when the WM_CLOSE delivery ends.
    if (m_nDeliveries > 0)
        m_bPostNcDestroyDue = true;
    else
        PostNcDestroy();
}

// Runs last, once handle and widget are gone. The base does nothing, so the C++ object outlives
// its window unless an override deletes it.
void CWnd::PostNcDestroy() {}

QWidget* CWnd::GetSafeWidget() const
{
    return m_pImpl != nullptr ? m_pImpl->Widget() : nullptr;
}

// CreateEx parents new child widgets here. An override may name an inner plain widget;
// ChildWindows looks through it and still finds them.
QWidget* CWnd::GetChildContainer() const
{
    return GetSafeWidget();
}

// ---- Messages ------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == nullptr)
        return 0;
    // The result is computed before the guard ends, so a PostNcDestroy that deletes this object
    // leaves nothing to be read from it.
    const AfxDeliveryGuard delivery(this);
    return WindowProc(message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pImpl == nullptr)
        return FALSE;
    m_pImpl->PostWindowMessage(message, wParam, lParam);
    // TRUE says that the message was handed over, not that a handler took it.
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Commands and notifications are matched by id and code rather than by message number, so they
    // branch off before the ordinary dispatch. A command that was handled answers 1.
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY)
        return OnNotify(wParam, lParam, pResult);
    AfxMessage msg{message, wParam, lParam, 0, this};
    // Saved because messages nest: a WM_CREATE handler that calls SetWindowText handles a
    // WM_SETTEXT in between, and a later Default() must work on WM_CREATE again. msg is a local,
    // so the pointer must not outlast this call.
    AfxMessage* pPrevious = g_pCurrentMsg;
    g_pCurrentMsg = &msg;
    const BOOL handled = DispatchWindowMessage(msg);
    g_pCurrentMsg = pPrevious;
    if (handled)
        *pResult = msg.result;
    return handled;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        AfxBeginPaint(this);
        AfxEndPaint(this);
        return 0;
    case WM_ERASEBKGND:
        if (m_pImpl != nullptr)
            m_pImpl->FillBackground(m_pImpl->PaintClip(), m_clrBackground);
        return 1;
    // A handler that does not pass WM_CLOSE on to Default() keeps the window open.
    case WM_CLOSE: DestroyWindow(); return 0;
    // A child asks its parent first, whose default asks the next one up. The first non-zero answer
    // wins; a window without a parent to ask answers MA_ACTIVATE.
    case WM_MOUSEACTIVATE:
        if (CWnd* pParent = (m_dwStyle & WS_CHILD) ? GetParent() : nullptr) {
            const LRESULT answer = pParent->SendMessage(message, wParam, lParam);
            if (answer != 0)
                return answer;
        }
        return MA_ACTIVATE;
    // Buttons, labels and line edits show the text themselves; other widgets take it as their
    // title, through AfxShownCaption. m_strWindowText is kept by SetWindowText, not here.
    case WM_SETTEXT: {
        const QString text = FromLocal(reinterpret_cast<LPCTSTR>(lParam));
        QWidget* widget = GetSafeWidget();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(text);
        else if (widget != nullptr)
            widget->setWindowTitle(AfxShownCaption(reinterpret_cast<LPCTSTR>(lParam)));
        return TRUE;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL:
        // Input has no default action in this function; the wish for it is passed to m_pImpl and
        // the answer is 0.
        if (m_pImpl != nullptr)
            m_pImpl->RequestDefault();
        return 0;
    default: return 0;
    }
}

// Repeats the current message with its original wParam and lParam, whatever the handler did with
// its decoded parameters. Outside a dispatched message it returns 0.
LRESULT CWnd::Default()
{
    if (g_pCurrentMsg == nullptr)
        return 0;
    return DefWindowProc(g_pCurrentMsg->message, g_pCurrentMsg->wParam, g_pCurrentMsg->lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The id is the low word: a wParam of 0x00010064 gives 0x64, that is 100. The high word is
    // ignored.
    const UINT nID = LOWORD(wParam);
    return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr)
        return FALSE;
    // The control's own class has the first word.
    if (auto* pControl = static_cast<CWnd*>(pHeader->hwndFrom); pControl != nullptr && pControl != this) {
        // A control under destruction ends the matter: this window's own entries are not tried
        // either.
        if (!pControl->IsLiveWindow())
            return FALSE;
        // OnChildNotify is called directly and not through SendMessage, so the delivery has to be
        // counted here.
        const AfxDeliveryGuard delivery(pControl);
        if (pControl->OnChildNotify(WM_NOTIFY, pHeader->idFrom, lParam, pResult))
            return TRUE;
    }
    AfxMessage msg{WM_NOTIFY, pHeader->idFrom, lParam, 0, this};
    if (!DispatchEntry(WM_NOTIFY, static_cast<int>(pHeader->code), static_cast<UINT>(pHeader->idFrom), FALSE, msg))
        return FALSE;
    *pResult = msg.result;
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_NOTIFY || lParam == 0)
        return FALSE;
    const auto* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    AfxMessage msg{WM_NOTIFY, wParam, lParam, 0, this};
    // Id 0 and TRUE ask for an entry the control has for its own notifications; OnNotify passes
    // the sender's id and FALSE for those of its children.
    if (!DispatchEntry(WM_NOTIFY, static_cast<int>(pHeader->code), 0, TRUE, msg))
        return FALSE;
    // A caller with no use for the answer may pass null.
    if (pResult != nullptr)
        *pResult = msg.result;
    return TRUE;
}

BOOL CWnd::PreTranslateMessage(AfxMessage*)
{
    return FALSE;
}

LRESULT AfxSendNotify(CWnd* pControl, NMHDR* pHeader)
{
    // A window being destroyed takes no notification, and neither does one
    // inside a parent being destroyed (a view freeing the records its
    // control's texts come from).
    if (pControl == nullptr || pHeader == nullptr || !pControl->IsLiveWindow())
        return 0;
    // Blank sender fields are filled in the caller's own header, because OnNotify finds the
    // control by hwndFrom and the parent's entry by idFrom.
    if (pHeader->hwndFrom == nullptr)
        pHeader->hwndFrom = pControl;
    if (pHeader->idFrom == 0)
        pHeader->idFrom = static_cast<UINT_PTR>(pControl->GetDlgCtrlID());
    if (CWnd* pParent = pControl->GetParent())
        return pParent->IsLiveWindow()
                   ? pParent->SendMessage(WM_NOTIFY, pHeader->idFrom, reinterpret_cast<LPARAM>(pHeader))
                   : 0;
    // Without a parent there is no OnNotify to give the control the first word, so it is asked
    // directly; the answer stays 0 when it has no entry.
    LRESULT result = 0;
    pControl->OnChildNotify(WM_NOTIFY, pHeader->idFrom, reinterpret_cast<LPARAM>(pHeader), &result);
    return result;
}

// ---- Geometry and appearance ---------------------------------------------------

void CWnd::GetClientRect(LPRECT lpRect) const
{
    const QWidget* widget = GetSafeWidget();
    *lpRect = RECT{0, 0, widget != nullptr ? widget->width() : 0, widget != nullptr ? widget->height() : 0};
}

// Right and bottom are exclusive: a 100 by 50 widget at 300, 200 on the screen gives {300, 200,
// 400, 250}. The origin is that of the widget's own area, so a title bar drawn by the window
// manager is not included.
void CWnd::GetWindowRect(LPRECT lpRect) const
{
    const QWidget* widget = GetSafeWidget();
    if (widget == nullptr) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    *lpRect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + widget->width(), topLeft.y() + widget->height()};
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    const QWidget* widget = GetSafeWidget();
    // Without a widget the rectangle is left as it was.
    if (widget == nullptr)
        return;
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    CRect rc(*lpRect);
    rc.OffsetRect(-origin.x(), -origin.y());
    *lpRect = rc;
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    if (const QWidget* widget = GetSafeWidget()) {
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        lpPoint->x -= origin.x();
        lpPoint->y -= origin.y();
    }
}

// The inverse of ScreenToClient: with the widget's origin at 300, 200 the point 10, 20 becomes
// 310, 220.
void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    if (const QWidget* widget = GetSafeWidget()) {
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        lpPoint->x += origin.x();
        lpPoint->y += origin.y();
    }
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    QWidget* widget = GetSafeWidget();
    if (widget == nullptr)
        return;
    // Negative extents become 0, and a child's position is relative to its parent widget.
    widget->setGeometry(x, y, nWidth < 0 ? 0 : nWidth, nHeight < 0 ? 0 : nHeight);
    // The desktop platform reports the new size before MoveWindow returns.
    if (m_pImpl != nullptr)
        m_pImpl->SyncSize();
    // m_pImpl is tested again in case handling the new size destroyed the window.
    if (bRepaint && m_pImpl != nullptr)
        m_pImpl->Invalidate(m_pImpl->ClientRect(), true);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = GetSafeWidget();
    if (widget == nullptr)
        return FALSE;
    // isHidden looks at the widget's own state, so a shown child inside a hidden parent still
    // counts as visible here; IsWindowVisible would say no.
    const BOOL wasVisible = !widget->isHidden();
    // Maximising, minimising and restoring apply to top-level windows; a child is simply shown.
    const bool topLevel = widget->isWindow();
    switch (nCmdShow) {
    case SW_HIDE: widget->hide(); break;
    case SW_SHOWMAXIMIZED:
        // The offscreen platform has no window manager to maximise the
        // window: there it keeps its placement, as on an X display without one.
        topLevel&& QGuiApplication::platformName() != QLatin1String("offscreen") ? widget->showMaximized()
                                                                                 : widget->show();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: topLevel ? widget->showMinimized() : widget->show(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: topLevel ? widget->showNormal() : widget->show(); break;
    default: widget->show(); break;
    }
    if (m_pImpl != nullptr)
        m_pImpl->SyncSize();
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    const QWidget* widget = GetSafeWidget();
    return widget != nullptr && widget->isVisible();
}

BOOL CWnd::IsZoomed() const
{
    const QWidget* widget = GetSafeWidget();
    return widget != nullptr && widget->isMaximized();
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    // Stored first, so that the pointer sent with WM_SETTEXT refers to the window's own copy and a
    // null string becomes an empty one.
    m_strWindowText = lpszString != nullptr ? lpszString : "";
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_strWindowText)));
}

CString CWnd::GetWindowTextString() const
{
    // Typing changes a line edit without passing through SetWindowText, so its text is read from
    // the widget.
    if (const auto* edit = qobject_cast<const QLineEdit*>(GetSafeWidget()))
        return CString(edit->text().toLocal8Bit().constData());
    return m_strWindowText;
}

DWORD CWnd::GetStyle() const
{
    // These four bits are read from the widget, since user and window manager can change them. The
    // stored word keeps what creation or ModifyStyle put there, which does not show through for
    // these bits.
    DWORD style = m_dwStyle & ~(WS_VISIBLE | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE);
    if (const QWidget* widget = GetSafeWidget()) {
        if (!widget->isHidden())
            style |= WS_VISIBLE;
        if (!widget->isEnabled())
            style |= WS_DISABLED;
        if (widget->isWindow() && widget->isMaximized())
            style |= WS_MAXIMIZE;
        if (widget->isWindow() && widget->isMinimized())
            style |= WS_MINIMIZE;
    }
    return style;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    // A bit in both masks ends up set, because dwAdd is applied last. Only the stored word
    // changes; the widget is not touched.
    const DWORD style = (m_dwStyle & ~dwRemove) | dwAdd;
    if (style == m_dwStyle)
        return FALSE;
    m_dwStyle = style;
    return TRUE;
}

// ---- Painting ------------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase)
{
    if (m_pImpl != nullptr)
        m_pImpl->Invalidate(m_pImpl->ClientRect(), bErase != FALSE);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    if (m_pImpl == nullptr)
        return;
    // A null rectangle stands for the whole client area, as it does in ValidateRect.
    m_pImpl->Invalidate(lpRect != nullptr ? AfxToQRect(*lpRect) : m_pImpl->ClientRect(), bErase != FALSE);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    if (m_pImpl != nullptr)
        m_pImpl->Validate(lpRect != nullptr ? AfxToQRect(*lpRect) : m_pImpl->ClientRect());
}

void CWnd::UpdateWindow()
{
    if (m_pImpl != nullptr)
        m_pImpl->UpdateNow();
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL) const
{
    const QRect box = m_pImpl != nullptr ? m_pImpl->UpdateBox() : QRect();
    // QRect's right and bottom are inclusive, RECT's exclusive: a box 10 wide from 0 has right() 9
    // and gives 10. A null lpRect only asks whether anything is due.
    if (lpRect != nullptr)
        *lpRect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return !box.isEmpty();
}

// ---- Relations and focus -------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    const QWidget* widget = GetSafeWidget();
    // The search begins at the parent widget, so it cannot return this window, and it passes over
    // plain widgets in between. A top-level window created with a parent gets that parent too.
    return widget != nullptr ? CWndImpl::FromWidgetOrAncestor(widget->parentWidget()) : nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts above this window: a frame that asks gets the frame around it, not itself.
    for (CWnd* p = GetParent(); p != nullptr; p = p->GetParent())
        if (p->IsKindOfFrame())
            return static_cast<CFrameWnd*>(p);
    return nullptr;
}

// GetParentFrame casts to CFrameWnd on the strength of this answer, so only classes derived from
// CFrameWnd may return TRUE.
BOOL CWnd::IsKindOfFrame() const
{
    return FALSE;
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    // Only direct children are searched, and the first match wins when an id occurs twice.
    for (CWnd* pChild : ChildWindows(this))
        if (pChild->m_nID == nID)
            return pChild;
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return m_nID;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    if (nCmd == GW_CHILD) {
        const std::vector<CWnd*> children = ChildWindows(this);
        return children.empty() ? nullptr : children.front();
    }
    // The other commands need siblings, so a window without a parent gets null.
    const CWnd* pParent = GetParent();
    if (pParent == nullptr)
        return nullptr;
    const std::vector<CWnd*> siblings = ChildWindows(pParent);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] != this)
            continue;
        // For the second of three siblings, next is the third and previous the first; past either
        // end the answer is null. Qt's raise and lower change this order.
        switch (nCmd) {
        case GW_HWNDNEXT: return i + 1 < siblings.size() ? siblings[i + 1] : nullptr;
        case GW_HWNDPREV: return i > 0 ? siblings[i - 1] : nullptr;
        case GW_HWNDFIRST: return siblings.front();
        case GW_HWNDLAST: return siblings.back();
        default: return nullptr;
        }
    }
    return nullptr;
}

CWnd* CWnd::SetFocus()
{
    CWnd* pOld = GetFocus();
    QWidget* widget = GetSafeWidget();
    if (widget == nullptr)
        return pOld;
    widget->setFocus(Qt::OtherFocusReason);
    // Qt gives keyboard input to the focus widget of the active window, so the top-level window is
    // activated too.
    if (!widget->window()->isActiveWindow())
        widget->window()->activateWindow();
    return pOld;
}

CWnd* CWnd::GetFocus()
{
    // The focus may sit in a plain widget inside a window; the nearest window around it is the
    // answer.
    return CWndImpl::FromWidgetOrAncestor(QApplication::focusWidget());
}

CWnd* CWnd::GetTopLevelParent() const
{
    const QWidget* widget = GetSafeWidget();
    return widget != nullptr ? CWndImpl::FromWidgetOrAncestor(widget->window()) : nullptr;
}

CMenu* CWnd::GetMenu() const
{
    return nullptr;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    for (CWnd* pChild : ChildWindows(this)) {
        pChild->SendMessage(message, wParam, lParam);
        // The message may have destroyed the child, so its handle is checked before going deeper.
        if (bDeep && pChild->m_hWnd != nullptr)
            pChild->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

// ---- Default handlers ------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // This handler and the ones below ignore their parameters and leave the work to Default(), so
    // an override that passes changed arguments to the base alters nothing. For WM_CREATE the
    // default is 0, which lets the creation go on.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return static_cast<int>(Default());
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
void CWnd::OnNcDestroy()
{
    Default();
}

// ---- Screen --------------------------------------------------------------------

int GetSystemMetrics(int nIndex)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QRect geometry = screen != nullptr ? screen->geometry() : QRect(0, 0, 800, 600);
    const AfxStandIns& standIns = AfxGetStandIns();
    // Both values must be positive to replace the screen's size; one alone is ignored.
    if (standIns.cxScreen > 0 && standIns.cyScreen > 0)
        geometry = QRect(0, 0, standIns.cxScreen, standIns.cyScreen);
    switch (nIndex) {
    case SM_CXSCREEN: return geometry.width();
    case SM_CYSCREEN: return geometry.height();
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    // An index not listed here gives 0.
    default: return 0;
    }
}
