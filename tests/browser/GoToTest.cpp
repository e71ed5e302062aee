#include "tests/browser/BrowserTestFixture.h"

#include "browser/CDirHistory.h"

namespace {

struct Place {
    std::string leftPath;
    std::string leftCurrent; // the name boxed on the left
    std::string rightPath;
};

Place PlaceOf(const CSkylarkView& view)
{
    const CDirEntry* pCurrent = view.GetParentLevel().GetCurrentEntry();
    return {PathOf(view.GetParentLevel()), pCurrent != nullptr ? pCurrent->GetName().GetText() : "",
            PathOf(view.GetCurrentLevel())};
}

// Root "a" and "b"; "a" holds "m", "n" and "n/deep"; "b" holds "y".
class GoToTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        m_tree.Dir("a/m");
        m_tree.Dir("a/n/deep");
        m_tree.Dir("b/y");
        m_tree.Activate();
    }

    // Goes to `path`, paints, and answers the frames the paint brought.
    int GoAndPaint(CBrowserHost& host, const char* path)
    {
        host.View().GoToDirectory(CText(path));
        return Paint(host);
    }
    int Paint(CBrowserHost& host)
    {
        CFrameCounter counter;
        counter.m_pWatched = &host.View();
        host.Paint();
        return counter.m_frames;
    }
};

void ExpectPlace(const CSkylarkView& view, const Place& expected, const std::string& step)
{
    const Place actual = PlaceOf(view);
    EXPECT_EQ(actual.leftPath, expected.leftPath) << step;
    EXPECT_EQ(actual.leftCurrent, expected.leftCurrent) << step;
    EXPECT_EQ(actual.rightPath, expected.rightPath) << step;
}

} // namespace

// A move of one level plays the transition its key plays; a sibling or a
// longer jump shows the new place at once, in one frame.
TEST_F(GoToTest, GoToDirectoryMovesAsTheKeysWouldOrJumps)
{
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    struct Step {
        const char* path;
        Place place;
        int frames;
    };
    const Step steps[] = {
        {"C:\\a\\n\\deep", {"C:\\a\\n", "deep", "C:\\a\\n\\deep"}, 1},
        {"C:\\a\\n", {"C:\\a", "n", "C:\\a\\n"}, 1 + 28 + 1},
        {"C:\\a\\m", {"C:\\a", "m", "C:\\a\\m"}, 1},
        {"C:\\a", {"C:", "a", "C:\\a"}, 1 + 28 + 1},
        {"C:\\a\\n", {"C:\\a", "n", "C:\\a\\n"}, 1 + 29 + 1},
        {"C:", {"", "C:", "C:"}, 1},
        {"C:\\b\\y", {"C:\\b", "y", "C:\\b\\y"}, 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(GoAndPaint(host, step.path), step.frames) << step.path;
        ExpectPlace(host.View(), step.place, step.path);
        EXPECT_FALSE(g_animateDescend || g_animateAscend) << step.path;
    }
    // The directory it stands in already: nothing to do, nothing stale.
    host.View().GoToDirectory(CText("C:\\b\\y"));
    EXPECT_FALSE(host.View().IsRescanParent() || host.View().IsRescanCurrent());
}

TEST_F(GoToTest, BackAndForwardFollowEveryMoveWhateverMadeIt)
{
    CBrowserHost host(m_document, 640, 480);
    CSkylarkView& view = host.View();
    host.Paint();
    EXPECT_FALSE(view.CanGoBack());
    EXPECT_FALSE(view.GoBack());

    host.Key(VK_RIGHT); // C:\a
    host.Paint();
    GoAndPaint(host, "C:\\a\\n\\deep");
    host.Key(VK_LEFT); // C:\a\n
    host.Paint();
    const std::vector<std::string> visited = {"C:", "C:\\a", "C:\\a\\n\\deep", "C:\\a\\n"};

    for (std::size_t i = visited.size() - 1; i-- > 0;) {
        ASSERT_TRUE(view.GoBack());
        host.Paint();
        EXPECT_EQ(PathOf(view.GetCurrentLevel()), visited[i]);
    }
    EXPECT_FALSE(view.GoBack());
    EXPECT_TRUE(view.CanGoForward());
    for (std::size_t i = 1; i < visited.size(); ++i) {
        ASSERT_TRUE(view.GoForward());
        host.Paint();
        EXPECT_EQ(PathOf(view.GetCurrentLevel()), visited[i]);
    }
    EXPECT_FALSE(view.GoForward());

    // Back twice, then a move of the user's own: what lay ahead is gone.
    view.GoBack();
    host.Paint();
    view.GoBack();
    host.Paint();
    EXPECT_EQ(PathOf(view.GetCurrentLevel()), "C:\\a");
    host.Key(VK_DOWN); // C:\b
    host.Paint();
    EXPECT_FALSE(view.CanGoForward());
    ASSERT_TRUE(view.GoBack());
    host.Paint();
    EXPECT_EQ(PathOf(view.GetCurrentLevel()), "C:\\a");
}

TEST(DirHistory, ComparesExactlyAndKeepsTheLatestWithinItsCapacity)
{
    CDirHistory history;
    history.Visit(CText("C:\\a"));
    history.Visit(CText("C:\\A"));
    history.Visit(CText("C:\\A"));
    EXPECT_EQ(history.GetCount(), 2u);
    for (std::size_t i = 0; i < CDirHistory::kCapacity + 5; ++i)
        history.Visit(CText(("C:\\" + std::to_string(i)).c_str()));
    EXPECT_EQ(history.GetCount(), CDirHistory::kCapacity);
    const CText* pOldest = nullptr;
    while (const CText* pPath = history.GoBack())
        pOldest = pPath;
    ASSERT_NE(pOldest, nullptr);
    EXPECT_STREQ(pOldest->GetText(), "C:\\5");
}
