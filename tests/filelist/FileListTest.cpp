// The file list's set-up and refill: what a directory gives (rows in the
// file system's order, their records, the total), what gives nothing, the
// updates that refill or only repaint, what keeps the rows, the disk's
// changes, the window each list follows, the page images and the view-type
// commands.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "filelist/FileViewCommands.h"
#include "model/TotalBytes.h"
#include "platform/frames/CFrameWnd.h"
#include "platform/list/CImageList.h"
#include "platform/docview/CCreateContext.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/filelist/FileListFixture.h"
#include "tests/support/DirectoryReads.h"
#include "tests/support/KernelWatches.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Unprivileged.h"

namespace {

// Drives a CFileView from outside, by announced directories, heading clicks, changes on the disk
// and frame commands, and checks what its list control and g_totalBytes then hold. The usual order
// is to build the fixture tree, activate it, create the view, announce a path and compare the
// names. g_totalBytes is one global for all lists, so some tests give it a wrong value first to
// prove that the view writes it. Work the view leaves to the event loop shows only after the
// messages are pumped.
constexpr long long kBigSize = 5000000000LL;

// Plain, hidden and dotless files, a sparse file past 4 GiB, a FIFO, a link
// to a file and one to a directory, and a subdirectory with a file in it.
void MakeMixedDirectory(FixtureTree& tree)
{
    tree.File("D/plain.txt", "hello");
    tree.File("D/.hidden", "ab");
    tree.File("D/README");
    // The size does not fit in 32 bits: cut to its low half it would read 705032704, so the
    // listing test also proves that both halves are used.
    tree.SparseFile("D/big.bin", kBigSize);
    tree.Fifo("D/pipe");
    tree.Symlink("D/link", "plain.txt");
    tree.Dir("D/sub");
    tree.File("D/sub/inner.txt", "not listed");
    // A link counts as what it points to: sublink is left out like sub itself, while link is
    // listed with the five bytes of plain.txt. Six of the eight entries remain.
    tree.Symlink("D/sublink", "sub");
    // The 500 nanoseconds are five FILETIME units of 100 ns, the + 5 that the listing test expects
    // in the low half.
    tree.SetMTime("D/plain.txt", 1000000000, 500);
}

// A view type command as the active view's frame receives it.
class CFileViewFrame
{
public:
    // The frame creates the view itself during Create, from the class and document in the context,
    // so the view is looked up afterwards as the frame's first pane.
    CFileViewFrame(CDocument& document, const CRuntimeClass* pViewClass)
    {
        m_pFrame = new CFrameWnd;
        CCreateContext context;
        context.m_pCurrentDoc = &document;
        context.m_pNewViewClass = pViewClass;
        if (!m_pFrame->Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 480, 240), nullptr,
                              nullptr, 0, &context))
            throw std::runtime_error("frame");
        m_pView = static_cast<CView*>(m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
        // The frame passes commands on to its active view, so the view type commands would not
        // reach the list without this.
        m_pFrame->SetActiveView(m_pView);
        AfxPumpMessages();
    }
    // The view is a child window of the frame and goes with it, so neither pointer may be used
    // afterwards.
    ~CFileViewFrame() { m_pFrame->DestroyWindow(); }
    // A copy would destroy the same window a second time.
    CFileViewFrame(const CFileViewFrame&) = delete;
    CFileViewFrame& operator=(const CFileViewFrame&) = delete;

    CFrameWnd* m_pFrame = nullptr; // deletes itself with its window
    CView* m_pView = nullptr;
};

std::vector<int> SelectedItems(CListCtrl& list)
{
    std::vector<int> selected;
    // The search begins after the index given, so -1 includes row 0, and the rows come out in
    // ascending order until -1 says there are no more.
    for (int i = list.GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list.GetNextItem(i, LVNI_SELECTED))
        selected.push_back(i);
    return selected;
}

} // namespace

TEST_F(FileListTest, DirectoryListsEveryNonDirectoryInEnumerationOrderWithItsRecordAndTheTotal)
{
    MakeMixedDirectory(m_tree);
    m_tree.Activate();
    CFileView* pView = CreateView();
    // No listing here adds up to 77, and a total added to the old value instead of replacing it
    // would show as well.
    g_totalBytes = 77;
    Announce("C:\\D");

    EXPECT_EQ(Names(pView), LinuxFiles("D"));
    // The order of the rows depends on the file system, so the records are looked up by name. A
    // doubled row would vanish in the map, but the comparison of the names above has already ruled
    // it out.
    std::map<std::string, FileRow> byName;
    for (const FileRow& row : Rows(pView))
        byName.emplace(row.name, row);
    ASSERT_EQ(byName.size(), 6u);
    const std::map<std::string, ULONGLONG> sizes = {{"plain.txt", 5},      {".hidden", 2}, {"README", 0},
                                                    {"big.bin", kBigSize}, {"pipe", 0},    {"link", 5}};
    for (const auto& [name, size] : sizes) {
        ASSERT_EQ(byName.count(name), 1u) << name;
        EXPECT_EQ(byName.at(name).size, size) << name;
    }
    const FILETIME written = FileTimeOfUnix(1000000000);
    EXPECT_EQ(byName.at("plain.txt").lastWrite.dwHighDateTime, written.dwHighDateTime);
    EXPECT_EQ(byName.at("plain.txt").lastWrite.dwLowDateTime, written.dwLowDateTime + 5);
    EXPECT_EQ(g_totalBytes, 5u + 2u + 0u + static_cast<ULONGLONG>(kBigSize) + 0u + 5u);
}

TEST_F(FileListTest, DrivePathWithOrWithoutBackslashListsTheRoot)
{
    m_tree.File("top.txt", "x");
    m_tree.File("second", "yy");
    m_tree.File("D/deeper.txt");
    m_tree.Activate();
    CFileView* pView = CreateView();
    for (const char* path : {"C:", "C:\\"}) {
        Announce(path);
        EXPECT_EQ(Names(pView), LinuxFiles("")) << path;
        // One byte of top.txt and two of second; the file in D is not part of the root's listing.
        EXPECT_EQ(g_totalBytes, 3u) << path;
    }
    Announce("C:\\D\\");
    EXPECT_EQ(Names(pView), std::vector<std::string>{"deeper.txt"});
}

TEST_F(FileListTest, DirectoryWithoutFilesOrNotThereEmptiesTheListAndTheTotal)
{
    m_tree.File("seed.txt", "1234");
    m_tree.Dir("OnlyDirs/a");
    m_tree.Dir("OnlyDirs/b");
    m_tree.Activate();
    CFileView* pView = CreateView();
    // Among the reasons for an empty list are a directory with only subdirectories, a file in
    // place of a directory and a path that climbs above the drive. The wildcard must not be
    // expanded, or the root's seed.txt would be listed.
    for (const char* path : {"C:\\OnlyDirs", "C:\\Missing", "C:\\seed.txt", "C:\\..\\..", "", "C:\\*"}) {
        // Each round starts from a filled list; otherwise every path after the first would pass on
        // a list that was already empty.
        Announce("C:");
        ASSERT_EQ(Names(pView), std::vector<std::string>{"seed.txt"});
        Announce(path);
        EXPECT_EQ(pView->GetListCtrl().GetItemCount(), 0) << path;
        EXPECT_EQ(g_totalBytes, 0u) << path;
    }
}

// Root reads every directory whatever its permissions, so the check runs
// in a child that has given them up.
TEST_F(FileListTest, DirectoryWithoutReadPermissionEmptiesTheList)
{
    m_tree.File("Locked/secret.txt", "hidden");
    m_tree.File("open.txt", "seen");
    m_tree.Chmod("Locked", 0);
    // The child without privileges has to get through the fixture's root as well, or the listing
    // of C: would fail with that of Locked.
    m_tree.Chmod("", 0755);
    m_tree.Activate();
    CFileView* pView = CreateView();
    // An EXPECT that failed in the child would not be counted in this process, so the outcome is
    // folded into one bool.
    const auto check = [&]() {
        Announce("C:");
        // Shows that the child can list at all, with the four bytes of open.txt as the total;
        // without it, a child that could read nothing would pass.
        const bool rootListed = pView->GetListCtrl().GetItemCount() == 1 && g_totalBytes == 4;
        Announce("C:\\Locked");
        return rootListed && pView->GetListCtrl().GetItemCount() == 0 && g_totalBytes == 0;
    };
    const UnprivilegedResult result = RunUnprivileged(check);
    if (result == UnprivilegedResult::CannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges to uid/gid 65534";
    EXPECT_EQ(result, UnprivilegedResult::Passed) << "the locked directory was listed, or the root was not";
}

// A directory that may be read but not entered names its files but gives
// none of their details: the rows show blank cells, add nothing to the
// total, and sorting by the blank columns keeps every row.
TEST_F(FileListTest, FilesWhoseDetailsCannotBeReadShowBlankCells)
{
    m_tree.File("Shut/one.txt", "12345");
    m_tree.File("Shut/two.txt", "67");
    // Read without execute permission lets the directory's names be read, but no file in it be
    // looked up.
    m_tree.Chmod("Shut", 0444);
    m_tree.Chmod("", 0755);
    m_tree.Activate();
    CFileView* pView = CreateView();
    const auto check = [&]() {
        g_totalBytes = 9;
        Announce("C:\\Shut");
        CListCtrl& list = pView->GetListCtrl();
        bool blank = list.GetItemCount() == 2 && g_totalBytes == 0;
        // Size, date, name, then size again, so that a sort by blank keys also follows one by real
        // names.
        for (int nColumn : {1, 2, 0, 1}) {
            ClickColumn(pView, nColumn);
            std::vector<std::string> names = Names(pView);
            // Rows with equal blank keys may stand in any order, so the names are sorted before
            // the comparison, which only asks that none is lost or doubled.
            std::sort(names.begin(), names.end());
            blank = blank && names == std::vector<std::string>{"one.txt", "two.txt"};
            for (int i = 0; i < list.GetItemCount(); ++i)
                blank = blank && list.GetItemText(i, 1).IsEmpty() && list.GetItemText(i, 2).IsEmpty();
        }
        return blank;
    };
    const UnprivilegedResult result = RunUnprivileged(check);
    if (result == UnprivilegedResult::CannotDropPrivileges)
        GTEST_SKIP() << "cannot drop privileges to uid/gid 65534";
    EXPECT_EQ(result, UnprivilegedResult::Passed) << "a file without details showed values or counted";
}

// A link that points nowhere is listed, as any entry whose details cannot be
// read: blank Size and Last Modified, nothing added to the total.
TEST_F(FileListTest, ALinkThatPointsNowhereShowsBlankCellsAndAddsNothing)
{
    m_tree.File("D/three.txt", "abc");
    m_tree.Symlink("D/dangling", "nowhere-at-all");
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:\\D");
    CListCtrl& list = pView->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(g_totalBytes, 3u);
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const bool dangling = list.GetItemText(i, 0) == "dangling";
        SCOPED_TRACE(static_cast<LPCSTR>(list.GetItemText(i, 0)));
        // Tested both ways: the cell must be blank for dangling and must not be for three.txt.
        EXPECT_EQ(list.GetItemText(i, 1).IsEmpty(), dangling);
        EXPECT_EQ(list.GetItemText(i, 2).IsEmpty(), dangling);
    }
}

TEST_F(FileListTest, HintZeroRepaintsAndKeepsTheItems)
{
    m_tree.File("a.txt", "abc");
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:");
    // The item data serves as the row's identity: a refill could bring the same name back, but an
    // unchanged value shows that the item was kept.
    const DWORD_PTR before = pView->GetListCtrl().GetItemData(0);
    // Pending paints are finished first, so that the update region found after the announcement
    // can only come from the announcement.
    pView->UpdateWindow();
    AfxPumpMessages();
    CRect pending;
    ASSERT_FALSE(pView->GetUpdateRect(pending));

    Announce(nullptr);
    EXPECT_TRUE(pView->GetUpdateRect(pending));
    EXPECT_EQ(Names(pView), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(pView->GetListCtrl().GetItemData(0), before);
    EXPECT_EQ(g_totalBytes, 3u);
}

TEST_F(FileListTest, AnotherDirectoryRefillsInEnumerationOrderAndUndoesASort)
{
    size_t size = 0;
    // The sizes grow in the order of creation, from one byte for m.txt to five for k.txt: sorted
    // by size the list reads m, b, z, a, k, and the total is 15.
    for (const char* name : {"m.txt", "b.txt", "z.txt", "a.txt", "k.txt"})
        m_tree.File(std::string("D/") + name, std::string(++size, 'x'));
    m_tree.File("E/e.txt", "e");
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:\\D");
    const auto enumerated = LinuxFiles("D");
    ASSERT_EQ(Names(pView), enumerated);
    ClickColumn(pView, 1);
    // If the enumeration happened to be in order of size, the undoing of the sort could not be
    // seen, so the test stops here.
    ASSERT_NE(Names(pView), enumerated);

    // The way through E is needed, because announcing D while it is listed would keep the sort.
    Announce("C:\\E");
    Announce("C:\\D");
    EXPECT_EQ(Names(pView), enumerated);
    EXPECT_EQ(g_totalBytes, 15u);
}

// Repaints of the browser announce the directory listed again and again;
// the list keeps what the user made of it, and the total stays its own
// even after another window's list changed it.
TEST_F(FileListTest, AnnouncingTheListedDirectoryKeepsRowsSortSelectionAndScroll)
{
    // The 120 files share 13 sizes, nine or ten files to each, so a new sort that moved rows of
    // equal size would show in the names.
    for (int i = 0; i < 120; ++i)
        m_tree.File("D/f" + std::to_string(i), std::string(static_cast<size_t>(i % 13), 'x'));
    m_tree.Activate();
    CFileView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    Announce("C:\\D");
    ClickColumn(pView, 1);
    list.SetItemState(90, LVIS_SELECTED, LVIS_SELECTED);
    // Row 90 lies below the first page, which gives the list a scroll position that a refill would
    // lose.
    list.EnsureVisible(90, FALSE);
    AfxPumpMessages();
    const std::vector<std::string> sorted = Names(pView);
    const DWORD_PTR record = list.GetItemData(90);
    const int top = list.GetTopIndex();
    ASSERT_GT(top, 0);
    const ULONGLONG total = g_totalBytes;

    const std::function<void()> events[] = {
        [&] { Announce("C:\\D"); },
        [&] { pView->Invalidate(); },
        [&] { pView->MoveWindow(0, 0, 300, 200); },
        [&] { pView->MoveWindow(0, 0, 480, 240); },
        [&] {
            // Stands for another window's list having written the global; the announcement must
            // bring back this list's own total without reading the directory into new rows.
            g_totalBytes = 7;
            Announce("C:\\D");
        },
    };
    for (const auto& event : events) {
        event();
        // Paints and size messages still waiting are handled before the checks, so their effects
        // on the rows are included.
        AfxPumpMessages();
        EXPECT_EQ(Names(pView), sorted);
        EXPECT_EQ(list.GetItemData(90), record);
        EXPECT_EQ(SelectedItems(list), std::vector<int>{90});
        EXPECT_EQ(list.GetTopIndex(), top);
        EXPECT_EQ(g_totalBytes, total);
    }
}

TEST_F(FileListTest, TheDisksChangesAndRefreshRefillTheListAndKeepItsSort)
{
    m_tree.File("D/b.txt", "bb");
    m_tree.File("D/a.txt", "a");
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:\\D");
    ClickColumn(pView, 1); // by size: a.txt first
    ASSERT_EQ(Names(pView), (std::vector<std::string>{"a.txt", "b.txt"}));

    m_tree.File("D/c.txt", "");
    // The notice of the change comes in its own time, so the messages are pumped until the row
    // shows, not just once.
    EXPECT_TRUE(PumpUntil([&] { return Names(pView).size() == 3; })) << "the new file never showed";
    // The empty c.txt belongs before the one byte of a.txt, so its place at the top shows that the
    // refill was sorted by size again.
    EXPECT_EQ(Names(pView), (std::vector<std::string>{"c.txt", "a.txt", "b.txt"}));
    m_tree.Remove("D/a.txt");
    EXPECT_TRUE(PumpUntil([&] { return Names(pView).size() == 2; })) << "the removed file stayed";
    EXPECT_EQ(g_totalBytes, 2u);

    // A change the notice has not brought yet is read by Refresh, from the
    // event loop.
    m_tree.File("D/dddd.txt", "dddd");
    pView->RefreshList();
    // RefreshList only asks for the refill; the directory is read when the messages are pumped.
    AfxPumpMessages();
    EXPECT_EQ(Names(pView), (std::vector<std::string>{"c.txt", "b.txt", "dddd.txt"}));
    // Nothing from c.txt, two bytes from b.txt and four from dddd.txt.
    EXPECT_EQ(g_totalBytes, 6u);
}

// Refreshes that come before the event loop gets to the first are one
// reading of the directory; a refill for the browser's move before then
// leaves them nothing to do.
TEST_F(FileListTest, RefreshesBeforeTheRefillAreOne)
{
    m_tree.File("D/d.txt", "d");
    m_tree.File("E/e.txt", "e");
    m_tree.Activate();
    CFileView* pView = CreateView();
    Announce("C:\\D");
    {
        // The counter starts after the announcement, so the first reading of D is not in the
        // count.
        DirectoryReads reads(m_tree.Root());
        for (int i = 0; i < 5; ++i)
            pView->RefreshList();
        AfxPumpMessages();
        EXPECT_EQ(reads.Count(), 1);
    }
    DirectoryReads reads(m_tree.Root());
    pView->RefreshList();
    // The move to E reads at once and is the one reading expected; a refresh still waiting after
    // it would make the count two.
    Announce("C:\\E");
    AfxPumpMessages();
    EXPECT_EQ(reads.Count(), 1);
    EXPECT_EQ(Names(pView), std::vector<std::string>{"e.txt"});
}

TEST_F(FileListTest, OnlyTheListedDirectoryIsWatched)
{
    m_tree.File("D/d.txt");
    m_tree.File("E/e.txt");
    m_tree.Activate();
    // Taken before the view exists, so watches held elsewhere in the process don't disturb the
    // comparison.
    const int before = KernelWatchCount();
    CFileView* pView = CreateView();
    // Each move must give up the old directory's watch as it takes the new one; a watch left
    // behind would make the count before + 2 at C:\E.
    for (const char* path : {"C:\\D", "C:\\E", "C:", "C:\\D"}) {
        Announce(path);
        EXPECT_EQ(KernelWatchCount(), before + 1) << path;
    }
    pView->DestroyWindow();
    AfxPumpMessages();
    EXPECT_EQ(KernelWatchCount(), before);
}

TEST_F(FileListTest, EachListFollowsTheBrowserOfItsOwnFrame)
{
    m_tree.File("One/one.txt", "1");
    m_tree.File("Two/two.txt", "22");
    m_tree.Activate();
    // Both frames show the same document, so an announcement goes to both lists, and only the
    // sender's frame tells them which one it is meant for.
    CFileViewFrame first(m_document, RUNTIME_CLASS(CFileView));
    CFileViewFrame second(m_document, RUNTIME_CLASS(CFileView));
    auto* pFirst = static_cast<CFileView*>(first.m_pView);
    auto* pSecond = static_cast<CFileView*>(second.m_pView);
    // A stand-in for each frame's browser: another view of the same frame.
    CListView* pFirstBrowser = new CListView;
    CListView* pSecondBrowser = new CListView;
    CCreateContext context;
    context.m_pCurrentDoc = &m_document;
    // The parent frame is what ties this sender to the first list; the context attaches it to the
    // shared document. As a child window it goes with the frame.
    ASSERT_TRUE(pFirstBrowser->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), first.m_pFrame, 2, &context));
    ASSERT_TRUE(pSecondBrowser->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), second.m_pFrame, 2, &context));

    Announce("C:\\One", pFirstBrowser);
    EXPECT_EQ(Names(pFirst), std::vector<std::string>{"one.txt"});
    // The second list has had no announcement from its own frame yet, so it must still be empty.
    EXPECT_TRUE(Names(pSecond).empty());
    EXPECT_EQ(g_totalBytes, 1u);

    Announce("C:\\Two", pSecondBrowser);
    EXPECT_EQ(Names(pFirst), std::vector<std::string>{"one.txt"});
    EXPECT_EQ(Names(pSecond), std::vector<std::string>{"two.txt"});
    EXPECT_EQ(g_totalBytes, 2u);

    // The first browser's next paint shows its own list's total again.
    Announce("C:\\One", pFirstBrowser);
    EXPECT_EQ(g_totalBytes, 1u);
}

TEST_F(FileListTest, ReportListWithThreeColumnsAndBothPageImages)
{
    CFileView* pView = CreateView();
    CListCtrl& list = pView->GetListCtrl();
    EXPECT_EQ(pView->GetStyle() & LVS_TYPEMASK, static_cast<DWORD>(LVS_REPORT));
    EXPECT_EQ(list.GetView(), static_cast<DWORD>(LVS_REPORT));
    // With these bits clear several rows can be selected, the selection is hidden while the list
    // lacks the focus, the headings take clicks, and names can't be edited in place.
    EXPECT_EQ(pView->GetStyle() & (LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_EDITLABELS), 0u);
    ASSERT_EQ(list.GetColumnCount(), 3);
    const int widths[] = {192, 96, 128};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.GetColumnWidth(i), widths[i]) << i;

    struct Case {
        int nType;
        int nSize;
    };
    for (const Case& c : {Case{LVSIL_NORMAL, 32}, Case{LVSIL_SMALL, 16}}) {
        CImageList* pImages = list.GetImageList(c.nType);
        ASSERT_NE(pImages, nullptr) << c.nType;
        EXPECT_EQ(pImages->GetImageCount(), 1) << c.nType;
        int cx = 0, cy = 0;
        ASSERT_TRUE(pImages->GetIconSize(&cx, &cy));
        EXPECT_EQ(cx, c.nSize);
        EXPECT_EQ(cy, c.nSize);
    }
}

TEST_F(FileListTest, ViewTypeCommandsSwitchTheListAndCheckTheCurrentType)
{
    m_tree.File("a.txt");
    m_tree.Activate();
    CFileViewFrame frame(m_document, RUNTIME_CLASS(CFileView));
    auto* pView = static_cast<CFileView*>(frame.m_pView);
    struct Case {
        UINT nID;
        DWORD dwType;
    };
    const Case cases[] = {{ID_VIEW_LARGEICON, LVS_ICON},
                          {ID_VIEW_SMALLICON, LVS_SMALLICON},
                          {ID_VIEW_LIST, LVS_LIST},
                          {ID_VIEW_DETAILS, LVS_REPORT}};
    for (const Case& c : cases) {
        // The command goes to the frame, not to the view, so its routing to the active view is
        // tested too.
        frame.m_pFrame->SendMessage(WM_COMMAND, c.nID, 0);
        EXPECT_EQ(pView->GetListCtrl().GetView(), c.dwType) << c.nID;
        for (const Case& item : cases) {
            // A new object for each item, so that no check mark or enabled state is left over from
            // the one before.
            CCmdUI ui;
            ui.m_nID = item.nID;
            // TRUE disables an item that has no handler, so the enabled state checked next shows
            // that the command has one.
            EXPECT_TRUE(ui.DoUpdate(frame.m_pFrame, TRUE)) << item.nID;
            EXPECT_TRUE(ui.m_bEnabled) << item.nID;
            EXPECT_EQ(ui.m_nCheck, item.nID == c.nID ? 1 : 0) << "after " << c.nID << ", item " << item.nID;
        }
    }
}
