// Documents and files: a document holds nothing, so opening a file reads
// nothing, and saving may never take a file's content away.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/docview/CDocument.h"
#include "platform/frames/MessageBox.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/shell/ShellFixture.h"

namespace {

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps line ends and control bytes as they are on disk. A file that cannot be
    // opened reads as an empty string, so callers that expect emptiness check for existence as
    // well.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string g_answer; // the name the save and open dialogs answer with
int g_dialogs = 0;

// Stands in for the user: it confirms each dialog with g_answer and counts it, so no test waits
// for input.
BOOL AnswerDialog(BOOL, CString& rFileName)
{
    ++g_dialogs;
    rFileName = g_answer.c_str();
    return TRUE;
}

int g_boxes = 0;
int CountBox(LPCTSTR, UINT)
{
    ++g_boxes;
    return IDOK;
}

// The length is given because the content begins with a zero byte; without it the string would end
// there and be empty.
const std::string kContent("\x00\x01 binary\r\nand text\xff", 21);

class DocumentFileTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_previousDialog = AfxSetFileDialogHook(&AnswerDialog);
        m_previousBox = AfxSetMessageBoxHook(&CountBox);
        // The counters are globals and keep their values from one test to the next unless reset.
        g_dialogs = 0;
        g_boxes = 0;
        m_drive.File("notes.txt", kContent);
        m_drive.File("empty.txt", "");
    }
    void TearDown() override
    {
        // The base class tears down first, while the hooks are still set, so a dialog or box
        // raised during shutdown is answered here and does not wait for a user.
        ShellTest::TearDown();
        AfxSetFileDialogHook(m_previousDialog);
        AfxSetMessageBoxHook(m_previousBox);
    }
    CDocument* ActiveDocument() const { return MainFrame()->GetActiveDocument(); }

    AfxFileDialogHook m_previousDialog = nullptr;
    AfxMessageBoxHook m_previousBox = nullptr;
};

} // namespace

TEST_F(DocumentFileTest, OpeningAFileTitlesTheDocumentAndLeavesTheFileAsItIs)
{
    const std::string path = m_drive.PathOf("notes.txt");
    ASSERT_TRUE(Start({path}));
    ASSERT_NE(ActiveDocument(), nullptr);
    EXPECT_STREQ(ActiveDocument()->GetTitle(), "notes.txt");
    EXPECT_STREQ(MainFrame()->GetWindowTextString(), "Skylark - notes.txt");
    EXPECT_EQ(ActiveChild()->GetActiveView(), PaneView(ActiveChild(), Pane::Browser));
    // Saving a document that has a file must neither ask for a name nor write its empty content
    // over the 21 bytes.
    Command(ID_FILE_SAVE);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(ReadAll(path), kContent);
    EXPECT_EQ(g_dialogs, 0);
    EXPECT_EQ(g_boxes, 0);

    // File Open from the menu: the same, and no question on closing.
    g_answer = path;
    Command(ID_FILE_OPEN);
    EXPECT_STREQ(ActiveDocument()->GetTitle(), "notes.txt");
    Command(ID_APP_EXIT);
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(g_boxes, 0);
    EXPECT_EQ(ReadAll(path), kContent);
}

TEST_F(DocumentFileTest, AFileThatCannotBeOpenedEndsTheStartWithTheFrameworksMessage)
{
    // The one message box is the failed open, and the failed start must not create the file
    // either.
    EXPECT_FALSE(Start({m_drive.PathOf("missing.txt")}));
    EXPECT_EQ(g_boxes, 1);
    EXPECT_FALSE(std::filesystem::exists(m_drive.PathOf("missing.txt")));
}

// Save As, and Save of a document that has no file yet, choose a name:
// only a new name or an empty file may take the empty document.
TEST_F(DocumentFileTest, SavingUnderANameNeverTakesAFilesContent)
{
    struct Case {
        const char* name;
        UINT nCommand;
        bool accepted;
    };
    // The rows share one drive and run in order. The fourth uses fresh2.txt because the first has
    // already created fresh.txt, which would then be an existing empty file and no longer a new
    // name.
    const Case cases[] = {
        {"fresh.txt", ID_FILE_SAVE_AS, true},  {"empty.txt", ID_FILE_SAVE_AS, true},
        {"notes.txt", ID_FILE_SAVE_AS, false}, {"fresh2.txt", ID_FILE_SAVE, true},
        {"notes.txt", ID_FILE_SAVE, false},
    };
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        Command(ID_FILE_NEW);
        // Each new document has its own title, so it is noted before the command; a refused save
        // must leave it unchanged.
        const CString title = ActiveDocument()->GetTitle();
        g_answer = m_drive.PathOf(c.name);
        g_boxes = 0;
        Command(c.nCommand);
        // Checked before the content, since a missing file would also read as empty.
        EXPECT_TRUE(std::filesystem::exists(g_answer)) << c.name;
        EXPECT_EQ(ReadAll(m_drive.PathOf("notes.txt")), kContent) << c.name;
        if (c.accepted) {
            EXPECT_EQ(ReadAll(g_answer), "") << c.name;
            EXPECT_STREQ(ActiveDocument()->GetTitle(), c.name);
            EXPECT_EQ(g_boxes, 0) << c.name;
        } else {
            EXPECT_STREQ(ActiveDocument()->GetTitle(), title) << c.name;
            EXPECT_EQ(g_boxes, 1) << c.name;
        }
    }
}

TEST_F(DocumentFileTest, SaveAsOfAnOpenedFileOntoAnotherFileWithContentIsRefused)
{
    // Unlike the new documents above, this one already has a file, so a refusal must leave it
    // titled after empty.txt.
    m_drive.File("other.txt", "other content");
    ASSERT_TRUE(Start({m_drive.PathOf("empty.txt")}));
    g_answer = m_drive.PathOf("other.txt");
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadAll(g_answer), "other content");
    EXPECT_STREQ(ActiveDocument()->GetTitle(), "empty.txt");
    EXPECT_EQ(g_boxes, 1);
}
