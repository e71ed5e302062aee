#pragma once

// One open search of the file API: a Linux directory whose names are read
// at once and put in the drive's index order (platform/NameOrder.h), "."
// and ".." first; each entry is then turned into a WIN32_FIND_DATAA as it is
// asked for. The search handle of FindFirstFileA points at one.

#include "platform/core/FileApi.h"

#include <dirent.h>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

class DirectorySearch
{
public:
    // Null when the directory cannot be opened (missing, not a directory,
    // no permission). An empty name reports every entry; otherwise only the
    // entry of that Linux name.
    static DirectorySearch* Open(const std::string& directory, const std::string& name, bool directoriesOnly);
    ~DirectorySearch();
    DirectorySearch(const DirectorySearch&) = delete;
    DirectorySearch& operator=(const DirectorySearch&) = delete;

    // Whether a handle the caller gives back is a live search.
    bool IsValid() const { return m_tag == kTag; }

    // Fills the next entry; false when there is none (or reading failed).
    bool Next(WIN32_FIND_DATAA& data);

private:
    DirectorySearch(DIR* directory, const struct stat& self, bool directoriesOnly);

    // One name read from the directory: where its bytes (NUL-terminated)
    // stand in the shared buffer, a part of its order key and its type. The
    // whole key is made only for names whose prefixes tie with another's.
    struct Name {
        // Eight bytes of the key (NameOrder::KeyPart): its prefix at first,
        // then, while the sort orders names whose keys tie before it, the
        // eight bytes that follow the tied ones.
        std::uint64_t keyPart;
        std::uint32_t nameAt;
        std::uint32_t keyAt; // in the key bytes, once made
        std::uint16_t nameLength;
        std::uint16_t keyLength;
        unsigned char type;
        unsigned char rank; // 0 for ".", 1 for "..", 2 for every other name
    };
    // Where a search keeps its names: their bytes, their keys (made only
    // where needed), their places, and room for sorting them.
    struct Buffers {
        std::string nameBytes;
        std::string keyBytes;
        std::vector<Name> names;
        std::vector<Name> scratch;

        // The memory they hold.
        std::size_t Bytes() const;
    };
    // The buffers of the last search closed, kept with their capacity for
    // the next one: a large directory's buffers would otherwise be mapped
    // afresh, and fault in page by page, on every search.
    static Buffers& Spare();

    // Reads every name (only `only` when it is not empty) and sorts them.
    void ReadNames(const std::string& only);
    // Puts the names read in the drive's index order.
    void SortNames();
    void Keep(const dirent& entry);
    // Makes the names' whole keys.
    void MakeKeys(std::span<Name> names);
    // Sorts names whose keys, made, agree in their first `agreed` bytes
    // (zero padding included).
    void SortTie(std::span<Name> names, std::size_t agreed);
    // Sorts the names by their key parts.
    void SortByKeyParts(std::span<Name> names);
    // The order of two names other than "." and "..", their keys made.
    bool Before(const Name& a, const Name& b) const;
    const char* NameOf(const Name& name) const { return m_buffers.nameBytes.data() + name.nameAt; }
    std::string_view KeyOf(const Name& name) const
    {
        return std::string_view(m_buffers.keyBytes.data() + name.keyAt, name.keyLength);
    }

    // What is known of one entry: its status, only its directory bit, or
    // that it is gone.
    enum class Known { Status, TypeOnly, Gone };
    Known ReadStatus(const char* name, unsigned char type, struct stat& status) const;
    // Whether the entry is a symbolic link (not followed).
    bool IsLink(const char* name, unsigned char type) const;
    bool Report(const Name& entry, WIN32_FIND_DATAA& data) const;

    static constexpr unsigned kTag = 0x5345'4152u;
    unsigned m_tag = kTag;
    DIR* m_directory;
    struct stat m_self;
    bool m_directoriesOnly;
    Buffers m_buffers;
    std::size_t m_next = 0;
};
