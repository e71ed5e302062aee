#include "platform/core/private/DirectorySearch.h"

#include "platform/core/DrivePath.h"
#include "platform/core/private/FileTimeMath.h"
#include "platform/core/NameOrder.h"
#include "platform/core/private/RadixSort.h"

#include <algorithm>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Enough for the names of any ordinary directory; a search of a larger one
// gives its buffers back to the allocator when it closes.
constexpr std::size_t kMostBytesKept = 8 << 20;

// The bytes of a key that one radix pass orders by.
constexpr std::size_t kKeyPartBytes = 8;

// Tied names fewer than this are sorted by comparing their keys: a radix
// sort's tallies cost more than it saves on them.
constexpr std::size_t kFewestForRadix = 64;

bool IsDotEntry(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Follows links only where the entry may be one, so that a link to a
// directory counts as a directory; never triggers an automount.
int StatFlags(unsigned char type)
{
    const bool mayBeLink = type == DT_LNK || type == DT_UNKNOWN;
    return AT_NO_AUTOMOUNT | (mayBeLink ? 0 : AT_SYMLINK_NOFOLLOW);
}

DWORD Attributes(const char* name, bool directory, bool readOnly)
{
    DWORD attributes = 0;
    if (directory)
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (name[0] == '.' && !IsDotEntry(name))
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    if (readOnly)
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes != 0 ? attributes : static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL);
}

// Everything but the name, which CopyReportedName writes with its
// terminator; clearing the whole name buffer for every entry would cost
// more than the rest of the entry.
void ClearFields(WIN32_FIND_DATAA& data)
{
    data.dwFileAttributes = 0;
    data.ftCreationTime = FILETIME{0, 0};
    data.ftLastAccessTime = FILETIME{0, 0};
    data.ftLastWriteTime = FILETIME{0, 0};
    data.nFileSizeHigh = 0;
    data.nFileSizeLow = 0;
    data.dwReserved0 = 0;
    data.dwReserved1 = 0;
    data.cAlternateFileName[0] = '\0';
}

void FillStatus(const struct stat& status, WIN32_FIND_DATAA& data)
{
    const bool directory = S_ISDIR(status.st_mode);
    const auto size = static_cast<std::uint64_t>(directory || status.st_size < 0 ? 0 : status.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    // Linux keeps no creation time in stat; the status-change time is the
    // nearest it has.
    data.ftCreationTime = FileTimeMath::FromUnix(status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
    data.ftLastAccessTime = FileTimeMath::FromUnix(status.st_atim.tv_sec, status.st_atim.tv_nsec);
    data.ftLastWriteTime = FileTimeMath::FromUnix(status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

// Calls `sort` on every run of two or more neighbouring names with equal
// key parts.
template <class Name, class Sort>
void ForEachTie(std::span<Name> names, Sort sort)
{
    for (auto run = names.begin(); run != names.end();) {
        const auto runEnd =
            std::find_if(run + 1, names.end(), [&](const Name& name) { return name.keyPart != run->keyPart; });
        if (runEnd - run > 1)
            sort(std::span<Name>(run, runEnd));
        run = runEnd;
    }
}

} // namespace

DirectorySearch* DirectorySearch::Open(const std::string& directory, const std::string& name, bool directoriesOnly)
{
    // O_DIRECTORY refuses anything but a directory before it is opened, so a
    // FIFO or a device named in the path is never opened.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat self;
    DIR* stream = ::fstat(fd, &self) == 0 ? ::fdopendir(fd) : nullptr;
    if (stream == nullptr) {
        ::close(fd);
        return nullptr;
    }
    auto* search = new DirectorySearch(stream, self, directoriesOnly);
    search->ReadNames(name);
    return search;
}

DirectorySearch::DirectorySearch(DIR* directory, const struct stat& self, bool directoriesOnly)
    : m_directory(directory), m_self(self), m_directoriesOnly(directoriesOnly), m_buffers(std::move(Spare()))
{
    // The scratch room may keep what it holds: the sort overwrites it.
    m_buffers.names.clear();
    m_buffers.nameBytes.clear();
    m_buffers.keyBytes.clear();
}

std::size_t DirectorySearch::Buffers::Bytes() const
{
    return nameBytes.capacity() + keyBytes.capacity() + (names.capacity() + scratch.capacity()) * sizeof(Name);
}

// Searches run on the user-interface thread only. Never destroyed, so that
// a search closed during static destruction still finds it.
DirectorySearch::Buffers& DirectorySearch::Spare()
{
    static Buffers* spare = new Buffers;
    return *spare;
}

// A read error ends the names read so far, as it ends a search.
void DirectorySearch::ReadNames(const std::string& only)
{
    // A directory's size is a rough measure of how many names it holds.
    const auto guess = static_cast<std::size_t>(std::clamp<off_t>(m_self.st_size / 32, 16, 1 << 20));
    m_buffers.names.reserve(guess);
    m_buffers.nameBytes.reserve(guess * 16);
    while (const dirent* entry = ::readdir(m_directory)) {
        if (only.empty()) {
            Keep(*entry);
        } else if (only == entry->d_name) {
            Keep(*entry);
            break;
        }
    }
    SortNames();
}

// The dot entries go first, "." before "..". The others are put in order by
// their key prefixes, which decide most places without leaving the names'
// array; only names whose keys share the first eight bytes are then ordered
// by the rest of their keys.
void DirectorySearch::SortNames()
{
    const auto others =
        std::partition(m_buffers.names.begin(), m_buffers.names.end(), [](const Name& name) { return name.rank < 2; });
    std::sort(m_buffers.names.begin(), others, [](const Name& a, const Name& b) { return a.rank < b.rank; });
    SortByKeyParts(std::span<Name>(others, m_buffers.names.end()));
    ForEachTie(std::span<Name>(others, m_buffers.names.end()), [this](std::span<Name> tie) {
        MakeKeys(tie);
        SortTie(tie, kKeyPartBytes);
    });
}

void DirectorySearch::SortByKeyParts(std::span<Name> names)
{
    RadixSort::SortByKey(names, m_buffers.scratch, [](const Name& name) { return name.keyPart; });
}

void DirectorySearch::MakeKeys(std::span<Name> names)
{
    for (Name& name : names) {
        name.keyAt = static_cast<std::uint32_t>(m_buffers.keyBytes.size());
        NameOrder::AppendKey(std::string_view(NameOf(name), name.nameLength), m_buffers.keyBytes);
        name.keyLength = static_cast<std::uint16_t>(m_buffers.keyBytes.size() - name.keyAt);
    }
}

// Names that share a long start (IMG_0001.jpg ..., document_000001.txt ...)
// go on by radix passes over the next eight key bytes, as long as enough of
// them tie. Keys hold no zero byte, so where one key of the tie ends before
// `agreed`, every one ends there: the keys are equal, and only the
// comparison's tie-break by the names' bytes orders them.
void DirectorySearch::SortTie(std::span<Name> names, std::size_t agreed)
{
    if (names.size() < kFewestForRadix || names.front().keyLength < agreed) {
        std::sort(names.begin(), names.end(), [this](const Name& a, const Name& b) { return Before(a, b); });
        return;
    }
    for (Name& name : names)
        name.keyPart = NameOrder::KeyPart(KeyOf(name), agreed);
    SortByKeyParts(names);
    ForEachTie(names, [&](std::span<Name> tie) { SortTie(tie, agreed + kKeyPartBytes); });
}

void DirectorySearch::Keep(const dirent& entry)
{
    // An entry whose type already tells it is no directory is never asked
    // for by a directories-only search.
    if (m_directoriesOnly && entry.d_type != DT_DIR && entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return;
    const std::string_view name(entry.d_name);
    Name kept{};
    kept.nameAt = static_cast<std::uint32_t>(m_buffers.nameBytes.size());
    kept.nameLength = static_cast<std::uint16_t>(name.size());
    m_buffers.nameBytes.append(name);
    m_buffers.nameBytes += '\0';
    kept.keyPart = NameOrder::KeyPrefix(name);
    kept.type = entry.d_type;
    kept.rank = name == "." ? 0 : (name == ".." ? 1 : 2);
    m_buffers.names.push_back(kept);
}

bool DirectorySearch::Before(const Name& a, const Name& b) const
{
    return NameOrder::KeyedBefore(KeyOf(a), std::string_view(NameOf(a), a.nameLength), KeyOf(b),
                                  std::string_view(NameOf(b), b.nameLength));
}

DirectorySearch::~DirectorySearch()
{
    m_tag = 0;
    ::closedir(m_directory);
    // The buffers of a very large directory are given back instead.
    if (m_buffers.Bytes() <= kMostBytesKept)
        Spare() = std::move(m_buffers);
}

bool DirectorySearch::Next(WIN32_FIND_DATAA& data)
{
    while (m_next < m_buffers.names.size()) {
        const Name& name = m_buffers.names[m_next++];
        if (Report(name, data))
            return true;
    }
    return false;
}

DirectorySearch::Known DirectorySearch::ReadStatus(const char* name, unsigned char type, struct stat& status) const
{
    const int fd = ::dirfd(m_directory);
    if (::fstatat(fd, name, &status, StatFlags(type)) == 0)
        return Known::Status;
    // A link that points nowhere (or into what cannot be entered) is there,
    // but what it stands for has no size or time: its own are the link's,
    // not the file's, so none are told.
    if (type != DT_REG && type != DT_DIR && ::fstatat(fd, name, &status, AT_NO_AUTOMOUNT | AT_SYMLINK_NOFOLLOW) == 0)
        return Known::TypeOnly;
    return errno == ENOENT ? Known::Gone : Known::TypeOnly;
}

// The entry's type where the directory gave it, its status otherwise.
bool DirectorySearch::IsLink(const char* name, unsigned char type) const
{
    if (type != DT_UNKNOWN)
        return type == DT_LNK;
    struct stat status;
    return ::fstatat(::dirfd(m_directory), name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

bool DirectorySearch::Report(const Name& entry, WIN32_FIND_DATAA& data) const
{
    const char* name = NameOf(entry);
    const unsigned char type = entry.type;
    struct stat status;
    Known known = Known::TypeOnly;
    if (IsDotEntry(name)) {
        // The dot entries tell of the searched directory itself; ".." is
        // never looked up, so nothing above the drive's directory is read.
        status = m_self;
        known = Known::Status;
    } else if (!m_directoriesOnly || type != DT_DIR) {
        known = ReadStatus(name, type, status);
    }
    if (known == Known::Gone)
        return false;
    const bool directory = known == Known::Status ? S_ISDIR(status.st_mode) : type == DT_DIR;
    if (m_directoriesOnly && !directory)
        return false;

    ClearFields(data);
    const bool readOnly = known == Known::Status && (status.st_mode & 0222) == 0;
    data.dwFileAttributes = Attributes(name, directory, readOnly);
    if (IsLink(name, type))
        data.dwFileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
    if (known == Known::Status)
        FillStatus(status, data);
    else
        data.dwReserved1 = FIND_DATA_NO_DETAILS;
    DrivePath::CopyReportedName(std::string_view(name, entry.nameLength), data.cFileName, sizeof data.cFileName);
    return true;
}
