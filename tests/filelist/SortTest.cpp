// Sorting by a column heading: always ascending, by the records (sizes as
// 64-bit numbers, names with ASCII letters folded to lower case, times to
// the 100-nanosecond unit), the same order after a second click.

#include "filelist/CFileItem.h"
#include "filelist/FileItemCompare.h"
#include "tests/filelist/FileListFixture.h"

namespace {

struct SortCase {
    const char* what;
    int nColumn;
    std::vector<std::string> sorted; // names in the order the column sorts them
};

} // namespace

TEST_F(FileListTest, HeadingClickSortsAscendingByTheColumnsRecordsAndAgainTheSame)
{
    m_tree.SparseFile("D/three_gib", 3221225472LL);
    m_tree.File("D/Zeta.doc", "1234567890");
    m_tree.File("D/readme.txt");
    m_tree.File("D/README2.TXT", "12");
    m_tree.SparseFile("D/_four_gib", 4294967296LL);
    m_tree.File("D/alpha", "1");
    // 100-nanosecond steps and a step of seconds within the same minute.
    const long long base = 1100000000;
    m_tree.SetMTime("D/readme.txt", base, 200);
    m_tree.SetMTime("D/Zeta.doc", base, 100);
    m_tree.SetMTime("D/alpha", base + 30);
    m_tree.SetMTime("D/README2.TXT", base - 3600);
    m_tree.SetMTime("D/three_gib", base + 86400);
    m_tree.SetMTime("D/_four_gib", base - 86400);
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:\\D");

    const SortCase cases[] = {
        {"size", 1, {"readme.txt", "alpha", "README2.TXT", "Zeta.doc", "three_gib", "_four_gib"}},
        {"name", 0, {"_four_gib", "alpha", "readme.txt", "README2.TXT", "three_gib", "Zeta.doc"}},
        {"last modified", 2, {"_four_gib", "README2.TXT", "Zeta.doc", "readme.txt", "alpha", "three_gib"}},
    };
    for (const SortCase& c : cases) {
        ClickColumn(pView, c.nColumn);
        EXPECT_EQ(Names(pView), c.sorted) << c.what;
        ClickColumn(pView, c.nColumn);
        EXPECT_EQ(Names(pView), c.sorted) << c.what << ", second click";
    }
}

TEST_F(FileListTest, HeadingClickOnAnEmptyListChangesNothing)
{
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:");
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        ClickColumn(pView, nColumn);
    EXPECT_EQ(pView->GetListCtrl().GetItemCount(), 0);
}

TEST(FileItemCompare, ComparesOneKeyPerColumnAndNothingElse)
{
    CFileItem small, big;
    small.m_name = "b";
    big.m_name = "A";
    small.m_size = 0;
    big.m_size = 3221225472ull;
    small.m_lastWrite = FILETIME{0xFFFFFFFFu, 1};
    big.m_lastWrite = FILETIME{0, 2};
    const auto a = reinterpret_cast<LPARAM>(&small);
    const auto b = reinterpret_cast<LPARAM>(&big);
    struct Case {
        LPARAM nColumn;
        int sign; // of comparing small with big
    };
    // A branch's directory column: no directories, then by name.
    for (const Case& c : {Case{0, 1}, Case{1, -1}, Case{2, -1}, Case{3, 1}, Case{4, 0}, Case{-1, 0}}) {
        const int forward = CompareFileItems(a, b, c.nColumn);
        EXPECT_EQ((forward > 0) - (forward < 0), c.sign) << c.nColumn;
        const int backward = CompareFileItems(b, a, c.nColumn);
        EXPECT_EQ((backward > 0) - (backward < 0), -c.sign) << c.nColumn;
        EXPECT_EQ(CompareFileItems(a, a, c.nColumn), 0) << c.nColumn;
    }
    small.m_directory = "sub\\Inner";
    big.m_directory = "sub\\outer";
    EXPECT_LT(CompareFileItems(a, b, 3), 0) << "by directory, ignoring case, before the name";
}

// A record without details sorts before every known size and time, equal to
// another without details; by name it sorts as any other.
TEST(FileItemCompare, RecordsWithoutDetailsSortFirstByTheirBlankColumns)
{
    CFileItem none, other, known;
    none.m_hasDetails = FALSE;
    other.m_hasDetails = FALSE;
    none.m_name = "b";
    other.m_name = "a";
    known.m_name = "c";
    none.m_size = 7; // never read: not compared
    known.m_size = 0;
    known.m_lastWrite = FILETIME{0, 0};
    const auto n = reinterpret_cast<LPARAM>(&none);
    const auto o = reinterpret_cast<LPARAM>(&other);
    const auto k = reinterpret_cast<LPARAM>(&known);
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (LPARAM nColumn : {1, 2}) {
        EXPECT_EQ(sign(CompareFileItems(n, k, nColumn)), -1) << nColumn;
        EXPECT_EQ(sign(CompareFileItems(k, n, nColumn)), 1) << nColumn;
        EXPECT_EQ(CompareFileItems(n, o, nColumn), 0) << nColumn;
    }
    EXPECT_EQ(sign(CompareFileItems(n, o, 0)), 1);
    EXPECT_EQ(sign(CompareFileItems(n, k, 0)), -1);
}
