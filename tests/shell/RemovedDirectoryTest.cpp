// The directory the user stands in is removed or renamed by another
// program: the window moves in one step to the nearest directory above it
// that still exists, says so in the status bar, and its file list follows.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "browser/CSkylarkView.h"
#include "filelist/CFileView.h"
#include "filelist/FileViewCommands.h"
#include "platform/testing/FrameworkTesting.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/PumpUntil.h"

namespace {

class RemovedDirectoryTest : public ShellTest
{
protected:
    CFileView& FileList() { return *dynamic_cast<CFileView*>(PaneView(ActiveChild(), Pane::FileList)); }
    std::string Current() { return ActiveBrowser().GetCurrentLevel().GetPath().GetText(); }
    void Key(UINT nVirtKey)
    {
        AfxSimulateKey(&ActiveBrowser(), nVirtKey);
        AfxPumpMessages();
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
        EXPECT_EQ(StatusBarText(), std::string("C:\\x\\y\\z was removed; now at ") + c.landing);
        const CDirEntry* pBoxed = ActiveBrowser().GetParentLevel().GetCurrentEntry();
        ASSERT_NE(pBoxed, nullptr);
        EXPECT_STREQ(pBoxed->GetName().GetText(), c.landingName);
        EXPECT_GT(ActiveBrowser().GetCurrentLevel().GetCount(), 0);
        CListCtrl& list = FileList().GetListCtrl();
        bool listed = false;
        for (int i = 0; i < list.GetItemCount(); ++i)
            listed = listed || list.GetItemText(i, 0) == c.file;
        EXPECT_TRUE(listed) << "the list does not show " << c.file;
        Stop();
    }
}
