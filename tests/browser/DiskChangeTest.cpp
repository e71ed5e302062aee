// The disk's changes in the browser: a directory made or removed by someone
// else shows in the column that shows its parent without a key, Refresh
// reads both columns at once, and only the directories on screen are
// watched.

#include "tests/browser/BrowserTestFixture.h"
#include "platform/core/FileApi.h"
#include "tests/support/KernelWatches.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/DirectoryReads.h"
#include "platform/testing/FrameworkTesting.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Pumps messages and paints until the condition holds.
bool PaintUntil(CBrowserHost& host, const std::function<bool()>& done)
{
    return PumpUntil(done, [&] { host.View().UpdateWindow(); });
}

bool Holds(const CDirLevel& level, const std::string& name)
{
    const auto names = NamesOf(level);
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST_F(BrowserTest, DirectoriesMadeAndRemovedElsewhereShowWithoutAKey)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 320, 240);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint(); // stands in A: A and B on the left, X on the right
    CSkylarkView& view = host.View();
    ASSERT_EQ(NamesOf(view.GetCurrentLevel()), std::vector<std::string>{"X"});

    struct Case {
        const char* made;
        bool inParent; // else in the current directory
    };
    for (const Case& c : {Case{"A/W", false}, Case{"0new", true}}) {
        SCOPED_TRACE(c.made);
        m_tree.Dir(c.made);
        const std::string name = std::string(c.made).substr(std::string(c.made).find('/') + 1);
        const CDirLevel& level = c.inParent ? view.GetParentLevel() : view.GetCurrentLevel();
        EXPECT_TRUE(PaintUntil(host, [&] { return Holds(level, name); }));
        // The directory the user stands in stays boxed.
        ASSERT_NE(view.GetParentLevel().GetCurrentEntry(), nullptr);
        EXPECT_STREQ(view.GetParentLevel().GetCurrentEntry()->GetName().GetText(), "A");
        m_tree.Remove(c.made);
        EXPECT_TRUE(PaintUntil(host, [&] { return !Holds(level, name); }));
    }
}

// Refresh asks for the paint that reads both columns; refreshes that come
// before that paint (F5 held down, a storm of them) are one reading.
TEST_F(BrowserTest, RefreshesBeforeThePaintReadBothColumnsOnce)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 320, 240);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    m_tree.Dir("A/W");
    m_tree.Dir("C");
    DirectoryReads reads(m_tree.Root());
    for (int i = 0; i < 3; ++i)
        host.View().Refresh();
    CRect pending;
    EXPECT_TRUE(host.View().GetUpdateRect(&pending)) << "no paint asked for";
    AfxPumpMessages();
    EXPECT_EQ(reads.Count(), 2);
    EXPECT_TRUE(Holds(host.View().GetCurrentLevel(), "W"));
    EXPECT_TRUE(Holds(host.View().GetParentLevel(), "C"));
    EXPECT_STREQ(host.View().GetParentLevel().GetCurrentEntry()->GetName().GetText(), "A");
}

TEST_F(BrowserTest, OnlyTheDirectoriesOnScreenAreWatched)
{
    MakeTwoBranches();
    const int before = KernelWatchCount();
    {
        CBrowserHost host(m_document, 320, 240);
        host.Paint(); // the root alone: the drive level watches nothing
        EXPECT_EQ(KernelWatchCount(), before + 1);
        for (UINT key : {VK_RIGHT, VK_RIGHT, VK_LEFT, VK_DOWN, VK_RIGHT, VK_LEFT, VK_LEFT}) {
            host.Key(key);
            host.Paint();
            const bool atDrive = host.View().GetParentLevel().GetPath().GetLength() == 0;
            EXPECT_EQ(KernelWatchCount(), before + (atDrive ? 1 : 2)) << key;
        }
    }
    AfxPumpMessages();
    EXPECT_EQ(KernelWatchCount(), before);
}
