#include "platform/docview/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include <QDir>
#include <QFileInfo>
#include <QString>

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

// A store's text, split into lines without their ends, and whether it can
// be used at all. A store that does not exist yet is usable and empty.
struct StoreText {
    bool usable = false;
    bool exists = false;
    mode_t mode = 0666; // less the umask, for a new store
    std::vector<std::string> lines;
};

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// A section or entry name as the store spells it.
std::string NameOf(LPCTSTR lpszName)
{
    return Component(lpszName).toLocal8Bit().toStdString();
}

bool IsSectionLine(const std::string& trimmed)
{
    return !trimmed.empty() && trimmed.front() == '[';
}

// Damaged: a NUL, or a section heading that does not close.
bool SplitLines(const std::string& text, std::vector<std::string>& lines)
{
    if (text.find('\0') != std::string::npos)
        return false;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        lines.emplace_back(text, begin, end - begin);
        const std::string trimmed = Trimmed(lines.back());
        if (IsSectionLine(trimmed) && trimmed.back() != ']')
            return false;
        begin = end + 1;
    }
    return true;
}

// A store is a regular file of at most kLargestStore bytes, or none yet:
// anything else (a FIFO, a device, a directory, a huge file) is left
// alone, so that reading it can neither block nor run without end. A
// symbolic link is followed: the store is the file it names.
StoreText ReadStore(LPCTSTR lpszPath)
{
    StoreText store;
    if (lpszPath == nullptr || *lpszPath == '\0')
        return store;
    const int fd = ::open(lpszPath, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        store.usable = errno == ENOENT;
        return store;
    }
    struct stat info {};
    std::string text;
    bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLargestStore;
    if (readable) {
        text.resize(static_cast<std::size_t>(kLargestStore) + 1);
        std::size_t filled = 0;
        for (;;) {
            const ssize_t got = ::read(fd, text.data() + filled, text.size() - filled);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                readable = false;
            if (got <= 0)
                break;
            filled += static_cast<std::size_t>(got);
            if (filled == text.size())
                break;
        }
        readable = readable && filled <= static_cast<std::size_t>(kLargestStore);
        text.resize(filled);
    }
    ::close(fd);
    store.exists = true;
    store.mode = info.st_mode & 07777;
    store.usable = readable && SplitLines(text, store.lines);
    return store;
}

// The line of `entry` in `section` (the first), or of the section's last
// line when the entry is missing (`found` false); -1 when neither exists.
std::ptrdiff_t FindEntry(const StoreText& store, const std::string& section, const std::string& entry, bool& found)
{
    found = false;
    const std::string heading = '[' + section + ']';
    std::ptrdiff_t last = -1;
    bool inSection = false;
    for (std::size_t i = 0; i < store.lines.size(); ++i) {
        const std::string trimmed = Trimmed(store.lines[i]);
        if (IsSectionLine(trimmed)) {
            inSection = trimmed == heading;
            if (inSection)
                last = static_cast<std::ptrdiff_t>(i);
            continue;
        }
        if (!inSection)
            continue;
        if (!trimmed.empty())
            last = static_cast<std::ptrdiff_t>(i);
        const auto equals = trimmed.find('=');
        if (equals != std::string::npos && Trimmed(std::string_view(trimmed).substr(0, equals)) == entry) {
            found = true;
            return static_cast<std::ptrdiff_t>(i);
        }
    }
    return last;
}

std::string ValueOf(const std::string& line)
{
    return Trimmed(std::string_view(line).substr(line.find('=') + 1));
}

bool ReadValue(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, std::string& value)
{
    const StoreText store = ReadStore(lpszPath);
    bool found = false;
    const std::ptrdiff_t line = store.usable ? FindEntry(store, NameOf(lpszSection), NameOf(lpszEntry), found) : -1;
    if (found)
        value = ValueOf(store.lines[static_cast<std::size_t>(line)]);
    return found;
}

bool ParseInt(const std::string& text, int& value)
{
    bool ok = false;
    value = QString::fromStdString(text).toInt(&ok, 0);
    return ok;
}

// Writes the whole text next to the file and renames it over the file, so
// a reader never sees half a store and a failed write loses nothing.
bool ReplaceFile(const std::string& path, const std::string& text, mode_t mode)
{
    const std::string temporary = path + ".new-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        written += static_cast<std::size_t>(put);
    }
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Writes go only to a store that parsed (or does not exist yet), so a file
// the program cannot read is never replaced by one holding less, and only
// when the value stored differs (`same` tells); every other line stays as
// it was. Through a symbolic link the file it names is the one rewritten.
template <class Same>
bool Write(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, const std::string& value, Same same)
{
    StoreText store = ReadStore(lpszPath);
    if (!store.usable)
        return false;
    const std::string section = NameOf(lpszSection), entry = NameOf(lpszEntry);
    bool found = false;
    const std::ptrdiff_t line = FindEntry(store, section, entry, found);
    const std::string newLine = entry + '=' + value;
    if (found && same(ValueOf(store.lines[static_cast<std::size_t>(line)])))
        return true;
    if (found)
        store.lines[static_cast<std::size_t>(line)] = newLine;
    else if (line >= 0)
        store.lines.insert(store.lines.begin() + line + 1, newLine);
    else {
        if (!store.lines.empty() && !Trimmed(store.lines.back()).empty())
            store.lines.emplace_back();
        store.lines.push_back('[' + section + ']');
        store.lines.push_back(newLine);
    }
    std::string text;
    for (const std::string& each : store.lines)
        text += each + '\n';

    // The file a link names, also one that is not there yet.
    const QFileInfo file(QString::fromLocal8Bit(lpszPath));
    QString target = file.absoluteFilePath();
    if (store.exists)
        target = file.canonicalFilePath();
    else if (file.isSymLink())
        target = file.symLinkTarget();
    if (!store.exists)
        QDir().mkpath(QFileInfo(target).absolutePath());
    return !target.isEmpty() && ReplaceFile(target.toLocal8Bit().toStdString(), text, store.mode);
}

// Values are one line: line ends in a value become spaces.
std::string OneLine(LPCTSTR lpszValue)
{
    std::string value(lpszValue ? lpszValue : "");
    for (char& c : value)
        if (c == '\n' || c == '\r')
            c = ' ';
    return Trimmed(value);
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

BOOL AfxWriteSettingsInt(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return Write(lpszPath, lpszSection, lpszEntry, std::to_string(nValue), [nValue](const std::string& stored) {
        int value = 0;
        return ParseInt(stored, value) && value == nValue;
    });
}

BOOL AfxWriteSettingsString(LPCTSTR lpszPath, LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    const std::string value = OneLine(lpszValue);
    return Write(lpszPath, lpszSection, lpszEntry, value,
                 [&value](const std::string& stored) { return stored == value; });
}
