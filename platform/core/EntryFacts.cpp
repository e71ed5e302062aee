/*
 * Turns what the system calls tell about one path into labelled lines of text, one set for the
 * entry itself and one for the file system that holds it. ReadEntryFacts builds its set from a
 * single lstat, with helpers for type, owner, group, permissions and times. ReadDriveFacts joins
 * statvfs figures with the matching entry of the kernel's mount table, which FindMount picks from
 * text it is handed. A failed call does not end the report: the affected labels stay in the list
 * and carry the reason instead of a value.
 */
#include "platform/core/EntryFacts.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/core/TextTranslation.h"

namespace {

std::string ReasonOf(int error)
{
    return std::strerror(error);
}

EntryFact Fact(const char* label, std::string value)
{
    return {label, std::move(value), std::string()};
}

EntryFact Unread(const char* label, std::string reason)
{
    return {label, std::string(), std::move(reason)};
}

// Only a link whose target cannot be read fills reason; the type is still returned then, so that
// fact carries both a value and a reason.
std::string TypeOf(const std::string& linuxPath, const struct stat& status, std::string& reason)
{
    switch (status.st_mode & S_IFMT) {
    case S_IFDIR: return AfxTranslateText("Directory");
    case S_IFREG: return AfxTranslateText("Regular file");
    case S_IFIFO: return AfxTranslateText("FIFO (named pipe)");
    case S_IFSOCK: return AfxTranslateText("Socket");
    case S_IFCHR:
    case S_IFBLK: {
        // st_rdev is the device the node stands for; st_dev would be the file system the node lies
        // on.
        const unsigned nMajor = major(status.st_rdev), nMinor = minor(status.st_rdev);
        return static_cast<LPCTSTR>(S_ISCHR(status.st_mode)
                                        ? AfxFormatTranslated("Character device %u, %u", nMajor, nMinor)
                                        : AfxFormatTranslated("Block device %u, %u", nMajor, nMinor));
    }
    case S_IFLNK: {
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(linuxPath.c_str(), target.data(), target.size());
        if (length < 0) {
            reason = static_cast<LPCTSTR>(AfxFormatTranslated("target: %s", ReasonOf(errno).c_str()));
            return AfxTranslateText("Symbolic link");
        }
        // readlink writes no terminator and returns the length, so the buffer is cut to it before
        // its text is used.
        target.resize(static_cast<std::size_t>(length));
        return static_cast<LPCTSTR>(AfxFormatTranslated("Symbolic link to %s", target.c_str()));
    }
    default: return AfxTranslateText("Unknown");
    }
}

EntryFact OwnerFact(uid_t uid)
{
    // The strings that entry points to lie in this buffer, so it has to live until the name has
    // been copied into the fact.
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* pFound = nullptr;
    // getpwuid_r returns its error number instead of setting errno. An unknown id may come back as
    // 0 with pFound null, which is why pFound decides and a zero error gets its own wording.
    const int error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &pFound);
    if (pFound == nullptr)
        return Unread("Owner",
                      static_cast<LPCTSTR>(AfxFormatTranslated(
                          "%s for user id %u", error != 0 ? ReasonOf(error).c_str() : AfxTranslateText("no user name"),
                          static_cast<unsigned>(uid))));
    return Fact("Owner", std::string(entry.pw_name) + " (" + std::to_string(uid) + ")");
}

// Works as OwnerFact does, against the group database: the id is told even when no name is found
// for it.
EntryFact GroupFact(gid_t gid)
{
    std::vector<char> buffer(16384);
    struct group entry {};
    struct group* pFound = nullptr;
    const int error = ::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &pFound);
    if (pFound == nullptr)
        return Unread("Group", static_cast<LPCTSTR>(AfxFormatTranslated("%s for group id %u",
                                                                        error != 0 ? ReasonOf(error).c_str()
                                                                                   : AfxTranslateText("no group name"),
                                                                        static_cast<unsigned>(gid))));
    return Fact("Group", std::string(entry.gr_name) + " (" + std::to_string(gid) + ")");
}

// mountinfo writes a space, a tab, a newline and a backslash in a field as
// an octal escape ("\040").
std::string Unescaped(const std::string& field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The first digit stops at 3 so that the value fits a byte: "\377" gives 3*64 + 7*8 + 7 =
        // 255, and "\040" gives 4*8 = 32, a space. A backslash without three such digits after it
        // is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3' &&
            field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            // The loop's own step passes the fourth character of the escape.
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// Whether mountPoint is the path itself or one of its leading directories.
bool Contains(const std::string& mountPoint, const std::string& path)
{
    if (mountPoint == "/")
        return !path.empty() && path[0] == '/';
    // The character after the prefix must be a slash, or "/mnt" would be taken to hold "/mnt2/a".
    // The root is handled above because its own slash is already that separator.
    return path.compare(0, mountPoint.size(), mountPoint) == 0 &&
           (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

// One line of mountinfo: "36 35 98:0 /root /mnt rw,noatime master:1 - ext3 /dev/root rw".
bool ParseMountLine(const std::string& line, MountEntry& mount)
{
    std::istringstream fields(line);
    std::string id, parent, device, root, point;
    if (!(fields >> id >> parent >> device >> root >> point))
        return false;
    std::string field;
    // The number of optional fields such as "master:1" varies, so the fields are skipped up to the
    // lone "-". A line that runs out first leaves another word in field and is refused below.
    while (fields >> field && field != "-") {
    }
    std::string fsType, source;
    if (field != "-" || !(fields >> fsType >> source))
        return false;
    // "98:0" gives major 98 and minor 0. A failure here may leave mount half written, so callers
    // should pass an entry they can discard, as FindMount does.
    if (std::sscanf(device.c_str(), "%u:%u", &mount.major, &mount.minor) != 2)
        return false;
    mount.mountPoint = Unescaped(point);
    mount.fsType = Unescaped(fsType);
    mount.device = Unescaped(source);
    return true;
}

// Reads to the end of the stream without asking for a size, since files under /proc report none. A
// file that cannot be opened gives an empty string, in which FindMount finds nothing.
std::string ReadWholeFile(const char* path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace

std::string ReadableBytes(ULONGLONG bytes)
{
    if (bytes < 1024)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    static constexpr const char* kUnits[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    // 1536 bytes start as 1.5 and stay "1.5 KiB"; 5242880 start as 5120.0, are divided once more
    // and become "5.0 MiB". The second condition keeps the index inside kUnits.
    while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
        value /= 1024.0;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
    return text;
}

std::string BytesWithUnits(ULONGLONG bytes)
{
    std::string text = std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    // Below 1024 the readable form would only repeat the exact count; 1536 gives "1536 bytes (1.5
    // KiB)".
    if (bytes >= 1024)
        text += " (" + ReadableBytes(bytes) + ")";
    return text;
}

std::string PermissionLetters(unsigned mode)
{
    std::string letters = "---------";
    static constexpr unsigned kBits[] = {S_IRUSR, S_IWUSR, S_IXUSR, S_IRGRP, S_IWGRP,
                                         S_IXGRP, S_IROTH, S_IWOTH, S_IXOTH};
    static constexpr char kLetters[] = "rwxrwxrwx";
    for (std::size_t i = 0; i < letters.size(); ++i)
        if ((mode & kBits[i]) != 0)
            letters[i] = kLetters[i];
    // The special bits share the execute places, so this must run after the loop has set each 'x'.
    // A capital letter tells that execute is missing: 04755 gives "rwsr-xr-x", 04644 gives
    // "rwSr--r--".
    const auto special = [&letters](std::size_t at, bool set, char onExecute, char withoutExecute) {
        if (set)
            letters[at] = letters[at] == 'x' ? onExecute : withoutExecute;
    };
    special(2, (mode & S_ISUID) != 0, 's', 'S');
    special(5, (mode & S_ISGID) != 0, 's', 'S');
    special(8, (mode & S_ISVTX) != 0, 't', 'T');
    return letters;
}

std::string PermissionOctal(unsigned mode)
{
    char text[8];
    // The mask drops the file type bits, so a regular file's 0100644 becomes "0644", and four
    // digits always fit the buffer.
    std::snprintf(text, sizeof text, "%04o", mode & 07777u);
    return text;
}

std::string LocalTimeText(std::time_t seconds)
{
    struct tm local {};
    // A time whose year does not fit struct tm yields empty text, not an error.
    if (::localtime_r(&seconds, &local) == nullptr)
        return std::string();
    char text[128];
    const std::size_t length = std::strftime(text, sizeof text, "%c", &local);
    return std::string(text, length);
}

EntryFacts ReadEntryFacts(const std::string& linuxPath)
{
    EntryFacts result;
    result.linuxPath = linuxPath;
    result.facts.push_back(Fact("Path", linuxPath));
    struct stat status {};
    // lstat does not follow a link, so the facts, isDirectory among them, are those of the link
    // itself and a dangling link can still be described.
    if (::lstat(linuxPath.c_str(), &status) != 0) {
        const std::string reason = ReasonOf(errno);
        // The same labels in the same order as on success, so the list keeps its shape whether or
        // not the entry can be read.
        for (const char* label :
             {"Type", "Size", "Owner", "Group", "Permissions", "Last modified", "Last accessed", "Status changed"})
            result.facts.push_back(Unread(label, reason));
        return result;
    }
    result.isDirectory = S_ISDIR(status.st_mode);
    std::string typeReason;
    std::string type = TypeOf(linuxPath, status, typeReason);
    result.facts.push_back({"Type", std::move(type), std::move(typeReason)});
    result.facts.push_back(Fact("Size", BytesWithUnits(static_cast<ULONGLONG>(status.st_size))));
    result.facts.push_back(OwnerFact(status.st_uid));
    result.facts.push_back(GroupFact(status.st_gid));
    result.facts.push_back(
        Fact("Permissions", PermissionLetters(status.st_mode) + "  (" + PermissionOctal(status.st_mode) + ")"));
    result.facts.push_back(Fact("Last modified", LocalTimeText(status.st_mtime)));
    result.facts.push_back(Fact("Last accessed", LocalTimeText(status.st_atime)));
    result.facts.push_back(Fact("Status changed", LocalTimeText(status.st_ctime)));
    return result;
}

// Among the mounts with the given device numbers whose mount point leads to path, the longest
// mount point wins: for "/mnt/a", "/mnt" beats "/". The path must be absolute and free of links,
// because it is compared as text. When nothing matches, mount is left untouched.
bool FindMount(const std::string& mountInfo, unsigned major, unsigned minor, const std::string& path, MountEntry& mount)
{
    std::istringstream lines(mountInfo);
    std::string line;
    bool found = false;
    while (std::getline(lines, line)) {
        MountEntry entry;
        if (!ParseMountLine(line, entry) || entry.major != major || entry.minor != minor ||
            !Contains(entry.mountPoint, path))
            continue;
        // A later mount on the same point hides an earlier one.
        if (!found || entry.mountPoint.size() >= mount.mountPoint.size()) {
            mount = entry;
            found = true;
        }
    }
    return found;
}

DriveFacts ReadDriveFacts(const std::string& linuxPath)
{
    DriveFacts result;
    struct statvfs space {};
    const bool spaceRead = ::statvfs(linuxPath.c_str(), &space) == 0;
    // errno is taken at once, before later calls can change it; the reason is used again for
    // "Read-only" at the end.
    const std::string spaceReason = spaceRead ? std::string() : ReasonOf(errno);
    if (!spaceRead) {
        for (const char* label : {"Total", "Used", "Free"})
            result.facts.push_back(Unread(label, spaceReason));
    } else {
        const ULONGLONG unit = space.f_frsize;
        result.facts.push_back(Fact("Total", BytesWithUnits(ULONGLONG{space.f_blocks} * unit)));
        // Used counts from f_bfree, while Free tells f_bavail, the blocks open to ordinary users.
        // With 100 blocks, 10 free and 5 available, Used is 90 and Free is 5, so the two need not
        // add up to Total.
        result.facts.push_back(Fact("Used", BytesWithUnits(ULONGLONG{space.f_blocks - space.f_bfree} * unit)));
        result.facts.push_back(Fact("Free", BytesWithUnits(ULONGLONG{space.f_bavail} * unit)));
    }

    struct stat status {};
    char resolved[PATH_MAX];
    MountEntry mount;
    std::string reason;
    // stat and realpath both follow links, so the device numbers and the resolved path describe
    // the same target. The order matters: FindMount runs only once both have succeeded, and an
    // empty reason afterwards means that mount is filled.
    if (::stat(linuxPath.c_str(), &status) != 0 || ::realpath(linuxPath.c_str(), resolved) == nullptr)
        reason = ReasonOf(errno);
    else if (!FindMount(ReadWholeFile("/proc/self/mountinfo"), major(status.st_dev), minor(status.st_dev), resolved,
                        mount))
        reason = AfxTranslateText("not found in /proc/self/mountinfo");
    if (reason.empty()) {
        result.mountPoint = mount.mountPoint;
        result.facts.push_back(Fact("File system", mount.fsType));
        result.facts.push_back(Fact("Mount point", mount.mountPoint));
        result.facts.push_back(Fact("Device", mount.device));
    } else {
        for (const char* label : {"File system", "Mount point", "Device"})
            result.facts.push_back(Unread(label, reason));
    }
    if (spaceRead)
        result.facts.push_back(Fact("Read-only", AfxTranslateText((space.f_flag & ST_RDONLY) != 0 ? "yes" : "no")));
    else
        result.facts.push_back(Unread("Read-only", spaceReason));
    return result;
}
