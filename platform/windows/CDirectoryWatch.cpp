#include "platform/windows/CDirectoryWatch.h"

#include "platform/windows/CWnd.h"
#include "platform/core/ChangeNotices.h"
#include "platform/core/DrivePath.h"
#include "platform/core/TextTranslation.h"
#include "platform/frames/CFrameWnd.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <sys/inotify.h>
#include <unistd.h>
#include <vector>

namespace {

// IN_ONLYDIR is no event: it makes the kernel refuse a path that is not a directory.
// IN_CLOSE_WRITE without IN_MODIFY means that a file being written counts once its writer closes
// it, not at each write.
constexpr uint32_t kWatchedEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB |
                                    IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// The one inotify instance of the process, its reader and the coalescing
// timer; it lives as a child of the application object, so it goes with it.
class WatchHub : public QObject
{
public:
    // Made on first use while an application object exists.
    static WatchHub* Instance()
    {
        // The QPointer turns null by itself when the application deletes the hub, so a later
        // application object gets a new one.
        QPointer<WatchHub>& hub = Pointer();
        if (hub == nullptr && QCoreApplication::instance() != nullptr)
            hub = new WatchHub(QCoreApplication::instance());
        return hub;
    }
    // Null when none is made (or it went with the application).
    static WatchHub* Existing() { return Pointer(); }

    // The kernel's watch number for the Linux directory, shared with every
    // other watch on it; -1 when it cannot be watched.
    // -1 when it cannot be watched, with errno telling why.
    int Add(CDirectoryWatch* pWatch, const std::string& linuxPath)
    {
        if (m_fd < 0) {
            errno = m_initError;
            return -1;
        }
        const int wd = ::inotify_add_watch(m_fd, linuxPath.c_str(), kWatchedEvents);
        if (wd < 0)
            return -1;
        std::vector<CDirectoryWatch*>& watchers = m_watchers[wd];
        if (std::find(watchers.begin(), watchers.end(), pWatch) == watchers.end())
            watchers.push_back(pWatch);
        return wd;
    }

    void Remove(CDirectoryWatch* pWatch, int wd)
    {
        // Comes before the lookup, so that Deliver cannot reach this watch even if its number is
        // no longer in the map.
        m_pending.erase(pWatch);
        const auto found = m_watchers.find(wd);
        if (found == m_watchers.end())
            return;
        std::vector<CDirectoryWatch*>& watchers = found->second;
        watchers.erase(std::remove(watchers.begin(), watchers.end(), pWatch), watchers.end());
        if (watchers.empty()) {
            // The kernel answers inotify_rm_watch with an IN_IGNORED event; the entry is gone by
            // then, so Note drops it.
            m_watchers.erase(found);
            ::inotify_rm_watch(m_fd, wd);
        }
    }

    // A watch that has lost its kernel watch may still have a notice due.
    void Forget(CDirectoryWatch* pWatch) { m_pending.erase(pWatch); }

    // Whether the process has no inotify instance of its own.
    bool HasNoInstance() const { return m_fd < 0; }

private:
    static QPointer<WatchHub>& Pointer()
    {
        static QPointer<WatchHub> s_hub;
        return s_hub;
    }

    explicit WatchHub(QObject* parent)
        : QObject(parent), m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), m_initError(m_fd < 0 ? errno : 0)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(CDirectoryWatch::kCoalesceMs);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Deliver(); });
        if (m_fd < 0)
            return;
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { ReadEvents(); });
    }

    ~WatchHub() override
    {
        // Watches may outlive the hub. With their number back at -1, a later Watch on the same
        // path registers again instead of returning early.
        for (auto& [wd, watchers] : m_watchers) {
            for (CDirectoryWatch* pWatch : watchers)
                pWatch->OnKernelWatchGone();
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }

    void ReadEvents()
    {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                break;
            AfxReadChangeNotices(buffer, static_cast<std::size_t>(length),
                                 [this](const AfxChangeNotice& notice) { Note(notice); });
        }
        if (!m_pending.empty() && !m_timer.isActive())
            m_timer.start();
    }

    void Note(const AfxChangeNotice& event)
    {
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            // Changes were lost: everything watched may have changed.
            for (auto& [wd, watchers] : m_watchers)
                m_pending.insert(watchers.begin(), watchers.end());
            return;
        }
        const auto found = m_watchers.find(event.wd);
        if (found == m_watchers.end())
            return;
        m_pending.insert(found->second.begin(), found->second.end());
        if ((event.mask & IN_IGNORED) != 0) {
            // The directory went away (or lives elsewhere now); whoever
            // watches it again gets a new kernel watch.
            for (CDirectoryWatch* pWatch : found->second)
                pWatch->OnKernelWatchGone();
            m_watchers.erase(found);
        }
    }

    void Deliver()
    {
        const std::set<CDirectoryWatch*> due = std::move(m_pending);
        // A moved-from set has no specified content; clearing it starts the next batch empty.
        m_pending.clear();
        for (CDirectoryWatch* pWatch : due)
            pWatch->Post();
    }

    int m_fd;
    int m_initError;
    QSocketNotifier* m_notifier = nullptr;
    QTimer m_timer;
    std::map<int, std::vector<CDirectoryWatch*>> m_watchers;
    std::set<CDirectoryWatch*> m_pending;
};

// The kernel refuses a watch or an instance for want of room (a limit of
// the user's, or memory), not because of the directory: a directory that
// is gone or may not be read is simply not followed, as it shows empty.
bool IsRefusal(int error)
{
    return error == ENOSPC || error == ENOMEM || error == EMFILE || error == ENFILE;
}

std::string RefusalText(int error, bool instance)
{
    const char* cause = nullptr;
    if (error == ENOSPC)
        cause = "the limit of inotify watches is reached";
    else if (error == EMFILE && instance)
        cause = "the limit of inotify instances or of open files is reached";
    else
        cause = instance ? "the kernel refused an inotify instance" : "the kernel refused to watch a directory";
    return static_cast<LPCTSTR>(
        AfxFormatTranslated("Changes on disk are not followed: %s (%s). F5 reads the directories again.",
                            AfxTranslateText(cause), std::strerror(error)));
}

// Said once in the process, in the status bar of the first window that
// finds its frame; watches go on being tried at every Watch, so that they
// start again once the kernel has room.
void TellRefusalOnce(CWnd* pWnd, int error, bool instance)
{
    static bool s_told = false;
    if (s_told || pWnd == nullptr)
        return;
    if (CFrameWnd* pFrame = pWnd->GetParentFrame()) {
        s_told = true;
        pFrame->SetMessageText(RefusalText(error, instance).c_str());
    }
}

} // namespace

CDirectoryWatch::~CDirectoryWatch()
{
    Release();
}

void CDirectoryWatch::Watch(CWnd* pWnd, UINT message, const char* path)
{
    const std::string wanted = path != nullptr ? path : "";
    if (wanted == m_path && pWnd == m_pWnd && message == m_message && (m_wd >= 0 || wanted.empty()))
        return;
    Release();
    m_pWnd = pWnd;
    m_message = message;
    m_path = wanted;
    std::string linuxPath;
    WatchHub* pHub = WatchHub::Instance();
    if (pHub == nullptr || wanted.empty() || !DrivePath::ResolveDirectory(wanted.c_str(), linuxPath))
        return;
    m_wd = pHub->Add(this, linuxPath);
    if (const int error = errno; m_wd < 0 && IsRefusal(error))
        TellRefusalOnce(pWnd, error, pHub->HasNoInstance());
}

void CDirectoryWatch::Release()
{
    // Uses Existing, so that letting go never creates a hub.
    if (WatchHub* pHub = WatchHub::Existing()) {
        if (m_wd >= 0)
            pHub->Remove(this, m_wd);
        else
            pHub->Forget(this);
    }
    m_wd = -1;
    m_path.clear();
}

void CDirectoryWatch::Post()
{
    // m_pWnd is a plain pointer: the window object has to outlive the watch or the watch be
    // released first. A window object without a handle is skipped.
    if (m_pWnd != nullptr && m_pWnd->GetSafeHwnd() != nullptr)
        m_pWnd->PostMessage(m_message, 0, 0);
}
