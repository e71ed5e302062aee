// The settings store: "PreviewPages" of "Settings" under the registry key
// and the application's name in the user's configuration directory, read at
// start, written back at exit only when not 0; a malformed or unreadable
// store gives the defaults.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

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
        "[Settings]\nPreviewPages=lots\n",
        "[Settings\nPreviewPages=4\n",
        std::string("\0\xff\xfe[[[=\n=\n", 10),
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

TEST_F(FrameworkSettingsTest, NamesCannotLeadOutOfTheConfigurationDirectory)
{
    for (const char* key : {"..", "../../etc", "a/b"}) {
        const fs::path path(static_cast<LPCTSTR>(AfxGetSettingsPath(key, "..")));
        EXPECT_EQ(path.parent_path().parent_path(), m_dir) << key;
    }
}

} // namespace
