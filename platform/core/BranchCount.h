#pragma once

// Counting what lies below a directory, on a thread of its own, so that a
// window can show the figures while they grow and stop the count at any
// time. The walk never follows a symbolic link (a link counts as one file
// of no bytes) and never leaves the directory's own file system (a
// directory on which another file system is mounted counts as a
// directory, and nothing below it is read). Only the counting thread reads
// the disk; it writes nothing.

#include <atomic>
#include <string>
#include <thread>

#include "platform/core/WinTypes.h"

// The figures of one part of a walk.
struct BranchFigures {
    ULONGLONG files = 0;       // every entry that is no directory
    ULONGLONG directories = 0; // directories, not counting the one the walk began at
    ULONGLONG bytes = 0;       // the sizes of the regular files
    ULONGLONG unreadable = 0;  // directories below that could not be read (branch only)
};

// What a count has found so far.
struct BranchProgress {
    BranchFigures top;     // the directory's own entries
    BranchFigures branch;  // every entry below it, at any depth
    bool finished = false; // the walk ended, complete or stopped
    bool stopped = false;  // it was stopped before it was complete
    int error = 0;         // errno when the directory itself could not be read
};

class CBranchCount
{
public:
    CBranchCount() = default;
    // Stops the count and waits for its thread.
    ~CBranchCount();
    CBranchCount(const CBranchCount&) = delete;
    CBranchCount& operator=(const CBranchCount&) = delete;

    // Begins counting below the Linux directory linuxDir, after stopping a
    // count still running; returns at once.
    void Start(const std::string& linuxDir);
    // Asks the walk to stop; returns at once.
    void Stop();
    // The figures as they stand; safe from any thread.
    BranchProgress Progress() const;

private:
    struct Counters {
        std::atomic<ULONGLONG> files{0}, directories{0}, bytes{0}, unreadable{0};
        void Add(const BranchFigures& figures);
        BranchFigures Read() const;
    };
    void Walk(std::string linuxDir);
    void Join();

    Counters m_top;
    Counters m_branch;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_stopped{false};
    std::atomic<int> m_error{0};
    std::thread m_thread;
};
