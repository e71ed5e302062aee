#include "tests/browser/BrowserTestFixture.h"

#include <cmath>
#include <cstring>

#include "browser/ColumnGeometry.h"
#include "platform/surface/CClientDC.h"
#include "platform/core/CString.h"
#include "platform/core/FileApi.h"
#include "platform/testing/FrameworkTesting.h"

namespace {

constexpr int kW = 640;
constexpr int kH = 480;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kOlive = 0x969600;

int R(std::uint32_t p)
{
    return static_cast<int>(p >> 16 & 0xFF);
}
int G(std::uint32_t p)
{
    return static_cast<int>(p >> 8 & 0xFF);
}
int B(std::uint32_t p)
{
    return static_cast<int>(p & 0xFF);
}

bool IsYellowish(std::uint32_t p)
{
    return R(p) >= 200 && G(p) >= 200 && B(p) <= 80;
}
bool IsGreyish(std::uint32_t p)
{
    return std::abs(R(p) - 180) <= 25 && std::abs(G(p) - 180) <= 25 && std::abs(B(p) - 180) <= 25;
}

// Whether any pixel of the square of half-size r around (x, y) has the colour.
bool NearColour(CBrowserHost& host, int x, int y, int r, std::uint32_t colour)
{
    for (int j = y - r; j <= y + r; ++j)
        for (int i = x - r; i <= x + r; ++i)
            if (host.Pixel(i, j) == colour)
                return true;
    return false;
}

// The rightmost column of rows [top, bottom) holding a pixel the predicate
// takes, from x = left on; -1 when none.
template <class P>
int RightmostWhere(CBrowserHost& host, int left, int top, int bottom, P predicate)
{
    int rightmost = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < kW; ++x)
            if (predicate(host.Pixel(x, y), y))
                rightmost = std::max(rightmost, x);
    return rightmost;
}

// Text widths in the browser's fonts, measured on a surface of the view.
class CTextMeter
{
public:
    CTextMeter(CWnd* pWnd, int tenthsOfPoint) : m_dc(pWnd)
    {
        m_font.CreatePointFont(tenthsOfPoint, "Arial");
        m_dc.SelectObject(&m_font);
    }
    int Width(const char* text) { return m_dc.GetTextExtent(text, static_cast<int>(std::strlen(text))).cx; }

private:
    CClientDC m_dc;
    CFont m_font;
};

} // namespace

TEST_F(BrowserTest, EntriesSpreadEvenlyAndAreMeasuredInTheDefaultFont)
{
    struct Case {
        int count;
        std::vector<int> ys;
    };
    const Case cases[] = {{1, {240}}, {2, {160, 320}}, {5, {80, 160, 240, 320, 400}}};
    for (const Case& c : cases) {
        FixtureTree tree;
        for (int i = 0; i < c.count; ++i)
            tree.Dir("D" + std::to_string(i));
        tree.Activate();
        CTestDocument document;
        CBrowserHost host(document, kW, kH);
        host.Paint();
        CClientDC fresh(&host.View());
        std::vector<int> ys;
        host.View().GetCurrentLevel().ForEachEntry([&](const CDirEntry& e) {
            const RECT& box = *e.GetBox();
            ys.push_back((box.top + box.bottom) / 2);
            EXPECT_EQ(box.left, CurrentColumnX(kW));
            EXPECT_EQ(box.right - box.left, fresh.GetTextExtent(e.GetName().GetText(), 2).cx);
        });
        EXPECT_EQ(ys, c.ys) << c.count;
        const RECT& drive = *host.View().GetParentLevel().GetEntry(0)->GetBox();
        EXPECT_EQ(drive.left, ParentColumnX(kW) - 5);
        EXPECT_EQ(drive.right, ParentColumnX(kW) + fresh.GetTextExtent("C:", 2).cx + 5);
        EXPECT_EQ((drive.top + drive.bottom) / 2, 240);
    }
}

// After Right at the start: C: on the left with its two directories, the
// first current in its box, its one subdirectory on the right.
TEST_F(BrowserTest, FinalPictureShowsBoxConnectorsAndLabel)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, kW, kH);
    host.Paint();
    host.Key(VK_RIGHT);
    host.Paint();
    const CDirLevel& left = host.View().GetParentLevel();
    const RECT k = *left.GetEntry(0)->GetBox();
    const RECT other = *left.GetEntry(1)->GetBox();
    const RECT right = *host.View().GetCurrentLevel().GetEntry(0)->GetBox();
    const int x0 = LeftMarginX(kW);

    // The 2-pixel red box, the yellow name inside it.
    EXPECT_EQ(host.Pixel(k.left + 3, k.top), kRed);
    EXPECT_EQ(host.Pixel(k.left + 3, k.top - 1), kRed);
    EXPECT_EQ(host.Pixel(k.left + 3, k.bottom), kRed);
    EXPECT_EQ(host.Pixel(k.right, k.top + 3), kRed);
    bool yellow = false;
    for (int y = k.top + 2; y < k.bottom - 1; ++y)
        for (int x = k.left + 2; x < k.right - 1; ++x)
            yellow = yellow || IsYellowish(host.Pixel(x, y));
    EXPECT_TRUE(yellow);

    // Olive connectors start at the left middle of the other entries.
    EXPECT_EQ(host.Pixel(other.left, MiddleY(other)), kOlive);
    EXPECT_EQ(host.Pixel(right.left, MiddleY(right)), kOlive);
    // The current entry's connector is red, halfway to (x0, mid-height).
    EXPECT_TRUE(NearColour(host, (k.left + x0) / 2, (MiddleY(k) + kH / 2) / 2, 2, kRed));

    // The parent path "C:" runs upward left of x0, its middle at mid-height
    // (below the status panel, whose disk is grey too).
    long sum = 0;
    int count = 0;
    for (int y = 100; y < kH; ++y)
        for (int x = 0; x < x0; ++x)
            if (IsGreyish(host.Pixel(x, y))) {
                sum += y;
                ++count;
            }
    ASSERT_GT(count, 5);
    EXPECT_NEAR(static_cast<double>(sum) / count, kH / 2, 3.0);
    if (const char* path = std::getenv("SKYLARK_BROWSER_PICTURE"))
        AfxSaveWindowPicture(&host.View(), path);
}

TEST_F(BrowserTest, StatusPanelShowsDiskSymbolAndFigures)
{
    MakeTwoBranches();
    CBrowserHost host(m_document, kW, kH);
    g_totalBytes = 18446744073709551615ull;
    host.Paint();
    ULONGLONG available = 0, total = 0, free = 0;
    ASSERT_TRUE(GetDiskFreeSpaceExA("c:\\", &available, &total, &free));

    // Grey disk, the fixed light grey wedge on its left, black outline.
    EXPECT_EQ(host.Pixel(45, 40), 0x808080u);
    EXPECT_EQ(host.Pixel(15, 40), 0xC0C0C0u);
    EXPECT_TRUE(NearColour(host, 30, 20, 1, 0x000000));
    EXPECT_TRUE(NearColour(host, 49, 40, 1, 0x000000));

    CTextMeter meter(&host.View(), 70);
    const auto dark = [](std::uint32_t p, int) { return R(p) < 90 && G(p) < 90 && B(p) < 200; };
    const auto yellow = [](std::uint32_t p, int) { return IsYellowish(p); };
    // Each line's ink ends where its text's advance ends.
    const auto expectEnd = [&](int measured, int expected, const char* what) {
        EXPECT_LE(measured, expected + 1) << what;
        EXPECT_GE(measured, expected - 4) << what;
    };
    expectEnd(RightmostWhere(host, 0, 5, 14, dark), 5 + meter.Width("Disk C:"), "drive");

    CString freeText;
    freeText.Format("%llu", static_cast<unsigned long long>(available));
    expectEnd(RightmostWhere(host, 0, 61, 68, yellow), 5 + meter.Width("Available bytes  ") + meter.Width(freeText),
              "free bytes");
    expectEnd(RightmostWhere(host, 0, 71, 78, yellow), 5 + meter.Width("Current Directory  ") + meter.Width("C:"),
              "current directory");
    expectEnd(RightmostWhere(host, 0, 81, 88, yellow), 5 + meter.Width("Bytes  ") + meter.Width("18446744073709551615"),
              "bytes");
}

// Names are drawn as they are: eight ampersands show eight.
TEST_F(BrowserTest, AmpersandsInNamesAreDrawn)
{
    m_tree.Dir("&&&&&&&&");
    m_tree.Activate();
    CBrowserHost host(m_document, kW, kH);
    host.Paint();
    const RECT box = *host.View().GetCurrentLevel().GetEntry(0)->GetBox();
    CTextMeter meter(&host.View(), 70);
    const int inkEnd =
        RightmostWhere(host, box.left + 2, box.top, box.bottom, [](std::uint32_t p, int y) { return IsInk(p, y, kH); });
    EXPECT_GT(inkEnd, box.left + meter.Width("&&&&") + 4);
}
