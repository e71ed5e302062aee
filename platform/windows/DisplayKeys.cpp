// The key presses the X server sends to the application's windows, seen
// from a second connection to the display without touching the toolkit's:
// the server sends every client that asked for a window's key presses a
// copy of each, and what reaches this connection is only looked at, never
// passed on. It answers GetInputState while the toolkit's own queue cannot
// be asked what it holds.

#include "platform/windows/private/InputState.h"

#include <QGuiApplication>

#if defined(SKYLARK_HAVE_X11) && QT_CONFIG(xcb)

#include <QPointer>
#include <QPlatformSurfaceEvent>
#include <QSocketNotifier>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>

#include <xcb/xcb.h>
// Xlib after Qt: its macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>

namespace {

// The second connection. It lives as long as the application object (its
// child) and is read whenever the event loop finds it readable, so that
// what the server sends never piles up, and at every question.
class CDisplayKeyWatch : public QObject
{
public:
    CDisplayKeyWatch(QObject* pParent, xcb_connection_t* pConnection)
        : QObject(pParent), m_pConnection(pConnection),
          m_notifier(xcb_get_file_descriptor(pConnection), QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { Read(); });
    }
    ~CDisplayKeyWatch() override { xcb_disconnect(m_pConnection); }
    CDisplayKeyWatch(const CDisplayKeyWatch&) = delete;
    CDisplayKeyWatch& operator=(const CDisplayKeyWatch&) = delete;

    bool KeyAfter(std::uint32_t time)
    {
        Read();
        return m_seenKey && AfxLaterTime(m_lastKey, time);
    }

    // Asks for the key presses of a top-level window as soon as the toolkit
    // made it, so that none pressed in it is missed; the keys that came
    // before the ask are not seen.
    void Watch(const QWindow& window)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_KEY_PRESS;
        xcb_change_window_attributes(m_pConnection, static_cast<xcb_window_t>(window.winId()), XCB_CW_EVENT_MASK,
                                     &mask);
        xcb_flush(m_pConnection);
    }

private:
    // Takes what the server sent; a window gone meanwhile only earns an
    // error, passed over.
    void Read()
    {
        if (xcb_connection_has_error(m_pConnection) != 0) {
            m_notifier.setEnabled(false); // the display went; DisplayConnection ends the program
            return;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_pConnection)) {
            if ((event->response_type & 0x7F) == XCB_KEY_PRESS) {
                m_lastKey = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
                m_seenKey = true;
            }
            std::free(event);
        }
    }

    xcb_connection_t* m_pConnection;
    QSocketNotifier m_notifier;
    std::uint32_t m_lastKey = 0;
    bool m_seenKey = false;
};

// The watch of the application's display, made with its first window;
// null where the toolkit is not on X or the display cannot be reached twice.
CDisplayKeyWatch* DisplayKeyWatch()
{
    static QPointer<CDisplayKeyWatch> watch;
    static bool tried = false;
    if (tried || qGuiApp == nullptr)
        return watch;
    tried = true;
    auto* app = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = app != nullptr ? app->display() : nullptr;
    if (display == nullptr)
        return nullptr;
    xcb_connection_t* connection = xcb_connect(XDisplayString(display), nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    watch = new CDisplayKeyWatch(qGuiApp, connection);
    return watch;
}

} // namespace

bool AfxDisplayKeyWaitingAfter(std::uint32_t time)
{
    CDisplayKeyWatch* watch = DisplayKeyWatch();
    return watch != nullptr && watch->KeyAfter(time);
}

void AfxNoteWindowMade(QObject* receiver, const QEvent& event)
{
    if (event.type() != QEvent::PlatformSurface ||
        static_cast<const QPlatformSurfaceEvent&>(event).surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated)
        return;
    const auto* window = qobject_cast<const QWindow*>(receiver);
    if (window == nullptr || !window->isTopLevel())
        return;
    if (CDisplayKeyWatch* watch = DisplayKeyWatch())
        watch->Watch(*window);
}

#else

bool AfxDisplayKeyWaitingAfter(std::uint32_t)
{
    return false;
}

void AfxNoteWindowMade(QObject*, const QEvent&) {}

#endif
