#pragma once

// Counts how often the directories of a tree are opened for reading from
// the moment this object is made, as the kernel reports it (inotify
// IN_OPEN): what the file system was really asked, nothing of the
// program's. Directories made later are not watched.

#include <dirent.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <string>

class DirectoryReads
{
public:
    explicit DirectoryReads(const std::string& root) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        Watch(root);
        Count(); // the walk's own opens are not the program's
        m_count = 0;
    }
    ~DirectoryReads() { ::close(m_fd); }
    DirectoryReads(const DirectoryReads&) = delete;
    DirectoryReads& operator=(const DirectoryReads&) = delete;

    // Opens of a watched directory itself since the object was made (an
    // open of a subdirectory also shows on its parent's watch, by name).
    int Count()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                m_count += (event->mask & IN_OPEN) != 0 && event->len == 0 ? 1 : 0;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    void Watch(const std::string& directory)
    {
        if (::inotify_add_watch(m_fd, directory.c_str(), IN_OPEN | IN_ONLYDIR | IN_DONT_FOLLOW) < 0)
            return;
        DIR* stream = ::opendir(directory.c_str());
        if (stream == nullptr)
            return;
        while (const dirent* entry = ::readdir(stream)) {
            const std::string name = entry->d_name;
            if (entry->d_type == DT_DIR && name != "." && name != "..")
                Watch(directory + "/" + name);
        }
        ::closedir(stream);
    }

    int m_fd;
    int m_count = 0;
};
