// Where the windows stand: directories on the command line, Back and
// Forward from either pane, and View > Hidden Entries with its setting.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "browser/CSkylarkView.h"
#include "filelist/CFileView.h"
#include "model/HiddenEntries.h"
#include "model/TotalBytes.h"
#include "platform/frames/CMenu.h"
#include "platform/testing/FrameworkTesting.h"
#include "shell/ShellResources.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Moves browsers through the fixture's directory tree, which the shell shows as drive C:, by
// command line, keys and menu commands, and compares where they end up. The free helpers read the
// result from the windows themselves: browsers from the window tree, directory names from a
// column, file names from the list control. The fixture class adds the sorted paths of the open
// windows and the check marks of the View menu. Whether hidden entries show is a global that
// survives a shell's end, so it is set back between runs and after each test.
void CollectBrowsers(CWnd* pWnd, std::vector<CSkylarkView*>& browsers)
{
    for (CWnd* pChild = pWnd->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        if (auto* pBrowser = dynamic_cast<CSkylarkView*>(pChild))
            browsers.push_back(pBrowser);
        // Browsers sit below frames and splitters, not directly under the main window, so the
        // search goes down through every child.
        CollectBrowsers(pChild, browsers);
    }
}

// Takes the first column of each row in list order. The view must be the file list's pane, since
// the static_cast doesn't check it.
std::vector<std::string> ListedNames(CView* pView)
{
    std::vector<std::string> names;
    CListCtrl& list = static_cast<CFileView*>(pView)->GetListCtrl();
    for (int i = 0; i < list.GetItemCount(); ++i)
        names.emplace_back(list.GetItemText(i, 0));
    return names;
}

std::vector<std::string> ColumnNames(const CDirLevel& level)
{
    std::vector<std::string> names;
    level.ForEachEntry([&](const CDirEntry& entry) { names.emplace_back(entry.GetName().GetText()); });
    return names;
}

class NavigationTest : public ShellTest
{
protected:
    // A test that ends with hidden entries off would otherwise hand that state to the next one.
    // The flag is reset after the shell is down.
    void TearDown() override
    {
        ShellTest::TearDown();
        g_showHiddenEntries = TRUE;
    }

    // The current paths of every window's browser, sorted.
    std::vector<std::string> StandingPaths() const
    {
        std::vector<CSkylarkView*> browsers;
        CollectBrowsers(MainFrame(), browsers);
        std::vector<std::string> paths;
        for (const CSkylarkView* pBrowser : browsers)
            paths.emplace_back(pBrowser->GetCurrentPath().GetText());
        // The walk meets windows in their stacking order, which changes with activation. Sorting
        // makes the comparison independent of it.
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // Asks for the browser pane, not the active view, so it also works while the file list is
    // active.
    CSkylarkView* ActiveBrowser() const { return dynamic_cast<CSkylarkView*>(PaneView(ActiveChild(), Pane::Browser)); }

    // Opening the popup is what refreshes its check marks, so its handler is run before the state
    // is read.
    BOOL IsChecked(UINT nID) const
    {
        CMenu* pView = MainFrame()->GetMenu()->GetSubMenu(2);
        MainFrame()->OnInitMenuPopup(pView, 2, FALSE);
        return (pView->GetMenuState(nID, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
};

using Paths = std::vector<std::string>;

TEST_F(NavigationTest, EachDirectoryOnTheCommandLineOpensAWindowStandingInIt)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // Makes alpha the working directory, so that the relative argument "inner/" means
    // C:\alpha\inner.
    ASSERT_EQ(chdir(m_drive.PathOf("alpha").c_str()), 0);
    const BOOL started = Start({m_drive.Root(), m_drive.PathOf("beta"), "inner/"});
    // Restored before the result of Start() is asserted: a failed start would otherwise leave the
    // following tests in alpha.
    ASSERT_EQ(chdir(previous), 0);
    ASSERT_TRUE(started);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 3);
    // The root is written without a backslash, and the slash at the end of "inner/" is gone from
    // the path.
    EXPECT_EQ(StandingPaths(), (Paths{"C:", "C:\\alpha\\inner", "C:\\beta"}));
    // The last window is active; it starts at its directory, with nothing
    // to go back to.
    CSkylarkView* pBrowser = ActiveBrowser();
    EXPECT_STREQ(pBrowser->GetParentLevel().GetPath().GetText(), "C:\\alpha");
    EXPECT_EQ(ColumnNames(pBrowser->GetParentLevel()), (Paths{"inner"}));
    EXPECT_STREQ(pBrowser->GetParentLevel().GetCurrentEntry()->GetName().GetText(), "inner");
    EXPECT_FALSE(pBrowser->CanGoBack());
}

TEST_F(NavigationTest, DirectoriesThatCannotBeUsedAreNamedAndTheProgramStartsAtC)
{
    m_drive.File("plain.txt", "x");
    // A second tree that does exist but lies outside the one standing for C:, so it is refused for
    // its place and not for being missing.
    FixtureTree outside;
    const std::string missing = m_drive.PathOf("missing/");
    const std::string notDirectory = m_drive.PathOf("plain.txt/");
    testing::internal::CaptureStderr();
    const BOOL started = Start({missing, outside.Root(), notDirectory});
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started);
    EXPECT_EQ(StandingPaths(), (Paths{"C:"}));
    // Other code in the process may write to stderr too, so only lines that begin with the
    // program's own prefix are compared, in the order of the arguments.
    std::istringstream lines(errors);
    std::vector<std::string> ours;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("skylark: ", 0) == 0)
            ours.push_back(line);
    EXPECT_EQ(ours, (Paths{"skylark: " + missing + ": No such file or directory",
                           "skylark: " + outside.Root() + ": Outside drive C: (" + m_drive.Root() + ")",
                           "skylark: " + notDirectory + ": Not a directory"}))
        << errors;
}

TEST_F(NavigationTest, AltLeftAndAltRightGoBackAndForwardFromEitherPane)
{
    ASSERT_TRUE(Start());
    CChildFrame* pChild = ActiveChild();
    CSkylarkView* pBrowser = ActiveBrowser();
    CView* pList = PaneView(pChild, Pane::FileList);
    AfxSimulateKey(pBrowser, VK_RIGHT); // C:\alpha
    AfxPumpMessages();
    AfxSimulateKey(pBrowser, VK_RIGHT); // C:\alpha\inner
    AfxPumpMessages();
    ASSERT_STREQ(pBrowser->GetCurrentPath().GetText(), "C:\\alpha\\inner");
    // The keys below go to the file list, yet it is the browser's path that must change.
    Activate(Pane::FileList);
    // The third Alt+Left finds nothing further back and must stay at C: without disturbing the
    // history: the next Alt+Right still leads to C:\alpha.
    const std::pair<UINT, const char*> steps[] = {
        {VK_LEFT, "C:\\alpha"},         {VK_LEFT, "C:"}, {VK_LEFT, "C:"}, {VK_RIGHT, "C:\\alpha"},
        {VK_RIGHT, "C:\\alpha\\inner"},
    };
    for (const auto& [key, path] : steps) {
        AfxSimulateKey(pList, key, 1, AFX_KEY_ALT);
        AfxPumpMessages();
        EXPECT_STREQ(pBrowser->GetCurrentPath().GetText(), path);
    }
    EXPECT_EQ(pChild->GetActiveView(), pList);
}

TEST_F(NavigationTest, HiddenEntriesLeftOutEverywhereAndKeptInTheSettings)
{
    m_drive.Dir(".secret");
    m_drive.File(".profile", "1234567");
    ASSERT_TRUE(Start());
    CSkylarkView* pBrowser = ActiveBrowser();
    CView* pList = PaneView(ActiveChild(), Pane::FileList);
    // Directories from the browser's column come first, then files from the list, so one
    // comparison covers both panes.
    const auto shown = [&] {
        Paths names = ColumnNames(pBrowser->GetCurrentLevel());
        for (const std::string& name : ListedNames(pList))
            names.push_back(name);
        return names;
    };
    // Sets the flag to TRUE between the runs, so that FALSE after a restart can only have been
    // read from the settings.
    const auto restart = [this] {
        Stop();
        g_showHiddenEntries = TRUE;
        return Start();
    };
    EXPECT_TRUE(IsChecked(ID_VIEW_HIDDEN_ENTRIES));
    EXPECT_EQ(shown(), (Paths{".secret", "alpha", "beta", ".profile", "readme.txt"}));
    // The 7 bytes of .profile and the 5 of readme.txt; with hidden files left out, the total below
    // drops to 5.
    EXPECT_EQ(g_totalBytes, 12u);

    AfxSimulateKey(pBrowser, 'H', 1, AFX_KEY_CONTROL);
    AfxPumpMessages();
    EXPECT_FALSE(IsChecked(ID_VIEW_HIDDEN_ENTRIES));
    EXPECT_EQ(shown(), (Paths{"alpha", "beta", "readme.txt"}));
    EXPECT_EQ(g_totalBytes, 5u);

    // The hidden directory the browser stands in stays boxed among its
    // siblings; the others stay out.
    m_drive.Dir(".other");
    // Goes straight to a directory that the columns no longer offer.
    pBrowser->GoToDirectory(CText("C:\\.secret"));
    AfxPumpMessages();
    // .other was made just before and is hidden as well, so its absence shows that only the
    // directory stood in is excepted.
    EXPECT_EQ(ColumnNames(pBrowser->GetParentLevel()), (Paths{".secret", "alpha", "beta"}));
    EXPECT_STREQ(pBrowser->GetParentLevel().GetCurrentEntry()->GetName().GetText(), ".secret");

    ASSERT_TRUE(restart());
    EXPECT_FALSE(g_showHiddenEntries);
    EXPECT_FALSE(IsChecked(ID_VIEW_HIDDEN_ENTRIES));
    std::ifstream settings(m_config.PathOf("Local AppWizard-Generated Applications/Skylark.conf"));
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("HiddenEntries=0"), std::string::npos) << text;

    Command(ID_VIEW_HIDDEN_ENTRIES);
    ASSERT_TRUE(restart());
    // The restart sets TRUE itself, so this fails if the file still holds the 0 from before.
    EXPECT_TRUE(g_showHiddenEntries);
    EXPECT_TRUE(IsChecked(ID_VIEW_HIDDEN_ENTRIES));
}

} // namespace
