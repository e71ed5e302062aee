// View > Readable Names: names and status values stand out from the
// gradient by at least 4.5:1 while it is on; the colours stay as they are
// while it is off.

#include "tests/browser/BrowserTestFixture.h"

#include "browser/BrowserResources.h"
#include "browser/ReadableColour.h"
#include "tests/support/GlyphCores.h"

namespace {

constexpr int kW = 640;
constexpr int kH = 480;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

COLORREF AsColour(std::uint32_t pixel)
{
    return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
}

// The highest contrast of any pixel of the box against its row of the
// gradient: the ink of a name reaches its own colour somewhere.
double BestContrastIn(CBrowserHost& host, const RECT& box)
{
    double best = 1.0;
    for (int y = std::max(0, static_cast<int>(box.top)); y < std::min(kH, static_cast<int>(box.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(box.left)); x < std::min(kW, static_cast<int>(box.right)); ++x)
            best = std::max(best, ContrastRatio(AsColour(host.Pixel(x, y)), AsColour(GradientAt(y, kH))));
    return best;
}

// The least readable name of both columns, by BestContrastIn.
double WorstNameContrast(CBrowserHost& host)
{
    double worst = 21.0;
    for (const CDirLevel* level : {&host.View().GetParentLevel(), &host.View().GetCurrentLevel()})
        level->ForEachEntry(
            [&](const CDirEntry& entry) { worst = std::min(worst, BestContrastIn(host, *entry.GetBox())); });
    return worst;
}

// Pixels of the status lines in yellow's neighbourhood (the light top of
// the gradient is blue, so none of it counts).
int YellowStatusPixels(CBrowserHost& host)
{
    int count = 0;
    for (int y = 60; y < 95; ++y) {
        for (int x = 5; x < kW; ++x) {
            const std::uint32_t p = host.Pixel(x, y);
            count += (p >> 16 & 0xFF) >= 200 && (p >> 8 & 0xFF) >= 200 && (p & 0xFF) <= 80 ? 1 : 0;
        }
    }
    return count;
}

// The least contrast of any glyph's core among the names (inside their
// boxes, clear of the box drawn round the current one), the status
// panel's texts and the parent path.
double WorstGlyphCore(CBrowserHost& host)
{
    const auto pixel = [&host](int x, int y) { return host.Pixel(x, y); };
    const auto behind = [](int, int y) { return GradientAt(y, kH); };
    double worst = 21.0;
    // The status panel above and below the disk symbol, and the parent
    // path turned upright along the left edge.
    std::vector<RECT> areas = {{0, 0, 160, 19}, {0, 60, 160, 92}, {0, 100, 12, kH - 20}};
    for (const CDirLevel* level : {&host.View().GetParentLevel(), &host.View().GetCurrentLevel()})
        level->ForEachEntry([&](const CDirEntry& entry) {
            const RECT& box = *entry.GetBox();
            areas.push_back({box.left + 3, box.top + 3, std::min<LONG>(kW, box.right - 3), box.bottom - 3});
        });
    for (const RECT& area : areas) {
        const GlyphCores cores = MeasureGlyphCores(area, pixel, behind);
        EXPECT_GT(cores.groups, 0) << area.left << "," << area.top;
        worst = std::min(worst, cores.worst);
    }
    return worst;
}

// The whole picture but the line of the drive's free bytes, which follow
// the real disk.
std::vector<std::uint32_t> Picture(CBrowserHost& host)
{
    std::vector<std::uint32_t> picture;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            picture.push_back(y >= 60 && y < 70 ? 0 : host.Pixel(x, y));
    return picture;
}

class ReadableNamesTest : public BrowserTest
{
protected:
    void TearDown() override
    {
        g_readableNames = FALSE;
        BrowserTest::TearDown();
    }
};

} // namespace

TEST(ReadableColour, KeepsAReadableColourAndOtherwiseTakesBlackOrWhite)
{
    struct Case {
        COLORREF own;
        int top;
        COLORREF expected;
    };
    const Case cases[] = {
        {kBrowserDarkBlue, 5, kBrowserDarkBlue}, // dark on the light top
        {kBrowserYellow, 60, kBlack},            // yellow on the light top
        {RGB(194, 174, 124), 240, kWhite},       // a middle position colour on the middle of the gradient
        {kBrowserYellow, 440, kBrowserYellow},   // yellow near the dark bottom
        {RGB(70, 50, 0), 470, kWhite},
    };
    g_readableNames = TRUE;
    for (const Case& c : cases) {
        const COLORREF colour = TextColourOnGradient(c.own, c.top, c.top + 12, kH);
        EXPECT_EQ(colour, c.expected) << c.top;
        for (int y = c.top; y <= c.top + 12; ++y)
            EXPECT_GE(ContrastRatio(colour, GradientColour(GradientIndexOfRow(y, kH))), 4.5) << c.top;
    }
    g_readableNames = FALSE;
    for (const Case& c : cases)
        EXPECT_EQ(TextColourOnGradient(c.own, c.top, c.top + 12, kH), c.own);
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
}

TEST_F(ReadableNamesTest, EveryNameAndStatusValueIsReadableWhileOn)
{
    for (int i = 0; i < 9; ++i)
        m_tree.Dir("Directory" + std::to_string(i) + "/Inner");
    m_tree.Activate();
    CBrowserHost host(m_document, kW, kH);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    host.Key(VK_DOWN);
    host.Key(VK_DOWN);
    host.Key(VK_DOWN);
    host.Key(VK_DOWN);
    host.Paint();

    // Off, the picture as always: some names nearly vanish, values are yellow.
    EXPECT_LT(WorstNameContrast(host), 4.5);
    EXPECT_GT(YellowStatusPixels(host), 0);

    g_readableNames = TRUE;
    host.Paint();
    EXPECT_GE(WorstNameContrast(host), 4.5);
    EXPECT_EQ(YellowStatusPixels(host), 0);
}

// On the pixels drawn: with readable names on, every glyph of every name
// and of the status panel has a core that stands out 4.5:1 from the
// gradient behind it, antialiasing and all; turned off again, the picture
// is the one it was before.
TEST_F(ReadableNamesTest, EveryGlyphsCoreStandsOutOnThePixelsDrawn)
{
    for (int i = 0; i < 12; ++i)
        m_tree.Dir("Folder " + std::to_string(i) + " with a longer name/Inner " + std::to_string(i));
    m_tree.Activate();
    CBrowserHost host(m_document, kW, kH);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    for (int i = 0; i < 6; ++i)
        host.Key(VK_DOWN);
    host.Paint();
    const std::vector<std::uint32_t> off = Picture(host);
    EXPECT_LT(WorstGlyphCore(host), 4.5);

    g_readableNames = TRUE;
    host.Paint();
    EXPECT_GE(WorstGlyphCore(host), 4.5);
    g_readableNames = FALSE;
    host.Paint();
    EXPECT_TRUE(Picture(host) == off);

    // Deeper, the parent path is long enough to run down much of the gradient.
    g_readableNames = TRUE;
    host.Key(VK_RIGHT);
    host.Paint();
    EXPECT_GE(WorstGlyphCore(host), 4.5);
}
