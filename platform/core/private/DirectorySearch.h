#pragma once

// One open search of the file API: a Linux directory read entry by entry in
// the order the file system reports them, each entry turned into a
// WIN32_FIND_DATAA. The search handle of FindFirstFileA points at one.

#include "platform/core/FileApi.h"

#include <dirent.h>
#include <string>
#include <sys/stat.h>

class DirectorySearch
{
public:
    // Null when the directory cannot be opened (missing, not a directory,
    // no permission). An empty name reports every entry; otherwise only the
    // entry of that Linux name.
    static DirectorySearch* Open(const std::string& directory, const std::string& name,
                                 bool directoriesOnly);
    ~DirectorySearch();
    DirectorySearch(const DirectorySearch&) = delete;
    DirectorySearch& operator=(const DirectorySearch&) = delete;

    // Whether a handle the caller gives back is a live search.
    bool IsValid() const { return m_tag == kTag; }

    // Fills the next entry; false when there is none (or reading failed).
    bool Next(WIN32_FIND_DATAA& data);

private:
    DirectorySearch(DIR* directory, const struct stat& self, const std::string& name,
                    bool directoriesOnly);

    // What is known of one entry: its status, only its directory bit, or
    // that it is gone.
    enum class Known { Status, TypeOnly, Gone };
    Known ReadStatus(const dirent& entry, struct stat& status) const;
    bool Report(const dirent& entry, WIN32_FIND_DATAA& data) const;

    static constexpr unsigned kTag = 0x5345'4152u;
    unsigned m_tag = kTag;
    DIR* m_directory;
    struct stat m_self;
    std::string m_name;
    bool m_directoriesOnly;
    bool m_finished = false;
};
