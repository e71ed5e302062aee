#pragma once

// A walk of every file below a directory of drive C:, read a bounded
// number of entries at a time so that the walk can run in slices between
// the window's events. Directories are read depth first; a symbolic link
// to a directory is never entered, so a link that loops back costs
// nothing. What cannot be read is passed over.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/FileApi.h"

class CBranchWalk
{
public:
    // A file found, with its directory relative to the walk's root ("" for
    // the root itself, "sub\inner" below it).
    typedef std::function<void(const WIN32_FIND_DATA& findData, const std::string& relativeDirectory)> FileFound;

    explicit CBranchWalk(CString rootPath);
    ~CBranchWalk();
    CBranchWalk(const CBranchWalk&) = delete;
    CBranchWalk& operator=(const CBranchWalk&) = delete;

    // Reads up to nEntries entries; FALSE once the whole branch is read.
    BOOL Step(int nEntries, const FileFound& onFile);
    BOOL IsDone() const { return m_search == INVALID_HANDLE_VALUE && m_pending.empty(); }
    ULONGLONG GetDirectoryCount() const { return m_nDirectories; }
    // The directory being read now, relative to the root.
    const std::string& GetCurrentDirectory() const { return m_current; }

private:
    // Opens the next pending directory; FALSE when none is left.
    BOOL OpenNext(WIN32_FIND_DATA& findData);
    void CloseSearch();
    CString PathOf(const std::string& relative) const;

    CString m_root;
    std::vector<std::string> m_pending; // relative directories still to read, the next last
    HANDLE m_search = INVALID_HANDLE_VALUE;
    std::string m_current;
    ULONGLONG m_nDirectories = 0;
};
