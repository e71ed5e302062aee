// View > Fit Long Columns: a column whose entries would stand closer than
// one line shows a run of them one line apart, with counts of the others
// above and below; columns that fit, and every column while the option is
// off, are painted as always.

#include "tests/browser/BrowserTestFixture.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "browser/ColumnFit.h"
#include "browser/ColumnGeometry.h"

namespace {

struct RunCase {
    int total;
    int lines;
    int current;
    int keptFirst;
    int first;
    int count;
};

class FitLongColumnsTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        g_fitLongColumns = TRUE;
    }
    void TearDown() override
    {
        g_fitLongColumns = FALSE;
        BrowserTest::TearDown();
    }

    // `count` directories D000, D001, ... at the root.
    void MakeSiblings(int count)
    {
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "D%03d", i);
            m_tree.Dir(name);
        }
        m_tree.Activate();
    }
};

std::vector<std::uint32_t> Picture(CBrowserHost& host, int w, int h)
{
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(host.Pixel(x, y));
    return pixels;
}

// Ink in rows [top, bottom) from x = left on.
int InkIn(CBrowserHost& host, int left, int top, int bottom, int w, int h)
{
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < w; ++x)
            ink += IsInk(host.Pixel(x, y), y, h) ? 1 : 0;
    return ink;
}

// The indices a level shows, in order.
std::vector<int> Shown(const CDirLevel& level)
{
    std::vector<int> shown;
    for (int i = 0; i < level.GetCount(); ++i)
        if (level.IsShown(i))
            shown.push_back(i);
    return shown;
}

} // namespace

TEST(ColumnFit, RunHoldsTheCurrentEntryNearTheMiddleAndMovesAtItsEdges)
{
    const RunCase cases[] = {
        // Placed anew: from the first entry (no "above" line), in the middle
        // (both lines), at the end (no "below" line).
        {100, 10, 0, -1, 0, 9},
        {100, 10, 3, -1, 0, 9},
        {100, 10, 50, -1, 46, 8},
        {100, 10, 99, -1, 91, 9},
        {100, 10, 95, -1, 91, 9},
        // Kept while the current entry stays inside, off its edges.
        {100, 10, 50, 46, 46, 8},
        {100, 10, 47, 46, 46, 8},
        {100, 10, 52, 46, 46, 8},
        {100, 10, 7, 0, 0, 9},
        {100, 10, 0, 0, 0, 9},
        {100, 10, 99, 91, 91, 9},
        // At an edge, or outside, placed anew around it.
        {100, 10, 53, 46, 49, 8},
        {100, 10, 46, 46, 42, 8},
        {100, 10, 8, 0, 4, 8},
        {100, 10, 10, 0, 6, 8},
        {100, 10, 2, 46, 0, 9},
        // A kept run that no longer fits the column is placed anew.
        {100, 10, 50, 95, 46, 8},
        // The smallest run, and no current entry.
        {5, 3, 2, 0, 2, 1},
        {100, 10, -1, -1, 0, 9},
    };
    for (const RunCase& c : cases) {
        const CColumnFit fit = FitRun(c.total, c.lines, c.current, c.keptFirst);
        EXPECT_EQ(fit.first, c.first) << c.current << " kept " << c.keptFirst;
        EXPECT_EQ(fit.count, c.count) << c.current << " kept " << c.keptFirst;
        EXPECT_EQ(fit.lines, c.lines);
        // The run, its lines and its counts fill the column exactly.
        EXPECT_EQ((fit.Above() > 0) + fit.count + (fit.Below(c.total) > 0), c.lines) << c.current;
        if (c.current >= 0) {
            EXPECT_TRUE(c.current >= fit.first && c.current < fit.first + fit.count) << c.current;
        }
    }
    EXPECT_EQ(FitLines(480, 15), 31);
    EXPECT_EQ(FitLines(60, 15), 3);
    EXPECT_EQ(FitLines(59, 15), 0);
    EXPECT_EQ(FitLines(480, 0), 0);
}

// Checked, a picture whose columns fit is the same to the pixel.
TEST_F(FitLongColumnsTest, ColumnsThatFitArePaintedAsAlways)
{
    for (int i = 0; i < 5; ++i)
        m_tree.Dir("Directory" + std::to_string(i) + "/Inner" + std::to_string(i));
    m_tree.Activate();
    const int w = 320, h = 240;
    CBrowserHost host(m_document, w, h);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    host.Key(VK_DOWN);
    host.Paint();
    const auto fitted = Picture(host, w, h);
    g_fitLongColumns = FALSE;
    host.Paint();
    const auto plain = Picture(host, w, h);
    // Every pixel but the free bytes' digits (the status line at y = 60,
    // right of its label), which change while other programs write to the
    // disk.
    std::size_t differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * w + x);
            const bool freeBytes = y >= 60 && y < 70 && x >= 80;
            differing += !freeBytes && fitted[i] != plain[i] ? 1 : 0;
        }
    EXPECT_EQ(differing, 0u);
    EXPECT_TRUE(host.View().GetParentLevel().ShowsAll());
    EXPECT_TRUE(host.View().GetCurrentLevel().ShowsAll());
}

// A column of more entries than pixel rows: while the option is off every
// name lands on the top edge; checked, a run stands one line apart between
// its counts, inside the picture, and the other entries are neither drawn
// nor found by the mouse.
TEST_F(FitLongColumnsTest, LongColumnsShowARunOneLineApartBetweenCountsOfTheRest)
{
    MakeSiblings(130);
    const int w = 320, h = 120;
    CBrowserHost host(m_document, w, h);
    const int xP = ParentBoxLeft(w);
    g_fitLongColumns = FALSE;
    host.Paint();
    EXPECT_GT(InkIn(host, CurrentColumnX(w), 0, 2, w, h), 0);

    g_fitLongColumns = TRUE;
    host.Paint();
    EXPECT_EQ(InkIn(host, CurrentColumnX(w), 0, 2, w, h), 0);
    const CDirLevel& right = host.View().GetCurrentLevel();
    const std::vector<int> shown = Shown(right);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), 0);
    const RECT first = *right.GetEntry(shown[0])->GetBox();
    const RECT second = *right.GetEntry(shown[1])->GetBox();
    const RECT last = *right.GetEntry(shown.back())->GetBox();
    EXPECT_GE(second.top - first.top, 10);
    EXPECT_GT(first.top, 0);
    // The "below" line stands one line under the run's last entry.
    EXPECT_GT(InkIn(host, CurrentColumnX(w), last.bottom + 1, h, w, h), 0);
    const RECT hidden = *right.GetEntry(shown.back() + 1)->GetBox();
    EXPECT_TRUE(hidden.left == 0 && hidden.top == 0 && hidden.right == 0 && hidden.bottom == 0);

    // Into the first directory: the left column is the long one now, its
    // run from the top. End shows the run at the bottom, the current entry
    // boxed inside the picture, a count above.
    host.Key(VK_RIGHT);
    host.Paint();
    host.Key(VK_END);
    host.Paint();
    const CDirLevel& left = host.View().GetParentLevel();
    EXPECT_EQ(Shown(left).back(), 129);
    const RECT boxed = *left.GetCurrentEntry()->GetBox();
    EXPECT_GE(boxed.top, 0);
    EXPECT_LE(boxed.bottom, h);
    const RECT top = *left.GetEntry(Shown(left).front())->GetBox();
    EXPECT_GT(InkIn(host, xP, 0, top.top, CurrentColumnX(w), h), 0);

    // A click on a shown name makes it current; Home goes back to the top.
    const int clicked = Shown(left).front();
    host.Click(POINT{top.left + 8, MiddleY(top)});
    EXPECT_EQ(left.GetCurrent(), clicked);
    host.Key(VK_HOME);
    host.Paint();
    EXPECT_EQ(Shown(left).front(), 0);
    EXPECT_EQ(left.GetCurrent(), 0);
}

// Down moves inside the run until the current entry reaches its edge; the
// run then moves so that the current entry is near the middle again.
TEST_F(FitLongColumnsTest, TheRunMovesWhenDownReachesItsEdge)
{
    MakeSiblings(130);
    const int w = 320, h = 240;
    CBrowserHost host(m_document, w, h);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    host.Type("D06", 1000);
    host.Paint();
    const CDirLevel& left = host.View().GetParentLevel();
    ASSERT_EQ(left.GetCurrent(), 60);
    const int middle = MiddleY(*left.GetCurrentEntry()->GetBox());
    EXPECT_LE(std::abs(middle - h / 2), 15);

    const int first = Shown(left).front();
    const int last = Shown(left).back();
    for (int current = 61; current < last; ++current) {
        host.Key(VK_DOWN);
        host.Paint();
        EXPECT_EQ(Shown(left).front(), first) << current;
    }
    host.Key(VK_DOWN);
    host.Paint();
    EXPECT_EQ(left.GetCurrent(), last);
    EXPECT_GT(Shown(left).front(), first);
    EXPECT_LE(std::abs(MiddleY(*left.GetCurrentEntry()->GetBox()) - h / 2), 15);
}

// Left comes back to the parent with the directory it left current: the
// run is placed around that one, not around the first entry.
TEST_F(FitLongColumnsTest, LeftComesBackToARunHoldingTheDirectoryItLeft)
{
    m_tree.Dir("D100/Inner");
    MakeSiblings(130);
    const int w = 320, h = 240;
    CBrowserHost host(m_document, w, h);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    host.Type("D100", 1000);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    host.Key(VK_LEFT);
    host.Paint();
    const CDirLevel& left = host.View().GetParentLevel();
    ASSERT_EQ(left.GetCurrent(), 100);
    EXPECT_TRUE(left.IsShown(100));
    EXPECT_FALSE(left.IsShown(0));
    EXPECT_EQ(left.GetCurrentEntry()->GetState(), CDirEntry::kStateSelected);
    EXPECT_LE(std::abs(MiddleY(*left.GetCurrentEntry()->GetBox()) - h / 2), 15);
}

// A transition moves only the entries shown: no frame draws a hidden entry
// or its connector at the top edge, where an entry without a box stands.
TEST_F(FitLongColumnsTest, TransitionsMoveOnlyTheEntriesShown)
{
    MakeSiblings(130);
    const int w = 320, h = 120;
    CBrowserHost host(m_document, w, h);
    host.Paint();
    host.Key(VK_RIGHT);
    int inkAtTop = 0;
    CFrameCounter counter;
    counter.m_pWatched = &host.View();
    counter.m_onFrame = [&](int shown) {
        if (shown < 30)
            inkAtTop += InkIn(host, 0, 0, 2, w, h);
    };
    host.Paint();
    EXPECT_EQ(counter.m_frames, 31);
    EXPECT_EQ(inkAtTop, 0);
}
