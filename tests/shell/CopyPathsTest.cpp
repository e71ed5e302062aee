// Paths leave the program: Copy in each pane, the panes' context menus and
// the Properties they open, and the words of the figures windows.

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include "browser/CSkylarkView.h"
#include "filelist/CFileView.h"
#include "model/EntryCommands.h"
#include "platform/testing/FrameworkTesting.h"
#include "shell/FigureDialogs.h"
#include "shell/ShellResources.h"
#include "tests/shell/ShellFixture.h"

namespace {

// The tests start the application on a known drive, choose entries in the browser or the file
// list, and compare what reaches the clipboard or standard error with real paths on the disk. The
// panes are looked up anew through the active document window on each use.
class CopyPathsTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The blank in the name shows the difference between the plain text, which keeps it, and
        // the URI list, which must write %20.
        m_drive.File("two words.txt", "12345678");
        ASSERT_TRUE(Start());
        // Nothing copied by an earlier test may be left, or a Copy that did nothing could still
        // pass.
        QGuiApplication::clipboard()->clear();
    }

    CFileView* FileList() { return dynamic_cast<CFileView*>(PaneView(ActiveChild(), Pane::FileList)); }
    CSkylarkView* Browser() { return dynamic_cast<CSkylarkView*>(PaneView(ActiveChild(), Pane::Browser)); }

    static std::string Clipboard(const char* type)
    {
        // A clipboard without data may have no QMimeData, and a type that is absent gives an empty
        // array, so both cases end as an empty string.
        const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
        return pData != nullptr ? pData->data(QString::fromLatin1(type)).toStdString() : std::string();
    }

    // Selects the list's items whose names are given, and no others.
    void SelectFiles(const std::vector<std::string>& names)
    {
        CListCtrl& list = FileList()->GetListCtrl();
        for (int nItem = 0; nItem < list.GetItemCount(); ++nItem) {
            // Compared with the text the row shows, so a tagged file has to be given with its "* "
            // mark. An empty list of names clears the selection.
            const std::string text(list.GetItemText(nItem, 0));
            const bool chosen = std::find(names.begin(), names.end(), text) != names.end();
            // The mask holds only the selected state, so the focus stays on the row that had it.
            list.SetItemState(nItem, chosen ? UINT{LVIS_SELECTED} : 0u, LVIS_SELECTED);
        }
    }

    // Opens the pane's context menu at a screen point and chooses the
    // item of the command once the menu shows.
    static void ChooseFromMenu(CWnd* pPane, CPoint screenPoint, UINT nCommand)
    {
        // The menu runs its own event loop inside the message; the timer
        // goes with this call, menu or no menu.
        QTimer timer;
        // The message below returns only when the menu has closed, so the choice has to be made
        // from inside the menu's own event loop, which this timer does.
        QObject::connect(&timer, &QTimer::timeout, &timer, [&timer, nCommand] {
            auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // The menu may not be up yet at the first ticks; the timer keeps running and tries
            // again.
            if (pMenu == nullptr)
                return;
            // Stopped before the item is triggered, because the command may open a window and
            // process events, which would otherwise bring this function in again.
            timer.stop();
            for (QAction* pAction : pMenu->actions())
                if (pAction->data().toUInt() == nCommand && pAction->isEnabled())
                    pAction->trigger();
            // Triggering an action by code does not close the menu. Closing it ends its event loop
            // and lets SendMessage return.
            pMenu->close();
        });
        timer.start(0);
        // WM_CONTEXTMENU carries the point in screen coordinates, one 16-bit half each for x and
        // y, so callers convert from client coordinates first.
        pPane->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pPane),
                           MAKELONG(static_cast<WORD>(screenPoint.x), static_cast<WORD>(screenPoint.y)));
        AfxPumpMessages();
    }
};

TEST_F(CopyPathsTest, CopyTakesTheBrowsersDirectoryOrTheSelectedFiles)
{
    Activate(Pane::Browser);
    EXPECT_TRUE(IsMenuItemEnabled(ID_EDIT_COPY));
    Command(ID_EDIT_COPY);
    EXPECT_EQ(Clipboard("text/plain"), m_drive.Root());
    // Each entry of a URI list ends with a carriage return and line feed, even when there is just
    // one.
    EXPECT_EQ(Clipboard("text/uri-list"), "file://" + m_drive.Root() + "\r\n");

    Activate(Pane::FileList);
    // The file list starts without a selection or a tag, so there is nothing to copy until files
    // are selected.
    EXPECT_FALSE(IsMenuItemEnabled(ID_EDIT_COPY));
    SelectFiles({"readme.txt", "two words.txt"});
    EXPECT_TRUE(IsMenuItemEnabled(ID_EDIT_COPY));
    // The other edit commands stay disabled even with files selected, since Copy is the one that
    // applies here.
    for (UINT nID : {ID_EDIT_CUT, ID_EDIT_PASTE, ID_EDIT_UNDO})
        EXPECT_FALSE(IsMenuItemEnabled(nID)) << nID;
    Command(ID_EDIT_COPY);
    // In plain text the paths are separated by a newline and none follows the last, unlike the URI
    // list, where each line is ended.
    EXPECT_EQ(Clipboard("text/plain"), m_drive.PathOf("readme.txt") + "\n" + m_drive.PathOf("two words.txt"));
    EXPECT_EQ(Clipboard("text/uri-list"),
              "file://" + m_drive.PathOf("readme.txt") + "\r\nfile://" + m_drive.PathOf("two%20words.txt") + "\r\n");
    EXPECT_TRUE(FileList()->HasPathsToCopy());
    EXPECT_EQ(FileList()->PathsToCopy(),
              (std::vector<std::string>{m_drive.PathOf("readme.txt"), m_drive.PathOf("two words.txt")}));
}

// Tagged files, when there are any, are what Copy and the drag take,
// whatever is selected; untagged again, the selection is.
TEST_F(CopyPathsTest, CopyTakesTheTaggedFilesWhenAnyIsTagged)
{
    Activate(Pane::FileList);
    SelectFiles({"two words.txt"});
    FileList()->TagSelected(TRUE);
    // The selection is moved to another file on purpose: if both were the same, the test could not
    // tell whether the tag or the selection had decided.
    SelectFiles({"readme.txt"});
    EXPECT_EQ(FileList()->PathsToCopy(), std::vector<std::string>{m_drive.PathOf("two words.txt")});
    // With no selection at all, the command can only be enabled because of the tag.
    SelectFiles({});
    EXPECT_TRUE(IsMenuItemEnabled(ID_EDIT_COPY)) << "a tagged file is something to copy";
    Command(ID_EDIT_COPY);
    EXPECT_EQ(Clipboard("text/plain"), m_drive.PathOf("two words.txt"));

    SelectFiles({"* two words.txt"}); // a tagged row shows its mark
    FileList()->TagSelected(FALSE);
    // The same selection that was ignored above now decides, since no tag is left.
    SelectFiles({"readme.txt"});
    EXPECT_EQ(FileList()->PathsToCopy(), std::vector<std::string>{m_drive.PathOf("readme.txt")});
}

TEST_F(CopyPathsTest, TheBrowsersMenuIsAboutTheNameClicked)
{
    CSkylarkView* pBrowser = Browser();
    Activate(Pane::Browser);
    const CDirLevel& level = pBrowser->GetCurrentLevel();
    // Entry 1 is used below, so there must be at least two names.
    ASSERT_GE(level.GetCount(), 2);
    const RECT* pBox = level.GetEntry(1)->GetBox(); // "beta", on the right
    // The middle of the name's box is clicked, so the exact edges don't matter. The box is in the
    // view's client coordinates, hence the conversion that follows.
    CPoint point((pBox->left + pBox->right) / 2, (pBox->top + pBox->bottom) / 2);
    pBrowser->ClientToScreen(&point);
    ChooseFromMenu(pBrowser, point, ID_ENTRY_COPY_PATH);
    EXPECT_EQ(pBrowser->GetMenuEntry(), m_drive.PathOf("beta"));
    EXPECT_EQ(Clipboard("text/plain"), m_drive.PathOf("beta"));

    // Away from every name there is no menu, and the clipboard stays.
    CPoint nowhere(pBox->right + 1, 1);
    pBrowser->ClientToScreen(&nowhere);
    // Emptied first, because the earlier Copy left a path there. If a menu did open, the timer
    // would choose Copy and the text would no longer be empty.
    QGuiApplication::clipboard()->clear();
    ChooseFromMenu(pBrowser, nowhere, ID_ENTRY_COPY_PATH);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Clipboard("text/plain"), "");
}

TEST_F(CopyPathsTest, TheFileListsMenuOpensPropertiesOfTheSelectedFile)
{
    Activate(Pane::FileList);
    SelectFiles({"two words.txt"});
    CPoint point(5, 5);
    FileList()->ClientToScreen(&point);
    // With nobody to read the Properties window, its facts go to standard error, so the capture
    // has to begin before the menu is opened.
    testing::internal::CaptureStderr();
    ChooseFromMenu(FileList(), point, ID_ENTRY_PROPERTIES);
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileList()->GetMenuEntry(), m_drive.PathOf("two words.txt"));
    EXPECT_NE(shown.find("Path: " + m_drive.PathOf("two words.txt")), std::string::npos) << shown;
    EXPECT_NE(shown.find("Type: Regular file"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Size: 8 bytes"), std::string::npos) << shown;

    // With no file selected the menu is about the directory listed, whose
    // contents are counted.
    SelectFiles({});
    // The point is the same as before; only the selection has changed, so it is the selection that
    // makes the menu be about a file or the directory.
    testing::internal::CaptureStderr();
    ChooseFromMenu(FileList(), point, ID_ENTRY_PROPERTIES);
    const std::string directory = testing::internal::GetCapturedStderr();
    EXPECT_EQ(FileList()->GetMenuEntry(), m_drive.Root());
    EXPECT_NE(directory.find("Type: Directory"), std::string::npos) << directory;
    EXPECT_NE(directory.find("Contents: 2 files, 3 directories"), std::string::npos) << directory;
    // The 8 bytes of the file made in SetUp and the 5 of readme.txt give 13.
    EXPECT_NE(directory.find("Total size: 13 bytes"), std::string::npos) << directory;
}

TEST(FigureWords, CountsAsTheWindowsShowThem)
{
    BranchProgress progress;
    // The two sets of figures are kept apart: top is the directory's own contents, branch what
    // lies below it. The order of the numbers is files, directories, bytes, directories that could
    // not be read.
    progress.top = {2, 1, 10, 0};
    progress.branch = {1, 1, 2048, 3};
    // Only the branch figures are used in this line: top has 2 files, and the text says 1. The
    // singular is used for a count of one.
    EXPECT_EQ(CountProgressLine(progress), "Counting... 1 file and 1 directory so far");
    progress.finished = true;
    EXPECT_EQ(CountProgressLine(progress), "Counted: 1 file and 1 directory");
    // finished stays true here, so this also shows that being stopped takes precedence over being
    // finished.
    progress.stopped = true;
    EXPECT_EQ(CountProgressLine(progress), "Stopped: 1 file and 1 directory counted before Cancel");

    const std::vector<EntryFact> contents = ContentsFacts(progress);
    ASSERT_EQ(contents.size(), 2u);
    EXPECT_EQ(contents[0].value, "1 file, 1 directory");
    // Directories that could not be read don't change the value; they are reported in the reason
    // beside it.
    EXPECT_EQ(contents[0].reason, "3 directories below could not be read");
    // 2048 / 1024 = 2.0, shown after the exact number. The 10 bytes further down stand without a
    // KiB figure.
    EXPECT_EQ(contents[1].value, "2048 bytes (2.0 KiB)");

    const std::vector<EntryFact> stats = BranchStatsFacts(progress);
    std::vector<std::string> shown;
    for (const EntryFact& fact : stats)
        shown.push_back(fact.label + "=" + fact.value);
    // All six facts come in a fixed order, the directory's own figures first and then those of the
    // branch, each labelled subdirectories, files and bytes.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Subdirectories=1", "Files=2", "Bytes=10 bytes", "Branch subdirectories=1",
                                        "Branch files=1", "Branch bytes=2048 bytes (2.0 KiB)"}));

    BranchProgress unreadable;
    unreadable.finished = true;
    // An error on the directory itself is different from unreadable directories below it: there
    // are no figures at all, so each value is empty and carries the system's text for the error
    // instead of a misleading 0.
    unreadable.error = EACCES;
    EXPECT_EQ(CountProgressLine(unreadable), "The directory cannot be read");
    for (const EntryFact& fact : BranchStatsFacts(unreadable)) {
        EXPECT_TRUE(fact.value.empty()) << fact.label;
        EXPECT_EQ(fact.reason, "Permission denied") << fact.label;
    }
}

TEST_F(CopyPathsTest, StatisticsAndDriveFiguresOfTheCurrentDirectory)
{
    testing::internal::CaptureStderr();
    ShowBranchStats(ActiveChild(), CText("C:\\alpha"));
    const std::string stats = testing::internal::GetCapturedStderr();
    EXPECT_NE(stats.find("Directory: C:\\alpha"), std::string::npos) << stats;
    EXPECT_NE(stats.find("Subdirectories: 1"), std::string::npos) << stats;
    EXPECT_NE(stats.find("Branch files: 0"), std::string::npos) << stats;
    // alpha holds one subdirectory and no file, so zero takes the plural and one the singular.
    EXPECT_NE(stats.find("Counted: 0 files and 1 directory"), std::string::npos) << stats;

    testing::internal::CaptureStderr();
    ShowDriveFigures(ActiveChild(), CText("C:\\alpha"));
    const std::string drive = testing::internal::GetCapturedStderr();
    // The label is the drive's name, "C:", and a second colon separates it from the path the drive
    // stands for.
    EXPECT_NE(drive.find("Drive C:: " + m_drive.Root()), std::string::npos) << drive;
    // Mount points are absolute paths, so this matches on whichever file system the test tree
    // happens to lie.
    EXPECT_NE(drive.find("Mount point: /"), std::string::npos) << drive;
    // The directory lies on drive C:'s file system: its figures are not repeated.
    EXPECT_EQ(drive.find("Current directory"), std::string::npos) << drive;
}

} // namespace
