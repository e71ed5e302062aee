#pragma once

// Directories of plain files for the file list's benchmarks: the files
// named document_000000.txt on, every seventh given as many bytes as its
// number, so that the Size column holds figures of a few widths.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

// Names of 19 characters, long enough to live outside the string object.
inline std::string BenchFileName(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "document_%06d.txt", i);
    return name;
}

inline void MakeFilesDirectory(const std::string& path, int files)
{
    std::filesystem::create_directories(path);
    for (int i = 0; i < files; ++i) {
        const int fd = ::open((path + "/" + BenchFileName(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (i % 7 == 0 && ::ftruncate(fd, i) != 0)
                std::perror("ftruncate");
            ::close(fd);
        }
    }
}
