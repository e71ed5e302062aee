/*
 * Builds real file-system entries under a fresh temporary directory and throws std::runtime_error
 * when a checked system call fails, so a test stops at a broken fixture. Relative names become
 * absolute through PathOf; the methods that make files, links, FIFOs and sockets go through
 * NewPath, which first makes the parent directories. Changes to modes and times expect the entry
 * to exist already. Destruction restores the environment, then the permissions, then deletes the
 * tree.
 */
#include "tests/support/FixtureTree.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
void Require(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error("fixture: " + what);
}
} // namespace

FixtureTree::FixtureTree()
{
    // mkdtemp replaces the X's in this buffer with the name it chose, so it needs a writable
    // string, which then holds the root.
    std::string pattern = (fs::temp_directory_path() / "skylark-fixture-XXXXXX").string();
    Require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    m_root = pattern;
}

FixtureTree::~FixtureTree()
{
    m_drive.reset();
    // Give back every permission a test took away so the tree can be
    // removed. Each directory is opened only after its visit has made it
    // readable, so one walk reaches them all.
    std::error_code ec;
    ::chmod(m_root.c_str(), 0700);
    for (auto it = fs::recursive_directory_iterator(m_root, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // chmod follows links, so a link is skipped here; otherwise the mode of a target outside
        // the tree could change.
        if (!it->is_symlink(ec) && it->is_directory(ec))
            ::chmod(it->path().c_str(), 0700);
    }
    fs::remove_all(m_root, ec);
}

std::string FixtureTree::PathOf(const std::string& relative) const
{
    // An empty name gives the root with no trailing slash; "a/b" gives the root followed by
    // "/a/b".
    return relative.empty() ? m_root : m_root + "/" + relative;
}

void FixtureTree::Dir(const std::string& relative)
{
    fs::create_directories(PathOf(relative));
}

std::string FixtureTree::NewPath(const std::string& relative) const
{
    const std::string path = PathOf(relative);
    fs::create_directories(fs::path(path).parent_path());
    return path;
}

int FixtureTree::OpenNewFile(const std::string& relative) const
{
    const std::string path = NewPath(relative);
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    Require(fd >= 0, "open " + path);
    return fd;
}

void FixtureTree::File(const std::string& relative, const std::string& content)
{
    const int fd = OpenNewFile(relative);
    // A short write counts as a failure too, not only -1.
    Require(::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size()), "write");
    ::close(fd);
}

void FixtureTree::SparseFile(const std::string& relative, long long size)
{
    const int fd = OpenNewFile(relative);
    // Growing an empty file this way writes no data, so a huge size needs hardly any disk space
    // where the file system supports holes.
    Require(::ftruncate(fd, size) == 0, "ftruncate");
    ::close(fd);
}

void FixtureTree::Fifo(const std::string& relative)
{
    const std::string path = NewPath(relative);
    Require(::mkfifo(path.c_str(), 0644) == 0, "mkfifo " + path);
}

void FixtureTree::Symlink(const std::string& relative, const std::string& target)
{
    const std::string path = NewPath(relative);
    Require(::symlink(target.c_str(), path.c_str()) == 0, "symlink " + path);
}

void FixtureTree::SetMTime(const std::string& relative, long long secondsSinceEpoch, long nanoseconds)
{
    struct timespec times[2];
    times[0].tv_sec = static_cast<time_t>(secondsSinceEpoch);
    times[0].tv_nsec = nanoseconds;
    times[1] = times[0];
    // Access and modification time get the same value, and a symlink is stamped itself, not its
    // target.
    Require(::utimensat(AT_FDCWD, PathOf(relative).c_str(), times, AT_SYMLINK_NOFOLLOW) == 0, "utimensat");
}

void FixtureTree::Chmod(const std::string& relative, unsigned mode)
{
    Require(::chmod(PathOf(relative).c_str(), mode) == 0, "chmod");
}

void FixtureTree::Socket(const std::string& relative)
{
    const std::string path = NewPath(relative);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for the terminating null: with Linux's 108-byte sun_path, the
    // longest path is 107 bytes.
    Require(path.size() < sizeof address.sun_path, "socket path too long " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    Require(fd >= 0, "socket");
    // The result is kept so that the descriptor is closed before Require can throw.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    Require(bound, "bind " + path);
}

void FixtureTree::Remove(const std::string& relative)
{
    std::error_code ec;
    fs::remove_all(PathOf(relative), ec);
}

void FixtureTree::Activate()
{
    // A repeated call only sets the variable again; the value saved by the first call remains the
    // one restored.
    if (m_drive)
        m_drive->Apply();
    else
        m_drive.emplace("SKYLARK_DRIVE_C", m_root);
}
