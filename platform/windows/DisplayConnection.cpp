#include "platform/windows/DisplayConnection.h"

#include <QGuiApplication>

#include <cerrno>
#include <cstdlib>

#include <sys/socket.h>
#include <unistd.h>

#if defined(SKYLARK_HAVE_X11) && QT_CONFIG(xcb)
#define SKYLARK_X11_CONNECTION 1
#include <QtGui/qguiapplication_platform.h>
// Xlib after Qt: its macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>
#endif

namespace {

bool g_watching = false;
int g_fd = -1; // the X server's socket
QtMessageHandler g_previousHandler = nullptr;

[[noreturn]] void EndForLostDisplay()
{
    static const char line[] = "skylark: lost the connection to the display\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
    ::_exit(1);
}

// The server closed the socket or it failed; a live connection with
// nothing to read answers "would block".
bool ConnectionLost()
{
    if (g_fd < 0)
        return false;
    char byte = 0;
    const ssize_t n = ::recv(g_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

// The toolkit says why it is about to end the process before it does.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_watching && type != QtDebugMsg && type != QtInfoMsg && ConnectionLost())
        EndForLostDisplay();
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, text);
}

// exit() called from inside the loop: the toolkit giving up on the display.
void OnExit()
{
    if (g_watching && ConnectionLost())
        EndForLostDisplay();
}

#ifdef SKYLARK_X11_CONNECTION
int OnXlibIoError(Display*)
{
    EndForLostDisplay();
}

int X11ConnectionNumber()
{
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = app ? app->display() : nullptr;
    if (display == nullptr)
        return -1;
    XSetIOErrorHandler(OnXlibIoError);
    return XConnectionNumber(display);
}
#endif

} // namespace

void AfxWatchDisplayConnection()
{
#ifdef SKYLARK_X11_CONNECTION
    g_fd = X11ConnectionNumber();
#endif
    if (g_fd < 0)
        return;
    static const bool registered = std::atexit(OnExit) == 0;
    (void)registered;
    g_previousHandler = qInstallMessageHandler(OnToolkitMessage);
    g_watching = true;
}

void AfxEndWatchingDisplayConnection()
{
    if (!g_watching)
        return;
    g_watching = false;
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
}
