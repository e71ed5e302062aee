#include "platform/windows/private/CWndImpl.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <unordered_map>

#include "platform/surface/CClientDC.h"
#include "platform/windows/private/InputState.h"
#include "platform/windows/private/ToolkitLifetime.h"
#include "platform/surface/private/DeviceScale.h"
#include "platform/surface/private/GdiHandle.h"
#include "platform/surface/private/PixelRaster.h"

namespace {

// Holds only the widgets that have glue of their own; a scroll area's viewport is not entered and
// is found through FromWidgetOrAncestor.
std::unordered_map<const QWidget*, CWnd*>& WidgetMap()
{
    static std::unordered_map<const QWidget*, CWnd*> map;
    return map;
}

// A PostMessage in flight. Input among them waits (GetInputState) until
// its delivery begins or, never delivered, it goes with its window.
class PostedMessageEvent : public QEvent
{
public:
    PostedMessageEvent(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(AfxPostedMessageEventType()), m_message(message), m_wParam(wParam), m_lParam(lParam),
          m_waiting(AfxIsInputMessage(message))
    {}
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    AfxWaitingInput m_waiting;
};

// The window that had the focus last, for WM_SETFOCUS's wParam.
CWnd* g_pFocusWnd = nullptr;

// The MK_ bits of a mouse message's wParam.
UINT MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Left button with Shift held gives 0x0001 | 0x0004 = 0x0005. On a release, the toolkit's
    // button set no longer holds the released button.
    UINT keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

} // namespace

QEvent::Type AfxPaintEventType()
{
    // Registered once and kept, because customEvent recognises its events by comparing with this
    // number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type AfxPostedMessageEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// ---- CWndImpl ---------------------------------------------------------------

CWndImpl::CWndImpl(CWnd* pWnd, QWidget* pWidget)
    : m_pWnd(pWnd), m_pWidget(pWidget), m_ownPicture(dynamic_cast<CWndWidget*>(pWidget) != nullptr)
{
    WidgetMap()[pWidget] = pWnd;
    if (auto* own = dynamic_cast<CWndWidget*>(pWidget))
        own->SetImpl(this);
    // The widget is never null: CWnd::Create makes it before the glue.
    pWidget->installEventFilter(this); // NOLINT(clang-analyzer-core.CallAndMessage)
    // The toolkit delivers a scroll area's mouse events to its viewport, so the filter has to sit
    // on both widgets.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(pWidget)) {
        m_pViewport = area->viewport();
        m_pViewport->installEventFilter(this);
    }
    // Fires only when the toolkit deletes the widget first, as Release disconnects it before
    // deleting.
    connect(pWidget, &QObject::destroyed, this, [this] { OnWidgetDestroyed(); });
}

CWndImpl::~CWndImpl()
{
    // Release and OnWidgetDestroyed erase the entry themselves and clear m_pWidget, so this is for
    // glue that went through neither.
    if (m_pWidget != nullptr)
        WidgetMap().erase(m_pWidget);
    // Events posted to us die with us; they no longer count as pending.
    for (; m_pendingPosted > 0; --m_pendingPosted)
        AfxPostedEventDone();
}

CWnd* CWndImpl::FromWidget(const QWidget* pWidget)
{
    // A find rather than operator[], so that asking about a foreign widget adds no empty entry.
    const auto it = WidgetMap().find(pWidget);
    return it == WidgetMap().end() ? nullptr : it->second;
}

CWnd* CWndImpl::FromWidgetOrAncestor(const QWidget* pWidget)
{
    // Starts with the widget itself, so the nearest enclosing window wins.
    for (const QWidget* w = pWidget; w != nullptr; w = w->parentWidget())
        if (CWnd* pWnd = FromWidget(w))
            return pWnd;
    return nullptr;
}

QRect CWndImpl::ClientRect() const
{
    return m_pWidget != nullptr ? QRect(QPoint(0, 0), m_pWidget->size()) : QRect();
}

void CWndImpl::Invalidate(const QRect& rc, bool erase)
{
    if (m_pWidget == nullptr)
        return;
    if (!m_ownPicture) {
        UpdateControlPicture(rc);
        return;
    }
    const QRect part = rc.intersected(ClientRect());
    if (part.isEmpty())
        return;
    m_update += part;
    m_erase = m_erase || erase;
    PostPaint();
}

// A toolkit control may draw its client area on viewports inside its
// widget (a list's rows on its item view's), and the toolkit redraws a
// widget alone, keeping the pictures of the widgets over it: then each
// viewport shown takes its part of the rectangle. The frames, scroll bars
// and column headings around a viewport are not the client area and keep
// their pictures, as does a window of the framework inside the control, as
// a child window does. A control without a viewport draws on its widget.
void CWndImpl::UpdateControlPicture(const QRect& rc) const
{
    QList<QAbstractScrollArea*> areas = m_pWidget->findChildren<QAbstractScrollArea*>();
    if (auto* pOwn = qobject_cast<QAbstractScrollArea*>(m_pWidget))
        areas.append(pOwn);
    bool bViewports = false;
    for (QAbstractScrollArea* pArea : areas) {
        QWidget* pViewport = pArea->viewport();
        if (qobject_cast<QHeaderView*>(pArea) != nullptr || !pViewport->isVisible() ||
            pViewport->window() != m_pWidget->window() || FromWidgetOrAncestor(pViewport) != m_pWnd)
            continue;
        bViewports = true;
        const QRect part = QRect(pViewport->mapFrom(m_pWidget, rc.topLeft()), rc.size()).intersected(pViewport->rect());
        if (!part.isEmpty())
            pViewport->update(part);
    }
    if (!bViewports)
        m_pWidget->update(rc);
}

void CWndImpl::Validate(const QRect& rc)
{
    // A paint event already posted is left in the queue; customEvent drops it when it finds the
    // region empty.
    m_update -= rc;
    if (m_update.isEmpty())
        m_erase = false;
}

void CWndImpl::PostPaint()
{
    if (m_paintPosted)
        return;
    m_paintPosted = true;
    ++m_pendingPosted;
    AfxPostedEventAdded();
    // Low priority lets messages posted at normal priority go first, so the invalidations they
    // cause join this one paint. The count raised above is lowered in customEvent or, if the event
    // never arrives, in the destructor.
    QCoreApplication::postEvent(this, new QEvent(AfxPaintEventType()), Qt::LowEventPriority);
}

void CWndImpl::UpdateNow()
{
    if (m_ownPicture && !m_update.isEmpty())
        DeliverPaint();
}

void CWndImpl::DeliverPaint()
{
    // Leaving before m_update is touched lets the Show case of eventFilter find it and post the
    // paint again.
    if (m_pWidget == nullptr || !m_pWidget->isVisible())
        return; // the update region waits for the window to be shown
    const AfxDeliveryScope scope;
    // BeginPaint sets this during WM_PAINT; together with m_delivering it also tells PaintClip
    // whether the paint has begun.
    m_paintBegan = false;
    m_delivering = true;
    AfxNotifyPaint(m_pWnd);
    m_pWnd->SendMessage(WM_PAINT);
    m_delivering = false;
    if (!m_paintBegan && !m_released) {
        // A WM_PAINT handler that never began a paint still validates, so the
        // same paint does not come back forever.
        m_update = QRegion();
        m_erase = false;
    }
}

void CWndImpl::BeginPaint()
{
    // A nested call keeps the clip of the paint already running.
    if (m_inPaint)
        return;
    m_inPaint = true;
    m_paintBegan = true;
    // The clip is one box around the whole region: 10x10 parts at (0,0) and (90,90) give a 100x100
    // clip.
    m_paintClip = m_update.boundingRect().intersected(ClientRect());
    const bool erase = m_erase;
    // Emptied before anything is drawn, not afterwards, so that an invalidation made while
    // painting survives and gets a paint of its own.
    m_update = QRegion();
    m_erase = false;
    if (erase) {
        AfxNotifyEraseBkgnd(m_pWnd);
        CClientDC dc(m_pWnd);
        const QRect& box = m_paintClip;
        // QRect's right() and bottom() are the last pixels inside, while the clip takes edges just
        // outside: a box at 10 with width 20 has right() 29 and passes 30.
        dc.IntersectClipRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
        m_pWnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<CDC*>(&dc)));
    }
}

void CWndImpl::EndPaint()
{
    if (!m_inPaint)
        return;
    // Whatever the paint drew straight onto its surface reaches the window
    // now; this is no frame of its own (only copies are).
    Present(m_paintClip, false);
    m_inPaint = false;
    m_paintClip = QRect();
}

QRect CWndImpl::PaintClip() const
{
    // During a paint the clip is the saved one, since m_update is already empty. Between WM_PAINT
    // and BeginPaint it is what BeginPaint would take, and at other times the whole client area.
    if (m_inPaint)
        return m_paintClip;
    if (m_delivering && !m_paintBegan)
        return m_update.boundingRect().intersected(ClientRect());
    return ClientRect();
}

void CWndImpl::Present(const QRect& rc, bool asFrame)
{
    if (!m_ownPicture)
        return;
    // The picture may still have the old size until SyncSize has run, so the part is limited to
    // the picture as well as to the widget.
    const QRect part = rc.intersected(ClientRect()).intersected(QRect(QPoint(0, 0), AfxLogicalSize(m_screen)));
    if (part.isEmpty())
        return;
    AfxCopyPixels(m_screen, m_image, AfxDeviceRect(part, m_screen.devicePixelRatio()));
    if (m_pWidget != nullptr && m_pWidget->isVisible()) {
        // A copy shows now, even in the middle of a paint; the end of a
        // paint may wait for the toolkit's next repaint.
        if (asFrame)
            m_pWidget->repaint(part);
        else
            m_pWidget->update(part);
    }
    if (asFrame)
        AfxNotifyFrame(m_pWnd, part);
}

void CWndImpl::FillBackground(const QRect& rc, COLORREF clr)
{
    if (!m_ownPicture || m_image.isNull())
        return;
    // Fills m_image only; the colour becomes visible with the next Present of that part.
    const AfxPixelTarget target{m_image.bits(), m_image.bytesPerLine(), m_image.rect()};
    AfxFillPixels(target, AfxDeviceRect(rc.intersected(ClientRect()), m_image.devicePixelRatio()), AfxPixelOf(clr));
}

void CWndImpl::SyncSize()
{
    if (m_pWidget == nullptr || m_pWidget->size() == m_reportedSize)
        return;
    const QSize size = m_pWidget->size();
    // Recorded before WM_SIZE goes out, so a nested call made by its handler at the same size
    // returns at once.
    m_reportedSize = size;
    if (m_ownPicture) {
        // Old pixels stay where they were; new parts start white until
        // painted. The pictures hold the screen's device pixels.
        const double ratio = m_pWidget->devicePixelRatioF();
        const auto resized = [&size, ratio](const QImage& old) {
            if (size.isEmpty())
                return QImage();
            QImage img = AfxDevicePicture(size, ratio, 0xFFFFFFFFu);
            if (!old.isNull()) {
                QPainter painter(&img);
                painter.drawImage(0, 0, old);
            }
            return img;
        };
        m_image = resized(m_image);
        m_screen = resized(m_screen);
        // Cuts off what lies outside a window that shrank, so that no paint is asked for there.
        m_update &= QRegion(ClientRect());
    }
    UINT type = SIZE_RESTORED;
    if (m_pWidget->isWindow() && m_pWidget->isMinimized())
        type = SIZE_MINIMIZED;
    else if (m_pWidget->isWindow() && m_pWidget->isMaximized())
        type = SIZE_MAXIMIZED;
    // Width in the low word, height in the high word: 800 by 600 is 0x02580320.
    m_pWnd->SendMessage(WM_SIZE, type, MAKELONG(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
    // The window class redraws the whole window whenever its size changes.
    if (!m_released)
        Invalidate(ClientRect(), true);
}

void CWndImpl::Release(bool deleteWidget)
{
    if (m_released)
        return;
    // Set before the teardown, so a second call made during it does nothing and event handlers
    // stop using the window.
    m_released = true;
    if (g_pFocusWnd == m_pWnd)
        g_pFocusWnd = nullptr;
    if (QWidget* widget = m_pWidget) {
        WidgetMap().erase(widget);
        m_pWidget = nullptr;
        // Without this, deleting the widget below would run OnWidgetDestroyed and send WM_DESTROY
        // from here.
        disconnect(widget, nullptr, this, nullptr);
        widget->removeEventFilter(this);
        if (m_pViewport != nullptr)
            m_pViewport->removeEventFilter(this);
        if (auto* own = dynamic_cast<CWndWidget*>(widget))
            own->SetImpl(nullptr);
        if (deleteWidget)
            AfxDestroyToolkitObject(widget);
    }
    m_pWnd = nullptr;
    // Callers further up the stack, such as OnKey or SyncSize, still read m_released after their
    // SendMessage returns, so this object has to outlive the handler now running.
    AfxDestroyToolkitObject(this);
}

void CWndImpl::OnWidgetDestroyed()
{
    // The toolkit deleted the widget (its parent went, for instance): the
    // window is destroyed the same way DestroyWindow would do it.
    const AfxDeliveryScope scope;
    WidgetMap().erase(m_pWidget);
    m_pWidget = nullptr;
    m_pViewport = nullptr;
    if (CWnd* pWnd = m_pWnd) {
        pWnd->BeginDestroy();
        pWnd->SendMessage(WM_DESTROY);
        pWnd->FinishDestroy();
    }
}

void CWndImpl::customEvent(QEvent* event)
{
    if (event->type() == AfxPaintEventType() || event->type() == AfxPostedMessageEventType()) {
        --m_pendingPosted;
        AfxPostedEventDone();
    }
    if (event->type() == AfxPaintEventType()) {
        m_paintPosted = false;
        if (!m_released && !m_update.isEmpty())
            DeliverPaint();
    } else if (event->type() == AfxPostedMessageEventType()) {
        auto* posted = static_cast<PostedMessageEvent*>(event);
        posted->m_waiting.Take();
        if (!m_released)
            m_pWnd->SendMessage(posted->m_message, posted->m_wParam, posted->m_lParam);
    }
}

bool CWndImpl::RunDefault(QObject* watched, QEvent* event)
{
    // The widget's own handling, without letting the event travel on to the
    // parent widget: on the desktop platform a child's input never reaches
    // its parent window.
    if (m_defaulted && !m_released && watched != nullptr)
        watched->event(event);
    event->accept();
    return true;
}

bool CWndImpl::OnKey(QKeyEvent* event, bool press)
{
    if (!press && event->isAutoRepeat())
        return true; // the toolkit's auto-repeat pairs a release with each repeated press
    AfxSetInputEvent(*event);
    const UINT vk = AfxVirtualKeyFromQt(event->key());
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    static constexpr UINT extendedKeys[] = {VK_LEFT,   VK_UP,   VK_RIGHT, VK_DOWN,  VK_INSERT,
                                            VK_DELETE, VK_HOME, VK_END,   VK_PRIOR, VK_NEXT};
    WORD flags = static_cast<WORD>(event->nativeScanCode() & 0xFF);
    for (const UINT k : extendedKeys)
        if (k == vk)
            flags |= KF_EXTENDED;
    if (alt)
        flags |= KF_ALTDOWN;
    if (press && event->isAutoRepeat())
        flags |= KF_REPEAT;
    // A released key was down before, hence both bits, 0xC000 together.
    if (!press)
        flags |= KF_UP | KF_REPEAT;
    // Repeat count 1 in the low word, flags in the high word: an auto-repeated Left press with
    // scan code 0x71 has flags 0x4171, so lParam is 0x41710001.
    const LPARAM lParam = static_cast<LPARAM>(MAKELONG(1, flags));
    CWnd* pWnd = m_pWnd;
    // A key without a virtual key code sends no key message, so it starts out as left to the
    // widget.
    m_defaulted = vk == 0;
    if (vk != 0) {
        const UINT message = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
        AfxMessage msg{message, vk, lParam, 0, pWnd};
        // The window is asked first, then each parent upwards. When one takes the key, neither the
        // key message nor its characters are sent.
        for (CWnd* p = pWnd; p != nullptr && !m_released; p = p->GetParent())
            if (p->PreTranslateMessage(&msg))
                return true; // an accelerator or the like took it
        if (m_released)
            return true;
        pWnd->SendMessage(message, vk, lParam);
    }
    if (press && !m_released)
        SendCharacters(event->text(), lParam);
    return false;
}

// The program's 8-bit text is UTF-8: a typed character goes out as one
// WM_CHAR per byte of its encoding, as the desktop platform does for a
// multi-byte code page.
void CWndImpl::SendCharacters(const QString& text, LPARAM lParam)
{
    if (text.isEmpty() || text.at(0).unicode() == 0)
        return;
    const int length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QByteArray bytes = text.left(length).toUtf8();
    const bool keyDefaulted = m_defaulted;
    bool charDefaulted = true;
    for (const char byte : bytes) {
        if (m_released)
            return;
        m_defaulted = false;
        // A character goes through the windows' pre-translation as its key
        // did: a frame may take one that every pane answers the same way.
        AfxMessage msg{WM_CHAR, static_cast<unsigned char>(byte), lParam, 0, m_pWnd};
        bool taken = false;
        for (CWnd* p = m_pWnd; p != nullptr && !m_released && !taken; p = p->GetParent())
            taken = p->PreTranslateMessage(&msg) != FALSE;
        if (m_released)
            return;
        if (taken)
            continue;
        m_pWnd->SendMessage(WM_CHAR, static_cast<unsigned char>(byte), lParam);
        charDefaulted = charDefaulted && m_defaulted;
    }
    m_defaulted = charDefaulted && keyDefaulted;
}

// The wheel goes to the window under the pointer, with the point in screen
// coordinates; what the window leaves to the default handling scrolls the
// widget as the toolkit does.
void CWndImpl::OnWheel(QWheelEvent* event)
{
    AfxSetInputEvent(*event);
    // The toolkit counts eighths of a degree, 120 for a usual notch, which equals WHEEL_DELTA and
    // needs no scaling.
    const int delta = event->angleDelta().y();
    m_defaulted = true;
    // A purely horizontal turn sends no message and stays with the widget, as m_defaulted is still
    // true.
    if (delta == 0)
        return;
    const QPoint global = event->globalPosition().toPoint();
    const UINT keys = MouseKeysOf(event->buttons(), event->modifiers());
    m_defaulted = false;
    // The delta keeps its sign as 16 bits: -120 goes into the high word as 0xFF88.
    m_pWnd->SendMessage(WM_MOUSEWHEEL, MAKELONG(static_cast<WORD>(keys), static_cast<WORD>(static_cast<short>(delta))),
                        MAKELONG(static_cast<WORD>(global.x()), static_cast<WORD>(global.y())));
}

bool CWndImpl::OnMouse(QObject* watched, QMouseEvent* event)
{
    AfxSetInputEvent(*event);
    QPoint pos = event->position().toPoint();
    // An event on the viewport has viewport coordinates; messages use those of the window's own
    // widget.
    if (watched != m_pWidget && m_pWidget != nullptr)
        pos = static_cast<QWidget*>(watched)->mapTo(m_pWidget, pos);
    const UINT keys = MouseKeysOf(event->buttons(), event->modifiers());
    const bool left = event->button() == Qt::LeftButton;
    const bool right = event->button() == Qt::RightButton;
    UINT message = WM_MOUSEMOVE;
    const auto pick = [left, right](UINT leftMessage, UINT rightMessage) -> UINT {
        // Zero for other buttons, such as the middle one: no message is sent and the widget
        // handles the event itself.
        return left ? leftMessage : right ? rightMessage : 0;
    };
    if (event->type() == QEvent::MouseButtonPress)
        message = pick(WM_LBUTTONDOWN, WM_RBUTTONDOWN);
    else if (event->type() == QEvent::MouseButtonRelease)
        message = pick(WM_LBUTTONUP, WM_RBUTTONUP);
    else if (event->type() == QEvent::MouseButtonDblClick)
        message = pick(WM_LBUTTONDBLCLK, WM_RBUTTONDOWN);
    m_defaulted = true;
    if (message == 0)
        return false;
    CWnd* pWnd = m_pWnd;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        // Presses ask the window about activation first; an answer ending in ANDEAT swallows the
        // click, so neither the window nor the widget gets it.
        const LRESULT activate =
            pWnd->SendMessage(WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(pWnd->GetTopLevelParent()),
                              MAKELONG(1 /* client area */, static_cast<WORD>(message)));
        if (m_released || activate == MA_ACTIVATEANDEAT || activate == MA_NOACTIVATEANDEAT)
            return true;
    }
    // Cleared only now, so that the mouse message alone, not the activation question, decides
    // whether the widget acts too.
    m_defaulted = false;
    pWnd->SendMessage(message, keys, MAKELONG(static_cast<WORD>(pos.x()), static_cast<WORD>(pos.y())));
    return false;
}

bool CWndImpl::eventFilter(QObject* watched, QEvent* event)
{
    if (m_released || m_pWnd == nullptr)
        return false;
    const bool onWidget = watched == m_pWidget;
    const bool onViewport = watched == m_pViewport && m_pViewport != nullptr;
    if (!onWidget && !onViewport)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!onWidget)
            return false;
        if (OnKey(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress))
            return event->accept(), true;
        return RunDefault(watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (OnMouse(watched, static_cast<QMouseEvent*>(event)))
            return event->accept(), true;
        return RunDefault(watched, event);
    case QEvent::Wheel:
        if (!onWidget)
            return false; // a scroll area's viewport scrolls itself
        OnWheel(static_cast<QWheelEvent*>(event));
        return RunDefault(watched, event);
    case QEvent::FocusIn:
        if (onWidget) {
            CWnd* pOld = g_pFocusWnd;
            g_pFocusWnd = m_pWnd;
            m_pWnd->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(pOld));
        }
        return false;
    case QEvent::FocusOut:
        if (onWidget)
            m_pWnd->SendMessage(WM_KILLFOCUS,
                                reinterpret_cast<WPARAM>(FromWidgetOrAncestor(QApplication::focusWidget())));
        return false;
    case QEvent::Resize:
        if (onWidget)
            SyncSize();
        return false;
    case QEvent::Show:
    case QEvent::Hide:
        if (onWidget) {
            m_pWnd->SendMessage(WM_SHOWWINDOW, event->type() == QEvent::Show ? TRUE : FALSE);
            if (event->type() == QEvent::Show && !m_update.isEmpty())
                PostPaint();
        }
        return false;
    case QEvent::ContextMenu: {
        // A key's request is the window's to handle as a key (VK_APPS).
        const auto* pMenuEvent = static_cast<QContextMenuEvent*>(event);
        if (pMenuEvent->reason() == QContextMenuEvent::Mouse)
            m_pWnd->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_pWnd),
                                MAKELONG(static_cast<WORD>(pMenuEvent->globalPos().x()),
                                         static_cast<WORD>(pMenuEvent->globalPos().y())));
        return event->accept(), true;
    }
    case QEvent::Close:
        if (!onWidget)
            return false;
        event->ignore();
        m_pWnd->SendMessage(WM_CLOSE);
        return true;
    default: return false;
    }
}

void CWndImpl::PostWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    ++m_pendingPosted;
    AfxPostedEventAdded();
    // The toolkit owns the event from here and deletes it after delivery.
    QCoreApplication::postEvent(this, new PostedMessageEvent(message, wParam, lParam));
}

QRect AfxToQRect(const RECT& rc)
{
    // QRect takes its last pixel where RECT has the edge beyond it: (0, 0, 100, 50) ends at (99,
    // 49) and keeps its size of 100 by 50.
    return QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1));
}
