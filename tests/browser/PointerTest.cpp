// The mouse in the browser: where a click lands is found in the boxes the
// last paint laid out.

#include "tests/browser/BrowserTestFixture.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

CPoint MiddleOf(const CDirEntry& entry)
{
    return CRect(*entry.GetBox()).CenterPoint();
}

// A name that is not in the level gives the number of names, one past the last index, so callers
// must pass a name that is there.
int IndexOf(const CDirLevel& level, const std::string& name)
{
    const auto names = NamesOf(level);
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

} // namespace

TEST_F(BrowserTest, ClicksGoWhereTheyLand)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    // The test does not assume in which order the two directories are listed; it takes both names
    // from the painted view.
    LearnOrder(host.View());
    const std::string f = m_first, s = m_second;
    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    const CSkylarkView& view = host.View();
    // The box is looked up when the step runs, not when the table is built, because the steps
    // change what each column holds.
    const auto right = [&](const std::string& name) {
        return MiddleOf(*view.GetCurrentLevel().GetEntry(IndexOf(view.GetCurrentLevel(), name)));
    };
    const auto left = [&](const std::string& name) {
        return MiddleOf(*view.GetParentLevel().GetEntry(IndexOf(view.GetParentLevel(), name)));
    };
    struct Step {
        const char* name;
        std::function<CPoint()> where;
        std::string leftPath;
        std::string current;
        std::string rightPath;
        int frames; // 0: nothing changed, no paint is due
    };
    // A descent shows the background, frames 0 to 28 and the final picture, 31 in all; an ascent
    // has 28 moving frames (29 down to 2), so 30.
    const int descend = 1 + 29 + 1, ascend = 1 + 28 + 1, still = 1;
    // The order matters, since each click starts from the state the previous one left. The label
    // click goes up to the drive, where the left path is empty, and so the margin click after it
    // has nowhere to go and changes nothing.
    const Step steps[] = {
        {"the second name on the right", [&] { return right(s); }, "C:", s, "C:\\" + s, descend},
        {"the first name on the left", [&] { return left(f); }, "C:", f, "C:\\" + f, still},
        {"the current name on the left", [&] { return left(f); }, "C:", f, "C:\\" + f, 0},
        {"between the columns", [] { return CPoint(320, 5); }, "C:", f, "C:\\" + f, 0},
        {"the margin's label", [] { return CPoint(8, 240); }, "", "C:", "C:", ascend},
        {"the margin at the drive", [] { return CPoint(2, 100); }, "", "C:", "C:", 0},
        {"the first name on the right", [&] { return right(f); }, "C:", f, "C:\\" + f, descend},
        {"its subdirectory", [&] { return right(ChildOf(f)); }, "C:\\" + f, ChildOf(f), "C:\\" + f + "\\" + ChildOf(f),
         descend},
        {"the left edge", [] { return CPoint(0, 470); }, "C:", f, "C:\\" + f, ascend},
    };
    for (const Step& step : steps) {
        host.Click(step.where());
        // This has to be asked before Paint, while the update region still tells whether the click
        // itself made a repaint due.
        EXPECT_EQ(host.View().GetUpdateRect(nullptr) != FALSE, step.frames != 0) << step.name;
        counter.m_frames = 0;
        host.Paint();
        EXPECT_EQ(PathOf(view.GetParentLevel()), step.leftPath) << step.name;
        ASSERT_NE(view.GetParentLevel().GetCurrentEntry(), nullptr) << step.name;
        EXPECT_EQ(view.GetParentLevel().GetCurrentEntry()->GetName().GetText(), step.current) << step.name;
        EXPECT_EQ(PathOf(view.GetCurrentLevel()), step.rightPath) << step.name;
        // Paint draws even when no update is due, so a click that changes nothing still counts one
        // frame.
        EXPECT_EQ(counter.m_frames, step.frames == 0 ? still : step.frames) << step.name;
    }
}

TEST_F(BrowserTest, AClickWhereNoNameIsOnlyTakesTheFocus)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    // The focus is first moved away to the parent, otherwise the check below would pass without
    // the click doing anything.
    host.View().GetParent()->SetFocus();
    AfxPumpMessages();
    host.Click(CPoint(320, 5));
    AfxPumpMessages();
    EXPECT_EQ(CWnd::GetFocus(), &host.View());
    EXPECT_FALSE(host.View().GetUpdateRect(nullptr));
    EXPECT_EQ(PathOf(host.View().GetCurrentLevel()), "C:");
}

// A notch toward the user is Down, away is Up; parts of a notch add up.
TEST_F(BrowserTest, TheWheelMovesAsUpAndDown)
{
    for (const char* dir : {"a", "b", "c"})
        m_tree.Dir(dir);
    m_tree.Activate();
    CBrowserHost host(m_document, 640, 480);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    const CDirLevel& left = host.View().GetParentLevel();
    struct Step {
        int delta;
        int current;
    };
    // From entry 0 the notches go 1, 2 and round to 0, then back round to 2. The first half notch
    // moves nothing, the second completes it and gives 1, and two notches at once go through 2 to
    // 0.
    const Step steps[] = {{-WHEEL_DELTA, 1},    {-WHEEL_DELTA, 2},    {-WHEEL_DELTA, 0},    {WHEEL_DELTA, 2},
                          {WHEEL_DELTA / 2, 2}, {WHEEL_DELTA / 2, 1}, {-2 * WHEEL_DELTA, 0}};
    for (const Step& step : steps) {
        host.Wheel(step.delta);
        host.Paint();
        EXPECT_EQ(left.GetCurrent(), step.current) << step.delta;
        // The expected path is built from the level's own listing, so the test holds whatever
        // order the directories come in.
        EXPECT_EQ(PathOf(host.View().GetCurrentLevel()),
                  "C:\\" + NamesOf(left)[static_cast<std::size_t>(step.current)]);
    }
}
