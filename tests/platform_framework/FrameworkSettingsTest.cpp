// The settings store: "PreviewPages" of "Settings" under the registry key
// and the application's name in the user's configuration directory, read at
// start, written back at exit only when not 0 and changed; a malformed,
// unreadable or oversized store gives the defaults and is left alone; a
// save that cannot be made says why and changes nothing; two programs
// saving at once keep both changes.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/docview/CWinApp.h"
#include "platform/docview/Settings.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "Local AppWizard-Generated Applications";

class FrameworkSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("skylark-settings-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const char* old = std::getenv("XDG_CONFIG_HOME");
        m_hadOld = old != nullptr;
        if (old != nullptr)
            m_old = old;
        ::setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
    }
    void TearDown() override
    {
        if (m_hadOld)
            ::setenv("XDG_CONFIG_HOME", m_old.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(m_dir);
    }
    fs::path Store() const { return m_dir / kKey / "Skylark.conf"; }
    void WriteStore(const std::string& text)
    {
        fs::create_directories(Store().parent_path());
        std::ofstream(Store(), std::ios::binary) << text;
    }
    std::string ReadStore() const
    {
        std::ifstream in(Store(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // One run of the program's settings: start-up reads, exit writes back.
    UINT Run(UINT nPagesAtExit)
    {
        CWinApp app("Skylark");
        app.SetRegistryKey(kKey);
        app.LoadStdProfileSettings(0);
        const UINT read = app.m_nNumPreviewPages;
        app.m_nNumPreviewPages = nPagesAtExit;
        app.ExitInstance();
        return read;
    }

    fs::path m_dir;
    std::string m_old;
    bool m_hadOld = false;
};

TEST_F(FrameworkSettingsTest, PreviewPagesIsWrittenBackOnlyWhenNotZero)
{
    EXPECT_EQ(std::string(AfxGetSettingsPath(kKey, "Skylark")), Store().string());
    EXPECT_EQ(Run(0), 0u);
    EXPECT_FALSE(fs::exists(Store()));
    EXPECT_EQ(Run(3), 0u);
    EXPECT_EQ(Run(0), 3u);
    EXPECT_NE(ReadStore().find("[Settings]"), std::string::npos);
    EXPECT_NE(ReadStore().find("PreviewPages=3"), std::string::npos);
    // 0 at exit leaves the stored value alone.
    EXPECT_EQ(Run(0), 3u);
}

TEST_F(FrameworkSettingsTest, MalformedOrUnusableStoreGivesTheDefaults)
{
    const std::string cases[] = {
        "[Settings]\nPreviewPages=lots\n", "[Settings\nPreviewPages=4\n", std::string("\0\xff\xfe[[[=\n=\n", 10),
        "PreviewPages=4\n", // not in the section
    };
    for (const std::string& text : cases) {
        WriteStore(text);
        EXPECT_EQ(Run(0), 0u) << text;
        EXPECT_EQ(ReadStore(), text);
    }
    // A directory where the file should be: nothing read, nothing written, no stop.
    fs::remove(Store());
    fs::create_directories(Store());
    EXPECT_EQ(Run(5), 0u);
    EXPECT_TRUE(fs::is_directory(Store()));
    // A FIFO there: reading it would wait for a writer for ever.
    fs::remove(Store());
    ASSERT_EQ(::mkfifo(Store().c_str(), 0600), 0);
    ::alarm(20);
    EXPECT_EQ(Run(5), 0u);
    ::alarm(0);
    EXPECT_TRUE(fs::is_fifo(Store()));
}

// Each row: the store before a run, the pages at exit, what the run read
// and the store after it. Lines the program does not know stay as they
// were; a value that did not change is not written at all.
TEST_F(FrameworkSettingsTest, WritesOnlyAChangedValueAndKeepsEveryOtherLine)
{
    const struct {
        const char* before;
        UINT atExit;
        UINT read;
        const char* after;
    } cases[] = {
        {"; mine\n[Settings]\nPreviewPages=2\n", 2, 2, "; mine\n[Settings]\nPreviewPages=2\n"},
        {"[Settings]\nPreviewPages = 0x2 \r\nOther=x\n", 2, 2, "[Settings]\nPreviewPages = 0x2 \r\nOther=x\n"},
        {"# note\n[Settings]\nOther=x\nPreviewPages=1\n\n[More]\nPreviewPages=9\n", 2, 1,
         "# note\n[Settings]\nOther=x\nPreviewPages=2\n\n[More]\nPreviewPages=9\n"},
        {"[Settings]\nOther=x\n\n[More]\nk=v", 2, 0, "[Settings]\nOther=x\nPreviewPages=2\n\n[More]\nk=v\n"},
        {"; only a comment\n", 2, 0, "; only a comment\n\n[Settings]\nPreviewPages=2\n"},
        // A byte-order mark and CRLF line ends read as the plain text and stay.
        {"\xEF\xBB\xBF[Settings]\r\nPreviewPages=1\r\n", 2, 1, "\xEF\xBB\xBF[Settings]\r\nPreviewPages=2\r\n"},
        {"\xEF\xBB\xBF; mine\r\n[Settings]\r\nOther=x\r\n", 2, 0,
         "\xEF\xBB\xBF; mine\r\n[Settings]\r\nOther=x\r\nPreviewPages=2\r\n"},
    };
    for (const auto& c : cases) {
        WriteStore(c.before);
        EXPECT_EQ(Run(c.atExit), c.read) << c.before;
        EXPECT_EQ(ReadStore(), c.after) << c.before;
    }
}

// Through a symbolic link the store is the file it names: that file is
// rewritten with its other lines and the link stays a link.
TEST_F(FrameworkSettingsTest, AStoreBehindASymbolicLinkKeepsTheLinkAndTheTargetsLines)
{
    const fs::path target = m_dir / "dotfiles" / "skylark.ini";
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << "; kept in git\n[Settings]\nPreviewPages=1\nTheme=dark\n";
    fs::create_directories(Store().parent_path());
    fs::create_symlink(target, Store());

    EXPECT_EQ(Run(1), 1u);
    EXPECT_EQ(Run(2), 1u);
    EXPECT_TRUE(fs::is_symlink(Store()));
    EXPECT_EQ(ReadStore(), "; kept in git\n[Settings]\nPreviewPages=2\nTheme=dark\n");

    // A link to a file not made yet: the file is made where it points.
    fs::remove(target);
    EXPECT_EQ(Run(3), 0u);
    EXPECT_TRUE(fs::is_symlink(Store()));
    EXPECT_EQ(ReadStore(), "[Settings]\nPreviewPages=3\n");
}

// A save that cannot be made says why and leaves everything as it was: no
// directory is made for a link into one that does not exist, no link is
// replaced by a file, and a file of another user or a read-only one stays.
TEST_F(FrameworkSettingsTest, ASaveThatCannotBeMadeSaysWhyAndChangesNothing)
{
    const std::string path = Store().string();
    const fs::path missing = m_dir / "gone" / "deeper" / "skylark.ini";
    const fs::path loop = m_dir / "loop";
    fs::create_directories(Store().parent_path());
    const auto refused = [&path](const char* because) {
        CString error;
        EXPECT_FALSE(AfxWriteSettingsInt(path.c_str(), "Settings", "PreviewPages", 4, &error)) << because;
        EXPECT_NE(std::string(error).find(path), std::string::npos) << error;
        EXPECT_NE(std::string(error).find(because), std::string::npos) << error;
    };

    fs::create_symlink(missing, Store());
    refused("a directory that does not exist");
    EXPECT_FALSE(fs::exists(m_dir / "gone"));
    fs::remove(Store());
    fs::create_symlink(loop, Store());
    fs::create_symlink(Store(), loop);
    refused("leads nowhere");
    EXPECT_TRUE(fs::is_symlink(Store()));
    EXPECT_TRUE(fs::is_symlink(loop));
    fs::remove(Store());

    const std::string before = "[Settings]\nPreviewPages=1\n";
    WriteStore(before);
    fs::permissions(Store(), fs::perms::owner_read | fs::perms::group_read);
    refused("read-only");
    EXPECT_EQ(ReadStore(), before);
    fs::permissions(Store(), fs::perms::owner_read | fs::perms::owner_write);
    if (::geteuid() == 0) {
        // Only root can give the file to someone else.
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        refused("another user");
        EXPECT_EQ(ReadStore(), before);
    }
}

// A write that fails half way (here the file size limit, as a full disk
// would) leaves the old store whole and no half-written file beside it.
TEST_F(FrameworkSettingsTest, AFailedWriteKeepsTheOldStore)
{
    const std::string before = "; a long comment that the limit cuts short\n[Settings]\nPreviewPages=1\n";
    WriteStore(before);
    const std::string path = Store().string();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CString error;
        const BOOL saved = AfxWriteSettingsInt(path.c_str(), "Settings", "PreviewPages", 2, &error);
        ::_exit(!saved && std::string(error).find(std::strerror(EFBIG)) != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadStore(), before);
    for (const fs::directory_entry& entry : fs::directory_iterator(Store().parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(".new-"), std::string::npos) << entry.path();
}

// Programs that save at the same moment each keep their change: every one
// writes its own entry again and again, and at the end every entry holds
// its writer's last value.
TEST_F(FrameworkSettingsTest, ProgramsSavingAtOnceKeepEachOthersChanges)
{
    constexpr int kWriters = 6;
    constexpr int kSaves = 25;
    const std::string path = Store().string();
    fs::create_directories(Store().parent_path());
    std::vector<pid_t> children;
    for (int writer = 0; writer < kWriters; ++writer) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string entry = "Writer" + std::to_string(writer);
            bool ok = true;
            for (int save = 1; save <= kSaves; ++save)
                ok = AfxWriteSettingsInt(path.c_str(), "Settings", entry.c_str(), save) && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    for (int writer = 0; writer < kWriters; ++writer) {
        const std::string entry = "Writer" + std::to_string(writer);
        EXPECT_EQ(AfxReadSettingsInt(path.c_str(), "Settings", entry.c_str(), -1), static_cast<UINT>(kSaves)) << entry;
    }
}

// A store larger than any the program writes is damaged: the defaults are
// used and the file is left as it is, however large (a sparse file of
// 1 GiB costs no disk).
TEST_F(FrameworkSettingsTest, AStoreLargerThanAnyTheProgramWritesIsLeftAlone)
{
    const std::string head = "[Settings]\nPreviewPages=7\n";
    for (const std::uintmax_t size : {std::uintmax_t{64 * 1024 + 1}, std::uintmax_t{1} << 30}) {
        WriteStore(head);
        fs::resize_file(Store(), size);
        const auto written = fs::last_write_time(Store());
        EXPECT_EQ(Run(5), 0u) << size;
        EXPECT_EQ(fs::file_size(Store()), size);
        EXPECT_EQ(fs::last_write_time(Store()), written);
    }
    WriteStore(head + std::string(64 * 1024 - head.size(), ';'));
    EXPECT_EQ(Run(0), 7u) << "at the limit";
}

TEST_F(FrameworkSettingsTest, NamesCannotLeadOutOfTheConfigurationDirectory)
{
    for (const char* key : {"..", "../../etc", "a/b"}) {
        const fs::path path(static_cast<LPCTSTR>(AfxGetSettingsPath(key, "..")));
        EXPECT_EQ(path.parent_path().parent_path(), m_dir) << key;
    }
}

} // namespace
