// The command pane's picture: dark blue everywhere but the text, the words
// in blue, and each key in yellow on exactly the letters of its word. The
// font has a fixed pitch, so character column c of a line starts c
// character widths right of x = 5.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "browser/ReadableColour.h"
#include "platform/surface/CClientDC.h"
#include "platform/docview/CCreateContext.h"
#include "platform/testing/FrameworkTesting.h"
#include "shell/CCommandView.h"
#include "tests/support/CTestDocument.h"
#include "tests/support/GlyphCores.h"

namespace {

// Pixels are read as 0xRRGGBB, so this is red 0, green 0, blue 120. That blue is below the 170
// IsBluish asks for, so the background is never taken for ink.
constexpr std::uint32_t kDarkBlue = 0x000078;

enum class Ink { None, Blue, Yellow };

// Yellow is strong red and green together. The blue byte is not looked at.
bool IsYellowish(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) > 128 && ((pixel >> 8) & 0xFF) > 128;
}

// Besides strong blue, red and green must be low, which keeps yellow letters out.
bool IsBluish(std::uint32_t pixel)
{
    return ((pixel >> 16) & 0xFF) < 64 && ((pixel >> 8) & 0xFF) < 64 && (pixel & 0xFF) > 170;
}

// The pane is shown alone in a plain host window and judged by its pixels. SetUp measures the same
// font to find where each character cell lies, and InkOfCell then reads the colour of one cell.
class CommandPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "command pane", WS_OVERLAPPED | WS_VISIBLE,
                                    CRect(0, 0, kWidth, kHeight), nullptr, 0));
        CCreateContext context;
        context.m_pCurrentDoc = &m_document;
        m_pView = new CCommandView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &m_host, 1,
                                    &context));
        AfxPumpMessages();
        // UpdateWindow paints at once what Invalidate marked, so the pixels can be read without
        // waiting for a paint event.
        m_pView->Invalidate(TRUE);
        m_pView->UpdateWindow();

        CClientDC dc(m_pView);
        // CreatePointFont counts in tenths of a point, so 80 is 8 points. The cells are right only
        // while this is the font the pane draws with.
        ASSERT_TRUE(m_font.CreatePointFont(80, "Courier"));
        dc.SelectObject(&m_font);
        m_charHeight = dc.GetTextExtent("M", 1).cy;
        // The narrowest and a wide letter must be equally wide, otherwise columns could not be
        // turned into positions and all cell checks would be meaningless.
        ASSERT_EQ(dc.GetTextExtent("i", 1).cx, dc.GetTextExtent("M", 1).cx) << "the menu font has no fixed pitch";
        // Runs to kColumns inclusive, because the right edge of the last column is the start of
        // the one after it. Measuring the whole string of c letters avoids adding up rounded
        // widths.
        for (int column = 0; column <= kColumns; ++column)
            m_columnX[column] = 5 + dc.GetTextExtent(std::string(static_cast<size_t>(column), 'M').c_str(), column).cx;
    }
    void TearDown() override
    {
        // Destroying the host destroys the view as its child window, and the view then deletes
        // itself, so the test must not delete it.
        m_host.DestroyWindow();
        AfxPumpMessages();
    }

    // The strongest ink inside character cell (line, column).
    Ink InkOfCell(int line, int column)
    {
        bool blue = false;
        // The lines start 12 pixels apart from y = 10, so the three lines begin at 10, 22 and 34.
        const int top = 10 + 12 * line;
        for (int y = top; y < top + m_charHeight; ++y) {
            for (int x = m_columnX[column]; x < m_columnX[column + 1]; ++x) {
                const std::uint32_t pixel = AfxGetWindowPixel(m_pView, x, y);
                // One yellow pixel decides the cell. Blue is only remembered, since a yellow pixel
                // may still follow.
                if (IsYellowish(pixel))
                    return Ink::Yellow;
                blue = blue || IsBluish(pixel);
            }
        }
        return blue ? Ink::Blue : Ink::None;
    }

    static constexpr int kWidth = 640;
    static constexpr int kHeight = 80;
    static constexpr int kColumns = 80;

    CWnd m_host;
    CTestDocument m_document;
    CCommandView* m_pView = nullptr; // deletes itself with its window
    CFont m_font;
    int m_charHeight = 0;
    int m_columnX[kColumns + 1] = {};
};

} // namespace

TEST_F(CommandPaneTest, KeysAreYellowOnTheFirstLettersOfTheirBlueWords)
{
    struct Case {
        int line;
        int column;
        Ink ink;
        const char* what;
    };
    // Lines and columns count from 0. Each key is tested together with a neighbour: column 11 of
    // the first line is the yellow A, column 12 the blue v, so a highlight one letter too wide or
    // shifted fails. F7 and F10 are yellow over their whole length.
    const Case cases[] = {
        {0, 0, Ink::Blue, "D of DIR"},
        {0, 2, Ink::Blue, "R of DIR"},
        {0, 5, Ink::None, "blank"},
        {0, 11, Ink::Yellow, "A of Avail"},
        {0, 12, Ink::Blue, "v of Avail"},
        {0, 18, Ink::Yellow, "B of Branch"},
        {0, 43, Ink::Yellow, "F of Filespec"},
        {0, 44, Ink::Blue, "i of Filespec"},
        {0, 74, Ink::Yellow, "M of Make"},
        {0, 77, Ink::Blue, "e of Make"},
        {1, 0, Ink::Blue, "C of COMMANDS"},
        {1, 11, Ink::Yellow, "O of Oops!"},
        {1, 15, Ink::Blue, "! of Oops!"},
        {1, 62, Ink::Yellow, "E of Execute"},
        {1, 71, Ink::Yellow, "Q of Quit"},
        {1, 74, Ink::Blue, "t of Quit"},
        {2, 0, Ink::None, "blank"},
        {2, 4, Ink::Blue, "f of file"},
        {2, 11, Ink::Yellow, "F of F7"},
        {2, 12, Ink::Yellow, "7 of F7"},
        {2, 14, Ink::Blue, "a of autoview"},
        {2, 46, Ink::Yellow, "F of F10"},
        {2, 48, Ink::Yellow, "0 of F10"},
        {2, 50, Ink::Blue, "c of commands"},
        {2, 70, Ink::Yellow, "?"},
        {2, 72, Ink::Blue, "s of stats"},
        {2, 78, Ink::None, "past the line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InkOfCell(c.line, c.column), c.ink)
            << "line " << c.line + 1 << ", column " << c.column << ": " << c.what;
}

TEST_F(CommandPaneTest, EverythingButTheTextIsDarkBlue)
{
    // The third line starts at 34, so this is the first row but one below its character cells.
    const int belowText = 34 + m_charHeight + 1;
    // The points are the four corners, the margin left of x = 5, a spot under the text, and column
    // 79 of the first line, which lies past its last word.
    for (const CPoint point : {CPoint(0, 0), CPoint(4, 10), CPoint(kWidth - 1, 0), CPoint(0, kHeight - 1),
                               CPoint(kWidth - 1, kHeight - 1), CPoint(300, belowText), CPoint(m_columnX[79], 12)})
        EXPECT_EQ(AfxGetWindowPixel(m_pView, point.x, point.y), kDarkBlue) << point.x << "," << point.y;
}

TEST_F(CommandPaneTest, RepaintingDrawsTheSamePicture)
{
    std::string before, after;
    for (std::string* picture : {&before, &after}) {
        m_pView->Invalidate(TRUE);
        m_pView->UpdateWindow();
        // A sample of every third row and every second column is enough to notice text drawn twice
        // or displaced.
        for (int y = 0; y < kHeight; y += 3)
            for (int x = 0; x < kWidth; x += 2)
                *picture += std::to_string(AfxGetWindowPixel(m_pView, x, y)) + ",";
    }
    EXPECT_EQ(before, after);
}

// With readable names on, every glyph of the menu has a core that stands
// out 4.5:1 from the dark blue on the pixels drawn (the blue words reach
// only 1.8:1 otherwise); turned off again, the picture is the one before.
TEST_F(CommandPaneTest, ReadableNamesMakeEveryGlyphStandOutAndOffKeepsThePicture)
{
    // Repaints before reading, so a change of g_readableNames takes effect only through this
    // function; cores below just measures what is already on the screen.
    const auto picture = [this] {
        m_pView->Invalidate(TRUE);
        m_pView->UpdateWindow();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(AfxGetWindowPixel(m_pView, x, y));
        return pixels;
    };
    const auto cores = [this] {
        return MeasureGlyphCores(
            RECT{0, 0, kWidth, kHeight}, [this](int x, int y) { return AfxGetWindowPixel(m_pView, x, y); },
            [](int, int) { return kDarkBlue; });
    };
    const std::vector<std::uint32_t> off = picture();
    // With the setting off the measure must fall short, which proves that it can tell the two
    // pictures apart.
    EXPECT_LT(cores().worst, 4.5);

    g_readableNames = TRUE;
    // Called only for its repaint; without it, cores() would measure the old picture.
    picture();
    const GlyphCores readable = cores();
    // The flag is global, so it is put back before the checks, and the last picture is drawn with
    // it off.
    g_readableNames = FALSE;
    // Guards the contrast check below: with few or no glyphs found, the worst value would say
    // little about the menu.
    EXPECT_GT(readable.groups, 100);
    EXPECT_GE(readable.worst, 4.5);
    EXPECT_TRUE(picture() == off);
}
