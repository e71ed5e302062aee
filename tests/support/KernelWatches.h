#pragma once

// What the kernel holds for this process, read from /proc: the number of
// inotify watches over all of its inotify instances. Nothing of the
// program's is asked.

#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <string>

inline int KernelWatchCount()
{
    int count = 0;
    DIR* fds = ::opendir("/proc/self/fd");
    if (fds == nullptr)
        return -1;
    while (const dirent* entry = ::readdir(fds)) {
        char target[64] = {};
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        if (::readlink(link.c_str(), target, sizeof target - 1) <= 0 || std::string(target) != "anon_inode:inotify")
            continue;
        std::ifstream info(std::string("/proc/self/fdinfo/") + entry->d_name);
        for (std::string line; std::getline(info, line);)
            count += line.rfind("inotify wd:", 0) == 0 ? 1 : 0;
    }
    ::closedir(fds);
    return count;
}
