#include "platform/core/FileApi.h"
#include "platform/core/NameOrder.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/LinuxListing.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <random>
#include <set>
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
    HANDLE search = op == FindExSearchNameMatch ? FindFirstFileA(pattern, &data)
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

std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileSearch, ReportsEveryEntryOnce)
{
    // The FIFO must not be opened: a read of it would block for ever.
    ::alarm(20);
    const Found found = Search("C:\\*.*");
    ::alarm(0);
    ASSERT_TRUE(found.opened);
    EXPECT_EQ(Sorted(found.Names()), Sorted(ReaddirNames(m_tree.Root())));
}

// The drive's index order: the dot entries, then names upper-cased
// character by character and compared by code (ASCII upper-cased, UTF-8
// characters by their upper-cased code point, stray bytes by their value),
// ties by the exact bytes.
TEST(FileSearchOrder, NamesComeInTheDrivesIndexOrder)
{
    const std::vector<std::string> order = {
        "!bang",
        "123",
        "A",
        "a",
        "a b",
        "ab",
        "Abc",
        "abd",
        "ABE",
        "azz",
        "a_b",
        "b",
        "longname",   // keys that agree in their first eight bytes,
        "LongName_A", // ordered by what follows; equal keys,
        "longname_a", // by their bytes
        "longname_b",
        "LONGNAME\xC3\xA9", // "É" after "_"
        "longnam\xC3\xA9",  // "É" in the eighth byte, after "E"
        "Zebra",
        "[x",
        "_x",
        "`x",
        "{x",
        "~x",
        "\xC3\x89"
        "clair", // "Éclair": U+00C9 comes after every ASCII letter
        "\xC3\xA9"
        "clair",            // "éclair": upper-cased the same, so after by its bytes
        "\xC9x",            // a stray byte 0xC9 stands for code 0xC9
        "\xE0\x80\x80",     // an overlong form: three stray bytes, 0xE0 first
        "\xFF",             // a stray byte 0xFF, before "ÿ" (upper-cased to U+0178)
        "\xC3\xBF",         // "ÿ"
        "\xCE\xA9",         // "Ω"
        "\xCF\x89",         // "ω": upper-cased to "Ω", after it by its bytes
        "\xF0\x9F\x98\x80", // U+1F600, a four-byte character
    };
    FixtureTree tree;
    // Made in an order far from the expected one, so that no file system
    // reports them sorted by chance.
    const std::size_t count = order.size();
    for (std::size_t i = 0; i < count; ++i)
        tree.File(order[i * 7 % count]);
    tree.Dir("sub");
    tree.Activate();
    std::vector<std::string> expected = {".", ".."};
    expected.insert(expected.end(), order.begin(), order.end());
    // "sub" stands between "b" and "Zebra".
    expected.insert(std::find(expected.begin(), expected.end(), "Zebra"), "sub");
    EXPECT_EQ(Search("C:\\*.*").Names(), expected);
    EXPECT_EQ(Search("C:\\*.*", FindExSearchLimitToDirectories).Names(), (std::vector<std::string>{".", "..", "sub"}));
}

// Names sharing long starts, in runs large enough for the search's radix
// passes and small enough for its comparisons, must come exactly in the
// order of NameOrder::Before: cases that tie through 8, 16 and 24 key
// bytes, keys ending at and around those lengths, multi-byte characters
// and stray bytes across the eight-byte cuts, and names equal when
// upper-cased (then ordered by their bytes).
std::vector<std::string> NamesWithSharedStarts()
{
    const char* const starts[] = {
        "",
        "document_",                         // ties through the first eight bytes
        "IMG_",                              // within them
        "Build_Log_Of_2024",                 // through sixteen
        "a_much_longer_shared_start_of_27_", // through twenty-four
        "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",  // "éééé": eight key bytes of two-byte characters
        "abcdef\xE2\x82",                    // a cut sequence: stray bytes, two key bytes each
    };
    const char* const pieces[] = {"a",
                                  "A",
                                  "b",
                                  "B",
                                  "_",
                                  ".",
                                  "0",
                                  "1",
                                  "9",
                                  "z",
                                  "Z",
                                  "\xC3\xA9",
                                  "\xC3\x89",
                                  "\xC3\x9F",
                                  "\xCF\x89",
                                  "\xCE\xA9",
                                  "\xC9",
                                  "\xFF",
                                  "\xE2\x82\xAC",
                                  "\xF0\x9F\x98\x80"};
    constexpr std::size_t kPieces = sizeof pieces / sizeof pieces[0];
    std::mt19937 random(7);
    std::set<std::string> names;
    for (const char* start : starts) {
        // Small runs go to the comparison, large ones to the radix passes.
        for (const int count : {5, 40, 150}) {
            const std::string stem = std::string(start) + std::to_string(count);
            for (int i = 0; i < count; ++i) {
                std::string name = stem;
                const auto length = random() % 20;
                for (unsigned j = 0; j < length; ++j)
                    name += pieces[random() % kPieces];
                names.insert(name);
                // The same name upper-cased in ASCII: an equal key.
                std::string upper = name;
                for (char& c : upper)
                    c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                names.insert(upper);
            }
        }
    }
    names.erase("");
    return {names.begin(), names.end()};
}

TEST(FileSearchOrder, NamesWithLongSharedStartsComeInTheNameOrder)
{
    const std::vector<std::string> names = NamesWithSharedStarts();
    FixtureTree tree;
    for (const std::string& name : names)
        tree.File(name);
    tree.Activate();
    std::vector<std::string> expected = names;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) { return NameOrder::Before(a, b); });
    expected.insert(expected.begin(), {".", ".."});
    EXPECT_EQ(Search("C:\\*.*").Names(), expected);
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
        {"dir", true, false, false},       {".hiddendir", true, true, false}, {".hidden", false, true, false},
        {"plain", false, false, false},    {"readonly", false, false, true},  {"linkdir", true, false, false},
        {"linkfile", false, false, false}, {"broken", false, false, false},   {"fifo", false, false, false},
        {"socket", false, false, false},   {".", true, false, false},         {"..", true, false, false},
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

// Which entries tell their size and times: a link tells its target's, a
// link that points nowhere none at all (not its own length and time).
TEST_F(FileSearch, ALinkThatPointsNowhereTellsNoDetails)
{
    const Found found = Search("C:\\*.*");
    for (const auto& [name, details] : {std::pair{"broken", false}, {"linkfile", true}, {"plain", true}}) {
        SCOPED_TRACE(name);
        const WIN32_FIND_DATAA* item = found.Item(name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ((item->dwReserved1 & FIND_DATA_NO_DETAILS) == 0, details);
        if (!details) {
            EXPECT_EQ(item->nFileSizeLow, 0u);
            EXPECT_EQ(item->ftLastWriteTime.dwHighDateTime, 0u);
        }
    }
}

TEST_F(FileSearch, RootFormsAndDrivesOtherThanC)
{
    const std::vector<std::string> root = Search("C:\\*.*").Names();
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
    EXPECT_EQ(Sorted(Search("C:\\dir\\*.*").Names()), Sorted(ReaddirNames(m_tree.PathOf("dir"))));
    const std::vector<std::string> dir = Search("C:\\dir\\*.*").Names();
    for (const char* pattern : {"C:\\dir\\*", "c:\\dir\\", "C:\\linkdir\\*.*"}) {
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
    for (const char* pattern :
         {"C:\\missing\\*.*", "C:\\plain\\*.*", "C:\\fifo\\*.*", "C:\\broken\\*.*", "C:\\socket\\*.*", "C:\\missing"}) {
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
    const auto check = []() { return Search("C:\\*.*").opened && !Search("C:\\locked\\*.*").opened; };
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

std::vector<std::string> NamesFrom(HANDLE search, WIN32_FIND_DATAA& data)
{
    std::vector<std::string> names;
    do
        names.emplace_back(data.cFileName);
    while (FindNextFileA(search, &data));
    return names;
}

// Searches share nothing they can see: one open while another is, and one
// after a larger one, each reports its own directory's names, whole.
TEST(FileSearchTogether, EachSearchReportsOnlyItsOwnNames)
{
    FixtureTree tree;
    for (int i = 0; i < 300; ++i)
        tree.File("big/n" + std::to_string(i));
    tree.File("small/x");
    tree.File("small/y");
    tree.Activate();
    std::vector<std::string> big = {".", ".."};
    const std::vector<std::string> bigFiles = ListLinuxDirectory(tree.PathOf("big")).files;
    big.insert(big.end(), bigFiles.begin(), bigFiles.end());
    const std::vector<std::string> small = {".", "..", "x", "y"};

    WIN32_FIND_DATAA bigData;
    WIN32_FIND_DATAA smallData;
    HANDLE bigSearch = FindFirstFileA("C:\\big\\*.*", &bigData);
    HANDLE smallSearch = FindFirstFileA("C:\\small\\*.*", &smallData);
    ASSERT_NE(bigSearch, INVALID_HANDLE_VALUE);
    ASSERT_NE(smallSearch, INVALID_HANDLE_VALUE);
    EXPECT_EQ(NamesFrom(smallSearch, smallData), small);
    EXPECT_EQ(NamesFrom(bigSearch, bigData), big);
    EXPECT_TRUE(FindClose(bigSearch));
    EXPECT_TRUE(FindClose(smallSearch));

    EXPECT_EQ(Search("C:\\small\\*.*").Names(), small);
    EXPECT_EQ(Search("C:\\big\\*.*").Names(), big);
    EXPECT_EQ(Search("C:\\small\\*.*").Names(), small);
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
