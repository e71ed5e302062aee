// The program's entry into the framework: command-line answers that need
// no window, the display check, the toolkit (whose failure to start ends
// the program with one line), then the application's
// InitInstance, message loop and ExitInstance.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <malloc.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>

#include "platform/docview/CWinApp.h"
#include "platform/windows/CWnd.h"
#include "platform/docview/CommandLine.h"
#include "platform/docview/Resources.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/private/ToolkitLifetime.h"
#include "platform/docview/private/ToolkitStart.h"

namespace {

// Blocks of this size and more go straight to the system and back to it
// when freed. The C library would otherwise raise the limit each time such
// a block is freed, and serve the next ones (window pictures, whole
// directory listings) from its heap, where the freed room stays with the
// process: a storm of windows opened and closed left a hundred megabytes
// behind.
constexpr int kOwnMappingBytes = 128 * 1024;

// Whether something listens on the local socket at path (in the abstract
// namespace when abstract).
bool LocalSocketAnswers(const std::string& path, bool abstract)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // cannot tell: let the toolkit try
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    const std::size_t length = std::min(path.size(), sizeof(addr.sun_path) - 1 - offset);
    std::memcpy(addr.sun_path + offset, path.c_str(), length);
    const socklen_t len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + length);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0;
    ::close(fd);
    return ok;
}

// Whether a local X server answers on display number n: its socket in
// /tmp/.X11-unix, or the same name in the abstract namespace.
bool LocalXServerAnswers(const std::string& number)
{
    const std::string path = "/tmp/.X11-unix/X" + number;
    return LocalSocketAnswers(path, false) || LocalSocketAnswers(path, true);
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Whether the X server DISPLAY names answers. ":N" or ":N.S" is a local
// server we can ask; others (host:N) are left to the toolkit.
bool XServerAnswers()
{
    const std::string value = Environment("DISPLAY");
    if (value.empty())
        return false;
    if (value.size() < 2 || value[0] != ':')
        return true;
    const std::string number =
        value.substr(1, value.find('.') == std::string::npos ? std::string::npos : value.find('.') - 1);
    return LocalXServerAnswers(number);
}

// Whether the Wayland compositor WAYLAND_DISPLAY names (a socket in the
// runtime directory, or an absolute path) answers.
bool WaylandCompositorAnswers()
{
    const std::string name = Environment("WAYLAND_DISPLAY");
    if (name.empty())
        return false;
    if (name[0] == '/')
        return LocalSocketAnswers(name, false);
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && LocalSocketAnswers(runtime + "/" + name, false);
}

// Whether the toolkit's platform `name` (options after ':' aside) has
// something to show its windows on; platforms without a server of their
// own (offscreen, vnc, ...) decide for themselves.
bool PlatformHasADisplay(const std::string& name)
{
    const std::string plugin = name.substr(0, name.find(':'));
    if (plugin == "xcb")
        return XServerAnswers();
    if (plugin.rfind("wayland", 0) == 0)
        return WaylandCompositorAnswers();
    return true;
}

// The platforms named on the command line (-platform) or in
// QT_QPA_PLATFORM, a list the toolkit tries in turn (";" between them):
// one of them must have a display. Named none, the toolkit picks X or
// Wayland, whichever answers.
bool DisplayAvailable(int argc, const char* const* argv)
{
    const char* option = AfxFindToolkitOption(argc, argv, "platform");
    const std::string named = option != nullptr ? option : Environment("QT_QPA_PLATFORM");
    if (named.empty())
        return XServerAnswers() || WaylandCompositorAnswers();
    std::size_t start = 0;
    while (start <= named.size()) {
        const std::size_t end = std::min(named.find(';', start), named.size());
        if (end > start && PlatformHasADisplay(named.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

int AfxWinMain(int argc, char** argv)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) {
        std::fputs("skylark: no application object\n", stderr);
        return 1;
    }
    pApp->SetCommandLine(argc, argv);
    pApp->InitAppName();
    // --help, --version and bad options are answered without a display.
    CCommandLineInfo early;
    pApp->ParseCommandLine(early);
    if (early.m_nShellCommand == CCommandLineInfo::AppHelp || early.m_nShellCommand == CCommandLineInfo::AppVersion ||
        early.m_nShellCommand == CCommandLineInfo::AppBadOption) {
        // A toolkit without windows, for the texts' translations.
        int coreArgc = 1;
        std::optional<QCoreApplication> core;
        if (QCoreApplication::instance() == nullptr) {
            core.emplace(coreArgc, argv);
            AfxLoadTranslations();
        }
        pApp->ProcessShellCommand(early);
        return pApp->m_nInitFailureExitCode;
    }
    if (!DisplayAvailable(argc, argv)) {
        std::fputs("skylark: cannot open a display; set DISPLAY or run under Xvfb\n", stderr);
        return 1;
    }
    ::mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    int qtArgc = argc;
    AfxToolkitStart start;
    AfxApplication application(qtArgc, argv);
    start.Done();
    // The desktop finds the program's entry, and with it its icon, by this
    // name (on Wayland the only way a window gets its icon).
    QGuiApplication::setDesktopFileName(QString::fromLocal8Bit(pApp->m_pszExeName));
    AfxLoadTranslations();
    AfxWatchDisplayConnection();
    // The toolkit takes its own options out of argv.
    pApp->SetCommandLine(qtArgc, argv);
    int status = 0;
    if (!pApp->InitInstance()) {
        if (pApp->m_pMainWnd != nullptr)
            pApp->m_pMainWnd->DestroyWindow();
        pApp->ExitInstance();
        status = pApp->m_nInitFailureExitCode;
    } else {
        status = pApp->Run();
    }
    AfxEndWatchingDisplayConnection();
    return status;
}
