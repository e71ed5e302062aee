#pragma once

// The tests' own reading of a directory (opendir, readdir, stat; nothing of
// the platform's search), to compare the program's listings against. The
// names are put in the drive's index order with the platform's name order,
// whose own rule FileSearchTest checks against a table of names.

#include <dirent.h>
#include <sys/stat.h>

#include "platform/core/NameOrder.h"

#include <algorithm>
#include <string>
#include <vector>

// Whether the path names a directory, links followed.
inline bool IsLinuxDirectory(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A directory's entries in the drive's index order, "." and ".." left out: those that
// are directories (links followed) and the rest. Nothing, and not
// readable, when the directory cannot be opened.
struct LinuxListing {
    bool readable = false;
    std::vector<std::string> subdirectories;
    std::vector<std::string> files;
};

inline LinuxListing ListLinuxDirectory(const std::string& path)
{
    LinuxListing listing;
    DIR* stream = ::opendir(path.c_str());
    if (stream == nullptr)
        return listing;
    listing.readable = true;
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        (IsLinuxDirectory(path + "/" + name) ? listing.subdirectories : listing.files).push_back(name);
    }
    ::closedir(stream);
    for (std::vector<std::string>* names : {&listing.subdirectories, &listing.files})
        std::sort(names->begin(), names->end(),
                  [](const std::string& a, const std::string& b) { return NameOrder::Before(a, b); });
    return listing;
}
