#pragma once

// Hosting file lists in tests: a top-level window with a CFileView in it,
// attached to a document of the test's own, on a fixture drive C:, with
// the page images registered. Directories are announced the way the
// browser does, through the document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filelist/CFileItem.h"
#include "filelist/CFileView.h"
#include "platform/docview/Resources.h"
#include "tests/support/CTestDocument.h"
#include "tests/support/FixtureTree.h"

// What one row's record holds.
struct FileRow {
    std::string name;
    ULONGLONG size;
    FILETIME lastWrite;
};

class FileListTest : public ::testing::Test
{
protected:
    FileListTest();
    ~FileListTest() override;

    // A file list filling a host window of the given size.
    CFileView* CreateView(int width = 480, int height = 240);
    // The browser's announcement of a directory (null: the initial update's hint 0).
    void Announce(const char* path, CView* pSender = nullptr);

    std::vector<FileRow> Rows(CFileView* pView) const;
    std::vector<std::string> Names(CFileView* pView) const;
    // The non-directories of a fixture directory in the drive's index order.
    std::vector<std::string> LinuxFiles(const std::string& relative) const;
    // Sorts by a column as a click on its heading does.
    void ClickColumn(CFileView* pView, int nColumn);

    FixtureTree m_tree;
    CTestDocument m_document;
    CWnd m_host;

private:
    CAfxResourceScope m_resources;
};

// A file time of seconds since 1970 (negative before).
FILETIME FileTimeOfUnix(long long seconds);
