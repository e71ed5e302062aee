#include "platform/core/FileApi.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

struct Found {
    bool opened = false;
    std::vector<WIN32_FIND_DATAA> items;

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& item : items)
            names.emplace_back(item.cFileName);
        return names;
    }
    const WIN32_FIND_DATAA* Item(const std::string& name) const
    {
        for (const auto& item : items) {
            if (name == item.cFileName)
                return &item;
        }
        return nullptr;
    }
};

Found Search(const char* pattern, FINDEX_SEARCH_OPS op = FindExSearchNameMatch)
{
    Found found;
    WIN32_FIND_DATAA data;
    HANDLE search = op == FindExSearchNameMatch
                        ? FindFirstFileA(pattern, &data)
                        : FindFirstFileExA(pattern, FindExInfoBasic, &data, op, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return found;
    found.opened = true;
    do
        found.items.push_back(data);
    while (FindNextFileA(search, &data));
    EXPECT_TRUE(FindClose(search));
    return found;
}

std::vector<std::string> ReaddirNames(const std::string& path)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(path.c_str());
    while (const dirent* entry = dir != nullptr ? ::readdir(dir) : nullptr)
        names.emplace_back(entry->d_name);
    if (dir != nullptr)
        ::closedir(dir);
    return names;
}

bool IsDirectory(const WIN32_FIND_DATAA& item)
{
    return (item.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void MakeSocket(const std::string& path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

// A tree holding one of every kind of entry the search classifies.
class FileSearch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tree.Dir("dir");
        m_tree.File("dir/inside.txt", "x");
        m_tree.Dir(".hiddendir");
        m_tree.File(".hidden", "h");
        m_tree.File("plain", "abc");
        m_tree.File("readonly", "r");
        m_tree.Chmod("readonly", 0444);
        m_tree.Symlink("linkdir", "dir");
        m_tree.Symlink("linkfile", "plain");
        m_tree.Symlink("broken", "nowhere");
        m_tree.Fifo("fifo");
        MakeSocket(m_tree.PathOf("socket"));
        m_tree.SparseFile("big", 5000000000LL);
        m_tree.Activate();
    }

    FixtureTree m_tree;
};

TEST_F(FileSearch, ReportsEveryEntryInReaddirOrder)
{
    // The FIFO must not be opened: a read of it would block for ever.
    ::alarm(20);
    const Found found = Search("C:\\*.*");
    ::alarm(0);
    ASSERT_TRUE(found.opened);
    EXPECT_EQ(found.Names(), ReaddirNames(m_tree.Root()));
}

TEST_F(FileSearch, ClassifiesEachKindOfEntry)
{
    struct Case {
        const char* name;
        bool directory;
        bool hidden;
        bool readOnly;
    };
    const Case cases[] = {
        {"dir", true, false, false},       {".hiddendir", true, true, false},
        {".hidden", false, true, false},   {"plain", false, false, false},
        {"readonly", false, false, true},  {"linkdir", true, false, false},
        {"linkfile", false, false, false}, {"broken", false, false, false},
        {"fifo", false, false, false},     {"socket", false, false, false},
        {".", true, false, false},         {"..", true, false, false},
    };
    ::alarm(20);
    const Found found = Search("C:\\*.*");
    ::alarm(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WIN32_FIND_DATAA* item = found.Item(c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(IsDirectory(*item), c.directory);
        EXPECT_EQ((item->dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0, c.hidden);
        EXPECT_EQ((item->dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0, c.readOnly);
    }
}

TEST_F(FileSearch, ReportsFullSixtyFourBitSizes)
{
    const Found found = Search("C:\\*.*");
    struct Case {
        const char* name;
        DWORD high;
        DWORD low;
    };
    // 5,000,000,000 = 1 * 2^32 + 705,032,704; a link reports its target.
    const Case cases[] = {{"big", 1, 705032704}, {"plain", 0, 3}, {"linkfile", 0, 3}, {"dir", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WIN32_FIND_DATAA* item = found.Item(c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->nFileSizeHigh, c.high);
        EXPECT_EQ(item->nFileSizeLow, c.low);
    }
}

TEST_F(FileSearch, RootFormsAndDrivesOtherThanC)
{
    const std::vector<std::string> root = ReaddirNames(m_tree.Root());
    for (const char* pattern : {"C:", "c:", "C:\\", "c:\\", "C:\\*.*", "c:\\*", "C:\\\\*.*"}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(Search(pattern).Names(), root);
    }
    for (const char* pattern : {"D:\\*.*", "d:", "A:\\dir\\*.*", "", "C", "\\*.*", "C:dir", "*.*"}) {
        SCOPED_TRACE(pattern);
        EXPECT_FALSE(Search(pattern).opened);
    }
    WIN32_FIND_DATAA data;
    EXPECT_EQ(FindFirstFileA(nullptr, &data), INVALID_HANDLE_VALUE);
    EXPECT_EQ(FindFirstFileA("C:\\*.*", nullptr), INVALID_HANDLE_VALUE);
}

TEST_F(FileSearch, SubdirectoriesAndExactNames)
{
    const std::vector<std::string> dir = ReaddirNames(m_tree.PathOf("dir"));
    for (const char* pattern : {"C:\\dir\\*.*", "C:\\dir\\*", "c:\\dir\\", "C:\\linkdir\\*.*"}) {
        SCOPED_TRACE(pattern);
        EXPECT_EQ(Search(pattern).Names(), dir);
    }
    EXPECT_EQ(Search("C:\\dir").Names(), std::vector<std::string>{"dir"});
    EXPECT_EQ(Search("C:\\dir\\inside.txt").Names(), std::vector<std::string>{"inside.txt"});
    EXPECT_FALSE(Search("C:\\DIR").opened) << "names are matched exactly";
    EXPECT_FALSE(Search("C:\\*.txt").opened) << "only *.* and * are wildcards";
}

TEST_F(FileSearch, DirectoriesThatCannotBeSearchedFail)
{
    ::alarm(20);
    for (const char* pattern : {"C:\\missing\\*.*", "C:\\plain\\*.*", "C:\\fifo\\*.*", "C:\\broken\\*.*",
                                "C:\\socket\\*.*", "C:\\missing"}) {
        SCOPED_TRACE(pattern);
        EXPECT_FALSE(Search(pattern).opened);
    }
    ::alarm(0);
    WIN32_FIND_DATAA data;
    EXPECT_FALSE(FindNextFileA(INVALID_HANDLE_VALUE, &data));
    EXPECT_FALSE(FindClose(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(FindClose(nullptr));
}

TEST_F(FileSearch, DirectoryWithoutPermissionFails)
{
    // Root ignores permission bits, so the search runs in a child that has
    // given them up; it must still see the drive but not the locked folder.
    m_tree.Chmod("", 0755);
    m_tree.Dir("locked");
    m_tree.File("locked/secret");
    m_tree.Chmod("locked", 0700);
    const auto check = []() {
        return Search("C:\\*.*").opened && !Search("C:\\locked\\*.*").opened;
    };
    const UnprivilegedResult result = RunUnprivileged(check);
    if (result == UnprivilegedResult::CannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges to uid/gid 65534";
    EXPECT_EQ(result, UnprivilegedResult::Passed) << "the locked directory was listed, or the root was not";
}

TEST_F(FileSearch, DirectoriesOnlySearchKeepsOrderAndSkipsFiles)
{
    const Found all = Search("C:\\*.*");
    std::vector<std::string> directories;
    for (const auto& item : all.items) {
        if (IsDirectory(item))
            directories.emplace_back(item.cFileName);
    }
    const Found only = Search("C:\\*.*", FindExSearchLimitToDirectories);
    EXPECT_EQ(only.Names(), directories);
    for (const auto& item : only.items)
        EXPECT_TRUE(IsDirectory(item)) << item.cFileName;
}

TEST(FileSearchDrive, DriveIsReadAtEverySearch)
{
    FixtureTree first;
    FixtureTree second;
    first.File("only-in-first");
    second.File("only-in-second");
    first.Activate();
    EXPECT_NE(Search("C:\\*.*").Item("only-in-first"), nullptr);
    second.Activate();
    const Found found = Search("C:\\*.*");
    EXPECT_EQ(found.Item("only-in-first"), nullptr);
    EXPECT_NE(found.Item("only-in-second"), nullptr);
}

} // namespace
