#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <set>

#include "filelist/FileItemText.h"
#include "model/TotalBytes.h"
#include "tests/proof/DriveWalker.h"
#include "tests/proof/ProofChecks.h"
#include "tests/proof/ProofSession.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/LevelText.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

// Names that have broken file managers: markup and format characters,
// control characters, bytes that are not UTF-8, the longest name Linux
// allows, path separators of both kinds, dots and blanks at either end.
const std::vector<std::string> kHostileNames = {
    "&",
    "a&b",
    "%s%n%x",
    "line\nbreak",
    "tab\there",
    "RLO-\xE2\x80\xAEgpj.exe",
    "c1-\xC2\x85-del-\x7F",
    "\xFF\xFE-not-utf8",
    "caf\xC3\xA9-\xE9-mixed",
    std::string(255, 'n'),
    "back\\slash",
    "..\\..",
    "..\\..\\outside",
    "*.*",
    "?",
    "C:",
    " leading blank",
    "trailing blank ",
    ".leading dot",
    "trailing dot.",
    "...",
};

const char kMarker[] = "MARKER-outside";

// Moves the window's browser down from where it stands, through the named
// subdirectories, by keys; false when a name is not there.
bool GoTo(CChildFrame* pWindow, const std::vector<std::string>& components)
{
    const CSkylarkView& browser = BrowserOf(pWindow);
    std::string path = PathOf(browser.GetCurrentLevel());
    for (const std::string& name : components) {
        const auto names = NamesOf(browser.GetCurrentLevel());
        if (std::find(names.begin(), names.end(), name) == names.end())
            return false;
        PressKey(pWindow, VK_RIGHT);
        path += "\\" + name;
        for (std::size_t i = 0; i < names.size() && PathOf(browser.GetCurrentLevel()) != path; ++i)
            PressKey(pWindow, VK_DOWN);
        if (PathOf(browser.GetCurrentLevel()) != path)
            return false;
    }
    return true;
}

// Opening of anything below a directory, seen from outside the program.
class OpenWatch
{
public:
    explicit OpenWatch(const std::vector<std::string>& directories) : m_fd(::inotify_init1(IN_NONBLOCK))
    {
        for (const std::string& directory : directories)
            ::inotify_add_watch(m_fd, directory.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch() { ::close(m_fd); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    int Events() const
    {
        alignas(inotify_event) char buffer[8192];
        int events = 0;
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;
                 at += static_cast<ssize_t>(sizeof(inotify_event)) + reinterpret_cast<inotify_event*>(buffer + at)->len)
                ++events;
        return events;
    }

private:
    int m_fd;
};

} // namespace

// One drive of hostile entries, built once for the suite (100,000 files
// take a while): the drive is the tree's "drive" folder, and a sibling
// "outside" folder holds a marker directory that no name may lead to.
class HostileDrive : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pTree = new FixtureTree;
        FixtureTree& tree = *s_pTree;
        tree.Dir(std::string("outside/") + kMarker);
        for (const std::string& name : kHostileNames) {
            tree.Dir("drive/names/" + name + "/inner");
            tree.File("drive/names/" + name + "/" + name, name);
        }
        tree.Fifo("drive/special/fifo");
        tree.Socket("drive/special/socket");
        tree.Symlink("drive/special/broken link", "does-not-exist");
        tree.Symlink("drive/special/loop", "loop");
        tree.Symlink("drive/special/loop-a", "loop-b");
        tree.Symlink("drive/special/loop-b", "loop-a");
        tree.Symlink("drive/special/root-link", "/");
        tree.Symlink("drive/special/names-link", "../names");
        tree.SparseFile("drive/special/sparse 5000000000", 5000000000LL);
        const std::pair<const char*, long long> times[] = {
            {"drive/special/written 1601", -11644473600LL},
            {"drive/special/written 1969", -1LL},
            {"drive/special/written 2039", 2177452800LL},
            {"drive/special/written 2100", 4102444800LL},
        };
        for (const auto& [name, seconds] : times) {
            tree.File(name, "t");
            tree.SetMTime(name, seconds);
        }
        for (const char* kind : {"no-read", "no-search"}) {
            tree.Dir(std::string("drive/perm/") + kind + "/inside/deeper");
            tree.File(std::string("drive/perm/") + kind + "/file", "x");
        }
        tree.Chmod("drive/perm/no-read", 0311);
        tree.Chmod("drive/perm/no-search", 0644);
        char name[32];
        for (int i = 0; i < 100000; ++i) {
            std::snprintf(name, sizeof name, "drive/many-files/f%06d", i);
            tree.File(name);
        }
        for (int i = 0; i < 10000; ++i) {
            std::snprintf(name, sizeof name, "drive/many-dirs/d%05d", i);
            tree.Dir(name);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_pTree;
        s_pTree = nullptr;
    }

    void SetUp() override { ::setenv("SKYLARK_DRIVE_C", Drive().c_str(), 1); }
    void TearDown() override { ::unsetenv("SKYLARK_DRIVE_C"); }

    static std::string Drive() { return s_pTree->PathOf("drive"); }

    // What the window shows against what the drive holds: both columns,
    // the file list's records and the texts its control shows, and the
    // browser's invariants.
    void CheckShown(CChildFrame* pWindow)
    {
        const CSkylarkView& browser = BrowserOf(pWindow);
        CFileView& list = FileListOf(pWindow);
        const std::string where = PathOf(browser.GetCurrentLevel());
        EXPECT_EQ(BrowserInvariantFault(browser), "") << where;
        const LinuxListing current = ListDirectory(LinuxPathOf(Drive(), where));
        EXPECT_EQ(NamesOf(browser.GetCurrentLevel()), current.subdirectories) << where;
        if (!PathOf(browser.GetParentLevel()).empty()) {
            EXPECT_EQ(NamesOf(browser.GetParentLevel()),
                      ListDirectory(LinuxPathOf(Drive(), PathOf(browser.GetParentLevel()))).subdirectories)
                << where;
        }
        const std::vector<std::string> records = RecordNames(list);
        EXPECT_EQ(records, current.files) << where;
        const std::vector<std::string> shown = ShownColumn(list, 0);
        ASSERT_EQ(shown.size(), records.size()) << where;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i], ShownFormOf(records[i])) << where << " row " << i;
            EXPECT_EQ(ReplacementCharacters(shown[i]), InvalidUtf8Bytes(records[i])) << where << " row " << i;
        }
        for (const CDirLevel* pLevel : {&browser.GetParentLevel(), &browser.GetCurrentLevel()}) {
            const auto names = NamesOf(*pLevel);
            EXPECT_EQ(std::count(names.begin(), names.end(), kMarker), 0) << where;
        }
        ++m_checks;
    }

    // Walking into the link to "/" shows the system's root once; its
    // subtree, a second way into the names and the 10,000 subdirectories
    // (LargeDirectories steps through those) are not walked.
    CDriveWalker::Rules WalkRules() const
    {
        CDriveWalker::Rules rules;
        rules.descend = [](const std::string& path) {
            return path.find("root-link") == std::string::npos && path.find("names-link") == std::string::npos &&
                   path.find("many-dirs") == std::string::npos;
        };
        return rules;
    }

    static FixtureTree* s_pTree;
    int m_checks = 0;
};

FixtureTree* HostileDrive::s_pTree = nullptr;

// Every directory walked by keys: each name of the drive is shown as the
// file system has it, the list shows every invalid byte as U+FFFD and
// drops none, and nothing outside the drive's folder is opened because of
// a name like "..\.." (a watch on the sibling folder sees no access).
TEST_F(HostileDrive, WalkShowsEveryNameAsItIsAndReadsNothingOutside)
{
    const Watchdog watchdog(240);
    const OpenWatch outside({s_pTree->PathOf("outside"), s_pTree->PathOf(std::string("outside/") + kMarker)});
    CProofSession session(400, 300);
    CChildFrame* pWindow = session.NewDocumentWindow();
    ASSERT_NE(pWindow, nullptr);
    CheckShown(pWindow);
    CDriveWalker walker(
        pWindow, [&] { CheckShown(pWindow); }, WalkRules());
    walker.Walk();
    EXPECT_GT(walker.Keys(), 2 * static_cast<int>(kHostileNames.size()));
    EXPECT_EQ(PathOf(BrowserOf(pWindow).GetCurrentLevel()), "C:");
    EXPECT_EQ(outside.Events(), 0) << "the program opened something outside drive C:'s folder";
    std::printf("walk: %d keys, %d checks\n", walker.Keys(), m_checks);
}

// The cells of the special entries: nothing but directories is opened (a
// FIFO without a writer would hang the program, which the watchdog turns
// into a failure), sizes past 32 bits and times far outside 1970..2038
// are shown, and the link to "/" is followed like any directory link.
TEST_F(HostileDrive, SpecialEntriesAreListedAndNeverOpened)
{
    const Watchdog watchdog(120);
    CProofSession session(400, 300);
    CChildFrame* pWindow = session.NewDocumentWindow();
    ASSERT_NE(pWindow, nullptr);
    ASSERT_TRUE(GoTo(pWindow, {"special"}));
    CheckShown(pWindow);
    CFileView& list = FileListOf(pWindow);
    const auto names = RecordNames(list);
    const auto sizes = ShownColumn(list, 1);
    const auto dates = ShownColumn(list, 2);
    for (const char* expected : {"fifo", "socket", "broken link", "loop", "loop-a", "sparse 5000000000"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "sparse 5000000000") {
            EXPECT_EQ(sizes[i], static_cast<LPCTSTR>(BytesText(5000000000ULL)));
        }
        if (names[i].rfind("written ", 0) == 0) {
            EXPECT_FALSE(dates[i].empty()) << names[i];
        }
    }
    // Into the link to "/": the right column is the system root's.
    ASSERT_TRUE(GoTo(pWindow, {"root-link"})) << "entered from C:\\special";
    CheckShown(pWindow);
    EXPECT_EQ(NamesOf(BrowserOf(pWindow).GetCurrentLevel()), ListDirectory("/").subdirectories);
}

TEST_F(HostileDrive, LargeDirectoriesAreShownWhole)
{
    const Watchdog watchdog(240);
    CProofSession session(400, 300);
    CChildFrame* pWindow = session.NewDocumentWindow();
    ASSERT_NE(pWindow, nullptr);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(GoTo(pWindow, {"many-files"}));
    EXPECT_EQ(FileListOf(pWindow).GetListCtrl().GetItemCount(), 100000);
    CheckShown(pWindow);
    PressKey(pWindow, VK_LEFT);
    ASSERT_TRUE(GoTo(pWindow, {"many-dirs"}));
    EXPECT_EQ(BrowserOf(pWindow).GetCurrentLevel().GetCount(), 10000);
    CheckShown(pWindow);
    // In: the left column holds the 10,000; Up wraps to the last of them.
    PressKey(pWindow, VK_RIGHT);
    PressKey(pWindow, VK_UP);
    EXPECT_EQ(PathOf(BrowserOf(pWindow).GetCurrentLevel()),
              "C:\\many-dirs\\" + NamesOf(BrowserOf(pWindow).GetParentLevel()).back());
    CheckShown(pWindow);
    PressKey(pWindow, VK_LEFT);
    PressKey(pWindow, VK_LEFT);
    EXPECT_EQ(PathOf(BrowserOf(pWindow).GetCurrentLevel()), "C:");
    std::printf("large directories: %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// As root every permission is granted, so the unreadable directories are
// walked by a child process that has given up root (uid and gid 65534):
// there the searches really fail, and the program shows empty columns and
// an empty list and goes on.
TEST_F(HostileDrive, UnreadableDirectoriesShowEmptyForAnOrdinaryUser)
{
    s_pTree->Chmod("", 0755);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Watchdog watchdog(120);
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        const std::string noRead = s_pTree->PathOf("drive/perm/no-read");
        if (::opendir(noRead.c_str()) != nullptr || errno != EACCES)
            ::_exit(11); // the permission would not really be refused
        int faults = 0;
        const auto fault = [&](bool bad, const char* what) {
            if (bad) {
                std::fprintf(stderr, "as uid 65534: %s\n", what);
                ++faults;
            }
        };
        {
            CProofSession session(400, 300);
            CChildFrame* pWindow = session.NewDocumentWindow();
            fault(pWindow == nullptr, "no window");
            if (pWindow != nullptr) {
                const CSkylarkView& browser = BrowserOf(pWindow);
                fault(!GoTo(pWindow, {"perm", "no-read"}), "could not reach no-read");
                fault(browser.GetCurrentLevel().GetCount() != 0, "no-read's subdirectories listed");
                fault(FileListOf(pWindow).GetListCtrl().GetItemCount() != 0, "no-read's files listed");
                fault(BrowserInvariantFault(browser) != "", "invariant broken in no-read");
                PressKey(pWindow, VK_RIGHT); // nothing to go into
                fault(PathOf(browser.GetCurrentLevel()) != "C:\\perm\\no-read", "Right moved out of no-read");
                PressKey(pWindow, VK_DOWN); // its sibling, readable but not searchable
                fault(PathOf(browser.GetCurrentLevel()) != "C:\\perm\\no-search", "Down did not reach no-search");
                fault(BrowserInvariantFault(browser) != "", "invariant broken in no-search");
                const int shown = browser.GetCurrentLevel().GetCount();
                PressKey(pWindow, VK_RIGHT); // into "inside", if shown: nothing below can be read
                if (shown > 0) {
                    fault(browser.GetCurrentLevel().GetCount() != 0, "no-search\\inside listed");
                    fault(FileListOf(pWindow).GetListCtrl().GetItemCount() != 0, "no-search\\inside's files listed");
                    PressKey(pWindow, VK_LEFT);
                }
                PressKey(pWindow, VK_LEFT);
                PressKey(pWindow, VK_LEFT);
                fault(PathOf(browser.GetCurrentLevel()) != "C:", "did not come back to the drive");
                fault(BrowserInvariantFault(browser) != "", "invariant broken back at the drive");
            }
        }
        std::fflush(nullptr);
        ::_exit(faults == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    s_pTree->Chmod("", 0700);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged walk ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not drop root, 11: permissions not refused, 1: faults above";
}

// A directory taken away while it is shown, and one replaced by a file:
// the next key into it finds it gone and the browser stands, in that one
// move, in the nearest directory that still exists, its invariants holding
// and its list showing that directory's files; nothing crashes.
TEST(MovingDrive, DirectoryRemovedOrReplacedByAFileWhileShown)
{
    const Watchdog watchdog(120);
    FixtureTree tree;
    tree.Dir("moving/gone/sub/deeper");
    tree.Dir("moving/to-file/sub");
    tree.File("moving/gone/sub/file", "x");
    tree.Activate();
    CProofSession session(400, 300);
    CChildFrame* pWindow = session.NewDocumentWindow();
    ASSERT_NE(pWindow, nullptr);
    const CSkylarkView& browser = BrowserOf(pWindow);
    for (const std::string victim : {"gone", "to-file"}) {
        ASSERT_TRUE(GoTo(pWindow, {"moving", victim}));
        ASSERT_EQ(browser.GetCurrentLevel().GetCount(), 1) << victim;
        tree.Remove("moving/" + victim);
        if (victim == "to-file")
            tree.File("moving/" + victim, "now a file");
        PressKey(pWindow, VK_RIGHT); // into sub, which is gone
        EXPECT_EQ(PathOf(browser.GetCurrentLevel()), "C:\\moving") << victim;
        EXPECT_EQ(BrowserInvariantFault(browser), "") << victim;
        EXPECT_EQ(RecordNames(FileListOf(pWindow)),
                  victim == "to-file" ? std::vector<std::string>{"to-file"} : std::vector<std::string>{})
            << victim;
        PressKey(pWindow, VK_LEFT);
        EXPECT_EQ(PathOf(browser.GetCurrentLevel()), "C:");
    }
    PressKey(pWindow, VK_RIGHT);
    EXPECT_EQ(RecordNames(FileListOf(pWindow)), std::vector<std::string>{"to-file"});
}

namespace {

// The browser's picture at the drive level of a drive whose root holds
// one directory of the given name, the free-space figure left out (the
// drive's free space changes between two pictures).
std::vector<std::uint32_t> PictureWithOneDirectory(const std::string& name)
{
    FixtureTree tree;
    tree.Dir(name);
    tree.Activate();
    CProofSession session(400, 300);
    CChildFrame* pWindow = session.NewDocumentWindow();
    if (pWindow == nullptr)
        return {};
    CSkylarkView& browser = BrowserOf(pWindow);
    CRect client;
    browser.GetClientRect(&client);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(y >= 55 && y < 72 && x < 160 ? 0 : AfxGetWindowPixel(&browser, x, y));
    return pixels;
}

} // namespace

// A name with bytes that are not UTF-8 is drawn with U+FFFD for each of
// them, as the file list shows it, and its valid characters as they are:
// the same picture as for the name with the replacement characters
// written out.
TEST(ShownNames, BrowserDrawsInvalidBytesAsReplacementCharacters)
{
    const auto invalid = PictureWithOneDirectory("caf\xC3\xA9-\xFF\xFE");
    const auto replaced = PictureWithOneDirectory("caf\xC3\xA9-\xEF\xBF\xBD\xEF\xBF\xBD");
    const auto other = PictureWithOneDirectory("caf\xC3\xA9-xy");
    ASSERT_FALSE(invalid.empty());
    ASSERT_FALSE(invalid == other) << "the name is not in the picture";
    EXPECT_TRUE(invalid == replaced);
}
