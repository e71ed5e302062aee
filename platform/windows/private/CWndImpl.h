#pragma once

// Platform-internal glue between one CWnd and its toolkit widget (includes
// Qt; never include it outside platform/).
//
// The impl watches the widget's events (as an event filter, so that widgets
// of any kind get the same translation) and turns them into window messages.
// A window whose widget is the platform's own CWndWidget keeps its client
// picture: `image` is what device contexts draw into, `screen` is what the
// window shows; the widget's toolkit paint only copies `screen`, and pixels
// move from image to screen only through Present (a copy onto a window
// surface) and at the end of a paint. Invalidation accumulates an update
// region and posts one low-priority paint event; that event runs
// WM_ERASEBKGND (inside BeginPaint) and WM_PAINT.

#include <QEvent>
#include <QInputEvent>
#include <QImage>
#include <QObject>
#include <QRegion>
#include <QWidget>

#include "platform/windows/CWnd.h"
#include "platform/windows/private/CWndWidget.h"

class CWndImpl : public QObject
{
public:
    CWndImpl(CWnd* pWnd, QWidget* pWidget);
    ~CWndImpl() override;

    static CWnd* FromWidget(const QWidget* pWidget);
    // The window whose widget is pWidget or its nearest ancestor with one.
    static CWnd* FromWidgetOrAncestor(const QWidget* pWidget);

    CWnd* Wnd() const { return m_pWnd; }
    QWidget* Widget() const { return m_pWidget; }
    bool OwnsPicture() const { return m_ownPicture; }
    QRect ClientRect() const;

    // Update region.
    void Invalidate(const QRect& rc, bool erase);
    void Validate(const QRect& rc);
    QRect UpdateBox() const { return m_update.boundingRect(); }
    void UpdateNow();

    // Paint surface.
    void BeginPaint();
    void EndPaint();
    bool InPaint() const { return m_inPaint; }
    QRect PaintClip() const;
    QImage* Image() { return m_ownPicture ? &m_image : nullptr; }
    const QImage& Screen() const { return m_screen; }
    void Present(const QRect& rc, bool asFrame);
    void FillBackground(const QRect& rc, COLORREF clr);

    // Sends WM_SIZE (and redraws all) when the widget's size differs from
    // the one last reported.
    void SyncSize();
    // DefWindowProc of an input message: the widget's own handling runs.
    void RequestDefault() { m_defaulted = true; }
    // The window is being destroyed: forget the widget (deleting it, unless
    // the toolkit already did) and go away once no event of ours is running.
    void Release(bool deleteWidget);
    void PostWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void UpdateControlPicture(const QRect& rc) const;
    void PostPaint();
    void DeliverPaint();
    bool OnKey(QKeyEvent* event, bool press);
    bool OnMouse(QObject* watched, QMouseEvent* event);
    void OnWheel(QWheelEvent* event);
    void SendCharacters(const QString& text, LPARAM lParam);
    bool RunDefault(QObject* watched, QEvent* event);
    void OnWidgetDestroyed();

    CWnd* m_pWnd;
    QWidget* m_pWidget;
    QWidget* m_pViewport = nullptr; // a scroll area's viewport, whose mouse events are the window's too
    bool m_ownPicture;
    QImage m_image;
    QImage m_screen;
    QSize m_reportedSize{-1, -1};
    QRegion m_update;
    bool m_erase = false;
    bool m_paintPosted = false;
    bool m_inPaint = false;
    bool m_paintBegan = false;
    bool m_delivering = false; // a WM_PAINT is being handled
    QRect m_paintClip;
    bool m_defaulted = false;
    bool m_released = false;
    int m_pendingPosted = 0;
};

// Posted message (PostMessage) and posted paint event types.
QEvent::Type AfxPaintEventType();
QEvent::Type AfxPostedMessageEventType();

QRect AfxToQRect(const RECT& rc);

// Virtual-key code of a toolkit key (0 when it has none), and back.
UINT AfxVirtualKeyFromQt(int qtKey);
int AfxQtKeyFromVirtualKey(UINT vk);
// The modifiers of the input event being handled.
void AfxSetInputModifiers(Qt::KeyboardModifiers modifiers);
// The modifiers and the time of the input event being handled.
void AfxSetInputEvent(const QInputEvent& event);

// Window events for the registration point's observer (StandIns.cpp).
void AfxNotifyFrame(CWnd* pWnd, const QRect& rc);
void AfxNotifyPaint(CWnd* pWnd);
void AfxNotifyEraseBkgnd(CWnd* pWnd);
// Count of our own posted events not yet delivered (a loop that runs until
// the windows are quiet waits for them).
void AfxPostedEventAdded();
void AfxPostedEventDone();
int AfxPostedEventsPending();
