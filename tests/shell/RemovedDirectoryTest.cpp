// The directory the user stands in is removed or renamed by another
// program: the window moves in one step to the nearest directory above it
// that still exists, says so in the status bar, and its file list follows.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "browser/CSkylarkView.h"
#include "filelist/CFileView.h"
#include "filelist/FileViewCommands.h"
#include "platform/frames/CStatusBar.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/shell/ShellFixture.h"

namespace {

class RemovedDirectoryTest : public ShellTest
{
protected:
    CSkylarkView& Browser() { return *dynamic_cast<CSkylarkView*>(PaneView(ActiveChild(), Pane::Browser)); }
    CFileView& FileList() { return *dynamic_cast<CFileView*>(PaneView(ActiveChild(), Pane::FileList)); }
    std::string Current() { return Browser().GetCurrentLevel().GetPath().GetText(); }
    std::string StatusText()
    {
        auto* pStatus = dynamic_cast<CStatusBar*>(MainFrame()->GetControlBar(AFX_IDW_STATUS_BAR));
        return pStatus != nullptr ? std::string(pStatus->GetPaneText(0)) : std::string();
    }
    void Key(UINT nVirtKey)
    {
        AfxSimulateKey(&Browser(), nVirtKey);
        AfxPumpMessages();
    }
    // Pumps messages until the condition holds; false when it still does
    // not after a long while (the disk's notices come a fraction of a
    // second late).
    static bool PumpUntil(const std::function<bool()>& done)
    {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            AfxPumpMessages();
        }
        return true;
    }
};

} // namespace

// Removing C:\x\y (and z inside it) is seen at once; renaming C:\x sends no
// notice to the directories on screen, and F5 finds it. Either way the
// browser lands on the nearest directory left, boxed on the left, shows
// its subdirectories, and the list shows its files.
TEST_F(RemovedDirectoryTest, TheWindowMovesToTheNearestDirectoryLeftAndSaysSo)
{
    struct Case {
        const char* what;
        std::function<void(FixtureTree&)> change;
        bool refresh;
        const char* landing;
        const char* landingName;
        const char* file;
    };
    const Case cases[] = {
        {"removed", [](FixtureTree& tree) { tree.Remove("x/y"); }, false, "C:\\x", "x", "in-x.txt"},
        {"renamed above",
         [](FixtureTree& tree) { ASSERT_EQ(std::rename(tree.PathOf("x").c_str(), tree.PathOf("w").c_str()), 0); }, true,
         "C:", "C:", "readme.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_drive.Remove("w");
        m_drive.Dir("x/y/z/deeper");
        m_drive.File("x/in-x.txt", "12345");
        m_drive.Dir("x/zz"); // stays when y goes
        m_drive.File("x/y/z/in-z.txt", "1");
        ASSERT_TRUE(Start());
        // C: -> alpha, then beta, x (the root's third directory), y, z.
        for (UINT key : {VK_RIGHT, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT})
            Key(key);
        ASSERT_EQ(Current(), "C:\\x\\y\\z");

        c.change(m_drive);
        if (c.refresh)
            Command(ID_VIEW_REFRESH);
        EXPECT_TRUE(PumpUntil([&] { return Current() == c.landing; })) << "the browser stayed at " << Current();
        AfxPumpMessages();
        EXPECT_EQ(Current(), c.landing);
        EXPECT_EQ(StatusText(), std::string("C:\\x\\y\\z was removed; now at ") + c.landing);
        const CDirEntry* pBoxed = Browser().GetParentLevel().GetCurrentEntry();
        ASSERT_NE(pBoxed, nullptr);
        EXPECT_STREQ(pBoxed->GetName().GetText(), c.landingName);
        EXPECT_GT(Browser().GetCurrentLevel().GetCount(), 0);
        CListCtrl& list = FileList().GetListCtrl();
        bool listed = false;
        for (int i = 0; i < list.GetItemCount(); ++i)
            listed = listed || list.GetItemText(i, 0) == c.file;
        EXPECT_TRUE(listed) << "the list does not show " << c.file;
        Stop();
    }
}
