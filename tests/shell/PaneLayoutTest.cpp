// The sizes of a document window's panes for the screen it opens on, and
// the command row's fixed height whatever the window's size.

#include <gtest/gtest.h>

#include <string>

#include "tests/shell/ShellFixture.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

struct ScreenCase {
    int cx;
    int cy;
    int browserWidth;
};

void PrintTo(const ScreenCase& screen, std::ostream* os)
{
    *os << screen.cx << " x " << screen.cy;
}

class PaneSizeTest : public ShellTest, public ::testing::WithParamInterface<ScreenCase>
{};

CRect PaneRect(CWnd* pPane)
{
    CRect rc;
    pPane->GetClientRect(&rc);
    return rc;
}

} // namespace

TEST_P(PaneSizeTest, BrowserTakesThreeQuartersOfTheScreenWidth)
{
    const ScreenCase screen = GetParam();
    m_screenWidth = screen.cx;
    m_screenHeight = screen.cy;
    ASSERT_TRUE(Start());
    CChildFrame* pChild = ActiveChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->GetBrowserPaneSize(), CSize(screen.browserWidth, screen.cy));
    EXPECT_EQ(pChild->GetCommandPaneSize(), CSize(screen.cx, 50));
    // The window covers the screen, so the browser really gets that width.
    EXPECT_EQ(PaneRect(PaneView(pChild, Pane::Browser)).Width(), screen.browserWidth);
    EXPECT_GT(PaneRect(PaneView(pChild, Pane::FileList)).Width(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, PaneSizeTest,
                         ::testing::Values(ScreenCase{1024, 768, 768}, ScreenCase{800, 600, 600},
                                           ScreenCase{1023, 768, 768}, ScreenCase{1366, 768, 1025}),
                         [](const ::testing::TestParamInfo<ScreenCase>& screen) {
                             return std::to_string(screen.param.cx) + "x" + std::to_string(screen.param.cy);
                         });

// The main window is made so high that the document window's client area
// has the height asked for; the maximised document window follows it.
class RowHeightTest : public ShellTest
{
protected:
    void SetChildClientHeight(int cy)
    {
        CRect client;
        ActiveChild()->GetClientRect(&client);
        CRect frame;
        MainFrame()->GetWindowRect(&frame);
        MainFrame()->MoveWindow(frame.left, frame.top, frame.Width(), frame.Height() + cy - client.Height());
        AfxPumpMessages();
        ActiveChild()->GetClientRect(&client);
        ASSERT_EQ(client.Height(), cy);
    }
    int RowHeight(int row)
    {
        int cyCur = 0;
        int cyMin = 0;
        ActiveChild()->GetOuterSplitter().GetRowInfo(row, cyCur, cyMin);
        EXPECT_EQ(cyMin, CChildFrame::kMinRowHeight);
        return cyCur;
    }
};

// The command row keeps its 80 pixels while the browser and the file list
// keep at least half of the height; in a shorter window (many tiled ones)
// the command row gives way first, down to the smallest row, and is then
// hidden. Only a window too short for any row shows the command pane alone.
TEST_F(RowHeightTest, CommandRowKeepsEightyPixelsUntilTheTopRowWouldHaveLessThanHalf)
{
    ASSERT_TRUE(Start());
    const int barAndBorders = CSplitterWnd::kBarThickness + 2 * CSplitterWnd::kBorder;
    const int borders = 2 * CSplitterWnd::kBorder;
    struct Case {
        int clientHeight;
        int topRow;
        int commandRow;
    };
    const Case cases[] = {
        {500, 420, 80 - barAndBorders}, {600, 520, 80 - barAndBorders},
        {160, 80, 80 - barAndBorders},  {159, 80, 79 - barAndBorders},
        {90, 45, 45 - barAndBorders},   {89, 45, 44 - barAndBorders},
        {40, 20, 20 - barAndBorders},   {39, 39 - borders, 0},
        {12, 12 - borders, 0},          {9, 0, 9 - borders},
    };
    for (const Case& c : cases) {
        SetChildClientHeight(c.clientHeight);
        EXPECT_EQ(RowHeight(0), c.topRow) << c.clientHeight;
        EXPECT_EQ(RowHeight(1), c.commandRow) << c.clientHeight;
        EXPECT_EQ(PaneView(ActiveChild(), Pane::Command)->IsWindowVisible(), c.commandRow > 0) << c.clientHeight;
        EXPECT_EQ(PaneView(ActiveChild(), Pane::Browser)->IsWindowVisible(), c.topRow > 0) << c.clientHeight;
        EXPECT_EQ(PaneView(ActiveChild(), Pane::FileList)->IsWindowVisible(), c.topRow > 0) << c.clientHeight;
    }
}

TEST_F(RowHeightTest, ADraggedRowHeightHoldsOnlyUntilTheNextSizeEvent)
{
    ASSERT_TRUE(Start());
    SetChildClientHeight(500);
    CSplitterWnd& outer = ActiveChild()->GetOuterSplitter();
    outer.SetRowInfo(0, 200, CChildFrame::kMinRowHeight);
    outer.RecalcLayout();
    EXPECT_EQ(RowHeight(0), 200);
    SetChildClientHeight(501);
    EXPECT_EQ(RowHeight(0), 421);
}

// In a frame narrower than the screen the browser gives way: the list keeps
// the quarter of the frame's width that it has on the full screen. A frame
// as wide as the screen keeps the browser at three quarters of the screen.
// The maximised document window follows the main window's width.
TEST_F(ShellTest, BrowserGivesWayInAFrameNarrowerThanTheScreen)
{
    struct Case {
        int screenWidth;
        int frameWidth;
        int browserWidth;
    };
    const Case cases[] = {
        {1024, 1024, 768}, {1366, 1366, 1025}, // as wide as the screen
        {1024, 1023, 768}, {1024, 800, 600},   {1024, 512, 384},
        {1024, 101, 76},   {1024, 1200, 768}, // wider than the screen
    };
    // The borders of both splitters and the bar between the columns.
    const int decorations = 4 * CSplitterWnd::kBorder + CSplitterWnd::kBarThickness;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "screen " << c.screenWidth << ", frame " << c.frameWidth);
        m_screenWidth = c.screenWidth;
        ASSERT_TRUE(Start());
        CChildFrame* pChild = ActiveChild();
        CRect client;
        pChild->GetClientRect(&client);
        CRect main;
        MainFrame()->GetWindowRect(&main);
        MainFrame()->MoveWindow(main.left, main.top, main.Width() + c.frameWidth - client.Width(), main.Height());
        AfxPumpMessages();
        pChild->GetClientRect(&client);
        ASSERT_EQ(client.Width(), c.frameWidth);
        EXPECT_EQ(PaneRect(PaneView(pChild, Pane::Browser)).Width(), c.browserWidth);
        EXPECT_TRUE(PaneView(pChild, Pane::FileList)->IsWindowVisible());
        EXPECT_EQ(PaneRect(PaneView(pChild, Pane::FileList)).Width(), c.frameWidth - c.browserWidth - decorations);
        Stop();
    }
}
