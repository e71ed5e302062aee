// The input the X server reports for the application, seen from a second
// connection to the display without touching the toolkit's: what reaches
// this connection is only looked at, never passed on. It answers
// GetInputState while the toolkit's own queue cannot be asked what it holds.
//
// Two kinds of report come. The server sends every client that asked for a
// window's key presses a copy of each, auto-repeated ones included, so each
// top-level window is asked for from the moment the toolkit makes it. A
// window's button presses go to one client only, and a window manager's
// close request only to the window's maker; so the raw key and button
// presses of the whole display are asked for as well, which the server
// reports to every client that wants them, grabs or not: a click on the
// close button of the window's frame or a window manager's close key comes
// that way. Those count while the application is the active one.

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
#include <xcb/xinput.h>
// Xlib after Qt: its macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>

namespace {

// The second connection. It lives as long as the application object (its
// child) and is read whenever the event loop finds it readable, so that
// what the server sends never piles up, and at every question.
class CDisplayInputWatch : public QObject
{
public:
    CDisplayInputWatch(QObject* pParent, xcb_connection_t* pConnection, xcb_window_t root)
        : QObject(pParent), m_pConnection(pConnection),
          m_notifier(xcb_get_file_descriptor(pConnection), QSocketNotifier::Read, this)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { Read(); });
        WatchRawInput(root);
    }
    ~CDisplayInputWatch() override
    {
        m_notifier.setEnabled(false); // before its socket closes
        xcb_disconnect(m_pConnection);
    }
    CDisplayInputWatch(const CDisplayInputWatch&) = delete;
    CDisplayInputWatch& operator=(const CDisplayInputWatch&) = delete;

    bool InputAfter(std::uint32_t time)
    {
        Read();
        return m_seenInput && AfxLaterTime(m_lastInput, time);
    }

    // Asks for the key presses of a top-level window as soon as the toolkit
    // made it, so that none pressed in it is missed.
    void Watch(const QWindow& window)
    {
        const std::uint32_t mask = XCB_EVENT_MASK_KEY_PRESS;
        xcb_change_window_attributes(m_pConnection, static_cast<xcb_window_t>(window.winId()), XCB_CW_EVENT_MASK,
                                     &mask);
        xcb_flush(m_pConnection);
    }

private:
    // The raw presses of the display's keyboards and pointers, where the
    // server has the input extension of version 2.
    void WatchRawInput(xcb_window_t root)
    {
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_pConnection, &xcb_input_id);
        if (extension == nullptr || extension->present == 0)
            return;
        xcb_input_xi_query_version_reply_t* version =
            xcb_input_xi_query_version_reply(m_pConnection, xcb_input_xi_query_version(m_pConnection, 2, 0), nullptr);
        const bool usable = version != nullptr && version->major_version >= 2;
        std::free(version);
        if (!usable)
            return;
        m_inputOpcode = extension->major_opcode;
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t bits;
        } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
               XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
        xcb_input_xi_select_events(m_pConnection, root, 1, &mask.head);
        xcb_flush(m_pConnection);
    }

    // Takes what the server sent; a window gone meanwhile only earns an
    // error, passed over.
    void Read()
    {
        if (xcb_connection_has_error(m_pConnection) != 0) {
            m_notifier.setEnabled(false); // the display went; DisplayConnection ends the program
            return;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_pConnection)) {
            Note(*event);
            std::free(event);
        }
    }

    void Note(const xcb_generic_event_t& event)
    {
        const int type = event.response_type & 0x7F;
        if (type == XCB_KEY_PRESS) {
            Seen(reinterpret_cast<const xcb_key_press_event_t&>(event).time);
            return;
        }
        if (type != XCB_GE_GENERIC || m_inputOpcode < 0)
            return;
        const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
        if (generic.extension != m_inputOpcode || QGuiApplication::applicationState() != Qt::ApplicationActive)
            return;
        // Both raw events share the layout up to the time; buttons 4 to 7
        // are the wheel's notches, which are no press.
        const auto& raw = reinterpret_cast<const xcb_input_raw_button_press_event_t&>(event);
        if (generic.event_type == XCB_INPUT_RAW_KEY_PRESS ||
            (generic.event_type == XCB_INPUT_RAW_BUTTON_PRESS && (raw.detail < 4 || raw.detail > 7)))
            Seen(raw.time);
    }

    void Seen(std::uint32_t time)
    {
        if (m_seenInput && !AfxLaterTime(time, m_lastInput))
            return;
        m_lastInput = time;
        m_seenInput = true;
    }

    xcb_connection_t* m_pConnection;
    QSocketNotifier m_notifier;
    int m_inputOpcode = -1; // the input extension's events, -1 without them
    std::uint32_t m_lastInput = 0;
    bool m_seenInput = false;
};

// The watch of the application's display, made with its first window;
// null where the toolkit is not on X or the display cannot be reached twice.
CDisplayInputWatch* DisplayInputWatch()
{
    static QPointer<CDisplayInputWatch> watch;
    static bool tried = false;
    if (tried || qGuiApp == nullptr)
        return watch;
    tried = true;
    auto* app = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = app != nullptr ? app->display() : nullptr;
    if (display == nullptr)
        return nullptr;
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(XDisplayString(display), &screen);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; roots.rem > 1 && screen > 0; --screen)
        xcb_screen_next(&roots);
    watch = new CDisplayInputWatch(qGuiApp, connection, roots.data->root);
    return watch;
}

} // namespace

bool AfxDisplayInputWaitingAfter(std::uint32_t time)
{
    CDisplayInputWatch* watch = DisplayInputWatch();
    return watch != nullptr && watch->InputAfter(time);
}

void AfxNoteWindowMade(QObject* receiver, const QEvent& event)
{
    if (event.type() != QEvent::PlatformSurface ||
        static_cast<const QPlatformSurfaceEvent&>(event).surfaceEventType() != QPlatformSurfaceEvent::SurfaceCreated)
        return;
    const auto* window = qobject_cast<const QWindow*>(receiver);
    if (window == nullptr || !window->isTopLevel())
        return;
    if (CDisplayInputWatch* watch = DisplayInputWatch())
        watch->Watch(*window);
}

#else

bool AfxDisplayInputWaitingAfter(std::uint32_t)
{
    return false;
}

void AfxNoteWindowMade(QObject*, const QEvent&) {}

#endif
