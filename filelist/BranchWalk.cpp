/*
 * Walks a directory tree in slices, holding its place between calls in one open search and a stack
 * of directories still to read. Step takes entries from the open search, hands files to the caller
 * and stacks subdirectories; when the search runs out, OpenNext pops the next one.
 */
#include "filelist/BranchWalk.h"

#include <cstring>
#include <utility>

namespace {

BOOL IsDotEntry(const char* name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

std::string ChildOf(const std::string& relative, const char* name)
{
    return relative.empty() ? std::string(name) : relative + "\\" + name;
}

} // namespace

CBranchWalk::CBranchWalk(CString rootPath) : m_root(std::move(rootPath))
{
    // The empty relative path stands for the root, so the first Step opens the root itself.
    m_pending.emplace_back();
}

CBranchWalk::~CBranchWalk()
{
    CloseSearch();
}

void CBranchWalk::CloseSearch()
{
    if (m_search != INVALID_HANDLE_VALUE)
        FindClose(m_search);
    m_search = INVALID_HANDLE_VALUE;
}

CString CBranchWalk::PathOf(const std::string& relative) const
{
    CString path = m_root;
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += '\\';
    path += relative.c_str();
    return path;
}

BOOL CBranchWalk::OpenNext(WIN32_FIND_DATA& findData)
{
    while (!m_pending.empty()) {
        m_current = std::move(m_pending.back());
        m_pending.pop_back();
        CString pattern = PathOf(m_current);
        if (pattern[pattern.GetLength() - 1] != '\\')
            pattern += '\\';
        pattern += "*";
        m_search = FindFirstFileA(pattern, &findData);
        ++m_nDirectories;
        if (m_search != INVALID_HANDLE_VALUE)
            return TRUE;
    }
    return FALSE;
}

BOOL CBranchWalk::Step(int nEntries, const FileFound& onFile)
{
    WIN32_FIND_DATA findData;
    for (int n = 0; n < nEntries; ++n) {
        // OpenNext has already put the first entry of the new directory in findData, so it is
        // handled below like one from FindNextFileA.
        if (m_search == INVALID_HANDLE_VALUE) {
            if (!OpenNext(findData))
                return FALSE;
        } else if (!FindNextFileA(m_search, &findData)) {
            // The end of a directory uses up one of the nEntries.
            CloseSearch();
            continue;
        }
        if (IsDotEntry(findData.cFileName))
            continue;
        if ((findData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            onFile(findData, m_current);
        else if ((findData.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
            m_pending.push_back(ChildOf(m_current, findData.cFileName));
    }
    return !IsDone();
}
