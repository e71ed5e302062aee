// The command pane's keys in the real application: F10 from any pane makes
// the pane take one key and gives the focus back, the letters act while
// the pane is active, the write commands and the missing ones answer in
// the status bar, and the frame's commands reach the file list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>
#include <string>
#include <vector>

#include "filelist/CFileView.h"
#include "model/TotalBytes.h"
#include "platform/frames/CMDIChildWnd.h"
#include "platform/list/CListCtrl.h"
#include "platform/testing/FrameworkTesting.h"
#include "shell/CCommandView.h"
#include "shell/CommandKeys.h"
#include "shell/KeysHelp.h"
#include "shell/ShellResources.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Each test runs the real application on a small drive whose names and sizes are known, sends keys
// to whichever view is active, pumps the messages, and then reads the status bar, the active view
// or the file list. The expected sums rest on three files in the drive's root: notes.txt with 10
// bytes and code.c with 6, made here, and readme.txt with 5, which the base fixture brings, 21
// bytes in all.
class CommandKeysTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Both files must exist before Start(), so that the first listing already holds them.
        // Their sizes differ from each other and from that of readme.txt, so a total tells which
        // files were counted.
        m_drive.File("notes.txt", "0123456789");
        m_drive.File("code.c", "int x;");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against an
        // application that did not start.
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        // The hook is set for the whole process and outlives the test that set it, so it is
        // cleared here before the next test can meet it.
        AfxSetTextPromptHook(nullptr);
        ShellTest::TearDown();
    }

    CView* ActiveView() const { return ActiveChild()->GetActiveView(); }
    CString Status() const { return MainFrame()->GetMessageText(); }
    CFileView* FileList() const { return ActiveChild()->GetFileList(); }

    // F10 in the active pane, then a typed character.
    void PressCommand(char key)
    {
        // ActiveView() is asked again for the typing below, because F10 moves the activation: the
        // key goes to the pane the test was in, the character to the command pane. The pump
        // between the two lets that move happen first.
        AfxSimulateKey(ActiveView(), VK_F10);
        AfxPumpMessages();
        // AfxSimulateTyping takes a string, so the single key is wrapped in a terminated one.
        const char text[] = {key, '\0'};
        AfxSimulateTyping(ActiveView(), text, 0);
        AfxPumpMessages();
    }

    // Selects the listed file of that name alone, tagged or not.
    void Select(const char* name)
    {
        CListCtrl& list = FileList()->GetListCtrl();
        for (int nItem = 0; nItem < list.GetItemCount(); ++nItem) {
            const CString text = list.GetItemText(nItem, 0);
            // A tagged row shows "* " before its name, so both spellings count as the same file.
            const BOOL bThis = text == name || text == CString("* ") + name;
            // The mask names both states for every row, so a row that does not match loses its
            // selection and focus. A name that is not listed therefore leaves nothing selected.
            list.SetItemState(nItem, bThis ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | LVIS_FOCUSED);
        }
    }

    // Returns the first column as it is displayed, in the order of the list and with the mark of
    // tagged rows. Callers that don't care about the order sort the result.
    std::vector<std::string> ListedNames() const
    {
        std::vector<std::string> names;
        CListCtrl& list = FileList()->GetListCtrl();
        for (int nItem = 0; nItem < list.GetItemCount(); ++nItem)
            names.emplace_back(static_cast<LPCTSTR>(list.GetItemText(nItem, 0)));
        return names;
    }
};

} // namespace

TEST_F(CommandKeysTest, F10PromptsTakesOneKeyAndGivesTheFocusBack)
{
    // Two starting panes are tried, since one that always gave the focus to the same pane would
    // pass with a single one.
    for (Pane from : {Pane::Browser, Pane::FileList}) {
        Activate(from);
        // Kept before F10 is sent, because ActiveView() names the command pane afterwards.
        CView* pFrom = ActiveView();
        AfxSimulateKey(pFrom, VK_F10);
        AfxPumpMessages();
        EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), Pane::Command));
        EXPECT_STREQ(Status(), kCommandPrompt);

        AfxSimulateTyping(ActiveView(), "d", 0);
        AfxPumpMessages();
        EXPECT_STREQ(Status(), "Skylark only reads the file system: Delete is not available.");
        EXPECT_EQ(ActiveView(), pFrom) << "the focus goes back after the key";

        AfxSimulateKey(pFrom, VK_F10);
        AfxPumpMessages();
        // Esc goes to the command pane, which is active by now, and not to pFrom.
        AfxSimulateKey(ActiveView(), VK_ESCAPE);
        AfxPumpMessages();
        EXPECT_STREQ(Status(), "Ready") << "Esc cancels";
        EXPECT_EQ(ActiveView(), pFrom);
    }
}

// "?" counts the branch from any pane (before the type-ahead sees it), A
// and V show the drive's figures; with nobody to read the windows, their
// facts go to standard error.
TEST_F(CommandKeysTest, StatsAndTheDrivesFiguresComeFromTheirKeys)
{
    for (Pane pane : {Pane::Browser, Pane::FileList}) {
        Activate(pane);
        // The capture has to start before the key is sent, and reading it ends it, so each pass
        // opens its own.
        testing::internal::CaptureStderr();
        AfxSimulateTyping(ActiveView(), "?", 0);
        AfxPumpMessages();
        const std::string stats = testing::internal::GetCapturedStderr();
        EXPECT_NE(stats.find("Directory: C:"), std::string::npos) << stats;
        EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), pane)) << "the keyboard stays where it was";
    }
    // Here the keys go through F10 and the command pane, from the browser. The capital A and the
    // small v show that either case is accepted.
    for (char key : {'A', 'v', '?'}) {
        Activate(Pane::Browser);
        testing::internal::CaptureStderr();
        PressCommand(key);
        const std::string figures = testing::internal::GetCapturedStderr();
        // The two kinds of window are told apart by a fact of their own: "?" reports the directory
        // counted, A and V report a mount point.
        EXPECT_NE(figures.find(key == '?' ? "Directory: C:" : "Mount point: "), std::string::npos) << key << figures;
    }
}

TEST_F(CommandKeysTest, KeysThatWriteOrAreMissingOrAreNoCommandSaySo)
{
    struct Case {
        char key;
        const char* answer;
    };
    // The table covers three kinds of answer: commands that would write, commands not available
    // yet, and keys that belong to no command. Letters come in both cases, and in the last kind
    // the answer repeats the key as it was typed.
    const Case cases[] = {
        {'D', "Skylark only reads the file system: Delete is not available."},
        {'m', "Skylark only reads the file system: Make is not available."},
        {'R', "Skylark only reads the file system: Rename is not available."},
        {'o', "Skylark only reads the file system: Oops! is not available."},
        {'C', "Compare is not available yet."},
        {'g', "Global is not available yet."},
        {'L', "Log is not available yet."},
        {'z', "No command of the menu has the key z."},
        {'k', "No command of the menu has the key k."},
        {'#', "No command of the menu has the key #."},
    };
    // Activated once only: each pass starts from the pane to which the pass before gave the focus
    // back, so a key that kept the focus would fail the check at the end of its own pass.
    Activate(Pane::Browser);
    for (const Case& c : cases) {
        PressCommand(c.key);
        EXPECT_STREQ(Status(), c.answer) << c.key;
        EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), Pane::Browser)) << c.key;
    }
    // A key that types nothing is no command either.
    AfxSimulateKey(ActiveView(), VK_F10);
    AfxPumpMessages();
    // The Down key produces no character, so the answer cannot name the key as it does for z. It
    // still uses up the one key that F10 asked for, and the focus returns.
    AfxSimulateKey(ActiveView(), VK_DOWN);
    AfxPumpMessages();
    EXPECT_STREQ(Status(), "No command of the menu has this key.");
    EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), Pane::Browser));
}

// Clicked active, the pane keeps the focus from one letter to the next;
// elsewhere the letters are the browser's type-ahead, as before.
TEST_F(CommandKeysTest, LettersActWhileThePaneIsActiveAndOnlyThen)
{
    Activate(Pane::Browser);
    // The text is compared with what stood there before, so the check holds whatever the status
    // bar says at this point.
    const CString before = Status();
    AfxSimulateTyping(ActiveView(), "d", 0);
    AfxPumpMessages();
    EXPECT_STREQ(Status(), before);

    Activate(Pane::Command);
    // Two keys are needed: the second is sent to the active view, and it reaches the command pane
    // only if the first one left that pane active.
    for (const char* key : {"d", "c"}) {
        AfxSimulateTyping(ActiveView(), key, 0);
        AfxPumpMessages();
        EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), Pane::Command));
    }
    // Each answer replaces the one before. Seeing the answer to "c" proves that the second key was
    // handled too.
    EXPECT_STREQ(Status(), "Compare is not available yet.");
}

TEST_F(CommandKeysTest, TagUntagAndInvertCountTheTaggedFiles)
{
    Activate(Pane::FileList);
    Select("notes.txt");
    // Only notes.txt is selected, so the figures are its own: 1 file, 10 bytes.
    PressCommand('t');
    EXPECT_STREQ(Status(), "1 tagged file, 10 bytes");
    EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), Pane::FileList));
    ASSERT_EQ(FileList()->GetTaggedPaths().size(), 1U);
    EXPECT_STREQ(FileList()->GetTaggedPaths()[0], "C:\\notes.txt");
    std::vector<std::string> names = ListedNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "* notes.txt"), names.end()) << "a tagged row shows a mark";

    // Inverting works on all listed files, not on the selection: notes.txt loses its tag while
    // readme.txt and code.c gain one, 5 + 6 = 11 bytes.
    PressCommand('i');
    EXPECT_STREQ(Status(), "2 tagged files, 11 bytes") << "readme.txt (5) and code.c (6)";

    // RefreshList only posts the refill, so the tags have to be counted after the pump. Before it,
    // the old rows would still be there and the check would prove nothing.
    FileList()->RefreshList();
    AfxPumpMessages(); // the refill it posts
    EXPECT_EQ(FileList()->GetTagFigures().nFiles, 2) << "tags last while the files stay listed";

    // code.c is tagged now and listed as "* code.c", which Select also matches. Taking its 6 bytes
    // from the 11 leaves the 5 of readme.txt.
    Select("code.c");
    PressCommand('U');
    EXPECT_STREQ(Status(), "1 tagged file, 5 bytes");
    // Inverting twice must end where it began: readme.txt alone, then code.c and notes.txt, then
    // readme.txt alone again. The next step relies on this, since untagging readme.txt has to
    // leave nothing tagged.
    PressCommand('I');
    PressCommand('I');
    Select("readme.txt");
    PressCommand('u');
    EXPECT_STREQ(Status(), "0 tagged files, 0 bytes");
    EXPECT_TRUE(FileList()->GetTaggedPaths().empty());
}

TEST_F(CommandKeysTest, FilespecListsOnlyTheMatchingFilesAndTheirBytes)
{
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
        ULONGLONG bytes;
    };
    // The bytes are sums over the matching files: 10 + 5 = 15 for *.txt, and 6 + 5 = 11 for the
    // two patterns joined by a semicolon. A blank pattern lists everything, as "*" does, while one
    // that matches nothing gives an empty list and 0 bytes.
    const Case cases[] = {
        {"*.txt", {"notes.txt", "readme.txt"}, 15},
        {"*.c;readme*", {"code.c", "readme.txt"}, 11},
        {"  ", {"code.c", "notes.txt", "readme.txt"}, 21},
        {"*", {"code.c", "notes.txt", "readme.txt"}, 21},
        {"nothing", {}, 0},
    };
    Activate(Pane::Browser);
    for (const Case& c : cases) {
        // The hook takes its own copy of the pattern, so it does not depend on the loop variable
        // while it is stored.
        const std::string pattern = c.pattern;
        // The hook must be in place before the key is pressed, because it answers the prompt that
        // the key opens. It fills in the line edit and accepts, as a user would.
        AfxSetTextPromptHook([pattern](QDialog* pDialog) {
            pDialog->findChild<QLineEdit*>()->setText(QString::fromStdString(pattern));
            pDialog->accept();
        });
        PressCommand('f');
        std::vector<std::string> names = ListedNames();
        // Sorted because the test is about which files are listed, not about the order the list
        // gives them.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names) << c.pattern;
        EXPECT_EQ(g_totalBytes, c.bytes) << c.pattern;
        EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), Pane::Browser));
    }
    // A cancelled prompt keeps the pattern in force.
    AfxSetTextPromptHook([](QDialog* pDialog) { pDialog->reject(); });
    // The last case left a pattern that lists nothing. Setting *.c directly gives a result of its
    // own, so the single name below shows that the cancelled prompt neither cleared nor replaced
    // it.
    FileList()->SetFilespec(CFilespec("*.c"));
    PressCommand('F');
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"code.c"});
}

TEST_F(CommandKeysTest, F8OpensAnotherWindowAndQQuits)
{
    Activate(Pane::Browser);
    AfxSimulateKey(ActiveView(), VK_F8);
    AfxPumpMessages();
    EXPECT_EQ(MainFrame()->GetChildFrames().size(), 2U);
    // Pressed while two document windows are open, so the test also shows that Q ends the whole
    // program and not just the active window.
    PressCommand('q');
    EXPECT_EQ(m_app->m_pMainWnd, nullptr) << "Q quits as File, Exit";
}

TEST_F(CommandKeysTest, F1ShowsEveryKeyOfTheTablesTheProgramDispatchesFrom)
{
    Activate(Pane::FileList);
    AfxSimulateKey(ActiveView(), VK_F1);
    AfxPumpMessages();
    QDialog* pHelp = nullptr;
    // The window is found by its title among the visible top-level widgets, since the key hands
    // nothing back to the test.
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (pWidget->isVisible() && pWidget->windowTitle() == "Skylark Keys")
            pHelp = qobject_cast<QDialog*>(pWidget);
    ASSERT_NE(pHelp, nullptr);
    const std::string text = pHelp->findChild<QPlainTextEdit*>()->toPlainText().toStdString();
    // The window must show exactly the generated text, so the searches below speak for both the
    // window and the function.
    EXPECT_EQ(text, std::string(static_cast<LPCTSTR>(KeysHelpText())));
    for (const char* line : {"Ctrl+N", "Shift+F6", "F10", "Alt+Backspace", "Left, Backspace", "Right, Enter", "T  Tag",
                             "D  Delete", "click on a column heading", "mouse wheel"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The help is checked against the accelerator table itself, not against a list kept here: an
    // accelerator added to the table without a matching key name in the help fails the test.
    const AfxAcceleratorResource* pTable = AfxFindAcceleratorResource(IDR_MAINFRAME);
    for (const ACCEL& entry : pTable->entries)
        EXPECT_NE(text.find(static_cast<LPCTSTR>(KeyName(entry.key, entry.fVirt))), std::string::npos) << entry.key;
    for (const CommandKey& key : CommandKeys())
        EXPECT_NE(text.find(key.help), std::string::npos) << key.letter;
    // A QPointer turns null when its object is destroyed, so it can be asked after the dialog is
    // gone, which a plain pointer could not.
    const QPointer<QDialog> help(pHelp);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pHelp, &escape);
    AfxPumpMessages();
    // Qt holds back deleteLater() until control returns to a suitable event loop. Sending the
    // DeferredDelete events by hand carries the deletion out now, before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(help.isNull()) << "Esc closes the keys' window";
}

// F7 shows the selected file (the first when none is) and then follows the
// selection; the viewer closes with its document window.
TEST_F(CommandKeysTest, F7ViewsTheSelectedFileAndFollowsTheSelection)
{
    Activate(Pane::FileList);
    AfxSimulateKey(ActiveView(), VK_F7);
    AfxPumpMessages();
    const CViewerWindow& viewer = FileList()->GetViewer();
    ASSERT_TRUE(viewer.IsOpen());
    // The test does not assume how the list is sorted: it reads the name in the first row and
    // picks that file's contents, where "hello" stands for readme.txt.
    const CString first = FileList()->GetListCtrl().GetItemText(0, 0);
    const std::vector<CString> expected = {first == "notes.txt" ? "0123456789"
                                           : first == "code.c"  ? "int x;"
                                                                : "hello"};
    EXPECT_EQ(viewer.GetShownRows(), expected) << "the first file, none being selected";

    // No key is pressed from here on. The viewer has to notice the change of selection by itself,
    // and the pump gives it the chance.
    Select("notes.txt");
    AfxPumpMessages();
    EXPECT_EQ(viewer.GetShownRows(), std::vector<CString>{"0123456789"});
    Select("code.c");
    AfxPumpMessages();
    EXPECT_EQ(viewer.GetShownRows(), std::vector<CString>{"int x;"});

    ActiveChild()->SendMessage(WM_CLOSE);
    AfxPumpMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checked by window title and not through viewer, which is a reference obtained from the file
    // list of the window just closed.
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        EXPECT_FALSE(pWidget->isVisible() && pWidget->windowTitle().startsWith("Autoview")) << "closed with its window";
}

// B lists the branch below the browser's directory with a directory
// column, S the whole drive; the same key again, or a move of the browser,
// gives the plain list back.
TEST_F(CommandKeysTest, BranchAndShowallListEveryFileBelowWithItsDirectory)
{
    m_drive.File("alpha/inner/deep.txt", "1234");
    m_drive.File("alpha/a.txt", "12");
    // The link points back to alpha, so a walk that followed it would find the same files over and
    // over. The five rows expected below show that it is not followed.
    m_drive.Symlink("alpha/inner/up", "..");
    FileList()->RefreshList();
    Activate(Pane::Browser);
    // The new files lie below alpha, so the plain list still holds only the three files of the
    // root.
    const std::vector<std::string> plain = ListedNames();

    PressCommand('b');
    // The branch is read in slices between events. This further pump gives the walk time to end,
    // which the IsWalking() check confirms before the rows are read.
    AfxPumpMessages();
    CListCtrl& list = FileList()->GetListCtrl();
    EXPECT_FALSE(FileList()->IsWalking());
    ASSERT_EQ(list.GetColumnCount(), 4);
    std::vector<std::string> rows;
    for (int nItem = 0; nItem < list.GetItemCount(); ++nItem)
        rows.push_back(std::string(list.GetItemText(nItem, 3)) + "|" + std::string(list.GetItemText(nItem, 0)));
    // In byte order the backslash comes before "|" and letters do too, so alpha\inner precedes
    // alpha, and the root's files, whose directory is empty, come last.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"alpha\\inner|deep.txt", "alpha|a.txt", "|code.c", "|notes.txt",
                                              "|readme.txt"}));
    // The bytes are the 21 of the root plus 4 for deep.txt and 2 for a.txt, 27 in all. The double
    // colon is the drive name "C:" followed by the colon of the sentence.
    EXPECT_STREQ(Status(), "Branch of C:: 5 files, 27 bytes, in 4 directories");
    Select("deep.txt");
    EXPECT_STREQ(FileList()->GetSelectedPath(), "C:\\alpha\\inner\\deep.txt") << "a file is found in its directory";
    EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), Pane::Browser));

    // The capital letter is the same key as the small one used above, so it switches the branch
    // off again and the directory column goes.
    PressCommand('B');
    EXPECT_EQ(list.GetColumnCount(), 3);
    EXPECT_EQ(ListedNames(), plain);

    PressCommand('s');
    AfxPumpMessages();
    EXPECT_EQ(list.GetItemCount(), 5);
    AfxSimulateKey(ActiveView(), VK_RIGHT); // the browser goes into alpha
    AfxPumpMessages();
    EXPECT_EQ(list.GetColumnCount(), 3);
    // The plain list of alpha has only its own file; deep.txt lies one level further down and was
    // shown only while the whole drive was listed.
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"a.txt"});
}

TEST_F(CommandKeysTest, EscStopsABranchBeingReadAndKeepsWhatWasFound)
{
    // The 300 empty files go into 30 directories, ten in each, so that reading them takes more
    // than the first slice.
    for (int i = 0; i < 300; ++i)
        m_drive.File("alpha/d" + std::to_string(i % 30) + "/f" + std::to_string(i), "");
    Activate(Pane::Browser);
    // Sent directly and not through PressCommand, whose pump could let the walk finish before it
    // can be stopped.
    MainFrame()->SendMessage(WM_COMMAND, ID_VIEW_BRANCH, 0);
    ASSERT_TRUE(FileList()->IsWalking()) << "a slice at a time, between the events";
    AfxSimulateKey(ActiveView(), VK_ESCAPE);
    EXPECT_FALSE(FileList()->IsWalking());
    // Counted before the pump and compared after it: a slice still waiting among the events must
    // not add rows once Esc has ended the walk.
    const int found = FileList()->GetListCtrl().GetItemCount();
    AfxPumpMessages();
    EXPECT_EQ(FileList()->GetListCtrl().GetItemCount(), found);
    // A complete walk would list 303 files, the 300 made here and the three of the root, so a
    // smaller number proves that it ended early.
    EXPECT_LT(found, 303);
    EXPECT_NE(std::string(Status()).find("(stopped)"), std::string::npos) << Status();
}

namespace {

// Runs the command through the shell and returns what it writes to standard output. The exit
// status is not looked at: if the command cannot run, the result is empty or short, and the
// caller's search for expected text fails.
std::string CommandOutput(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // fread returns 0 at the end of the output, which ends the loop. The bytes are appended by
        // count, since the buffer is not terminated.
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

} // namespace

// P prints the list's rows, its headings, the directory and the page
// numbers on every page, through the print path of the browser's picture.
TEST_F(CommandKeysTest, PPrintsTheFileListPageByPage)
{
    // The numbers run from 1000 to 1129, all four digits long, so the order by name is the order
    // by number.
    for (int i = 0; i < 130; ++i)
        m_drive.File("many/entry" + std::to_string(1000 + i) + ".txt", "x");
    // A tree of its own, so that the printed file does not turn up on the drive being listed.
    FixtureTree output;
    const std::string pdf = output.PathOf("list.pdf");
    // Has to stay in scope until the P key has been handled, since the variable names the file
    // that the printing writes to.
    const ScopedEnv printToPdf("SKYLARK_PRINT_TO_PDF", pdf);
    Activate(Pane::Browser);
    AfxSimulateKey(ActiveView(), VK_RIGHT);
    AfxPumpMessages();
    // The directory is recognised by its 130 files, not by its position. The loop gives up after
    // three moves, and the assertion after it reports the miss.
    for (int i = 0; i < 3; ++i) { // alpha, beta, many
        if (FileList()->GetListCtrl().GetItemCount() == 130)
            break;
        AfxSimulateKey(ActiveView(), VK_DOWN);
        AfxPumpMessages();
    }
    ASSERT_EQ(FileList()->GetListCtrl().GetItemCount(), 130);
    PressCommand('p');
    EXPECT_EQ(ActiveView(), PaneView(ActiveChild(), Pane::Browser));
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    // The first and the last entry are both looked for, as are the first and last page numbers, so
    // rows lost at either end would show.
    for (const char* piece :
         {"C:\\many", "Page 1 of 3", "Page 3 of 3", "File Name", "Last Modi", "entry1000.txt", "entry1129.txt"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << " in\n" << text.substr(0, 600);
    const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
    // The blanks are the padding pdfinfo puts between a label and its value; they are part of the
    // text searched for.
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
}

TEST_F(CommandKeysTest, F9OpensTheMenuBarsFirstMenu)
{
    Activate(Pane::Browser);
    AfxSimulateKey(ActiveView(), VK_F9);
    AfxPumpMessages();
    auto* pMenuBar = MainFrame()->GetSafeWidget()->findChild<QMenuBar*>();
    ASSERT_NE(pMenuBar, nullptr);
    ASSERT_NE(pMenuBar->activeAction(), nullptr);
    // The ampersand marks the mnemonic letter in Qt's action text, so it belongs to the
    // comparison.
    EXPECT_EQ(pMenuBar->activeAction()->text(), "&File");
    // An open popup takes the mouse and keyboard input, so it is closed before the fixture is
    // taken down.
    if (QWidget* pPopup = QApplication::activePopupWidget())
        pPopup->close();
    AfxPumpMessages();
}

// The walk belongs to its window: closing the window mid-walk ends it.
TEST_F(CommandKeysTest, ClosingTheWindowEndsABranchBeingRead)
{
    for (int i = 0; i < 300; ++i)
        m_drive.File("alpha/d" + std::to_string(i % 30) + "/f" + std::to_string(i), "");
    // As in the Esc test, the message is sent without a pump, so the walk is certain to be
    // unfinished when the window closes.
    MainFrame()->SendMessage(WM_COMMAND, ID_VIEW_BRANCH, 0);
    ASSERT_TRUE(FileList()->IsWalking());
    ActiveChild()->SendMessage(WM_CLOSE);
    // The pump runs whatever the walk had still waiting; none of it may touch the file list of the
    // closed window.
    AfxPumpMessages();
    EXPECT_EQ(MainFrame()->MDIGetActive(), nullptr);
}
