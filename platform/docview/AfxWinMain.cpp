// The program's entry into the framework: command-line answers that need
// no window, the display check, the toolkit, then the application's
// InitInstance, message loop and ExitInstance.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <malloc.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>

#include "platform/docview/CWinApp.h"
#include "platform/windows/CWnd.h"
#include "platform/docview/CommandLine.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/private/ToolkitLifetime.h"

namespace {

// Blocks of this size and more go straight to the system and back to it
// when freed. The C library would otherwise raise the limit each time such
// a block is freed, and serve the next ones (window pictures, whole
// directory listings) from its heap, where the freed room stays with the
// process: a storm of windows opened and closed left a hundred megabytes
// behind.
constexpr int kOwnMappingBytes = 128 * 1024;

// Whether a local X server answers on display number n: its socket in
// /tmp/.X11-unix, or the same name in the abstract namespace.
bool LocalXServerAnswers(const std::string& number)
{
    const std::string path = "/tmp/.X11-unix/X" + number;
    for (int abstract = 0; abstract < 2; ++abstract) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return true; // cannot tell: let the toolkit try
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(addr.sun_path + offset, path.c_str(), std::min(path.size(), sizeof(addr.sun_path) - 1 - offset));
        const socklen_t len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0;
        ::close(fd);
        if (ok)
            return true;
    }
    return false;
}

bool DisplayAvailable()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0)
        return true; // offscreen, wayland, vnc, ...: the named platform decides
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        return platform == nullptr && wayland != nullptr && *wayland != '\0';
    }
    // ":N" or ":N.S" is a local server we can ask; others (host:N) are left to the toolkit.
    const std::string value(display);
    if (value.size() < 2 || value[0] != ':')
        return true;
    const std::string number =
        value.substr(1, value.find('.') == std::string::npos ? std::string::npos : value.find('.') - 1);
    return LocalXServerAnswers(number);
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
        pApp->ProcessShellCommand(early);
        return pApp->m_nInitFailureExitCode;
    }
    if (!DisplayAvailable()) {
        std::fputs("skylark: cannot open a display; set DISPLAY or run under Xvfb\n", stderr);
        return 1;
    }
    ::mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    int qtArgc = argc;
    AfxApplication application(qtArgc, argv);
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
