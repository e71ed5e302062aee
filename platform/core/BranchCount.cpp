/*
 * Counts the files, directories and bytes below a directory on a worker thread. Walk tallies in
 * plain local figures and adds them in batches to atomic counters, which Progress copies without a
 * lock. Start and the destructor both stop and join a running walk first, so two walks never share
 * the counters and the thread never outlives the object.
 */
#include "platform/core/BranchCount.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A directory to read, and whether its entries are the top's own.
struct PendingDir {
    std::string path;
    bool top;
};

// The counters are published this often (in entries), so that the reader
// sees the figures grow without the walk paying for every entry.
constexpr ULONGLONG kPublishEvery = 512;

bool IsDotEntry(const char* name)
{
    // Names such as ".config" and "..." pass; following "." or ".." would queue the directory
    // itself or its parent again.
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

std::string ChildOf(const std::string& directory, const char* name)
{
    // The separator is added only where it is missing: "/" and "usr" give "/usr", "/home" and "a"
    // give "/home/a".
    std::string path = directory;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

// Opens a directory without following a link in its last component;
// -1 with errno set when it cannot be read.
int OpenDirectory(const std::string& path)
{
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

void CBranchCount::Counters::Add(const BranchFigures& figures)
{
    // Each addition is atomic by itself, not the four together, so a reader may see new files
    // before their bytes.
    files += figures.files;
    directories += figures.directories;
    bytes += figures.bytes;
    unreadable += figures.unreadable;
}

BranchFigures CBranchCount::Counters::Read() const
{
    return {files.load(), directories.load(), bytes.load(), unreadable.load()};
}

CBranchCount::~CBranchCount()
{
    Stop();
    Join();
}

void CBranchCount::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void CBranchCount::Start(const std::string& linuxDir)
{
    Stop();
    Join();
    // Reset only after the join, because a stopping walk still publishes its last batch.
    for (Counters* pCounters : {&m_top, &m_branch})
        pCounters->files = pCounters->directories = pCounters->bytes = pCounters->unreadable = 0;
    m_stop = false;
    m_finished = false;
    m_stopped = false;
    m_error = 0;
    // The lambda holds its own copy of the path, so the caller's string may go away at once.
    m_thread = std::thread([this, linuxDir] { Walk(linuxDir); });
}

void CBranchCount::Stop()
{
    m_stop = true;
}

BranchProgress CBranchCount::Progress() const
{
    BranchProgress progress;
    progress.top = m_top.Read();
    progress.branch = m_branch.Read();
    progress.finished = m_finished;
    progress.stopped = m_stopped;
    progress.error = m_error;
    return progress;
}

// Depth first, from a list of directories still to read, so that a deep
// tree holds no more than one open directory at a time.
void CBranchCount::Walk(std::string linuxDir)
{
    // The starting directory is opened here for its device number, which later marks the file
    // system's border; the loop opens it again by path.
    struct stat rootStatus {};
    const int rootFd = OpenDirectory(linuxDir);
    if (rootFd < 0 || ::fstat(rootFd, &rootStatus) != 0) {
        m_error = errno;
        if (rootFd >= 0)
            ::close(rootFd);
        m_finished = true;
        return;
    }
    ::close(rootFd);

    std::vector<PendingDir> pending{{std::move(linuxDir), true}};
    BranchFigures top, branch;
    ULONGLONG sincePublished = 0;
    // Adds what was found since the last call, then clears it so that nothing is added twice. With
    // 1200 entries it runs at 512 and 1024, and the call after the loop adds the last 176.
    const auto publish = [&] {
        m_top.Add(top);
        m_branch.Add(branch);
        top = branch = BranchFigures();
        sincePublished = 0;
    };
    while (!pending.empty() && !m_stop) {
        const PendingDir dir = std::move(pending.back());
        pending.pop_back();
        const int fd = OpenDirectory(dir.path);
        // On success the stream owns the descriptor and closedir releases it; only a failed
        // fdopendir leaves it to be closed by hand.
        DIR* pDir = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (pDir == nullptr) {
            if (fd >= 0)
                ::close(fd);
            ++branch.unreadable;
            if (dir.top)
                m_error = errno;
            continue;
        }
        while (const dirent* pEntry = ::readdir(pDir)) {
            if (m_stop)
                break;
            if (IsDotEntry(pEntry->d_name))
                continue;
            struct stat status {};
            BranchFigures found;
            if (::fstatat(::dirfd(pDir), pEntry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
                // An entry whose status cannot be read, such as one deleted since readdir, still
                // counts as a file, of no bytes.
                ++found.files;
            } else if (S_ISDIR(status.st_mode)) {
                ++found.directories;
                if (status.st_dev == rootStatus.st_dev)
                    pending.push_back({ChildOf(dir.path, pEntry->d_name), false});
            } else {
                ++found.files;
                if (S_ISREG(status.st_mode))
                    found.bytes = static_cast<ULONGLONG>(status.st_size);
            }
            // The starting directory's own entries go into both figures, since the branch includes
            // them.
            if (dir.top) {
                top.files += found.files;
                top.directories += found.directories;
                top.bytes += found.bytes;
            }
            branch.files += found.files;
            branch.directories += found.directories;
            branch.bytes += found.bytes;
            if (++sincePublished >= kPublishEvery)
                publish();
        }
        ::closedir(pDir);
    }
    publish();
    m_stopped = m_stop.load();
    // Set last, so that whoever sees finished also sees the final stopped and error values.
    m_finished = true;
}
