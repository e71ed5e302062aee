// Documents and their files: opening reads a file without changing it and
// titles the document with the file's name; a file that cannot be read
// makes no document; Save and Save As never take content from a file.

#include "tests/platform_framework/FrameworkFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>

#include "platform/docview/private/FileDialog.h"
#include "platform/testing/FrameworkTesting.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string g_answer; // what the file dialog answers

BOOL AnswerDialog(BOOL, CString& rFileName)
{
    if (g_answer.empty())
        return FALSE;
    rFileName = g_answer.c_str();
    return TRUE;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

class FrameworkFileTest : public FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        m_dir = fs::temp_directory_path() / ("skylark-docfile-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_previousHook = AfxSetFileDialogHook(&AnswerDialog);
        g_answer.clear();
    }
    void TearDown() override
    {
        AfxSetFileDialogHook(m_previousHook);
        FrameworkTest::TearDown();
        fs::remove_all(m_dir);
    }
    fs::path File(const std::string& name, const std::string& bytes)
    {
        const fs::path path = m_dir / name;
        WriteAll(path, bytes);
        return path;
    }

    fs::path m_dir;
    AfxFileDialogHook m_previousHook = nullptr;
};

const std::string kContent("binary\0data\r\n\xff end", 18);

TEST_F(FrameworkFileTest, OpeningLeavesTheFileAsItIsAndTitlesTheDocumentWithItsName)
{
    const fs::path path = File("notes.txt", kContent);
    const auto before = fs::last_write_time(path);
    CDocument* pDoc = m_app.OpenDocumentFile(path.c_str());
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(std::string(pDoc->GetTitle()), "notes.txt");
    EXPECT_EQ(std::string(pDoc->GetPathName()), path.string());
    EXPECT_EQ(std::string(m_pFrame->GetWindowTextString()), "Skylark - notes.txt");
    // Opening the same path again gives the same document.
    EXPECT_EQ(m_app.OpenDocumentFile(path.c_str()), pDoc);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 1);

    Command(ID_FILE_SAVE);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
    EXPECT_EQ(ReadAll(path), kContent);
    EXPECT_EQ(fs::last_write_time(path), before);
    EXPECT_TRUE(MessageBoxRecorder::Texts().empty());
}

// The message names the file and the reason it could not be read.
TEST_F(FrameworkFileTest, FileThatCannotBeReadMakesNoDocument)
{
    fs::create_directories(m_dir / "folder");
    ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0600), 0);
    File("plain", "x");
    const struct {
        fs::path path;
        const char* reason;
    } cases[] = {
        {m_dir / "missing.txt", "No such file or directory."},
        {m_dir / "plain" / "below", "Not a directory."},
        {m_dir / "folder", "Is a directory."},
        {m_dir / "fifo", "Operation not supported."},
        {fs::path("/dev/zero"), "Operation not supported."},
    };
    // A FIFO must not block the open, and a device must not be read for ever.
    ::alarm(20);
    for (const auto& c : cases) {
        MessageBoxRecorder::Texts().clear();
        EXPECT_EQ(m_app.OpenDocumentFile(c.path.c_str()), nullptr) << c.path;
        EXPECT_EQ(m_app.GetOpenDocumentCount(), 0);
        EXPECT_EQ(m_pFrame->GetChildFrames().size(), 0u);
        EXPECT_EQ(MessageBoxRecorder::Texts(),
                  std::vector<std::string>{"Failed to open document.\n" + c.path.string() + "\n" + c.reason});
    }
    ::alarm(0);
}

// A save that the system refuses says which file and why, and changes
// nothing: the document keeps its name.
TEST_F(FrameworkFileTest, SaveThatFailsNamesTheFileAndTheReason)
{
    File("plain", "x");
    CDocument* pDoc = NewDocument();
    for (const fs::path& path : {m_dir / "missing" / "new.txt", m_dir / "plain" / "new.txt"}) {
        MessageBoxRecorder::Texts().clear();
        g_answer = path.string();
        Command(ID_FILE_SAVE_AS);
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(std::string(pDoc->GetTitle()), "Wren1");
        const char* reason =
            path.parent_path().filename() == "plain" ? "Not a directory." : "No such file or directory.";
        EXPECT_EQ(MessageBoxRecorder::Texts(),
                  std::vector<std::string>{"Failed to save document.\n" + path.string() + "\n" + reason});
    }
}

TEST_F(FrameworkFileTest, FileWithoutReadPermissionMakesNoDocument)
{
    const fs::path path = File("secret.txt", kContent);
    fs::permissions(path, fs::perms::none);
    fs::permissions(m_dir, fs::perms::all);
    // Root reads anything: the open runs in a child that gave root up.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        CDocument* pDoc = m_app.OpenDocumentFile(path.c_str());
        ::_exit(pDoc == nullptr && m_app.GetOpenDocumentCount() == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    fs::permissions(path, fs::perms::owner_all);
    EXPECT_EQ(ReadAll(path), kContent);
}

TEST_F(FrameworkFileTest, SaveAsNeverTakesContentFromAFile)
{
    const fs::path full = File("full.txt", kContent);
    const fs::path empty = File("empty.txt", "");
    const fs::path fresh = m_dir / "fresh.txt";
    const fs::path opened = File("opened.txt", kContent);
    CDocument* pDoc = m_app.OpenDocumentFile(opened.c_str());
    ASSERT_NE(pDoc, nullptr);

    // Onto another file with content: refused with a message.
    g_answer = full.string();
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadAll(full), kContent);
    EXPECT_EQ(std::string(pDoc->GetTitle()), "opened.txt");
    EXPECT_EQ(MessageBoxRecorder::Texts().size(), 1u);

    // Onto an empty file or a new name: the document takes that name.
    g_answer = empty.string();
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(std::string(pDoc->GetTitle()), "empty.txt");
    EXPECT_EQ(ReadAll(empty), "");
    g_answer = fresh.string();
    Command(ID_FILE_SAVE_AS);
    EXPECT_TRUE(fs::exists(fresh));
    EXPECT_EQ(fs::file_size(fresh), 0u);
    EXPECT_EQ(std::string(pDoc->GetTitle()), "fresh.txt");
    EXPECT_EQ(ReadAll(opened), kContent);
}

TEST_F(FrameworkFileTest, SavingANewDocumentAsksForANameAndKeepsContentSafe)
{
    const fs::path full = File("full.txt", kContent);
    CDocument* pDoc = NewDocument();
    g_answer.clear(); // cancelled
    Command(ID_FILE_SAVE);
    EXPECT_EQ(std::string(pDoc->GetTitle()), "Wren1");
    g_answer = full.string();
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadAll(full), kContent);
    EXPECT_EQ(std::string(pDoc->GetTitle()), "Wren1");
    g_answer = (m_dir / "new.txt").string();
    Command(ID_FILE_SAVE);
    EXPECT_EQ(std::string(pDoc->GetTitle()), "new.txt");
    EXPECT_EQ(fs::file_size(m_dir / "new.txt"), 0u);
}

} // namespace

namespace {

// The file dialog offers one type, "All Files (*.*)", and it lets every
// name be chosen, also one without a dot.
TEST_F(FrameworkFileTest, FileDialogOffersAllFilesAndListsEveryName)
{
    File("README", "r");
    File("notes.txt", "n");
    for (const BOOL bOpen : {TRUE, FALSE}) {
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        AfxSetUpFileDialog(dialog, bOpen, CString());
        dialog.setDirectory(QString::fromStdString(m_dir.string()));
        EXPECT_EQ(dialog.windowTitle(), bOpen ? QStringLiteral("Open") : QStringLiteral("Save As"));

        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 1);
        EXPECT_EQ(types->itemText(0), QStringLiteral("All Files (*.*)"));

        // The dialog's model fills in the background: wait for both names.
        auto* model = dialog.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex folder = model->index(QString::fromStdString(m_dir.string()));
        for (int i = 0; i < 200 && model->rowCount(folder) < 3; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (const char* name : {"README", "notes.txt"}) {
            const QModelIndex item = model->index(QString::fromStdString((m_dir / name).string()));
            ASSERT_TRUE(item.isValid()) << name;
            EXPECT_TRUE(model->flags(item) & Qt::ItemIsEnabled) << name << " " << bOpen;
        }
    }
}

} // namespace
