#pragma once

// The tests' own reading of a directory (opendir, readdir, stat; nothing of
// the platform's), to compare the program's listings against.

#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <vector>

// Whether the path names a directory, links followed.
inline bool IsLinuxDirectory(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A directory's entries in readdir order, "." and ".." left out: those that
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
    return listing;
}
