#include "platform/docview/Settings.h"
#include "platform/docview/Resources.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "platform/core/SettingsText.h"

namespace {

QString ConfigDirectory()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

// One safe path component made of a name.
QString Component(LPCTSTR lpszName)
{
    QString name = QString::fromLocal8Bit(lpszName ? lpszName : "");
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("_");
    return name;
}

// The largest store the program reads: far more than any it writes. A
// larger file is taken as damaged, neither read whole nor written.
constexpr off_t kLargestStore = off_t{64} * 1024;

// How long a save waits for another program's save to end: up to ten
// seconds, since each save syncs its file to the disk under the lock, and
// on a disk busy with other writing a few programs saving at once (each
// window's settings at exit) could otherwise give up while the others
// were only waiting for the disk.
constexpr int kLockAttempts = 1000;
constexpr long kLockPauseNanoseconds = 10'000'000;

// A store as read from the disk, and whether it can be used at all. A store
// that does not exist yet is usable and empty; `problem` says why one
// cannot be used.
struct StoreText {
    bool usable = false;
    bool exists = false;
    mode_t mode = 0666; // less the umask, for a new store
    uid_t owner = 0;
    CSettingsText text;
    std::string problem;
};

// A section or entry name as the store spells it.
std::string NameOf(LPCTSTR lpszName)
{
    return Component(lpszName).toLocal8Bit().toStdString();
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

// The bytes of an open regular file of at most kLargestStore bytes.
bool ReadBytes(int fd, std::string& bytes)
{
    bytes.resize(static_cast<std::size_t>(kLargestStore) + 1);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
        if (filled == bytes.size())
            break;
    }
    bytes.resize(filled);
    return filled <= static_cast<std::size_t>(kLargestStore);
}

// A store is a regular file of at most kLargestStore bytes, or none yet:
// anything else (a FIFO, a device, a directory, a huge file) is left
// alone, so that reading it can neither block nor run without end. A
// symbolic link is followed: the store is the file it names.
StoreText ReadStore(const std::string& path)
{
    StoreText store;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        store.usable = errno == ENOENT;
        store.problem = ErrorText(errno);
        return store;
    }
    struct stat info {};
    std::string bytes;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        store.problem = "it is not a regular file";
    else if (info.st_size > kLargestStore || !ReadBytes(fd, bytes))
        store.problem = "it cannot be read whole or is larger than 64 KiB";
    else if (!store.text.Parse(bytes))
        store.problem = "it is damaged";
    ::close(fd);
    store.exists = true;
    store.mode = info.st_mode & 07777;
    store.owner = info.st_uid;
    store.usable = store.problem.empty();
    return store;
}

bool ReadValue(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, std::string& value)
{
    if (lpszPath == nullptr || *lpszPath == '\0')
        return false;
    const StoreText store = ReadStore(lpszPath);
    return store.usable && store.text.Find(NameOf(lpszSection), NameOf(lpszEntry), value);
}

bool ParseInt(const std::string& text, int& value)
{
    bool ok = false;
    value = QString::fromStdString(text).toInt(&ok, 0);
    return ok;
}

// Writes the whole text next to the file and renames it over the file, so
// a reader never sees half a store and a failed write loses nothing.
bool ReplaceFile(const std::string& path, const std::string& text, mode_t mode, std::string& problem)
{
    const std::string temporary = path + ".new-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        problem = ErrorText(errno);
        return false;
    }
    std::size_t written = 0;
    int error = 0;
    while (written < text.size() && error == 0) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put > 0)
            written += static_cast<std::size_t>(put);
        else if (put == 0 || errno != EINTR)
            error = put == 0 ? ENOSPC : errno;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        problem = ErrorText(error);
    }
    return error == 0;
}

// The file a save goes to. A plain store is its own path, its directory
// made when missing. Through a symbolic link it is the file the link names;
// a link that points nowhere names a file still to be made, but only in a
// directory that exists and not where another link or a loop stands: no
// directory is ever made for a link.
bool SaveTarget(const std::string& path, std::string& target, std::string& problem)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        target = path;
        QDir().mkpath(QFileInfo(QString::fromLocal8Bit(path.c_str())).absolutePath());
        return true;
    }
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
        return true;
    }
    const QFileInfo link(QString::fromLocal8Bit(path.c_str()));
    // The link's own text, taken from its directory when relative.
    std::string pointed(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), pointed.data(), pointed.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= pointed.size()) {
        problem = "it is a symbolic link that cannot be read";
        return false;
    }
    pointed.resize(static_cast<std::size_t>(length));
    const QFileInfo file(QDir(link.absolutePath()).absoluteFilePath(QString::fromLocal8Bit(pointed.c_str())));
    target = file.absoluteFilePath().toLocal8Bit().toStdString();
    if (::lstat(target.c_str(), &info) == 0) {
        problem = "it is a symbolic link that leads nowhere";
        return false;
    }
    if (!QFileInfo(file.absolutePath()).isDir()) {
        problem = "it is a symbolic link into a directory that does not exist";
        return false;
    }
    return true;
}

// The lock beside a store, held for one read-change-write so that two
// programs saving at once each keep the other's change. The lock file stays
// (removing it would let a third program lock another file of that name).
class StoreLock
{
public:
    explicit StoreLock(const std::string& target)
        : m_fd(::open((target + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {}
    ~StoreLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Waits a moment for a save in another program to end.
    bool Take(std::string& problem) const
    {
        if (m_fd < 0) {
            problem = ErrorText(errno);
            return false;
        }
        for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
                return true;
            if (errno != EWOULDBLOCK && errno != EINTR)
                break;
            const timespec pause{0, kLockPauseNanoseconds};
            ::nanosleep(&pause, nullptr);
        }
        problem = errno == EWOULDBLOCK ? "another program keeps it locked" : ErrorText(errno);
        return false;
    }

private:
    int m_fd;
};

// Writes go only to a store that parsed (or does not exist yet), so a file
// the program cannot read is never replaced by one holding less; only into
// a file of the user's own that is not read-only; and only when the value
// stored differs (`same` tells). Every other line stays as it was. The
// read, the change and the write happen under the store's lock.
template <class Same>
bool Write(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, const std::string& value, Same same,
           std::string& problem)
{
    if (lpszPath == nullptr || *lpszPath == '\0') {
        problem = "there is no place for them";
        return false;
    }
    std::string target;
    if (!SaveTarget(lpszPath, target, problem))
        return false;
    const StoreLock lock(target);
    if (!lock.Take(problem))
        return false;
    StoreText store = ReadStore(target);
    if (!store.usable) {
        problem = store.problem;
        return false;
    }
    if (store.exists && store.owner != ::geteuid()) {
        problem = "it belongs to another user";
        return false;
    }
    if (store.exists && (store.mode & S_IWUSR) == 0) {
        problem = "it is read-only";
        return false;
    }
    const std::string section = NameOf(lpszSection), entry = NameOf(lpszEntry);
    std::string stored;
    if (store.text.Find(section, entry, stored) && same(stored))
        return true;
    store.text.Set(section, entry, value);
    return ReplaceFile(target, store.text.Bytes(), store.mode, problem);
}

// The sentence the user is shown for a save that did not happen.
BOOL Saved(bool saved, LPCTSTR lpszPath, const std::string& problem, CString* pstrError)
{
    if (!saved && pstrError != nullptr)
        *pstrError = AfxFormatTranslated("The settings were not saved to %s: %s.", lpszPath ? lpszPath : "",
                                         AfxTranslateText(problem.c_str()));
    return saved ? TRUE : FALSE;
}

// Values are one line: line ends in a value become spaces.
std::string OneLine(LPCTSTR lpszValue)
{
    std::string value(lpszValue ? lpszValue : "");
    for (char& c : value)
        if (c == '\n' || c == '\r')
            c = ' ';
    return AfxTrimmedSettingsText(value);
}

} // namespace

CString AfxGetSettingsPath(LPCTSTR lpszRegistryKey, LPCTSTR lpszAppName)
{
    QString path = ConfigDirectory();
    if (lpszRegistryKey != nullptr && *lpszRegistryKey != '\0')
        path += QLatin1Char('/') + Component(lpszRegistryKey);
    path += QLatin1Char('/') + Component(lpszAppName) + QStringLiteral(".conf");
    return CString(path.toLocal8Bit().constData());
}

UINT AfxReadSettingsInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    std::string text;
    int value = 0;
    if (!ReadValue(lpszPath, lpszSection, lpszEntry, text) || !ParseInt(text, value))
        return static_cast<UINT>(nDefault);
    return static_cast<UINT>(value);
}

CString AfxReadSettingsString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    std::string text;
    if (!ReadValue(lpszPath, lpszSection, lpszEntry, text))
        return CString(lpszDefault ? lpszDefault : "");
    return CString(text.c_str());
}

BOOL AfxWriteSettingsInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue, CString* pstrError)
{
    std::string problem;
    const bool saved = Write(
        lpszPath, lpszSection, lpszEntry, std::to_string(nValue),
        [nValue](const std::string& stored) {
            int value = 0;
            return ParseInt(stored, value) && value == nValue;
        },
        problem);
    return Saved(saved, lpszPath, problem, pstrError);
}

BOOL AfxWriteSettingsString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue,
                            CString* pstrError)
{
    const std::string value = OneLine(lpszValue);
    std::string problem;
    const bool saved = Write(
        lpszPath, lpszSection, lpszEntry, value, [&value](const std::string& stored) { return stored == value; },
        problem);
    return Saved(saved, lpszPath, problem, pstrError);
}
